/*
 * Works out the player's language and the per-user data and config folders from environment
 * variables. Variable reads them through a replaceable function, and the process version of it
 * falls back to the password database for HOME. Language picks a locale string, and
 * LanguageFromLocale reduces it to a language code, with script or region deciding between the
 * Chinese variants. The folder methods prefer an explicit override, then the XDG variable, then a
 * path under HOME.
 */
#include "engine/util/DeviceInfo.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr const char* kAppVersion = "0.1.0";
// Last part of both the data and the config path. Changing it moves both folders, and files under
// the old name are no longer found.
constexpr const char* kFolderName = "quillarbo";

// Codes must be lower case, because they are compared with lowered text. Chinese has no row in the
// table below: LanguageFromLocale handles zh before searching it.
struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639-1 codes, plus the old ones some systems still write (iw, in) and the Norwegian variants.
constexpr LanguageCode kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hi", SystemLanguage::Hindi},         {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"ms", SystemLanguage::Malay},         {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// A language added to the enum needs a row here too, or LanguageName reports it as "Unknown". The
// names are string literals, so the views handed out stay valid for the whole run.
constexpr std::pair<SystemLanguage, std::string_view> kNames[] = {
    {SystemLanguage::Afrikaans, "Afrikaans"},
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"},
    {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"},
    {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"},
    {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"},
    {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hindi, "Hindi"},
    {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Icelandic, "Icelandic"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"},
    {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Malay, "Malay"},
    {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"},
    {SystemLanguage::Slovenian, "Slovenian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::Unknown, "Unknown"},
};

// Changes ASCII letters only and does not depend on the process's C locale, as std::tolower does.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Keeps empty parts: "a::b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result is never empty.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further separator find returns npos, which min turns into the end of the text;
        // start then passes the size and the loop ends.
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Expects lower-case subtags without the leading zh. With neither a known script nor a known
// region the answer is plain Chinese.
SystemLanguage ChineseVariant(const std::vector<std::string>& subtags) {
    // A script says which characters are used; it wins over a region (zh_Hans_HK is simplified).
    for (const std::string& tag : subtags) {
        if (tag == "hant") return SystemLanguage::ChineseTraditional;
        if (tag == "hans") return SystemLanguage::ChineseSimplified;
    }
    // A second pass is needed so that a region standing before a script cannot win.
    for (const std::string& tag : subtags) {
        if (tag == "tw" || tag == "hk" || tag == "mo") return SystemLanguage::ChineseTraditional;
        if (tag == "cn" || tag == "sg" || tag == "my") return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

// Tests the raw value, upper case included: "C.UTF-8" matches through its prefix, while "ca_ES"
// does not.
bool IsCLocale(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("C@");
}

std::string HomeFromPasswordDatabase() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no limit to suggest, so a fixed size is used then. If the
    // entry does not fit, getpwuid_r fails and the home counts as unknown.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is not an error for getpwuid_r: it returns 0 and leaves found null,
    // so both need testing.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
        return {};
    }
    // pw_dir points into the local buffer; converting it to a std::string here copies it before
    // the buffer goes away.
    return found->pw_dir;
}

}  // namespace

DeviceInfo::Environment DeviceInfo::ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        // A variable that is set but empty is returned as empty, so the password database is asked
        // only when HOME is not set at all. The copy matters because a later change to the
        // environment may invalidate getenv's pointer.
        if (const char* value = std::getenv(name.c_str())) return std::string(value);
        if (name == "HOME") {
            std::string home = HomeFromPasswordDatabase();
            if (!home.empty()) return home;
        }
        return std::nullopt;
    };
}

DeviceInfo::DeviceInfo(Environment environment)
    : environment(std::move(environment)), appVersion(kAppVersion) {}

// Built on first use and shared: an override set through this reference is seen by every caller.
DeviceInfo& DeviceInfo::Default() {
    static DeviceInfo instance;
    return instance;
}

// Makes unset and empty look the same to the callers, and a missing environment function makes
// every variable empty.
std::string DeviceInfo::Variable(const std::string& name) const {
    if (!environment) return {};
    return environment(name).value_or(std::string());
}

SystemLanguage DeviceInfo::Language() const {
    if (languageOverride) return *languageOverride;
    std::string locale;
    // The usual POSIX precedence: the first non-empty variable decides, even if its language turns
    // out not to be known.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Variable(name);
        if (!locale.empty()) break;
    }
    // This comes before LANGUAGE is read because a C locale asks for untranslated text, and
    // gettext ignores LANGUAGE there as well.
    if (locale.empty() || IsCLocale(locale)) return SystemLanguage::Unknown;
    // LANGUAGE is a list in order of preference, and unknown entries are skipped: "xx:de:fr" gives
    // German even when LANG is en_US.UTF-8. If it is empty, its single empty entry is unknown and
    // the locale decides.
    for (const std::string& entry : Split(Variable("LANGUAGE"), ':')) {
        const SystemLanguage language = LanguageFromLocale(entry);
        if (language != SystemLanguage::Unknown) return language;
    }
    return LanguageFromLocale(locale);
}

// Accepts both POSIX and hyphenated forms: "pt-BR.UTF-8" is cut and lowered to "pt_br", split into
// "pt" and "br", and found as Portuguese. For languages other than Chinese the region is ignored.
SystemLanguage DeviceInfo::LanguageFromLocale(std::string_view locale) {
    std::string normal;
    for (char c : locale) {
        if (c == '.' || c == '@') break;  // code set and modifier say nothing about the language
        normal += c == '-' ? '_' : Lower(c);
    }
    while (!normal.empty() && (normal.back() == ' ' || normal.back() == '_')) normal.pop_back();
    while (!normal.empty() && normal.front() == ' ') normal.erase(normal.begin());
    std::vector<std::string> tags = Split(normal, '_');
    // Catches an empty locale and one that starts with a separator, such as "_US".
    if (tags.empty() || tags.front().empty()) return SystemLanguage::Unknown;
    // Has to be a copy: after the erase below, a reference to the first element would name the
    // next subtag.
    const std::string code = tags.front();
    tags.erase(tags.begin());
    if (code == "zh") return ChineseVariant(tags);
    for (const LanguageCode& entry : kCodes) {
        // The whole code must match, so "fil" is not taken for "fi" and ends as Unknown.
        if (entry.code == code) return entry.language;
    }
    return SystemLanguage::Unknown;
}

std::string_view DeviceInfo::LanguageName(SystemLanguage language) {
    for (const auto& [value, name] : kNames) {
        if (value == language) return name;
    }
    return "Unknown";
}

// Only builds the path and creates nothing. homeRelative must be relative, since joining an
// absolute path would discard the home in front of it. With the variable unset and HOME at
// /home/user, ".config" leads to /home/user/.config plus the folder name.
std::filesystem::path DeviceInfo::XdgFolder(const char* variable, const char* homeRelative) const {
    // The XDG base directory rules call a relative value invalid: it is ignored.
    const std::filesystem::path base = Variable(variable);
    if (!base.empty() && base.is_absolute()) return base / kFolderName;
    const std::string home = Variable("HOME");
    if (!home.empty()) return std::filesystem::path(home) / homeRelative / kFolderName;
    // No home at all (a bare service account): a folder next to where the game was started.
    return std::filesystem::path(std::string(".") + kFolderName);
}

// An override is used exactly as given, without the folder name added. Otherwise the environment
// is read again on each call, so a later change to it shows up.
std::filesystem::path DeviceInfo::DataFolder() const {
    return dataFolder.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : dataFolder;
}

std::filesystem::path DeviceInfo::ConfigFolder() const {
    return configFolder.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : configFolder;
}

}  // namespace engine
