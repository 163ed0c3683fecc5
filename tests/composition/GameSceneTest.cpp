/*
 * Builds the whole scene for each test and checks it from the outside, first as it stands after
 * one frame and then by driving it. Objects are looked up by path, inactive ones included, and
 * compared with the instances the managers register. The driven tests press buttons or call the
 * managers, then step the virtual clock far enough for an animation or screen switch to finish
 * before the next step relies on it. The current screen and the board's touch flag are statics, so
 * they outlast the scene objects.
 */
#include "composition/GameScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/DataManager.h"
#include "foundation/Event.h"
#include "foundation/MyTool.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/UIManager.h"
#include "tests/composition/GameSceneFixture.h"

namespace foundationtest {
namespace {

class GameSceneTest : public GameSceneFixture {
protected:
    void SetUp() override {
        // The base has to run first: it resets the statics and creates the harness that Boot
        // builds the scene into.
        GameSceneFixture::SetUp();
        Boot();
    }

    // Play on the title overlay, once its button has popped in, and the switch to the board.
    void PlayFromTheTitle() {
        game->Advance(1.5);
        ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/StartGamePanel/Panel/PlayButton"));
        game->Advance(1.4);
        ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    }
};

TEST_F(GameSceneTest, EveryObjectOtherPartsFindIsInPlace) {
    // EXPECT reports every missing path in one run. /Game is inactive at this point and is found
    // because the lookup includes inactive objects.
    for (const char* path :
         {"/Main Camera", "/Manager/DataManager", "/Manager/SceneMngr", "/Manager/SceneManager",
          "/Manager/AudioManager", "/Manager/Event", "/Manager/MyTool", "/Level",
          "/Level/LevelCanvas/MapBottomItems", "/Level/LevelCanvas/StartGamePanel", "/Game", "/Game/Board",
          "/Game/Avatar", "/PopupCanvas/PanelManager", "/PopupCanvas/UIPanelViews",
          "/PopupCanvas/UIPanelViews/PanelMask", "/FadeCanvas/ImageSceneChange"})
        EXPECT_NE(Find(path), nullptr) << path;

    EXPECT_NE(Find(GameScene::kDataManagerPath)->GetComponent<DataManager>(), nullptr);
    // The stack framework hides the saved-state object when it is created.
    EXPECT_EQ(Find(GameScene::kDataManagerPath)->transform().localScale(), engine::Vector3::Zero());
    EXPECT_NE(Find("/Manager/MyTool")->GetComponent<MyTool>(), nullptr);

    // The single instances are registered, the board's mascot among them.
    EXPECT_EQ(SceneMngr::Instance(), Find("/Manager/SceneMngr")->GetComponent<SceneMngr>());
    EXPECT_EQ(SceneManager::instance.Get(), Find("/Manager/SceneManager")->GetComponent<SceneManager>());
    EXPECT_EQ(AudioManager::Instance(), Find("/Manager/AudioManager")->GetComponent<AudioManager>());
    EXPECT_EQ(Event::Instance(), Find("/Manager/Event")->GetComponent<Event>());
    EXPECT_EQ(PanelManager::instance.Get(), Find("/PopupCanvas/PanelManager")->GetComponent<PanelManager>());
    // The board is still inactive here, so the mascot has to be registered without waiting for the
    // board to be shown.
    EXPECT_EQ(Avatar::Instance(), Find("/Game/Avatar")->GetComponent<Avatar>());
    EXPECT_EQ(UIManager::Instance().RootTransform(), &Find("/PopupCanvas/UIPanelViews")->transform());
    EXPECT_EQ(UIManager::Instance().Mask(), Find("/PopupCanvas/UIPanelViews/PanelMask"));

    // The audio manager's children: the effect source first, the music second.
    AudioManager* audio = AudioManager::Instance();
    audio->PlaySound(SoundName::PickKey);
    EXPECT_EQ(audio->soundSource.Get(),
              Find("/Manager/AudioManager/SoundSource")->GetComponent<engine::AudioSource>());
    EXPECT_EQ(audio->musicSource.Get(),
              Find("/Manager/AudioManager/MusicSource")->GetComponent<engine::AudioSource>());
}

TEST_F(GameSceneTest, TheRunStartsOnTheLevelScreenUnderTheTitleWithMusic) {
    EXPECT_TRUE(LevelRoot()->activeSelf());
    EXPECT_FALSE(GameRoot()->activeSelf());
    EXPECT_FALSE(FadeObject()->activeSelf());
    // Asks for the overlay's parents to be on as well, so it is really on screen and not merely
    // switched on itself.
    EXPECT_TRUE(Find("/Level/LevelCanvas/StartGamePanel")->activeInHierarchy());
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    // A separate state from currentScene: it is already Play while the level screen is up.
    EXPECT_EQ(SceneManager::instance->nowScene, SceneType::Play);

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject(), Find("/Main Camera"));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), GameScene::kCameraHalfHeight);

    // The full list is compared, so a second copy of the music or a stray sound at the start fails
    // too.
    EXPECT_EQ(game->audio().Playing(), (std::vector<std::string>{"Music/BGM"}));
    EXPECT_FLOAT_EQ(AudioManager::Instance()->musicSource->volume(), 0.8f);
}

