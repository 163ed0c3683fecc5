/*
 * Checks the settings panel and the help panel opened from it, using the game's own layouts
 * instead of the logging ones. Tests open a panel through the manager, click its buttons by object
 * name, and then read the stack, the saved settings, the recorded sounds and the commands sent to
 * the Android side. Button effects show at once, while the slides need frames of 0.05 s. The role,
 * the help page and the device language are static or global, so set-up and tear-down put them
 * back between tests.
 */
#include "foundation/PanelPause.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/android/AndroidSide.h"
#include "engine/android/RecordingAndroidSide.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/util/DeviceInfo.h"
#include "foundation/PanelHelp.h"
#include "tests/foundation/PanelFixture.h"

namespace foundationtest {
namespace {

using Log = std::vector<std::string>;

// Adds a recording Android side to the panel scene, so commands can be checked without a device.
class PanelPauseTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The setter takes ownership and hands back the installed object. The raw pointer kept
        // here does not own it and is valid until TearDown replaces it.
        android = static_cast<engine::RecordingAndroidSide*>(
            engine::AndroidSide::SetCurrent(std::make_unique<engine::RecordingAndroidSide>()));
    }
    void TearDown() override {
        engine::AndroidSide::SetCurrent(nullptr);
        // Drops the language set by the flag tests, which would otherwise carry over into later
        // tests in the same process.
        engine::DeviceInfo::Default().SetLanguage(std::nullopt);
        PanelFixture::TearDown();
    }

    PanelPause* OpenSettings(SettingType role = SettingType::Level) {
        // The role is static, so it is set before the entry and the panel opens in it.
        PanelPause::type = role;
        panels->EnterPanel(PanelType::UISetting);
        // The cast is unchecked and relies on the UISetting layout carrying a PanelPause. The
        // panel is cached, so repeated openings return the same object.
        return static_cast<PanelPause*>(panels->panelList.at(PanelType::UISetting).Get());
    }
    void Tap(PanelPause* p, const std::string& button) {
        // Looks under the sliding body, not the panel's root. The click runs the handler at once,
        // so no frame is needed before checking its effect.
        p->panel->FindChild(button)->GetComponent<engine::Button>()->Click();
    }
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (auto& p : panels->panelStack) names.push_back(p->gameObject()->name());
        return names;
    }
    // Keeps only the saveParam calls, so other calls to the Android side do not disturb a
    // comparison.
    std::vector<engine::AndroidCall> Commands() const { return android->CallsTo("saveParam"); }
    static engine::AndroidCall Command(int code) { return {"saveParam", {engine::AndroidArg(code)}}; }

    engine::RecordingAndroidSide* android = nullptr;
};

TEST_F(PanelPauseTest, OpeningSlidesTheBodyInFromTheLeftToItsRestPlace) {
    PanelPause* p = OpenSettings();
    const engine::Vector3 rest = p->panelOriginalPos;
    engine::Transform& body = p->panel->transform();
    // Before the first frame the body already stands at the left end of its slide.
    EXPECT_FLOAT_EQ(body.localPosition().x, -PanelPause::kSlideOffset);
    EXPECT_TRUE(PanelPause::isShowed);
    Run(0.25f);
    // Five frames leave it on the way; seven more make 0.6 s, when it must be exactly at rest, not
    // merely near it.
    EXPECT_GT(body.localPosition().x, -PanelPause::kSlideOffset);
    EXPECT_LT(body.localPosition().x, rest.x);
    Run(0.35f);
    EXPECT_EQ(body.localPosition(), rest);
    EXPECT_EQ(Played(), (Log{"Sound/PanelEnter"}));
}

TEST_F(PanelPauseTest, ClosingSlidesTheBodyOutAndPutsItBackHidden) {
    PanelPause* p = OpenSettings();
    Run(0.6f);
    const engine::Vector3 rest = p->panelOriginalPos;
    panels->ExitPanel();
    EXPECT_FALSE(PanelPause::isShowed);
    // Two frames into the exit the body has moved left but the panel is still active. After five
    // more, 0.35 s in all, it is hidden.
    Run(0.1f);
    EXPECT_LT(p->panel->transform().localPosition().x, rest.x);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    Run(0.25f);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // The body returns to its rest place once hidden, so its position does not stay at the far end
    // of the slide.
    EXPECT_FLOAT_EQ(p->panel->transform().localPosition().x, rest.x);
    EXPECT_EQ(Played(), (Log{"Sound/PanelEnter", "Sound/PanelExit"}));
}

