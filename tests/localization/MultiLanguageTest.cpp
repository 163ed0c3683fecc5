// The language column from the saved name and the device, the lookups by row, the font by language and
// the bound labels that follow the language-changed event.
#include "localization/MultiLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/localization/LocalizationFixture.h"

namespace localizationtest {
namespace {

using engine::SystemLanguage;

// Checks how the current language column is chosen, how rows are looked up, which font a text gets
// and how bound labels refresh. The tests drive the static MultiLanguage functions through their
// two inputs, the saved name in the memory store and the device language, so a change in either
// counts from the next lookup. A label subscribes to the static languageChangeAction once its
// object is active, and later settings show in it when that event is raised. Since the event is
// shared, its Count is compared with a value taken earlier in the same test.
class MultiLanguageTest : public LocalizationFixture {};

// An absent saved name differs from an empty one: absent leaves the key deleted, while empty is
// written to the store. The column counts from 1 because cell 0 of a table row holds the row's
// number.
struct ChoiceCase {
    std::optional<std::string> saved;
    SystemLanguage device;
    int column;
    const char* code;
};

TEST_F(MultiLanguageTest, TheSavedNameElseTheDeviceLanguagePicksTheColumn) {
    // On the device path only ChineseTraditional gives column 9; the other two Chinese values fall
    // to English. The saved name "Chinese" gives 9 even on a ChineseSimplified device, and column
    // 10 is reached here by the saved name "Indian", not by a Hindi device.
    const std::vector<ChoiceCase> cases = {
        // Nothing saved: the device decides.
        {std::nullopt, SystemLanguage::English, 1, "en"},
        {std::nullopt, SystemLanguage::Spanish, 2, "es"},
        {std::nullopt, SystemLanguage::Portuguese, 3, "pt"},
        {std::nullopt, SystemLanguage::Arabic, 4, "ar"},
        {std::nullopt, SystemLanguage::French, 5, "fr"},
        {std::nullopt, SystemLanguage::Japanese, 6, "ja"},
        {std::nullopt, SystemLanguage::German, 7, "de"},
        {std::nullopt, SystemLanguage::Korean, 8, "ko"},
        {std::nullopt, SystemLanguage::ChineseTraditional, 9, "zh"},
        {std::nullopt, SystemLanguage::ChineseSimplified, 1, "en"},
        {std::nullopt, SystemLanguage::Chinese, 1, "en"},
        {std::nullopt, SystemLanguage::Hindi, 1, "en"},
        {std::nullopt, SystemLanguage::Russian, 11, "ru"},
        {std::nullopt, SystemLanguage::Italian, 12, "it"},
        {std::nullopt, SystemLanguage::Indonesian, 13, "id"},
        {std::nullopt, SystemLanguage::Turkish, 14, "tr"},
        {std::nullopt, SystemLanguage::Dutch, 15, "nl"},
        {std::nullopt, SystemLanguage::Swedish, 16, "sv"},
        {std::nullopt, SystemLanguage::Romanian, 17, "ro"},
        {std::nullopt, SystemLanguage::Polish, 18, "pl"},
        {std::nullopt, SystemLanguage::Greek, 19, "el"},
        {std::nullopt, SystemLanguage::Hungarian, 20, "hu"},
        {std::nullopt, SystemLanguage::Vietnamese, 1, "en"},
        {std::nullopt, SystemLanguage::Unknown, 1, "en"},
        // A listed name wins over the device.
        {"Indian", SystemLanguage::English, 10, "hi"},
        {"Chinese", SystemLanguage::ChineseSimplified, 9, "zh"},
        {"English", SystemLanguage::German, 1, "en"},
        {"Hungarian", SystemLanguage::Japanese, 20, "hu"},
        {"French", SystemLanguage::Korean, 5, "fr"},
        // Anything else is not a name: empty, another case, spaces, an unlisted language.
        {"", SystemLanguage::Korean, 8, "ko"},
        {"english", SystemLanguage::French, 5, "fr"},
        {"ENGLISH", SystemLanguage::ChineseTraditional, 9, "zh"},
        {" English", SystemLanguage::Spanish, 2, "es"},
        {"Vietnamese", SystemLanguage::German, 7, "de"},
        {"Hindi", SystemLanguage::English, 1, "en"},
    };
    for (const ChoiceCase& c : cases) {
        // Without this, a case with nothing saved would inherit the name written by the case
        // before it.
        store->DeleteKey(MultiLanguage::kLanguageKey);
        if (c.saved) SetSaved(*c.saved);
        SetDevice(c.device);
        const std::string label = (c.saved ? "\"" + *c.saved + "\"" : std::string("nothing")) +
                                  " on device " + std::string(engine::DeviceInfo::LanguageName(c.device));
        EXPECT_EQ(MultiLanguage::GetLangageId(), c.column) << label;
        // Row 0 holds the language codes, so this shows that the column number and the cell that
        // is read agree: Korean must give both 8 and "ko".
        EXPECT_EQ(MultiLanguage::GetLanguageStringById(0), c.code) << label;
    }
}

TEST_F(MultiLanguageTest, EverySavedNameSelectsItsOwnColumn) {
    // Japanese is column 6, so a name that was not recognised would fall back to 6 and fail for
    // each entry but Japanese itself.
    SetDevice(SystemLanguage::Japanese);
    for (size_t i = 0; i < MultiLanguage::kLanguageNames.size(); ++i) {
        SetSaved(std::string(MultiLanguage::kLanguageNames[i]));
        // The name's index counts from 0 and the column from 1, so "Hungarian" at index 19 selects
        // column 20.
        EXPECT_EQ(MultiLanguage::GetLangageId(), static_cast<int>(i) + 1) << MultiLanguage::kLanguageNames[i];
        EXPECT_EQ(MultiLanguage::GetLanguageStringById(0), MultiLanguage::langStrings()[0][i + 1]);
    }
}

TEST_F(MultiLanguageTest, NoDeviceLanguageLeadsToTheIndianColumn) {
    // Walking the enum by number relies on Unknown being its highest value; a language placed
    // after it would be skipped.
    for (int v = 0; v <= static_cast<int>(SystemLanguage::Unknown); ++v) {
        const auto language = static_cast<SystemLanguage>(v);
        // This id counts from 0, one below the column: 9 stands for column 10, the Indian one, and
        // 19 for column 20.
        const int id = MultiLanguage::DefaultLanguageIdFor(language);
        EXPECT_NE(id, 9) << engine::DeviceInfo::LanguageName(language);
        EXPECT_GE(id, 0);
        EXPECT_LE(id, 19);
    }
    SetDevice(SystemLanguage::Hindi);
    EXPECT_EQ(MultiLanguage::GetDefaultLanguageId(), 0);
}

TEST_F(MultiLanguageTest, EveryRowReadsTheCellOfTheCurrentColumn) {
    const auto& table = MultiLanguage::langStrings();
    for (size_t i = 0; i < MultiLanguage::kLanguageNames.size(); ++i) {
        SetSaved(std::string(MultiLanguage::kLanguageNames[i]));
        for (int id = 1; id <= 203; ++id) {
            const std::string& text = MultiLanguage::GetLanguageStringById(id);
            // Compares addresses, so the lookup must return a reference into the table itself.
            // Comparing contents could hide a wrong row, because rows 24 and 170 both read "Joker"
            // in English.
            EXPECT_EQ(&text, &table[static_cast<size_t>(id)][i + 1]) << "row " << id << " in " << i + 1;
            EXPECT_FALSE(text.empty());
        }
    }
    SetSaved("French");
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(0), "fr");
    // Rows 25 and 146 carry other numbers in their first cell, 171 and 145, so these lookups show
    // that an id is a position in the table and not a search for that number.
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(25), table[25][5]);
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(146), table[146][5]);
}

