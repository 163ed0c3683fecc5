#pragma once
// The game's settings: documented defaults from resources/settings.ini, overridden by the player's own
// settings.ini in the config folder and then by `--set key=value` on the command line.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File format (both files): one `key = value` per line, white space around both trimmed; a line whose
// first non-blank character is '#' is a comment (a '#' later in a line belongs to the value); blank
// lines are skipped; `[section]` makes the keys below it `section.key` until the next section. Keys are
// case-sensitive. A malformed line is reported with its file and line number and skipped.
//
// Values whose key name contains "key" or "secret" (any case) are never written to the log.
//
// Main thread only.
class Settings {
public:
    // The instance the game reads.
    static Settings& Instance();

    // resources/settings.ini of this build.
    static std::filesystem::path DefaultsPath();
    // settings.ini in the player's config folder (~/.config/quillarbo by default).
    static std::filesystem::path UserPath();

    // Reads the defaults, then the player's file over them (a missing player file is normal). Keys the
    // defaults do not know are still taken from the player's file, with a warning. Values given with
    // Set survive a later Load. Returns false when the defaults could not be read.
    bool Load(const std::filesystem::path& defaultsPath, const std::filesystem::path& userPath);

    // An override from the command line; wins over both files.
    void Set(std::string key, std::string value);
    // Forgets every value and override (tests).
    void Reset();

    bool Has(std::string_view key) const;
    // The value, else `defaultValue` when the key is not set anywhere.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // A value that is not a number of that kind gives `defaultValue` with a warning.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    double GetDouble(std::string_view key, double defaultValue = 0) const;
    // true/false, yes/no, on/off, 1/0 in any case.
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    // Whether a key's value must stay out of the log.
    static bool IsSensitive(std::string_view key);

    // "http.timeout_seconds" for every request of the game; a value that is not a positive number falls
    // back to the documented 10 s, the same for every request.
    double HttpTimeoutSeconds() const;
    static constexpr double kDefaultHttpTimeoutSeconds = 10;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    // Parses `path` into `out`; false when the file cannot be opened.
    // A settings file is a few kilobytes; anything larger is not one.
    static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
    static bool ReadFile(const std::filesystem::path& path, Values& out);
    std::optional<std::string_view> Find(std::string_view key) const;
    static std::string Shown(std::string_view key, std::string_view value);

    Values defaults;
    Values user;
    Values overrides;
    bool defaultsLoaded = false;
};

}  // namespace engine
