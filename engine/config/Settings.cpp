/*
 * Reads key = value files into two layers, the defaults and the player's values, with a third
 * layer for overrides. Load fills the first two through ReadFile and Set the third; the getters go
 * through Find, which returns the first match in the order overrides, player, defaults. Values
 * stay text until a typed getter parses them, and text it cannot parse gives the caller's default,
 * not the value of a lower layer. Log lines that show a value are built by Shown, which hides
 * sensitive ones.
 */
#include "engine/config/Settings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/InvariantNumber.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Settings";

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool ValidKey(std::string_view key) {
    if (key.empty()) return false;
    // isalnum is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    return std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

Settings& Settings::Instance() {
    static Settings settings;
    return settings;
}

std::filesystem::path Settings::DefaultsPath() {
    return std::filesystem::path(QB_RESOURCE_DIR) / "settings.ini";
}

std::filesystem::path Settings::UserPath() {
    return DeviceInfo::Default().ConfigFolder() / "settings.ini";
}

bool Settings::IsSensitive(std::string_view key) {
    const std::string lower = Lower(key);
    // A match anywhere in the full name counts, section included, so "ui.hotkey" is hidden too.
    return lower.find("key") != std::string::npos || lower.find("secret") != std::string::npos;
}

std::string Settings::Shown(std::string_view key, std::string_view value) {
    return std::string(key) + " = " + (IsSensitive(key) ? std::string("(not shown)") : std::string(value));
}

bool Settings::ReadFile(const std::filesystem::path& path, Values& out) {
    // Only a plain file of a settings file's size: a device, a pipe or a huge file would hang the start
    // or fill the memory.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        Log::Warning(kTag, path.string() + " is larger than " + std::to_string(kMaxFileBytes) +
                               " bytes, so it is no settings file");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    // One byte more than the limit is requested, so a file that grew after the size check is still
    // noticed; gcount then cuts the buffer to what was read.
    std::string content(kMaxFileBytes + 1, '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<size_t>(file.gcount()));
    if (content.size() > kMaxFileBytes) return false;
    std::istringstream in(content);
    const std::string where = path.string();
    std::string section;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string_view text = Trim(line);
        // Trim does not remove a UTF-8 byte order mark, and left in place it would make a key or
        // section on the first line invalid.
        if (number == 1 && text.substr(0, 3) == "\xEF\xBB\xBF") text = Trim(text.substr(3));
        if (text.empty() || text.front() == '#') continue;
        const std::string at = where + ":" + std::to_string(number);
        if (text.front() == '[') {
            // Takes the text between the first and last characters; the closing bracket is checked
            // below. "[]" gives an empty name, which returns to keys without a section.
            const std::string_view name = Trim(text.substr(1, text.size() >= 2 ? text.size() - 2 : 0));
            if (text.back() != ']' || (!name.empty() && !ValidKey(name))) {
                Log::Warning(kTag, at + ": malformed section line, skipped");
                continue;
            }
            section = std::string(name);
            continue;
        }
        // Splits at the first '=', so "a = b=c" gives key a the value "b=c".
        const size_t equals = text.find('=');
        const std::string_view name = equals == std::string_view::npos ? text : Trim(text.substr(0, equals));
        if (equals == std::string_view::npos || !ValidKey(name)) {
            // The line may hold a value, so none of it is repeated here.
            Log::Warning(kTag, at + ": not a 'key = value' line, skipped");
            continue;
        }
        std::string key = section.empty() ? std::string(name) : section + "." + std::string(name);
        // A repeated key keeps its last value, and "a =" stores an empty string, which counts as
        // set.
        out[std::move(key)] = std::string(Trim(text.substr(equals + 1)));
    }
    return true;
}

bool Settings::Load(const std::filesystem::path& defaultsPath, const std::filesystem::path& userPath) {
    // Both layers are parsed into fresh maps and moved in, so keys from an earlier Load do not
    // linger. When the defaults cannot be read, that layer ends up empty.
    Values newDefaults;
    const bool defaultsRead = ReadFile(defaultsPath, newDefaults);
    if (!defaultsRead) Log::Error(kTag, "cannot read the default settings " + defaultsPath.string());
    defaults = std::move(newDefaults);
    defaultsLoaded = defaultsRead;

    Values newUser;
    if (!userPath.empty() && std::filesystem::exists(userPath)) {
        if (!ReadFile(userPath, newUser)) {
            Log::Warning(kTag, "cannot read " + userPath.string() + "; using the defaults");
        }
        for (const auto& [key, value] : newUser) {
            // Without defaults every key would look unknown, so the warning needs defaultsLoaded.
            if (defaultsLoaded && !defaults.contains(key)) {
                Log::Warning(kTag, userPath.string() + ": unknown setting " + key);
            }
            Log::Info(kTag, "player setting " + Shown(key, value));
        }
    }
    user = std::move(newUser);
    return defaultsRead;
}

void Settings::Set(std::string key, std::string value) {
    if (defaultsLoaded && !defaults.contains(key)) Log::Warning(kTag, "unknown setting " + key);
    // Logged before the moves below, which leave key and value with unspecified contents.
    Log::Info(kTag, "override " + Shown(key, value));
    overrides[std::move(key)] = std::move(value);
}

void Settings::Reset() {
    defaults.clear();
    user.clear();
    overrides.clear();
    defaultsLoaded = false;
}

// The view points into the stored string, so it must not be kept past a change to that entry or a
// later Load or Reset.
std::optional<std::string_view> Settings::Find(std::string_view key) const {
    for (const Values* layer : {&overrides, &user, &defaults}) {
        if (auto it = layer->find(key); it != layer->end()) return std::string_view(it->second);
    }
    return std::nullopt;
}

bool Settings::Has(std::string_view key) const {
    return Find(key).has_value();
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    return std::string(Find(key).value_or(defaultValue));
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    const auto text = Find(key);
    if (!text) return defaultValue;
    if (auto value = InvariantNumber::ParseInt(*text)) return *value;
    Log::Warning(kTag, Shown(key, *text) + " is not a whole number; using " + std::to_string(defaultValue));
    return defaultValue;
}

double Settings::GetDouble(std::string_view key, double defaultValue) const {
    const auto text = Find(key);
    if (!text) return defaultValue;
    if (auto value = InvariantNumber::ParseDouble(*text)) return *value;
    Log::Warning(kTag, Shown(key, *text) + " is not a number; using the default");
    return defaultValue;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
    const auto text = Find(key);
    if (!text) return defaultValue;
    // Values given to Set are stored untrimmed, so white space is removed here.
    const std::string lower = Lower(Trim(*text));
    if (lower == "true" || lower == "yes" || lower == "on" || lower == "1") return true;
    if (lower == "false" || lower == "no" || lower == "off" || lower == "0") return false;
    Log::Warning(kTag, Shown(key, *text) + " is not true or false; using the default");
    return defaultValue;
}

double Settings::HttpTimeoutSeconds() const {
    const double seconds = GetDouble("http.timeout_seconds", kDefaultHttpTimeoutSeconds);
    // The comparison is also false for NaN, so 0, -3 and NaN all give 10.
    return seconds > 0 ? seconds : kDefaultHttpTimeoutSeconds;
}

}  // namespace engine
