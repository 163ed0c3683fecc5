/*
 * Drives the switch between the level screen and the board, and checks the active roots, the fade,
 * the events and the scene name at chosen times. Each SceneMngrTest boots the game through its
 * fixture, asks the switcher for a screen and advances game time by hand. The roots swap half a
 * second in and the scene name changes only when the fade ends at one second, so the tests wait a
 * little longer than that before asking for the way back. The SceneManager test at the end needs
 * no booted game and steps a bare loop instead.
 */
#include "foundation/SceneMngr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Loop.h"
#include "engine/ui/UiEvents.h"
#include "foundation/Avatar.h"
#include "foundation/BackLevel.h"
#include "foundation/Event.h"
#include "foundation/MainScene.h"
#include "foundation/SceneManager.h"
#include "foundation/UIManager.h"
#include "tests/composition/GameSceneFixture.h"

namespace foundationtest {
namespace {

class SceneMngrTest : public GameSceneFixture {
protected:
    void SetUp() override {
        // The switcher is looked up only after Boot. If it is null, the ASSERT fails the set-up
        // and gtest skips the test body, so no test goes on with a null pointer.
        GameSceneFixture::SetUp();
        Boot();
        switcher = SceneMngr::Instance();
        ASSERT_NE(switcher, nullptr);
    }

    std::string Pose() const { return Avatar::Instance()->sg->CurrentAnimationName(0); }

    // What the screen shows at one moment of a switch.
    struct Moment {
        double at;  // seconds after the switch was asked for
        bool levelActive;
        bool gameActive;
        bool fadeShown;
        CurrentScene scene;
    };

    // Times count from the request, so each step advances by the difference: from 0.25 to 0.48 is
    // 0.23 s. The moments must be in ascending order, and no time may pass between the request and
    // this call.
    void ExpectMoments(const std::vector<Moment>& moments) {
        double now = 0;
        for (const Moment& m : moments) {
            game->Advance(m.at - now);
            now = m.at;
            SCOPED_TRACE("at " + std::to_string(m.at) + " s");
            EXPECT_EQ(LevelRoot()->activeSelf(), m.levelActive);
            EXPECT_EQ(GameRoot()->activeSelf(), m.gameActive);
            EXPECT_EQ(FadeObject()->activeSelf(), m.fadeShown);
            EXPECT_EQ(SceneMngr::currentScene, m.scene);
        }
    }

