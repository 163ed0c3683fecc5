#pragma once
// The second language-changed event, raised by the language picker after the first one, and a language
// number of its own that nothing in the game reads (kept with its saved key "lang").
#include "engine/core/Event.h"

class LanguageNew {
public:
    static constexpr const char* kLangKey = "lang";

    // Raised by the picker's confirmation, after MultiLanguage::languageChangeAction.
    static inline engine::Event<> languageChangeAction;
    // 1 at start.
    static inline int currentLanguage = 1;

    // currentLanguage = the saved "lang", default 1.
    static void Init();
    // Sets currentLanguage and saves it as "lang".
    static void SetCurrentLangugae(int language);
    // Sets the number of the device language (Spanish 2, Portuguese 3, Arabic 4, French 5, Japanese 6,
    // Dutch 7, Korean 8, Chinese without a script and traditional Chinese 10, Russian 11, Turkish 12,
    // Vietnamese 13, Ukrainian 15, any other 1).
    static void InitOnlyOnce();
    // Drops every handler of languageChangeAction.
    static void CleanUp();
};