TEST_F(PanelPauseTest, EveryOpeningStartsFromTheRestPlaceWhereverTheBodyWasLeft) {
    PanelPause* p = OpenSettings();
    Run(0.6f);
    panels->ExitPanel();
    Run(0.1f);
    // Opened again while the exit slide runs, and with the body moved away.
    p->panel->transform().SetLocalPosition({123, 45, 0});
    // The entry must override both the running exit slide and the moved body: neither may pull the
    // body away or hide the panel afterwards.
    OpenSettings();
    Run(0.6f);
    EXPECT_EQ(p->panel->transform().localPosition(), p->panelOriginalPos);
    EXPECT_TRUE(p->gameObject()->activeSelf());
}

// One row of saved settings and the off marks they must give. An empty optional means the key is
// never written, which differs from a saved 0.
struct SwitchCase {
    std::optional<float> music;
    std::optional<float> sound;
    bool musicOffShown;
    bool soundOffShown;
};

class PanelPauseSwitchTest : public PanelPauseTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PanelPauseSwitchTest, OffMarksFollowTheSavedSettings) {
    const SwitchCase c = GetParam();
    // Written before the panel opens, because the marks are checked right after the entry with no
    // further change.
    if (c.music) store->SetFloat("Music", *c.music);
    if (c.sound) store->SetFloat("Sound", *c.sound);
    PanelPause* p = OpenSettings();
    EXPECT_EQ(p->musicOff->activeSelf(), c.musicOffShown);
    EXPECT_EQ(p->soundOff->activeSelf(), c.soundOffShown);
}

// With nothing saved both switches count as on. An off mark needs a setting of 0: music at 0.5 is
// still on and shows none.
INSTANTIATE_TEST_SUITE_P(Settings, PanelPauseSwitchTest,
                         ::testing::Values(SwitchCase{std::nullopt, std::nullopt, false, false},
                                           SwitchCase{0.0f, 1.0f, true, false},
                                           SwitchCase{1.0f, 0.0f, false, true},
                                           SwitchCase{0.5f, 0.0f, false, true}));

TEST_F(PanelPauseTest, TurningSoundOffIsSilentAndTurningItOnPlaysTheTapAtFullSetting) {
    PanelPause* p = OpenSettings();
    sink.Clear();
    Tap(p, "SoundButton");
    // The default of 1 makes a missing key fail this check, so the 0 must really have been saved.
    EXPECT_FLOAT_EQ(store->GetFloat("Sound", 1), 0);
    EXPECT_TRUE(p->soundOff->activeSelf());
    EXPECT_FLOAT_EQ(VolumeOf("Sound/button_taped"), 0);  // played, but at the setting's 0

    // VolumeOf returns the first match, so without this it would find the silent tap from before
    // and report 0.
    sink.Clear();
    Tap(p, "SoundButton");
    EXPECT_FLOAT_EQ(store->GetFloat("Sound", 1), 1);
    EXPECT_FALSE(p->soundOff->activeSelf());
    // The setting changes before the tap is played: switching off silences its own tap, and
    // switching on is heard.
    EXPECT_FLOAT_EQ(VolumeOf("Sound/button_taped"), 1);
}

TEST_F(PanelPauseTest, MusicSwitchTogglesTheSettingAndTheMusicVolume) {
    PanelPause* p = OpenSettings();
    engine::AudioSource* music = audioManager->musicSource;
    ASSERT_NE(music, nullptr);
    // Nothing is saved yet, so this is the music's volume at full setting, and the value it must
    // return to at the end.
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    sink.Clear();
    Tap(p, "MusicButton");
    EXPECT_FLOAT_EQ(store->GetFloat("Music", 1), 0);
    EXPECT_FLOAT_EQ(music->volume(), 0);
    EXPECT_TRUE(p->musicOff->activeSelf());
    // The off look is drawn under the label, which still names the switch.
    for (engine::GameObject* off : {p->musicOff.Get(), p->soundOff.Get()}) {
        // The mark and the label share a parent, where the lower sibling index is drawn first; the
        // label therefore stays readable over the mark.
        engine::Text* label = off->transform().parent()->gameObject()->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(label, nullptr);
        EXPECT_LT(off->transform().GetSiblingIndex(), label->transform().GetSiblingIndex());
        EXPECT_FALSE(label->text().empty());
    }
    // Music is now off, yet the tap plays at 1: the two settings do not affect each other.
    EXPECT_FLOAT_EQ(VolumeOf("Sound/button_taped"), 1);
    Tap(p, "MusicButton");
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    EXPECT_FALSE(p->musicOff->activeSelf());
}

