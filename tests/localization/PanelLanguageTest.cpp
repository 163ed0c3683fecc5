// The language picker: the mark of the current language, selecting, confirming (saved name, both events in
// order) and closing without saving; and its opening from the settings panel.
#include "localization/PanelLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSink.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelPause.h"
#include "foundation/layouts/LayoutKit.h"
#include "foundation/layouts/PanelLayouts.h"
#include "localization/ChangePosByLanguage.h"
#include "localization/Language.h"
#include "localization/LanguageNew.h"
#include "tests/localization/LocalizationFixture.h"

namespace localizationtest {
namespace {

using engine::SystemLanguage;

// Runs the language picker inside a working panel manager and checks what it marks, saves and
// raises. Layouts are registered once for the suite; each test then gets audio objects, a canvas
// and a panel manager on the base fixture's loop. Opening goes through EnterPanel and taps through
// buttons found by name, so layout, wiring and panel are exercised together. A choice stays in
// languageIndex until Done saves its name, closes the panel and raises the two language events in
// turn.
class PanelLanguageTest : public LocalizationFixture {
protected:
    // Runs before the first SetUp of the suite, so the layouts are known by the time EnterPanel
    // needs them.
    static void SetUpTestSuite() {
        PanelLayouts::Register();
        PanelLanguage::RegisterLayout();
    }

    void SetUp() override {
        LocalizationFixture::SetUp();
        // The sink is installed before the audio objects exist, so whatever they play is recorded
        // in it.
        engine::AudioSink::SetCurrent(&sink);
        engine::Scene& s = scene();
        engine::GameObject* audio = s.CreateObject("AudioManager");
        s.CreateObject("Sound", audio)->AddComponent<engine::AudioSource>();
        s.CreateObject("Music", audio)->AddComponent<engine::AudioSource>();
        audio->AddComponent<AudioManager>();
        engine::GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        panels = LayoutKit::FullScreen(s, canvas, "PanelManager")->AddComponent<PanelManager>();
        // One frame passes here, so each test opens its panel in a scene that is already running.
        Step();
    }
    void TearDown() override {
        // The base destroys the loop, and with it the scene and its audio sources, while the sink
        // is still installed.
        LocalizationFixture::TearDown();
        // The sink is a member of this fixture, so the global pointer must be cleared before the
        // fixture goes away.
        engine::AudioSink::SetCurrent(nullptr);
    }

