// Labels with their own per-language texts, objects placed per language, and the second language event.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "localization/ChangePosByLanguage.h"
#include "localization/Language.h"
#include "localization/LanguageNew.h"
#include "tests/localization/LocalizationFixture.h"

namespace localizationtest {
namespace {

using engine::SystemLanguage;
using engine::Vector3;

// Entry k of a label's list is "text k".
std::vector<std::string> Entries(int count) {
    std::vector<std::string> entries;
    for (int k = 0; k < count; ++k) entries.push_back("text " + std::to_string(k));
    return entries;
}

// Position k of an object's list is (k, 2k, 0).
std::vector<Vector3> Positions(int count) {
    // x and y differ for every k above 0, so a test can tell that both coordinates came from the
    // same entry.
    std::vector<Vector3> positions;
    for (int k = 0; k < count; ++k)
        positions.push_back({static_cast<float>(k), 2.0f * static_cast<float>(k), 0});
    return positions;
}

// Adds builders for the two components under test. Both components apply the current language as
// they are added, so a test sets the saved and device languages before it calls a builder.
class LanguageLabelsTest : public LocalizationFixture {
protected:
    engine::Text* AddLanguageLabel(int entries, const std::string& suffix) {
        engine::Text* text = AddText("Label");
        text->gameObject()->AddComponent<Language>(Entries(entries), suffix);
        return text;
    }
    engine::GameObject* AddPlaced(int positions) {
        engine::GameObject* object = scene().CreateObject("Placed");
        object->AddComponent<ChangePosByLanguage>(Positions(positions));
        return object;
    }
    // Position k has x = k, so x tells which entry was applied.
    static float EntryAt(engine::GameObject* object) { return object->transform().localPosition().x; }
};

// A recognised saved name wins over the device's language, which counts when nothing is saved.
// Names must match in case: "russian" is not taken as Russian, entry 10, so the Greek device
// decides and entry 18 is shown.
TEST_F(LanguageLabelsTest, ALabelShowsTheCurrentLanguagesEntryAndSuffixInTheDefaultFont) {
    struct LabelCase {
        std::optional<std::string> saved;
        SystemLanguage device;
        const char* shown;
    };
    const std::vector<LabelCase> cases = {
        {"Indian", SystemLanguage::English, "text 9 :"},
        {"Japanese", SystemLanguage::English, "text 5 :"},
        {"Hungarian", SystemLanguage::English, "text 19 :"},
        {std::nullopt, SystemLanguage::ChineseSimplified, "text 0 :"},
        {std::nullopt, SystemLanguage::ChineseTraditional, "text 8 :"},
        {"russian", SystemLanguage::Greek, "text 18 :"},
    };
    SceneMngr* manager = AddSceneManager();
    for (const LabelCase& c : cases) {
        // Without this, the cases that save nothing would still see the language of the case
        // before.
        store->DeleteKey(MultiLanguage::kLanguageKey);
        if (c.saved) SetSaved(*c.saved);
        SetDevice(c.device);
        engine::Text* text = AddText("Label");
        // Starting from another font proves that the component itself switches the label to the
        // manager's default font.
        text->SetFont("Bold");
        text->gameObject()->AddComponent<Language>(Entries(20), " :");
        EXPECT_EQ(text->text(), c.shown);
        EXPECT_EQ(text->font(), manager->fontDefalut) << c.shown;
    }
}

TEST_F(LanguageLabelsTest, ALabelFollowsTheEventWhileItsObjectLives) {
    SetSaved("English");
    engine::Text* text = AddLanguageLabel(20, "");
    EXPECT_EQ(text->text(), "text 0");
    SetSaved("Polish");
    // Saving a language does not touch existing labels; they read it again when the event is
    // raised.
    EXPECT_EQ(text->text(), "text 0");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(text->text(), "text 17");

    // Counted as a difference, because the event is static and may hold other handlers. A handler
    // left behind would be called on a destroyed label at the next raise.
    const size_t before = MultiLanguage::languageChangeAction.Count();
    scene().DestroyImmediate(text->gameObject());
    EXPECT_EQ(MultiLanguage::languageChangeAction.Count(), before - 1);
}

// Eleven entries cover indexes 0 to 10. Turkish lies beyond them, so the label keeps its text with
// the suffix; Russian uses the last entry, 10.
TEST_F(LanguageLabelsTest, ALabelWithTooFewEntriesKeepsItsText) {
    SetSaved("English");
    engine::Text* text = AddLanguageLabel(11, "!");
    EXPECT_EQ(text->text(), "text 0!");
    SetSaved("Turkish");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(text->text(), "text 0!");
    SetSaved("Russian");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(text->text(), "text 10!");
}

// Only the first eleven languages have positions of their own. For a saved language outside them,
// such as Italian, the device's language picks the entry: 5 on a Japanese device, and 0 on an
// Italian one, which has no position either.
TEST_F(LanguageLabelsTest, AnObjectMovesToThePositionOfTheFirstElevenLanguagesOrTheDevices) {
    struct PlaceCase {
        std::optional<std::string> saved;
        SystemLanguage device;
        int entry;
    };
    const std::vector<PlaceCase> cases = {
        {"Italian", SystemLanguage::Japanese, 5},
        {"Italian", SystemLanguage::Italian, 0},
        {"Indian", SystemLanguage::English, 9},
        {"Indian", SystemLanguage::Korean, 9},
        {"Chinese", SystemLanguage::English, 8},
        {"Russian", SystemLanguage::German, 10},
        {"English", SystemLanguage::Korean, 0},
        {"Spanish", SystemLanguage::Korean, 1},
        {"Hungarian", SystemLanguage::Russian, 10},
        {std::nullopt, SystemLanguage::ChineseTraditional, 8},
        {std::nullopt, SystemLanguage::ChineseSimplified, 0},
        {std::nullopt, SystemLanguage::Hindi, 0},
        {std::nullopt, SystemLanguage::Polish, 0},
        {std::nullopt, SystemLanguage::Arabic, 3},
        {"", SystemLanguage::French, 4},
    };
    for (const PlaceCase& c : cases) {
        store->DeleteKey(MultiLanguage::kLanguageKey);
        if (c.saved) SetSaved(*c.saved);
        SetDevice(c.device);
        // Each case needs a new object, since the position is chosen when the component is added
        // and no event is raised here.
        engine::GameObject* object = AddPlaced(11);
        EXPECT_EQ(EntryAt(object), static_cast<float>(c.entry))
            << (c.saved ? *c.saved : "nothing") << " on " << engine::DeviceInfo::LanguageName(c.device);
        EXPECT_EQ(object->transform().localPosition().y, 2.0f * static_cast<float>(c.entry));
    }
    store->DeleteKey(MultiLanguage::kLanguageKey);
    // With nothing saved, no device language leads to entry 9. A Hindi device gets 0, while a
    // saved "Indian" gets 9 whatever the device.
    for (int v = 0; v <= static_cast<int>(SystemLanguage::Unknown); ++v) {
        SetDevice(static_cast<SystemLanguage>(v));
        EXPECT_NE(ChangePosByLanguage::PositionIndex(), 9);
    }
}

// Seven positions end at index 6, which is German. Korean has an index past the end, so the object
// stays where it was, and French then moves it to 4.
TEST_F(LanguageLabelsTest, AnObjectFollowsTheEventAndStaysWhenItHasNoPositionForTheLanguage) {
    SetSaved("German");
    engine::GameObject* object = AddPlaced(7);
    EXPECT_EQ(EntryAt(object), 6);
    SetSaved("Korean");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(EntryAt(object), 6);
    SetSaved("French");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(EntryAt(object), 4);
}

// This numbering is separate from the label entries: Spanish is 2 here but position 1 above, and
// languages without a number, such as German, become 1.
TEST_F(LanguageLabelsTest, TheSecondEventsLanguageNumberIsSavedAsLang) {
    // The current language is static and may carry over from another test, so it starts from a
    // known value.
    LanguageNew::currentLanguage = 1;
    LanguageNew::Init();
    EXPECT_EQ(LanguageNew::currentLanguage, 1);
    store->SetInt(LanguageNew::kLangKey, 7);
    LanguageNew::Init();
    EXPECT_EQ(LanguageNew::currentLanguage, 7);
    // Setting the language updates the saved number and the current one together.
    LanguageNew::SetCurrentLangugae(12);
    EXPECT_EQ(store->GetInt(LanguageNew::kLangKey), 12);
    EXPECT_EQ(LanguageNew::currentLanguage, 12);

    const std::vector<std::pair<SystemLanguage, int>> devices = {
        {SystemLanguage::Spanish, 2},
        {SystemLanguage::Portuguese, 3},
        {SystemLanguage::Arabic, 4},
        {SystemLanguage::French, 5},
        {SystemLanguage::Japanese, 6},
        {SystemLanguage::Dutch, 7},
        {SystemLanguage::Korean, 8},
        {SystemLanguage::Chinese, 10},
        {SystemLanguage::ChineseTraditional, 10},
        {SystemLanguage::ChineseSimplified, 1},
        {SystemLanguage::Russian, 11},
        {SystemLanguage::Turkish, 12},
        {SystemLanguage::Vietnamese, 13},
        {SystemLanguage::Ukrainian, 15},
        {SystemLanguage::German, 1},
        {SystemLanguage::English, 1},
        {SystemLanguage::Unknown, 1},
    };
    for (auto [device, number] : devices) {
        SetDevice(device);
        // Despite its name it takes effect on every call here: it ignores the number already
        // saved, 12 on the first pass, and replaces it with the device's.
        LanguageNew::InitOnlyOnce();
        EXPECT_EQ(LanguageNew::currentLanguage, number) << engine::DeviceInfo::LanguageName(device);
        EXPECT_EQ(store->GetInt(LanguageNew::kLangKey), number);
    }
    // Puts the static value back so that later tests don't inherit the last device's number.
    LanguageNew::currentLanguage = 1;
}

// Two handlers are added so that removing just one would show. They hold a reference to the local
// counter, so they must not stay in the static event after the test returns.
TEST_F(LanguageLabelsTest, CleanUpDropsEveryHandlerOfTheSecondEvent) {
    int calls = 0;
    LanguageNew::languageChangeAction.Add([&calls] { ++calls; });
    LanguageNew::languageChangeAction.Add([&calls] { ++calls; });
    LanguageNew::CleanUp();
    EXPECT_EQ(LanguageNew::languageChangeAction.Count(), 0u);
    LanguageNew::languageChangeAction.Raise();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace localizationtest
