#pragma once
// Facts about the device the game runs on: system language, local clock, app version, data and config
// folders. Each can be overridden, so tests and command-line options decide what the game sees.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/LocalClock.h"

namespace engine {

// The languages a device can report. Chinese without a script or region is its own value.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Malay,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

class DeviceInfo {
public:
    // Looks up an environment variable; empty when it is not set.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // The real process environment; HOME falls back to the user's entry in the password database.
    static Environment ProcessEnvironment();
    explicit DeviceInfo(Environment environment = ProcessEnvironment());

    // The instance the game reads; the app and the test harness set its overrides at start-up.
    static DeviceInfo& Default();

    // The override if set, else what the environment says: LC_ALL, else LC_MESSAGES, else LANG gives
    // the locale; when that is a real locale (not C or POSIX), the first LANGUAGE entry naming a known
    // language wins over it, as gettext does. No locale at all, C or POSIX gives Unknown.
    SystemLanguage Language() const;
    void SetLanguage(std::optional<SystemLanguage> language) { languageOverride = language; }

    // "zh_TW.UTF-8", "pt-BR", "zh_Hans_HK", "de" ... to a language. zh with the Hant script or region
    // TW, HK or MO is traditional; with Hans or CN, SG, MY simplified; plain zh is Chinese.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // The value's English name as written in the enumeration, e.g. "ChineseSimplified".
    static std::string_view LanguageName(SystemLanguage language);

    const std::string& AppVersion() const { return appVersion; }
    void SetAppVersion(std::string version) { appVersion = std::move(version); }

    // Where the player's data lives: the override (e.g. --data-dir) if set, else
    // $XDG_DATA_HOME/quillarbo, else ~/.local/share/quillarbo. An empty path clears the override.
    // Nothing is created here.
    std::filesystem::path DataFolder() const;
    void SetDataFolder(std::filesystem::path folder) { dataFolder = std::move(folder); }
    // Likewise with $XDG_CONFIG_HOME and ~/.config.
    std::filesystem::path ConfigFolder() const;
    void SetConfigFolder(std::filesystem::path folder) { configFolder = std::move(folder); }

    LocalClock& Clock() { return clock; }
    const LocalClock& Clock() const { return clock; }

    void SetEnvironment(Environment lookup) { environment = std::move(lookup); }

private:
    std::filesystem::path XdgFolder(const char* variable, const char* homeRelative) const;
    std::string Variable(const std::string& name) const;

    Environment environment;
    std::optional<SystemLanguage> languageOverride;
    std::string appVersion;
    std::filesystem::path dataFolder;
    std::filesystem::path configFolder;
    LocalClock clock;
};

}  // namespace engine