    void Step() { loop->Step(0.05f); }
    PanelLanguage* Open() {
        panels->EnterPanel(PanelType::Language);
        // The cast is unchecked and holds only while the Language type is registered as a
        // PanelLanguage.
        return static_cast<PanelLanguage*>(panels->panelList.at(PanelType::Language).Get());
    }
    static void Tap(PanelLanguage* p, const std::string& button) {
        // Clicking the button also covers its link to the panel. The name must be that of a child
        // in the layout, because the result of FindChild is used directly.
        p->panel->FindChild(button)->GetComponent<engine::Button>()->Click();
    }
    // Collects every active mark instead of the first, so a mark left on from an earlier choice is
    // noticed: with 3 and 8 both on, the result is {3, 8} and not {8}.
    static std::vector<int> Marked(PanelLanguage* p) {
        std::vector<int> shown;
        for (size_t i = 0; i < p->mark.size(); ++i)
            if (p->mark[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // The default text keeps a missing key apart from a saved empty name.
    std::string Saved() const { return store->GetString(MultiLanguage::kLanguageKey, "(absent)"); }
    bool IsOpen(PanelLanguage* p) const { return panels->IsOpen(p); }
    // Counts over the whole test, as the sink is new for each one. Matching part of the name lets
    // a path or an ending surround it.
    int Taps() const {
        int taps = 0;
        for (const auto& call : sink.CallsOf(engine::AudioCall::Kind::OneShot))
            if (call.name.find("button_taped") != std::string::npos) ++taps;
        return taps;
    }

    engine::RecordingAudioSink sink;
    PanelManager* panels = nullptr;
};

TEST_F(PanelLanguageTest, OpeningMarksTheCurrentLanguageAndRaisesTheEventOnce) {
    struct OpenCase {
        std::optional<std::string> saved;
        SystemLanguage device;
        int button;
    };
    // Buttons count from 0 and columns from 1, so Korean, column 8, is button 7. Two languages
    // break that step: button 8 is Indian, column 10, and button 9 is Chinese, column 9.
    const std::vector<OpenCase> cases = {
        {"Chinese", SystemLanguage::English, 9},
        {"Indian", SystemLanguage::English, 8},
        {"Hungarian", SystemLanguage::English, 19},
        {std::nullopt, SystemLanguage::ChineseTraditional, 9},
        {std::nullopt, SystemLanguage::ChineseSimplified, 0},
        {std::nullopt, SystemLanguage::Korean, 7},
        {std::nullopt, SystemLanguage::Russian, 10},
        {"klingon", SystemLanguage::Swedish, 15},
    };
    for (const OpenCase& c : cases) {
        store->DeleteKey(MultiLanguage::kLanguageKey);
        if (c.saved) SetSaved(*c.saved);
        SetDevice(c.device);
        int raised = 0;
        // Lives for one case, so each case counts its own raises. It is declared after the counter
        // and therefore destroyed before it.
        engine::Subscription counting =
            MultiLanguage::languageChangeAction.Subscribe([&raised] { ++raised; });
        PanelLanguage* p = Open();
        EXPECT_EQ(p->languageIndex, c.button);
        EXPECT_EQ(Marked(p), std::vector<int>{c.button});
        EXPECT_EQ(raised, 1);
        // Closes without saving, and the step gives the closing its frame before the next case
        // opens the panel.
        p->Exit();
        Step();
    }
}

TEST_F(PanelLanguageTest, OpeningRefreshesBoundLabelsEvenWhenNothingChanged) {
    SetSaved("Chinese");
    engine::Text* text = AddText("Label");
    text->gameObject()->AddComponent<MultiLanguage>(93);
    // Overwritten by hand because the language does not change here; only a refresh can bring the
    // row's text back.
    text->SetText("stale");
    Open();
    EXPECT_EQ(text->text(), MultiLanguage::langStrings()[93][9]);
}

TEST_F(PanelLanguageTest, ConfirmingATappedLanguageSavesItAndSwitchesTheTexts) {
    SceneMngr* manager = AddSceneManager();
    SetSaved("English");
    engine::Text* bound = AddText("Bound");
    bound->gameObject()->AddComponent<MultiLanguage>(22);
    PanelLanguage* p = Open();

    Tap(p, "Language8");
    EXPECT_EQ(p->languageIndex, 8);
    EXPECT_EQ(Marked(p), std::vector<int>{8});
    // A tap moves the index and the mark but leaves the store alone until the choice is confirmed.
    EXPECT_EQ(Saved(), "English");
    EXPECT_EQ(Taps(), 1);

    Tap(p, "DoneButton");
    EXPECT_EQ(Saved(), "Indian");
    EXPECT_FALSE(IsOpen(p));
    EXPECT_EQ(bound->text(), "बधाई हो!");
    engine::Text* level = AddText("Level");
    // SetFont reads the saved name, now "Indian", one of the second-font languages, so a text made
    // after confirming follows the new setting too.
    MultiLanguage::SetFont(level);
    EXPECT_EQ(level->font(), manager->fontChinese);
}

TEST_F(PanelLanguageTest, ConfirmingWithoutATapKeepsTheLanguageAndStillRaisesBothEvents) {
    // Nothing is saved, so the name Done writes comes from the device language alone.
    SetDevice(SystemLanguage::Dutch);
    int first = 0;
    int second = 0;
    engine::Subscription a = MultiLanguage::languageChangeAction.Subscribe([&first] { ++first; });
    engine::Subscription b = LanguageNew::languageChangeAction.Subscribe([&second] { ++second; });
    PanelLanguage* p = Open();
    p->Done();
    EXPECT_EQ(Saved(), "Dutch");
    // One raise comes from opening and one from Done, while the other event is raised by Done
    // only.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(PanelLanguageTest, ClosingWithoutConfirmingSavesNothing) {
    SetSaved("Greek");
    PanelLanguage* p = Open();
    Tap(p, "Language3");
    Tap(p, "CloseButton");
    EXPECT_FALSE(IsOpen(p));
    EXPECT_EQ(Saved(), "Greek");
    Step();

    p = Open();
    // Greek is column 19 and so button 18. The index is worked out again at each opening, which
    // drops the unconfirmed 3.
    EXPECT_EQ(p->languageIndex, 18);
    EXPECT_EQ(Marked(p), std::vector<int>{18});
    p->Done();
    EXPECT_EQ(Saved(), "Greek");
}

TEST_F(PanelLanguageTest, AnIndexOutsideTheButtonsIsSavedAsEnglish) {
    SetSaved("Romanian");
    // The buttons are 0 to 19, so -1 and 20 are the nearest indexes outside. They are set directly
    // because no button leads to them.
    for (int index : {-1, 20, 99}) {
        PanelLanguage* p = Open();
        p->languageIndex = index;
        p->Done();
        EXPECT_EQ(Saved(), "English") << index;
        // Puts back a name other than English, so the next pass cannot succeed on the value saved
        // by this one.
        SetSaved("Romanian");
        Step();
    }
}

TEST_F(PanelLanguageTest, ConfirmingUpdatesEveryLanguageViewAfterClosingAndBeforeTheSecondEvent) {
    SetSaved("English");
    engine::Text* bound = AddText("Bound");
    bound->gameObject()->AddComponent<MultiLanguage>(93);
    engine::Text* own = AddText("Own");
    std::vector<std::string> entries;
    // Each entry and each x position below equals its own index, so the value shown tells which
    // one was picked.
    for (int k = 0; k < 20; ++k) entries.push_back(std::to_string(k));
    own->gameObject()->AddComponent<Language>(entries, "");
    engine::GameObject* placed = scene().CreateObject("Placed");
    std::vector<engine::Vector3> positions;
    for (int k = 0; k < 11; ++k) positions.push_back({static_cast<float>(k), 0, 0});
    placed->AddComponent<ChangePosByLanguage>(positions);

    PanelLanguage* p = Open();
    std::vector<std::string> seen;
    // Subscribed after Open, so the raise made by opening is not recorded.
    engine::Subscription first = MultiLanguage::languageChangeAction.Subscribe(
        [&] { seen.push_back(std::string("first, open ") + (IsOpen(p) ? "yes" : "no")); });
    engine::Subscription second = LanguageNew::languageChangeAction.Subscribe([&] {
        // Reads the three views inside the second event, so they must be up to date by then; a
        // late label would still read "Next". Button 5 is Japanese, which gives row 93 in Japanese
        // and index 5 for the other two.
        seen.push_back("second: " + bound->text() + " " + own->text() + " " +
                       std::to_string(static_cast<int>(placed->transform().localPosition().x)));
    });
    Tap(p, "Language5");
    Tap(p, "DoneButton");
    EXPECT_EQ(seen, (std::vector<std::string>{"first, open no", "second: 次へ 5 5"}));
}

TEST_F(PanelLanguageTest, TheLayoutHasALabelledButtonAndAMarkPerLanguage) {
    SetSaved("German");
    PanelLanguage* p = Open();
    ASSERT_EQ(p->mark.size(), 20u);
    // The first ten labels in button order, with Hindi at 8 and Chinese at 9. Each is written in
    // its own language, so the German setting does not alter them.
    const std::vector<std::string> names = {"English", "Español", "Português", "العربية", "Français",
                                            "日本語",  "Deutsch", "한국어",    "हिन्दी",   "中文"};
    for (size_t i = 0; i < names.size(); ++i) {
        engine::GameObject* button = p->panel->FindChild("Language" + std::to_string(i));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->FindChild("Label")->GetComponent<engine::Text>()->text(), names[i]);
        // Mark i must belong to button i, or a choice would light up another language's button.
        EXPECT_EQ(p->mark[i].Get(), button->FindChild("Mark"));
    }
    EXPECT_EQ(p->panel->FindChild("Title")->GetComponent<engine::Text>()->text(), "Sprache");
    EXPECT_EQ(p->panel->FindChild("DoneButton/Label")->GetComponent<engine::Text>()->text(), "OK");
}

TEST_F(PanelLanguageTest, TheSettingsPanelOpensThePicker) {
    SetSaved("Swedish");
    panels->EnterPanel(PanelType::UISetting);
    auto* settings = static_cast<PanelPause*>(panels->panelList.at(PanelType::UISetting).Get());
    settings->panel->FindChild("LanguageButton")->GetComponent<engine::Button>()->Click();
    // Asserted first, because the next line casts the top panel without a check.
    ASSERT_EQ(panels->TopPanel(), panels->panelList.at(PanelType::Language).Get());
    auto* picker = static_cast<PanelLanguage*>(panels->TopPanel());
    EXPECT_EQ(picker->languageIndex, 15);
    picker->Change(11);
    picker->Done();
    EXPECT_EQ(Saved(), "Italian");
    // Done closes the picker alone, so the settings panel beneath it is on top again.
    EXPECT_EQ(panels->TopPanel(), settings);
}

}  // namespace
}  // namespace localizationtest
