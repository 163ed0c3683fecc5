/*
 * Checks how DeviceInfo derives a language, folders and a version from environment variables and
 * overrides. Apart from the static name checks and the shared default instance, the tests build a
 * DeviceInfo around a lookup function backed by a map, so the variables of the host machine do not
 * affect the result. Tables of cases go through one loop each, and a value set by hand is checked
 * to shadow the derived one until it is cleared.
 */
#include "engine/util/DeviceInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using engine::DeviceInfo;
using engine::SystemLanguage;

// The map is moved into the returned function, which therefore owns its data and can outlive this
// call. A missing name gives nullopt, while a name stored with "" gives an empty string, so a case
// can test unset and empty separately.
DeviceInfo::Environment FakeEnvironment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

TEST(DeviceInfoTest, LocaleStringsNameTheirLanguage) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The cases fix the parsing rules: letter case is ignored, '-' works like '_', and encoding
    // and '@' suffixes are dropped. For Chinese the script beats the region, so "zh_Hans_HK" is
    // simplified although "zh_HK" is traditional, and "zh" alone stays the neutral value. The
    // language part must match as a whole, so "english" is Unknown rather than a longer form of
    // "en".
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"EN-gb", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_Hans_HK", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"zh_Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"de_AT@euro", SystemLanguage::German},
        {"fr_CA", SystemLanguage::French},
        {"es_MX.UTF-8", SystemLanguage::Spanish},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"it_IT", SystemLanguage::Italian},
        {"ar_EG.UTF-8", SystemLanguage::Arabic},
        {"hi_IN", SystemLanguage::Hindi},
        {"tr_TR.UTF-8", SystemLanguage::Turkish},
        {"th_TH", SystemLanguage::Thai},
        {"id_ID", SystemLanguage::Indonesian},
        {"in_ID", SystemLanguage::Indonesian},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"pl_PL", SystemLanguage::Polish},
        {"nl_BE", SystemLanguage::Dutch},
        {"el_GR.UTF-8", SystemLanguage::Greek},
        {"ms_MY", SystemLanguage::Malay},
        {"sv_SE", SystemLanguage::Swedish},
        {"ro_RO", SystemLanguage::Romanian},
        {"hu_HU", SystemLanguage::Hungarian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"nb_NO", SystemLanguage::Norwegian},
        {"he_IL", SystemLanguage::Hebrew},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
        {"english", SystemLanguage::Unknown},
        {"_US", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        // One assertion serves the whole table, so the message has to carry the locale and the
        // resulting name to show which row failed.
        EXPECT_EQ(DeviceInfo::LanguageFromLocale(c.locale), c.language)
            << '"' << c.locale << "\" gave "
            << DeviceInfo::LanguageName(DeviceInfo::LanguageFromLocale(c.locale));
    }
}

TEST(DeviceInfoTest, EnvironmentVariablesArePickedInLocaleOrder) {
    struct Case {
        std::map<std::string, std::string> variables;
        SystemLanguage language;
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG, and the winner decides whether the LANGUAGE list
    // is read. In "xx:zh_TW:en" the unknown xx is skipped and zh_TW answers before en is reached;
    // in "xx:yy" nothing matches, so LANG gives German. With only LANGUAGE set there is no locale
    // to enable the list, and LC_ALL=POSIX hides LANG although it names no language.
    const Case cases[] = {
        {{}, SystemLanguage::Unknown},
        {{{"LANG", "de_DE.UTF-8"}}, SystemLanguage::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, SystemLanguage::French},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP"}}, SystemLanguage::Japanese},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, SystemLanguage::German},  // empty means unset
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR:pt:en"}}, SystemLanguage::Portuguese},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "xx:zh_TW:en"}}, SystemLanguage::ChineseTraditional},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "xx:yy"}}, SystemLanguage::German},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}},
         SystemLanguage::Unknown},  // ignored under C, as gettext does
        {{{"LANGUAGE", "fr"}}, SystemLanguage::Unknown},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        const DeviceInfo device(FakeEnvironment(c.variables));
        EXPECT_EQ(device.Language(), c.language) << DeviceInfo::LanguageName(device.Language());
    }
}

