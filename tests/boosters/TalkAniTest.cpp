#include "boosters/TalkAni.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "boosters/layouts/GuideLayouts.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/DeviceInfo.h"
#include "composition/GameScene.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "tests/map/LevelEndFixture.h"
#include "tests/support/GameHarness.h"

using engine::SystemLanguage;

namespace {

constexpr const char* kEnglish0 = "Chef,we have a very important customer. He wants frence fries now.";
constexpr const char* kEnglish1 = "The Kitchen is empty now. I'm going to have some ingredients to cook.";

// The dialogue on a canvas of its own, without the rest of the game.
class TalkAniTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameHarness>();
        // A first start, whatever the harness marks as seen.
        game->store().DeleteKey("IsTalk");
        GuideLayouts::Register();
        canvas = game->scene().CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta(
            engine::RectTransform::ReferenceResolution());
        canvas->AddComponent<engine::Canvas>();
    }

    // Builds the dialogue and runs its first frame; t0 is the moment its first slide was started.
    TalkAni* Start() {
        root = game->scene().CreateFromLayout(GuideLayouts::kTalkAniLayout, canvas);
        talk = root->GetComponent<TalkAni>();
        game->Frames(1);
        t0 = game->loop().time();
        return talk;
    }
    // Advances to t0 + seconds.
    void At(double seconds) { game->Advance(t0 + seconds - game->loop().time()); }
    void Tap() { game->TapScreen({10, 10}); }

    float SlotX(int k) const { return talk->slot[static_cast<size_t>(k)]->transform().localPosition().x; }
    engine::Text& Line(int k) const { return *talk->text[static_cast<size_t>(k)]; }
    bool LineShown(int k) const {
        return Line(k).gameObject()->activeSelf() &&
               Line(k).transform().localScale() == engine::Vector3(1, 1, 1);
    }

    std::unique_ptr<testsupport::GameHarness> game;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* root = nullptr;
    TalkAni* talk = nullptr;
    double t0 = 0;
};

TEST(TalkAniTable, TypingTimeCountsUtf16Units) {
    EXPECT_FLOAT_EQ(TalkAni::TypingTime(kEnglish0), 1.65f);
    EXPECT_FLOAT_EQ(TalkAni::TypingTime(kEnglish1), 1.725f);
    // Two bytes, three bytes and a four-byte character outside the basic plane (a surrogate pair).
    EXPECT_EQ(TalkAni::Utf16Length("é漢\xF0\x9F\x8D\x9F"), 4);
    EXPECT_EQ(TalkAni::Utf16Length(""), 0);
}

struct LanguageCase {
    const char* name;
    std::optional<std::string> saved;
    SystemLanguage device;
    const char* lines;  // the table's language whose lines show
    int font;
};

class TalkAniLanguageTest : public TalkAniTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(TalkAniLanguageTest, ChoosesTheLinesAndTheFontEvenWhenTheDialogueIsNotShown) {
    const LanguageCase& c = GetParam();
    engine::DeviceInfo::Default().SetLanguage(c.device);
    if (c.saved) game->store().SetString("Language", *c.saved);
    game->store().SetInt("IsTalk", 1);
    Start();

