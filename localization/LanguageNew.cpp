/*
 * Keeps a language number in memory together with a saved copy. The number is either loaded from
 * the preferences or set, and setting it writes both places at once. It can also be chosen from
 * the device's language, which goes through the same setter.
 */
#include "localization/LanguageNew.h"

#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"

void LanguageNew::Init() {
    currentLanguage = engine::Preferences::Store().GetInt(kLangKey, 1);
}

void LanguageNew::SetCurrentLangugae(int language) {
    currentLanguage = language;
    engine::Preferences::Store().SetInt(kLangKey, language);
}

void LanguageNew::InitOnlyOnce() {
    using engine::SystemLanguage;
    // Kept for a device language that has no case below, such as Italian.
    int language = 1;
    switch (engine::DeviceInfo::Default().Language()) {
        case SystemLanguage::Spanish:
            language = 2;
            break;
        case SystemLanguage::Portuguese:
            language = 3;
            break;
        case SystemLanguage::Arabic:
            language = 4;
            break;
        case SystemLanguage::French:
            language = 5;
            break;
        case SystemLanguage::Japanese:
            language = 6;
            break;
        case SystemLanguage::Dutch:
            language = 7;
            break;
        case SystemLanguage::Korean:
            language = 8;
            break;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional:
            language = 10;
            break;
        case SystemLanguage::Russian:
            language = 11;
            break;
        case SystemLanguage::Turkish:
            language = 12;
            break;
        case SystemLanguage::Vietnamese:
            language = 13;
            break;
        case SystemLanguage::Ukrainian:
            language = 15;
            break;
        default:
            break;
    }
    // This also overwrites the saved number, so a later Init loads the device's choice, not an
    // earlier one.
    SetCurrentLangugae(language);
}

// An object that still wants the event after this has to add its handler again.
void LanguageNew::CleanUp() {
    languageChangeAction.RemoveAll();
}
