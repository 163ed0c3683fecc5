#pragma once
// The 20-language text table and the current language: the table's statics look texts up by row in the
// column of the saved "Language" (else the device language), and each instance is a label on a UI text
// that shows one row and follows the language-changed event.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/util/DeviceInfo.h"

class MultiLanguage : public engine::CloneableComponent<MultiLanguage> {
public:
    // The table: the header row (0) and the texts 1 to 203, column 0 the row's number, then the 20
    // languages.
    static constexpr int kRowCount = 204;
    static constexpr int kColumnCount = 21;
    // The saved "Language" names, in column order (column = index + 1).
    static constexpr std::array<std::string_view, 20> kLanguageNames = {
        "English", "Spanish", "Portuguese", "Arabic",  "French",  "Japanese",   "German",
        "Korean",  "Chinese", "Indian",     "Russian", "Italian", "Indonesian", "Turkish",
        "Dutch",   "Swedish", "Romanian",   "Polish",  "Greek",   "Hungarian"};
    static constexpr std::string_view kLanguageKey = "Language";
    // Where the table is read from, under the resource folder.
    static constexpr std::string_view kTableResource = "Localization/LangStrings.csv";

    // Read once from the resource on first use and never changed. A missing or damaged file is logged
    // and leaves empty cells, so lookups stay in range.
    static const std::vector<std::vector<std::string>>& langStrings();

    // The text of row id (1 to 203) in the current language; row 0 gives the language's code. An id
    // outside 0 to 203 is logged and gives the empty text.
    static const std::string& GetLanguageStringById(int id);
    // The current column, 1 to 20: the saved name's, else the device language's. Read anew each call.
    static int GetLangageId();
    // The device language's column minus one, 0 to 19 (never 9, the "Indian" column).
    static int GetDefaultLanguageId();
    // The same mapping for a given device language.
    static int DefaultLanguageIdFor(engine::SystemLanguage language);
    // The position (0 to 19) of the saved "Language" among kLanguageNames, or -1 when it names none of
    // them exactly.
    static int SavedLanguageIndex();
    // Gives the text the font of the current language; nothing without a scene manager.
    static void SetFont(engine::Text* textContent);
    // Whether the column draws with the second font (pt, ar, ja, ko, hi, ru).
    static bool UsesSecondFont(int column);

    // Raised by the language picker when it opens and after each confirmed choice.
    static inline engine::Event<> languageChangeAction;

    explicit MultiLanguage(int id = 0) : id(id) {}

    // Binds a layout's label to text-table row `row`, so it shows that row and follows the language;
    // returns the label.
    static engine::Text* Bind(engine::Text* label, int row);

    // The row this label shows; set in the layout.
    int id = 0;
    // The text element of this object, looked up again at each refresh.
    engine::Ref<engine::Text> text;

    // Shows the row in the current language; the font is left as it is.
    void LanguageHasChanged();

    void Awake() override;
    void OnDestroy() override;

private:
    // The handler's token; a template copy starts without one and adds its own when it wakes.
    struct HandlerSlot {
        engine::Event<>::Token token = 0;
        HandlerSlot() = default;
        HandlerSlot(const HandlerSlot&) {}
        HandlerSlot& operator=(const HandlerSlot&) { return *this; }
    };
    HandlerSlot handler_;
};