TEST_F(MultiLanguageTest, AnIdOutsideTheTableGivesTheEmptyText) {
    // The valid ids are 0 to 203, so -1 and 204 are the nearest ones outside at either end.
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(-1), "");
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(204), "");
}

TEST_F(MultiLanguageTest, SixLanguagesTakeTheSecondFont) {
    SceneMngr* manager = AddSceneManager();
    engine::Text* text = AddText("Level");
    struct FontCase {
        const char* saved;
        bool second;
    };
    // Chinese keeps the first font although the second one's field is called fontChinese, so the
    // choice cannot be read off the field name.
    const std::vector<FontCase> cases = {
        {"English", false},    {"Spanish", false}, {"Portuguese", true}, {"Arabic", true},
        {"French", false},     {"Japanese", true}, {"German", false},    {"Korean", true},
        {"Chinese", false},    {"Indian", true},   {"Russian", true},    {"Italian", false},
        {"Indonesian", false}, {"Turkish", false}, {"Dutch", false},     {"Swedish", false},
        {"Romanian", false},   {"Polish", false},  {"Greek", false},     {"Hungarian", false},
    };
    for (const FontCase& c : cases) {
        SetSaved(c.saved);
        // Clears the result of the case before, which could otherwise satisfy the expectation when
        // two neighbours use the same font.
        text->SetFont("");
        MultiLanguage::SetFont(text);
        EXPECT_EQ(text->font(), c.second ? manager->fontChinese : manager->fontDefalut) << c.saved;
    }
    // The loop compares with the fields themselves and would pass if both held one name, so the
    // names are checked here.
    EXPECT_EQ(manager->fontDefalut, "DejaVuSans");
    EXPECT_EQ(manager->fontChinese, "DroidSansFallbackFull");
}

TEST_F(MultiLanguageTest, WithoutASceneManagerTheFontStays) {
    // Japanese takes the second font when a manager is registered, so a font that stays "Bold"
    // comes from the manager's absence.
    SetSaved("Japanese");
    engine::Text* text = AddText("Level");
    text->SetFont("Bold");
    MultiLanguage::SetFont(text);
    EXPECT_EQ(text->font(), "Bold");
    // There is no result to compare; the call only has to return with a null text.
    MultiLanguage::SetFont(nullptr);
}