    const TalkAni::Lines& want = TalkAni::LinesTable()[static_cast<size_t>(TalkAni::LinesIndexFor(c.lines))];
    EXPECT_EQ(talk->context[0], want.first);
    EXPECT_EQ(talk->context[1], want.second);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(Line(k).font(), talk->font[static_cast<size_t>(c.font)]);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TalkAniLanguageTest,
    ::testing::Values(
        LanguageCase{"NothingSavedEnglishDevice", std::nullopt, SystemLanguage::English, "English", 0},
        LanguageCase{"SavedSpanish", "Spanish", SystemLanguage::English, "Spanish", 0},
        LanguageCase{"SavedWinsOverDevice", "Japanese", SystemLanguage::Russian, "Japanese", 0},
        LanguageCase{"SavedChineseTakesTheChineseFont", "Chinese", SystemLanguage::English, "Chinese", 2},
        LanguageCase{"SavedIndianTakesTheHindiFont", "Indian", SystemLanguage::English, "Indian", 1},
        LanguageCase{"TurkishSavedSpanishDevice", "Turkish", SystemLanguage::Spanish, "Spanish", 0},
        LanguageCase{"TurkishSavedSimplifiedChineseDevice", "Turkish", SystemLanguage::ChineseSimplified,
                     "English", 0},
        LanguageCase{"IndonesianSavedItalianDevice", "Indonesian", SystemLanguage::Italian, "Italian", 0},
        LanguageCase{"NameInTheWrongCaseFallsToTheDevice", "german", SystemLanguage::Korean, "Korean", 0},
        LanguageCase{"TraditionalChineseDevice", std::nullopt, SystemLanguage::ChineseTraditional, "Chinese",
                     2},
        LanguageCase{"PlainChineseDeviceKeepsEnglish", std::nullopt, SystemLanguage::Chinese, "English", 0},
        LanguageCase{"HindiDeviceKeepsEnglish", std::nullopt, SystemLanguage::Hindi, "English", 0},
        LanguageCase{"TurkishDeviceKeepsEnglish", std::nullopt, SystemLanguage::Turkish, "English", 0},
        LanguageCase{"ArabicDevice", std::nullopt, SystemLanguage::Arabic, "Arabic", 0}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST_F(TalkAniTest, WithoutTapsItRunsToTheEndOfTheSecondLineAndWaits) {
    Start();
    EXPECT_EQ(game->store().GetInt("IsTalk"), 1);
    EXPECT_TRUE(talk->mask->activeSelf());

    At(0.97);
    EXPECT_LT(SlotX(0), 0);
    EXPECT_FALSE(Line(0).gameObject()->activeSelf());
    At(1.03);
    EXPECT_FLOAT_EQ(SlotX(0), 0);
    EXPECT_TRUE(LineShown(0));
    EXPECT_LT(Line(0).text().size(), std::string(kEnglish0).size());

    // 1.65 s of typing for the first line, then the second panel comes in by itself. Each tween moves
    // from the frame after the one it was made in, so every step of the chain ends a frame late.
    At(2.62);
    EXPECT_NE(Line(0).text(), kEnglish0);
    EXPECT_EQ(talk->index, 0);
    At(2.72);
    EXPECT_EQ(Line(0).text(), kEnglish0);
    EXPECT_EQ(talk->index, 1);
    EXPECT_FALSE(talk->isAniEnd);
    EXPECT_GT(SlotX(1), 0);
    EXPECT_LT(SlotX(1), GuideLayouts::kSlotOffScreenX);
    At(3.62);
    EXPECT_GT(SlotX(1), 0);
    At(3.75);
    EXPECT_FLOAT_EQ(SlotX(1), 0);
    EXPECT_TRUE(LineShown(1));

    // 1.725 s for the second line.
    At(5.33);
    EXPECT_FALSE(talk->isAniEnd);
    At(5.45);
    EXPECT_TRUE(talk->isAniEnd);
    EXPECT_EQ(talk->index, 2);
    EXPECT_EQ(Line(1).text(), kEnglish1);

    At(30);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(talk->isAniEnd);
}

struct TapCase {
    const char* name;
    double tapAt;
    bool slot0AtRest, slot1AtRest, slot1Moving;
    bool line0Full, line1Full;
    int index;
    bool isAniEnd;
};

class TalkAniTapTest : public TalkAniTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TalkAniTapTest, ATapFinishesWhatRunsAndWhatFollowsItStarts) {
    const TapCase& c = GetParam();
    Start();
    At(c.tapAt);
    Tap();

