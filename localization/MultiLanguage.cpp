/*
 * Loads a text table once, works out the current column, and keeps labels showing their row of it.
 * A label refreshes through GetLanguageStringById, which asks GetLangageId for the column; that
 * reads the saved name anew and falls back to the device language. The column is not cached, so a
 * new language has to be saved before languageChangeAction is raised, or the labels redraw in the
 * old one.
 */
#include "localization/MultiLanguage.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "foundation/SceneMngr.h"
#include "localization/CsvTable.h"

namespace {
constexpr const char* kTag = "MultiLanguage";

using Table = std::vector<std::vector<std::string>>;

Table LoadTable() {
    const std::filesystem::path path = std::filesystem::path(QB_RESOURCE_DIR) / MultiLanguage::kTableResource;
    Table table;
    // Binary mode keeps line ends as they are in the file, so breaks inside quoted cells reach the
    // parser unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error(kTag, "cannot read the text table " + path.string());
    } else {
        std::ostringstream content;
        content << in.rdbuf();
        std::string error;
        if (auto rows = CsvTable::Parse(content.str(), error))
            table = std::move(*rows);
        else
            engine::Log::Error(kTag, "the text table " + path.string() + " is damaged: " + error);
    }

    // Taken before the resize, which would hide a wrong row count. Rows are then cut or padded to
    // full width, so one of 20 cells gains an empty 21st and is still reported below.
    bool complete = static_cast<int>(table.size()) == MultiLanguage::kRowCount;
    table.resize(MultiLanguage::kRowCount);
    for (auto& row : table) {
        complete = complete && static_cast<int>(row.size()) == MultiLanguage::kColumnCount;
        row.resize(MultiLanguage::kColumnCount);
        for (const std::string& cell : row) complete = complete && !cell.empty();
    }
    if (!complete)
        engine::Log::Error(kTag, "the text table " + path.string() + " is not 204 rows of 21 filled cells");
    return table;
}
}  // namespace

const std::vector<std::vector<std::string>>& MultiLanguage::langStrings() {
    static const Table table = LoadTable();
    return table;
}

const std::string& MultiLanguage::GetLanguageStringById(int id) {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string kNone;
    if (id < 0 || id >= kRowCount) {
        engine::Log::Error(kTag, "no text row " + std::to_string(id));
        return kNone;
    }
    // The id is checked above and the column is 1 to 20, so both lookups fit the table's fixed
    // shape; row 5 in Spanish reads cell [5][2].
    return langStrings()[static_cast<size_t>(id)][static_cast<size_t>(GetLangageId())];
}

int MultiLanguage::SavedLanguageIndex() {
    const std::string saved = engine::Preferences::Store().GetString(std::string(kLanguageKey));
    for (size_t i = 0; i < kLanguageNames.size(); ++i)
        if (kLanguageNames[i] == saved) return static_cast<int>(i);
    return -1;
}

int MultiLanguage::GetLangageId() {
    const int saved = SavedLanguageIndex();
    // Column 0 holds the row's number, so the index moves up by one: a saved "French" is index 4
    // and column 5.
    return (saved >= 0 ? saved : GetDefaultLanguageId()) + 1;
}

int MultiLanguage::GetDefaultLanguageId() {
    return DefaultLanguageIdFor(engine::DeviceInfo::Default().Language());
}

// Results are positions in kLanguageNames, one less than the table column; a Russian device gives
// 10, hence column 11.
int MultiLanguage::DefaultLanguageIdFor(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::Spanish:
            return 1;
        case SystemLanguage::Portuguese:
            return 2;
        case SystemLanguage::Arabic:
            return 3;
        case SystemLanguage::French:
            return 4;
        case SystemLanguage::Japanese:
            return 5;
        case SystemLanguage::German:
            return 6;
        case SystemLanguage::Korean:
            return 7;
        case SystemLanguage::ChineseTraditional:
            return 8;
        case SystemLanguage::Russian:
            return 10;
        case SystemLanguage::Italian:
            return 11;
        case SystemLanguage::Indonesian:
            return 12;
        case SystemLanguage::Turkish:
            return 13;
        case SystemLanguage::Dutch:
            return 14;
        case SystemLanguage::Swedish:
            return 15;
        case SystemLanguage::Romanian:
            return 16;
        case SystemLanguage::Polish:
            return 17;
        case SystemLanguage::Greek:
            return 18;
        case SystemLanguage::Hungarian:
            return 19;
        default:
            // English, simplified Chinese, Chinese without a script, Hindi and every other language.
            return 0;
    }
}

// Takes a column as GetLangageId gives it, not a name index: 11 is Russian here, while index 11 is
// Italian.
bool MultiLanguage::UsesSecondFont(int column) {
    switch (column) {
        case 3:
        case 4:
        case 6:
        case 8:
        case 10:
        case 11:
            return true;
        default:
            return false;
    }
}

void MultiLanguage::SetFont(engine::Text* textContent) {
    SceneMngr* manager = SceneMngr::Instance();
    if (!manager || !textContent) return;
    textContent->SetFont(UsesSecondFont(GetLangageId()) ? manager->fontChinese : manager->fontDefalut);
}

void MultiLanguage::LanguageHasChanged() {
    text = GetComponent<engine::Text>();
    if (engine::Text* t = text) t->SetText(GetLanguageStringById(id));
}

void MultiLanguage::Awake() {
    LanguageHasChanged();
    // Tied to this label, so a label destroyed in the middle of a raise is skipped as well.
    handler_.token = languageChangeAction.Add(this, [this] { LanguageHasChanged(); });
}

void MultiLanguage::OnDestroy() {
    // Zero means no handler is held; resetting the token afterwards makes a second call do
    // nothing.
    if (handler_.token != 0) languageChangeAction.Remove(handler_.token);
    handler_.token = 0;
}

// The label must not be null, since its object is used at once.
engine::Text* MultiLanguage::Bind(engine::Text* label, int row) {
    label->gameObject()->AddComponent<MultiLanguage>(row);
    return label;
}