TEST_F(GameSceneTest, PopupsCoverTheBoardAndTheFadeCoversEverything) {
    auto canvas = [&](const char* path) { return Find(path)->GetComponent<engine::Canvas>(); };
    const engine::Canvas* level = canvas("/Level/LevelCanvas");
    const engine::Canvas* board = canvas("/Game/GameCanvas");
    const engine::Canvas* popups = canvas("/PopupCanvas");
    const engine::Canvas* fade = canvas("/FadeCanvas");
    EXPECT_EQ(level->sortingLayerName(), "Default");
    EXPECT_EQ(board->sortingLayerName(), "Default");
    // Above the cards and the tutorial's lifted cards.
    EXPECT_GT(popups->sortingLayerIndex(), engine::SortingLayers::IndexOf("Card"));
    EXPECT_GT(popups->sortingLayerIndex(), engine::SortingLayers::IndexOf("Tip"));
    // Same layer as the popups, so the order within the layer decides, and the fade needs the
    // higher one.
    EXPECT_EQ(fade->sortingLayerIndex(), popups->sortingLayerIndex());
    EXPECT_GT(fade->sortingOrder(), popups->sortingOrder());
}

TEST_F(GameSceneTest, StackPanelsHoldBoardTapsWhileOpen) {
    PanelManager* panels = PanelManager::instance;
    ASSERT_TRUE(BoardTouch::canTouch);
    panels->EnterPanel(PanelType::UISetting);
    // No frame runs between the calls, so opening and closing the panel must change the flag
    // themselves and not on a later update.
    EXPECT_FALSE(BoardTouch::canTouch);
    panels->ExitPanel();
    EXPECT_TRUE(BoardTouch::canTouch);
}

TEST_F(GameSceneTest, PlayOnTheTitleAndTheBackButtonMakeTheRoundTripByTaps) {
    PlayFromTheTitle();
    // The overlay's own flag is read, since the level root is off by now and would hide it anyway.
    EXPECT_FALSE(Find("/Level/LevelCanvas/StartGamePanel")->activeSelf());
    EXPECT_TRUE(GameRoot()->activeSelf());
    EXPECT_FALSE(LevelRoot()->activeSelf());

    // The board's controls take taps once the deal and the goal banner are over. Leaving asks first,
    // and the level-failed screen leads back.
    game->Advance(5);
    ASSERT_TRUE(game->PressButton("/Game/GameCanvas/BackLevelButton"));
    game->Advance(0.5);
    // Two panel systems take part: the quit question hangs under PanelManager, the failed screen
    // it leads to under UIPanelViews.
    ASSERT_TRUE(game->PressButton("/PopupCanvas/PanelManager/QuitLevel/Panel/OKButton"));
    game->Advance(1);
    ASSERT_TRUE(game->PressButton("/PopupCanvas/UIPanelViews/UIFailed/Panel/CloseButton"));
    game->Advance(1.1);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    EXPECT_TRUE(LevelRoot()->activeSelf());
    // The title overlay stays hidden for the rest of the run.
    EXPECT_FALSE(Find("/Level/LevelCanvas/StartGamePanel")->activeSelf());
}

TEST_F(GameSceneTest, PanelsOpenedAcrossManySwitchesLeaveTheSceneTheSameSize) {
    PlayFromTheTitle();
    SceneMngr* switcher = SceneMngr::Instance();
    PanelManager* panels = PanelManager::instance;
    // Let the title's last falling cards land.
    game->Frames(200, 0.05f);

    int opened = 0;
    size_t afterFirstRound = 0;
    // One round opens 4 stack panels on the board, 3 that close themselves, 1 left open and 2 on
    // the level screen: 10 in all, so 100 rounds make 1000.
    for (int round = 0; round < 100; ++round) {
        for (int i = 0; i < 4; ++i) {
            panels->EnterPanel(i % 2 == 0 ? PanelType::UISetting : PanelType::Help);
            game->Frames(2, 0.05f);
            panels->ExitPanel();
            game->Frames(8, 0.05f);
            ++opened;
        }
        // UITips comes twice, so a kind is also opened again after it has closed. The 45 frames
        // are 2.25 s, just past the 2 s.
        for (UIPanelType kind : {UIPanelType::UITips, UIPanelType::UISuccessful, UIPanelType::UITips}) {
            UIManager::Instance().OpenPanel(kind);
            game->Frames(45, 0.05f);  // both close themselves after 2 s
            ++opened;
        }
        // Left open: the return to the level screen closes it.
        UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
        ++opened;
        switcher->GotoSceneLevel();
        game->Frames(22, 0.05f);
        ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Level);
        for (int i = 0; i < 2; ++i) {
            panels->EnterPanel(PanelType::UISetting);
            game->Frames(2, 0.05f);
            panels->ExitPanel();
            game->Frames(8, 0.05f);
            ++opened;
        }
        switcher->GotoSceneGame();
        game->Frames(22, 0.05f);
        ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Game);
        // Taken after a full round, so objects kept from a panel's first opening are in the
        // baseline. It is read on the board, the same place as the final count.
        if (round == 0) afterFirstRound = game->scene().objectCount();
    }
    EXPECT_EQ(opened, 1000);
    // Even one object left behind per round would make the count 99 too high.
    EXPECT_EQ(game->scene().objectCount(), afterFirstRound);
}

}  // namespace
}  // namespace foundationtest