    EXPECT_EQ(SlotX(0) == 0, c.slot0AtRest);
    EXPECT_EQ(SlotX(1) == 0, c.slot1AtRest);
    EXPECT_EQ(SlotX(1) > 0 && SlotX(1) < GuideLayouts::kSlotOffScreenX, c.slot1Moving);
    EXPECT_EQ(Line(0).text() == kEnglish0, c.line0Full);
    EXPECT_EQ(Line(1).text() == kEnglish1, c.line1Full);
    EXPECT_EQ(talk->index, c.index);
    EXPECT_EQ(talk->isAniEnd, c.isAniEnd);
    EXPECT_TRUE(root->activeSelf());

    // Left alone it carries on to the wait for the last tap.
    At(c.tapAt + 6);
    EXPECT_TRUE(talk->isAniEnd);
    EXPECT_EQ(talk->index, 2);
    EXPECT_TRUE(LineShown(0) && LineShown(1));
}

INSTANTIATE_TEST_SUITE_P(Taps, TalkAniTapTest,
                         ::testing::Values(
                             // The slide jumps to its end and the typing begins.
                             TapCase{"DuringTheFirstSlide", 0.5, true, false, false, false, false, 0, false},
                             // The whole line shows and the second panel starts to slide.
                             TapCase{"DuringTheFirstLine", 1.5, true, false, true, true, false, 1, false},
                             TapCase{"DuringTheSecondSlide", 3.0, true, true, false, true, false, 1, false},
                             // The dialogue now waits for one more tap.
                             TapCase{"DuringTheSecondLine", 4.5, true, true, false, true, true, 2, true}),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TalkAniTest, FinishingATypingBeforeItsFirstFrameStillShowsTheWholeLine) {
    Start();
    At(0.5);
    // Two finishes in one frame: the slide, then the typing the slide's end has just started.
    engine::Tween slide = talk->tween;
    slide.Complete();
    engine::Tween typing = talk->tween;
    ASSERT_NE(typing, slide);
    typing.Complete();

    EXPECT_TRUE(LineShown(0));
    EXPECT_EQ(Line(0).text(), kEnglish0);
    EXPECT_EQ(talk->index, 1);
}

TEST_F(TalkAniTest, TheLastTapHidesTheDialogue) {
    Start();
    At(6);
    ASSERT_TRUE(talk->isAniEnd);
    Tap();
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(TalkAniTest, AGameClosedDuringTheDialogueStartsWithoutIt) {
    Start();
    At(1.5);
    game->scene().DestroyImmediate(root);
    game->ReopenStore();

    Start();
    Tap();
    At(6);
    EXPECT_FALSE(talk->mask->activeSelf());
    EXPECT_FLOAT_EQ(SlotX(0), -GuideLayouts::kSlotOffScreenX);
    EXPECT_FLOAT_EQ(SlotX(1), GuideLayouts::kSlotOffScreenX);
    EXPECT_FALSE(Line(0).gameObject()->activeSelf());
    EXPECT_EQ(talk->index, 0);
    EXPECT_FALSE(talk->isAniEnd);
}

// The whole game on its first start: the dialogue covers the level screen and its last tap starts the
// current level.
class TalkAniSceneTest : public maptest::LevelEndFixture {
protected:
    // A first start unless the test has marked the dialogue as seen.
    void Boot(bool seen = false) {
        if (seen)
            game->store().SetInt("IsTalk", 1);
        else
            game->store().DeleteKey("IsTalk");
        WriteLevel(1);
        GuideLayouts::Register();
        GameScene::Build(game->scene());
        dialogue = game->scene().Find("/Level/LevelCanvas/" + std::string(GuideLayouts::kTalkAniLayout));
        if (!dialogue)
            dialogue = game->scene().CreateFromLayout(GuideLayouts::kTalkAniLayout,
                                                      game->scene().Find("/Level/LevelCanvas"));
        game->Frames(1);
    }

    // The cards falling behind the title overlay's body.
    size_t FallingCards() const {
        engine::GameObject* mask = game->scene().Find("/Level/LevelCanvas/StartGamePanel/CardMask", true);
        return mask ? mask->transform().children().size() : 0;
    }
    std::string TopStackPanel() const {
        PanelBase* top = PanelManager::instance ? PanelManager::instance->TopPanel() : nullptr;
        return top ? top->gameObject()->name() : "";
    }

    engine::GameObject* dialogue = nullptr;
};

TEST_F(TalkAniSceneTest, TheLevelScreenIgnoresTapsUntilTheLastTapStartsTheFirstLevel) {
    Boot();
    const std::string play = "/Level/LevelCanvas/Menu/PlayButton";
    game->Advance(1.5);
    // The backdrop takes the tap: the level screen's Play does nothing, the line shows whole.
    ASSERT_TRUE(game->PressButton(play));
    game->Advance(1);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    auto* talk = dialogue->GetComponent<TalkAni>();
    EXPECT_EQ(talk->index, 1);

    game->Advance(5);
    ASSERT_TRUE(talk->isAniEnd);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    game->TapScreen({10, 10});
    EXPECT_FALSE(dialogue->activeSelf());
    game->Advance(2);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 1);
    ASSERT_NE(GameManager::instance.Get(), nullptr);
    EXPECT_FALSE(GameManager::instance->tableCardList.empty());
}

// The back key closes the dialogue at whatever step it is, as its last tap would, and opens no panel
// behind its backdrop; once it is gone the key is the board's again.
class TalkAniBackKeyTest : public TalkAniSceneTest, public ::testing::WithParamInterface<double> {};

TEST_P(TalkAniBackKeyTest, TheBackKeyClosesTheDialogueAndStartsTheFirstLevel) {
    Boot();
    game->Advance(GetParam());
    ASSERT_TRUE(dialogue->activeSelf());
    game->PressBack();
    EXPECT_FALSE(dialogue->activeSelf());
    EXPECT_EQ(TopStackPanel(), "") << "a panel opened behind the dialogue";
    game->Advance(3);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 1);
    EXPECT_EQ(TopStackPanel(), "") << "the level was started twice or a panel opened";
    game->Advance(5);
    game->PressBack();
    EXPECT_EQ(TopStackPanel(), "UISetting");
}