// One row: the saved language, the device language and the index expected in the flag table.
struct FlagCase {
    const char* saved;  // null: no saved language
    engine::SystemLanguage device;
    int flag;
};

class PanelPauseFlagTest : public PanelPauseTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(PanelPauseFlagTest, FlagShowsTheSavedLanguageElseTheDevices) {
    const FlagCase c = GetParam();
    if (c.saved) store->SetString("Language", c.saved);
    engine::DeviceInfo::Default().SetLanguage(c.device);
    // The index is static and can be asked for before any settings panel exists.
    EXPECT_EQ(PanelPause::LanguageFlagIndex(), c.flag);
    PanelPause* p = OpenSettings();
    // The sprite name is made from the table entry at the same index, so the picture and the index
    // cannot disagree unnoticed.
    EXPECT_EQ(p->languageImag->sprite(),
              "Flag_" + std::string(PanelPause::kFlagLanguages[static_cast<size_t>(c.flag)]));
}

// A known saved name wins over the device: Indian gives 8 on an English device. An unknown one,
// Klingon, falls back to the device's Spanish, 1. Saved Chinese gives 9, but the device's Chinese
// gives 0 and only its ChineseTraditional gives 9. A Hindi device gives 0, not the 8 of a saved
// Indian.
INSTANTIATE_TEST_SUITE_P(Languages, PanelPauseFlagTest,
                         ::testing::Values(FlagCase{"Indian", engine::SystemLanguage::English, 8},
                                           FlagCase{"Chinese", engine::SystemLanguage::English, 9},
                                           FlagCase{"Hungarian", engine::SystemLanguage::Spanish, 19},
                                           FlagCase{"Klingon", engine::SystemLanguage::Spanish, 1},
                                           FlagCase{nullptr, engine::SystemLanguage::ChineseSimplified, 0},
                                           FlagCase{nullptr, engine::SystemLanguage::Chinese, 0},
                                           FlagCase{nullptr, engine::SystemLanguage::ChineseTraditional, 9},
                                           FlagCase{nullptr, engine::SystemLanguage::Hindi, 0},
                                           FlagCase{nullptr, engine::SystemLanguage::Greek, 18}));

TEST_F(PanelPauseTest, PanelButtonsOpenTheirPanelsAboveTheSettings) {
    PanelPause* p = OpenSettings();
    sink.Clear();
    Tap(p, "LanguageButton");
    EXPECT_EQ(StackNames(), (Log{"UISetting", "Language"}));
    // Puts the settings back on top, so the next button again opens its panel directly above them.
    panels->ExitPanel();
    Tap(p, "HelpButton");
    EXPECT_EQ(StackNames(), (Log{"UISetting", "Help"}));
    panels->ExitPanel();
    Tap(p, "AdsButton");
    EXPECT_EQ(StackNames(), (Log{"UISetting", "CloseAds"}));
    // Played builds a new list on each call, so begin and end must come from one kept copy.
    const std::vector<std::string> played = Played();
    // Counts taps instead of comparing the whole list, which also holds the sounds of panels
    // opening and closing.
    EXPECT_EQ(std::count(played.begin(), played.end(), "Sound/button_taped"), 3);
}

TEST_F(PanelPauseTest, RateClosesTheSettingsThenOpensTheRateUsPanel) {
    PanelPause* p = OpenSettings();
    Tap(p, "RateButton");
    // The settings are gone from the stack, not left beneath the new panel.
    EXPECT_EQ(StackNames(), (Log{"UIRateUS"}));
}

TEST_F(PanelPauseTest, ShareAsksTheAndroidSide) {
    PanelPause* p = OpenSettings();
    Tap(p, "ShareButton");
    EXPECT_EQ(Commands(), (std::vector<engine::AndroidCall>{Command(1)}));
}