TEST(DeviceInfoTest, OverridesWin) {
    DeviceInfo device(FakeEnvironment({{"LANG", "de_DE.UTF-8"}, {"HOME", "/home/ann"}}));
    device.SetLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(device.Language(), SystemLanguage::ChineseSimplified);
    // Passing nullopt removes the override, and the language comes from LANG again, so setting one
    // does not destroy the derived value.
    device.SetLanguage(std::nullopt);
    EXPECT_EQ(device.Language(), SystemLanguage::German);

    EXPECT_EQ(device.AppVersion(), "0.1.0");
    device.SetAppVersion("1.2.3");
    EXPECT_EQ(device.AppVersion(), "1.2.3");

    // An override is returned exactly as given. The application folder is appended only to derived
    // paths, as when XDG_DATA_HOME=/data gives /data/quillarbo.
    device.SetDataFolder("/tmp/qb-data");
    EXPECT_EQ(device.DataFolder(), "/tmp/qb-data");
    // An empty path clears the override, which brings back the folder derived from HOME.
    device.SetDataFolder({});
    EXPECT_EQ(device.DataFolder(), "/home/ann/.local/share/quillarbo");
    device.SetConfigFolder("/etc/qb");
    EXPECT_EQ(device.ConfigFolder(), "/etc/qb");
}

TEST(DeviceInfoTest, FoldersFollowTheXdgVariables) {
    struct Case {
        std::map<std::string, std::string> variables;
        const char* data;
        const char* config;
    };
    const Case cases[] = {
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/quillarbo", "/home/ann/.config/quillarbo"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CONFIG_HOME", "/cfg"}},
         "/data/quillarbo",
         "/cfg/quillarbo"},
        // A relative XDG value is invalid and ignored; so is an empty one.
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CONFIG_HOME", ""}},
         "/home/ann/.local/share/quillarbo",
         "/home/ann/.config/quillarbo"},
    };
    for (const Case& c : cases) {
        const DeviceInfo device(FakeEnvironment(c.variables));
        EXPECT_EQ(device.DataFolder(), c.data);
        EXPECT_EQ(device.ConfigFolder(), c.config);
    }
}

TEST(DeviceInfoTest, LanguageNamesAreTheEnumerationNames) {
    EXPECT_EQ(DeviceInfo::LanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(DeviceInfo::LanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(DeviceInfo::LanguageName(SystemLanguage::Chinese), "Chinese");
    EXPECT_EQ(DeviceInfo::LanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(DeviceInfo::LanguageName(SystemLanguage::Unknown), "Unknown");
    // Every value has its own name.
    std::set<std::string_view> names;
    // The loop needs Unknown to stay the last enumerator and the values to run from 0 without
    // gaps. The set stores views, so LanguageName has to return text that outlives the call.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        names.insert(DeviceInfo::LanguageName(static_cast<SystemLanguage>(i)));
    }
    // Equal names collapse in the set, so two values sharing a name would make it smaller than the
    // number of values.
    EXPECT_EQ(names.size(), static_cast<size_t>(SystemLanguage::Unknown) + 1);
}

TEST(DeviceInfoTest, DefaultInstanceOwnsAClockTestsCanFix) {
    engine::LocalClock& clock = DeviceInfo::Default().Clock();
    // The clock is fixed through one call to Default() and read through another, so the year
    // matches only if both calls reach the same clock.
    clock.SetFixed(630822816000000000);
    EXPECT_EQ(DeviceInfo::Default().Clock().Now().year, 2000);
    // The default instance is shared by the process, so a clock left fixed would leak into
    // whatever test runs next.
    clock.UseSystemTime();
}

}  // namespace