// In the first slide, in the first line's typing, in the second slide, waiting for the last tap.
INSTANTIATE_TEST_SUITE_P(Steps, TalkAniBackKeyTest, ::testing::Values(0.3, 1.5, 3.0, 6.0));

// The dialogue stands in for the title overlay, whose Play could not be reached under the backdrop:
// the overlay is put away at once and stays away after the first level.
TEST_F(TalkAniSceneTest, TheDialogueStandsInForTheTitleOverlay) {
    Boot();
    EXPECT_FALSE(IsShown("/Level/LevelCanvas/StartGamePanel"));
    game->Advance(4);
    EXPECT_FALSE(IsShown("/Level/LevelCanvas/StartGamePanel"));
    game->Advance(3);
    game->TapScreen({10, 10});
    game->Advance(3);
    ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    SceneMngr::Instance()->GotoSceneLevel();
    game->Advance(2);
    ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_FALSE(IsShown("/Level/LevelCanvas/StartGamePanel"));
}

TEST_F(TalkAniSceneTest, ASecondStartShowsNoDialogueAndLeavesTheTitleOverlayWorking) {
    Boot(true);
    game->Advance(1);
    EXPECT_GT(FallingCards(), 0u);
    // The back key is the level screen's again: its settings panel, and the key closes it.
    game->PressBack();
    EXPECT_EQ(TopStackPanel(), "UISetting");
    game->PressBack();
    game->Advance(1);
    EXPECT_EQ(TopStackPanel(), "");
    EXPECT_FALSE(IsShown("/Level/LevelCanvas/TalkAni/Mask"));
    ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/StartGamePanel/Panel/PlayButton"));
    game->Advance(1);
    EXPECT_FALSE(IsShown("/Level/LevelCanvas/StartGamePanel"));
}

}  // namespace