TEST_F(MultiLanguageTest, ALabelShowsItsRowAndFollowsTheEventOnly) {
    SetSaved("German");
    engine::Text* text = AddText("Title");
    text->SetFont("Bold");
    // Adding the label to an active object fills the text at once from row 22, before any event.
    text->gameObject()->AddComponent<MultiLanguage>(22);
    EXPECT_EQ(text->text(), "Glückwunsch!");

    // A new setting reaches lookups at once, labels only with the event.
    SetSaved("Spanish");
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(22), "¡Felicidades!");
    EXPECT_EQ(text->text(), "Glückwunsch!");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(text->text(), "¡Felicidades!");
    EXPECT_EQ(text->font(), "Bold");
}

TEST_F(MultiLanguageTest, ALabelLooksItsTextUpAgainAtEachRefresh) {
    engine::GameObject* object = scene().CreateObject("Late");
    // The label comes before the Text, so its first lookup finds nothing and the reference stays
    // empty. The lookup made at the next Raise finds the Text added in between.
    auto* label = object->AddComponent<MultiLanguage>(93);
    EXPECT_FALSE(label->text);
    auto* text = object->AddComponent<engine::Text>();
    SetSaved("Polish");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(text->text(), "Dalej");
    EXPECT_EQ(label->text.Get(), text);
}

TEST_F(MultiLanguageTest, AnInactiveLabelJoinsWhenItsObjectFirstShows) {
    SetSaved("Swedish");
    engine::Text* text = AddText("Hidden");
    text->gameObject()->SetActive(false);
    // Taken after the object is hidden and before the label is added, so a subscription made too
    // early would show as a difference.
    const size_t before = MultiLanguage::languageChangeAction.Count();
    text->gameObject()->AddComponent<MultiLanguage>(99);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(MultiLanguage::languageChangeAction.Count(), before);
    // Activation brings both the subscription and the first text, with no Raise needed.
    text->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "Fortsätt");
    EXPECT_EQ(MultiLanguage::languageChangeAction.Count(), before + 1);
}

TEST_F(MultiLanguageTest, ADestroyedLabelIsNoLongerCalled) {
    SetSaved("Italian");
    engine::Text* kept = AddText("Kept");
    kept->gameObject()->AddComponent<MultiLanguage>(93);
    engine::Text* gone = AddText("Gone");
    gone->gameObject()->AddComponent<MultiLanguage>(94);
    const size_t before = MultiLanguage::languageChangeAction.Count();

    // The object goes at once and its subscription with it, so the count falls without a frame
    // being stepped.
    scene().DestroyImmediate(gone->gameObject());
    EXPECT_EQ(MultiLanguage::languageChangeAction.Count(), before - 1);
    SetSaved("Dutch");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(kept->text(), "Volgende");
}

TEST_F(MultiLanguageTest, ALabelDestroyedAtTheEndOfTheFrameStillHearsARaiseBeforeThen) {
    SetSaved("Italian");
    engine::Text* text = AddText("Closing");
    text->gameObject()->AddComponent<MultiLanguage>(93);
    const size_t before = MultiLanguage::languageChangeAction.Count();
    // Destroy waits for the end of the frame, so the label is still subscribed when the event is
    // raised below.
    scene().Destroy(text->gameObject());
    SetSaved("Greek");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(text->text(), "Επόμενο");
    // Stepping the loop carries out the pending destruction, and the subscription ends with it.
    loop->Step(0.02f);
    EXPECT_EQ(MultiLanguage::languageChangeAction.Count(), before - 1);
}

TEST_F(MultiLanguageTest, ACopiedLabelFollowsOnItsOwn) {
    SetSaved("English");
    engine::Text* original = AddText("Template");
    original->gameObject()->AddComponent<MultiLanguage>(163);
    const size_t before = MultiLanguage::languageChangeAction.Count();
    // The copy needs its own subscription, bound to its own Text. The count therefore grows by
    // one, and a later Raise has to change both texts.
    engine::GameObject* copy = scene().Instantiate(*original->gameObject());
    EXPECT_EQ(MultiLanguage::languageChangeAction.Count(), before + 1);
    auto* copiedText = copy->GetComponent<engine::Text>();
    EXPECT_EQ(copiedText->text(), "Buy");

    SetSaved("Turkish");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(original->text(), "Satın al");
    EXPECT_EQ(copiedText->text(), "Satın al");

    // Removing the copy must end only the copy's subscription: the count returns to its earlier
    // value and the original still turns Korean.
    scene().DestroyImmediate(copy);
    EXPECT_EQ(MultiLanguage::languageChangeAction.Count(), before);
    SetSaved("Korean");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(original->text(), "구매");
}

}  // namespace
}  // namespace localizationtest