TEST_F(PanelPauseTest, ExitInALevelOpensTheQuitLevelPanelInPlaceOfTheSettings) {
    PanelPause* p = OpenSettings(SettingType::Game);
    Tap(p, "ExitButton");
    EXPECT_EQ(StackNames(), (Log{"QuitLevel"}));
    // Inside a level the question is asked by a panel, so nothing goes to the Android side.
    EXPECT_TRUE(Commands().empty());
}

TEST_F(PanelPauseTest, ExitOnTheLevelScreenAsksForTheExitDialog) {
    PanelPause* p = OpenSettings(SettingType::Level);
    Tap(p, "ExitButton");
    // Here the settings stay open, since the dialog is left to the Android side, asked for with
    // command 2.
    EXPECT_EQ(StackNames(), (Log{"UISetting"}));
    EXPECT_EQ(Commands(), (std::vector<engine::AndroidCall>{Command(2)}));
}

TEST_F(PanelPauseTest, CloseAndResumeCloseTheSettingsWithoutTheTap) {
    for (const char* button : {"CloseButton", "ResumeButton"}) {
        PanelPause* p = OpenSettings();
        // Drops the opening sound of this round, so the list compared below holds what the button
        // caused.
        sink.Clear();
        Tap(p, button);
        EXPECT_TRUE(panels->panelStack.empty()) << button;
        EXPECT_EQ(Played(), (Log{"Sound/PanelExit"})) << button;
        // Ten frames let the exit slide end before the next round opens the same cached panel.
        Run(0.5f);
    }
}

class PanelHelpTest : public PanelPauseTest {
protected:
    PanelHelp* OpenHelp() {
        panels->EnterPanel(PanelType::Help);
        return static_cast<PanelHelp*>(panels->panelList.at(PanelType::Help).Get());
    }
    // Returns the index of the visible page, or -1 when none shows. It walks through all pages
    // instead of stopping at the first, so a second visible one is reported too.
    static int ShownPage(PanelHelp* help) {
        int shown = -1;
        for (size_t i = 0; i < help->text.size(); ++i)
            if (help->text[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two pages show";
                // text and objItems run in parallel: a page's text and its picture objects share
                // one index and must show together.
                EXPECT_TRUE(help->objItems[i]->activeSelf());
                shown = static_cast<int>(i);
            }
        return shown;
    }
};

TEST_F(PanelHelpTest, PagesTurnWithinTheirRangeAndTheButtonsFollow) {
    PanelHelp* help = OpenHelp();
    const int last = static_cast<int>(help->text.size()) - 1;
    // With a single page neither turning nor the buttons could be checked.
    ASSERT_GT(last, 0);
    EXPECT_EQ(ShownPage(help), 0);
    EXPECT_FALSE(help->lastButton->activeSelf());
    EXPECT_TRUE(help->nextButton->activeSelf());
    // Already on the first page, so this must leave the index at 0 instead of going below it.
    help->Last();
    EXPECT_EQ(PanelHelp::tipIndex, 0);
    // Two calls more than needed: with three pages last is 2, and four calls must still end on 2.
    for (int i = 0; i < last + 2; ++i) help->Next();
    EXPECT_EQ(PanelHelp::tipIndex, last);
    EXPECT_EQ(ShownPage(help), last);
    EXPECT_FALSE(help->nextButton->activeSelf());
    EXPECT_TRUE(help->lastButton->activeSelf());
}

TEST_F(PanelHelpTest, HelpReopensOnThePageItWasLeftAt) {
    PanelHelp* help = OpenHelp();
    const int last = static_cast<int>(help->text.size()) - 1;
    while (PanelHelp::tipIndex < last) help->Next();
    sink.Clear();
    help->Exit();
    EXPECT_TRUE(Played() == (Log{"Sound/PanelExit"}));  // the close button has no tap of its own
    // Lets the closing finish before the help is opened again.
    Run(0.5f);
    OpenHelp();
    EXPECT_EQ(ShownPage(help), last);
    // The buttons are set from the kept page on entry, so the last page opens without a way
    // forward.
    EXPECT_FALSE(help->nextButton->activeSelf());
}

}  // namespace
}  // namespace foundationtest