    SceneMngr* switcher = nullptr;
};

TEST_F(SceneMngrTest, GoingToTheBoardSwapsAtTheMidpointAndNamesTheBoardOnlyAtTheEnd) {
    int idleResets = 0;
    int initializes = 0;
    auto resetIdle = SceneMngr::onResetActionTime.Subscribe([&] { ++idleResets; });
    // The level starts while the screen is black and the board side already active.
    auto initialize = SceneMngr::onInitializeGame.Subscribe([&] {
        ++initializes;
        EXPECT_TRUE(GameRoot()->activeSelf());
        EXPECT_FALSE(LevelRoot()->activeSelf());
        EXPECT_NEAR(FadeAlpha(), 1, 1e-4);
    });

    switcher->GotoSceneGame();
    // These hold before any time has advanced: the request itself resets the idle time and shows
    // the fade, still fully transparent.
    EXPECT_EQ(idleResets, 1);
    EXPECT_TRUE(FadeObject()->activeSelf());
    EXPECT_EQ(FadeAlpha(), 0);

    // Pairs of moments close in on the two changes: the roots swap between 0.48 and 0.52, the fade
    // hides between 0.98 and 1.02. For the half second in between, the board is active while the
    // scene is still named Level.
    ExpectMoments({
        {0.25, true, false, true, CurrentScene::Level},
        {0.48, true, false, true, CurrentScene::Level},
        {0.52, false, true, true, CurrentScene::Level},
        {0.98, false, true, true, CurrentScene::Level},
        {1.02, false, true, false, CurrentScene::Game},
    });
    // Without this count, a callback that never ran would let its inner checks pass unnoticed.
    EXPECT_EQ(initializes, 1);
    EXPECT_EQ(Pose(), "show_up");
}

TEST_F(SceneMngrTest, TheFadeDarkensOverTheFirstHalfAndClearsOverTheSecond) {
    switcher->GotoSceneGame();
    // 0.25 s is the middle of the darkening, and the 0.5 s added below lands on 0.75 s, the middle
    // of the clearing. A linear fade would read 0.5 at both; the wide bounds leave room for
    // easing.
    game->Advance(0.25);
    const float darkening = FadeAlpha();
    EXPECT_GT(darkening, 0.3f);
    EXPECT_LT(darkening, 1.0f);
    game->Advance(0.5);
    const float clearing = FadeAlpha();
    EXPECT_GT(clearing, 0.0f);
    EXPECT_LT(clearing, 0.7f);
}

TEST_F(SceneMngrTest, ReturningClosesPanelsAndResetsTheBoardBeforeTheFadeBegins) {
    switcher->GotoSceneGame();
    // The first switch has to be over before the way back is asked for, hence 1.1 s and the ASSERT
    // on the scene.
    game->Advance(1.1);
    ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    ASSERT_TRUE(UIManager::Instance().HasOpenPanel());

    int resets = 0;
    auto reset = SceneMngr::onResetGameData.Subscribe([&] {
        ++resets;
        // Still on the board, with the panels already gone and the fade only just begun.
        EXPECT_TRUE(GameRoot()->activeSelf());
        EXPECT_FALSE(UIManager::Instance().HasOpenPanel());
        EXPECT_TRUE(FadeObject()->activeSelf());
        EXPECT_EQ(FadeAlpha(), 0);
    });
    switcher->GotoSceneLevel();
    // The reset and the pose change are done by the time GotoSceneLevel returns, with no frame in
    // between.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Pose(), "init");

    ExpectMoments({
        {0.48, false, true, true, CurrentScene::Game},
        {0.52, true, false, true, CurrentScene::Game},
        {0.98, true, false, true, CurrentScene::Game},
        {1.02, true, false, false, CurrentScene::Level},
    });
    // Still one: neither the midpoint nor the end of the switch raises the reset again.
    EXPECT_EQ(resets, 1);
}

TEST_F(SceneMngrTest, TheBoardCanBeEnteredAndLeftAgainAndAgain) {
    int initializes = 0;
    int resets = 0;
    auto initialize = SceneMngr::onInitializeGame.Subscribe([&] { ++initializes; });
    auto reset = SceneMngr::onResetGameData.Subscribe([&] { ++resets; });
    for (int round = 0; round < 3; ++round) {
        switcher->GotoSceneGame();
        // 1.05 s lets each switch finish before the opposite one is requested.
        game->Advance(1.05);
        EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
        switcher->GotoSceneLevel();
        game->Advance(1.05);
        EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    }
    // Three rounds give three of each, so entering initializes once, leaving resets once, and
    // neither raises the other's event a second time.
    EXPECT_EQ(initializes, 3);
    EXPECT_EQ(resets, 3);
    EXPECT_TRUE(LevelRoot()->activeSelf());
    EXPECT_FALSE(GameRoot()->activeSelf());
}

TEST_F(SceneMngrTest, CreationRunsTheSavedStateSetUpAndStartsOnTheLevelScreen) {
    // The first-run defaults are written (five undos among them).
    EXPECT_EQ(DataManager::GetUnDoCount(), 5);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_TRUE(switcher->imageSceneChange->enabled());
    EXPECT_EQ(switcher->fontDefalut, "DejaVuSans");
    EXPECT_EQ(switcher->fontChinese, "DroidSansFallbackFull");
    EXPECT_NE(switcher->mapBottomItems.Get(), nullptr);
}

TEST_F(SceneMngrTest, TheEventSystemSwitchesAllUiTaps) {
    // The same object is watched throughout, so both the switcher's methods and the active state
    // of Event's object must show in its enabled flag.
    engine::UiEvents* taps = engine::UiEvents::Current();
    ASSERT_NE(taps, nullptr);
    switcher->DisableEventSystem();
    EXPECT_FALSE(taps->enabled());
    switcher->EnableEventSystem();
    EXPECT_TRUE(taps->enabled());

    // Hiding the event system's object blocks taps until it shows again.
    Event::Instance()->gameObject()->SetActive(false);
    EXPECT_FALSE(taps->enabled());
    Event::Instance()->gameObject()->SetActive(true);
    EXPECT_TRUE(taps->enabled());
}

TEST_F(SceneMngrTest, BackButtonsPlayTheTapSoundAndLeadToTheLevelScreen) {
    // Round 0 uses BackLevel and round 1 uses MainScene. Each enters the board first, because both
    // buttons are expected to lead back from it.
    for (int which = 0; which < 2; ++which) {
        switcher->GotoSceneGame();
        game->Advance(1.05);
        // Sounds from the way in are dropped, so the first one-shot found below belongs to the
        // tap.
        game->audio().Clear();
        engine::GameObject* holder = game->scene().CreateObject("Buttons");
        if (which == 0)
            holder->AddComponent<BackLevel>()->BackToLevelScene();
        else
            holder->AddComponent<MainScene>()->PlayGame();
        const auto shots = game->audio().CallsOf(engine::AudioCall::Kind::OneShot);
        ASSERT_FALSE(shots.empty());
        EXPECT_EQ(shots.front().name, "Sound/button_taped");
        EXPECT_TRUE(FadeObject()->activeSelf());
        game->Advance(1.05);
        EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
        game->scene().DestroyImmediate(holder);
    }
}

TEST_F(SceneMngrTest, MoreGamesAsksTheAndroidSideForItsPage) {
    // Earlier calls are dropped, so the single saveParam call counted below comes from MoreGame.
    game->android().Clear();
    game->scene().CreateObject("Buttons")->AddComponent<MainScene>()->MoreGame();
    const auto calls = game->android().CallsTo("saveParam");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().args, (std::vector<engine::AndroidArg>{7}));
}

// The scene kind is read from the first object of the level and play groups when SceneManager first runs.
TEST(SceneManagerTest, TheSceneKindComesFromTheFirstObjectsActiveAtTheFirstRun) {
    struct Case {
        bool levelActive;
        bool playActive;
        SceneType expected;
    };
    // An active play object wins whatever the level object does, the level object counts only
    // without it, and neither gives Main.
    for (const Case& c : {Case{true, true, SceneType::Play}, Case{false, false, SceneType::Main},
                          Case{true, false, SceneType::Level}, Case{false, true, SceneType::Play}}) {
        engine::Loop loop;
        engine::Scene& scene = loop.scene();
        engine::GameObject* level = scene.CreateObject("LevelGroup");
        engine::GameObject* play = scene.CreateObject("PlayGroup");
        engine::GameObject* holder = scene.CreateObject("SceneManager");
        // Kept inactive while the component is added, so both groups are filled in before
        // activation.
        holder->SetActive(false);
        auto* groups = holder->AddComponent<SceneManager>();
        groups->levelGo = {level};
        groups->playGo = {play};
        holder->SetActive(true);
        // Set after activation but before the first step, which shows that the kind is read in
        // that step and not on creation.
        level->SetActive(c.levelActive);
        play->SetActive(c.playActive);
        EXPECT_EQ(SceneManager::instance.Get(), groups);
        EXPECT_EQ(groups->nowScene, SceneType::Main);  // not fixed before it first runs
        loop.Step(0.01f);
        EXPECT_EQ(groups->nowScene, c.expected) << c.levelActive << " " << c.playActive;
        // Fixed once: later changes of the groups leave it.
        level->SetActive(!c.levelActive);
        // With both flipped, a second reading would give another kind in every case: {true, true}
        // would turn from Play to Main, {true, false} from Level to Play.
        play->SetActive(!c.playActive);
        loop.Step(0.01f);
        EXPECT_EQ(groups->nowScene, c.expected);
    }
}

}  // namespace
}  // namespace foundationtest
