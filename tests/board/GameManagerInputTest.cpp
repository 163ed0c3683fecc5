// The board controller's frame: the idle timer and the sleeping mascot, the tap on a card, and the
// pinch and sideways drag of the board.
#include <gtest/gtest.h>

#include "board/Card.h"
#include "board/GameManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "foundation/Avatar.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

using engine::TouchPhase;
using engine::Vector2;

class GameManagerInputTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        LevelDataManager::Instance().SetCurrentLevel(5);
        board->canScale = true;
        board->canMove = true;
    }
    engine::Input& input() { return loop().input(); }
    void Touch(int finger, TouchPhase phase, Vector2 at) { input().InjectTouch(finger, phase, at); }
    float BoardScale() { return boardObject->transform().localScale().x; }
    float BoardX() { return boardObject->transform().position().x; }

    // Pinch from two fingers `start` pixels apart to `end` pixels apart.
    float Pinch(float start, float end) {
        Touch(0, TouchPhase::Began, {100, 500});
        Touch(1, TouchPhase::Began, {100 + start, 500});
        game->Frames(1);
        Touch(1, TouchPhase::Moved, {100 + end, 500});
        game->Frames(1);
        const float scale = BoardScale();
        Touch(0, TouchPhase::Ended, {100, 500});
        Touch(1, TouchPhase::Ended, {100 + end, 500});
        game->Frames(2);
        return scale;
    }
    // A one-finger drag from x = 300 by each of `moves` in turn; the board's x after each.
    std::vector<float> Drag(std::vector<float> moves) {
        Touch(0, TouchPhase::Began, {300, 500});
        game->Frames(1);
        std::vector<float> xs;
        for (float move : moves) {
            Touch(0, TouchPhase::Moved, {300 + move, 500});
            game->Frames(1);
            xs.push_back(BoardX());
        }
        Touch(0, TouchPhase::Ended, {300 + moves.back(), 500});
        game->Frames(2);
        return xs;
    }
};

TEST_F(GameManagerInputTest, PinchKeepsTheBoardBetweenSixTenthsAndOnePointTwo) {
    EXPECT_NEAR(Pinch(200, 300), 1.2f, 1e-5);  // +100 px from 1.0
    boardObject->transform().SetLocalScale({1, 1, 1});
    EXPECT_NEAR(Pinch(200, 350), 1.2f, 1e-5);  // +150 px, held at the maximum
    boardObject->transform().SetLocalScale({1, 1, 1});
    EXPECT_NEAR(Pinch(400, 150), 0.6f, 1e-5);  // -250 px, raised to the minimum
    boardObject->transform().SetLocalScale({1, 1, 1});
    EXPECT_NEAR(Pinch(200, 250), 1.1f, 1e-5);
    EXPECT_NEAR(BoardScale(), 1.1f, 1e-5);  // the board keeps its scale when the fingers lift
    EXPECT_FALSE(board->isScale);
}

TEST_F(GameManagerInputTest, DragMovesTheBoardSidewaysPastItsDeadZone) {
    EXPECT_EQ(Drag({80}), (std::vector<float>{0}));
    const std::vector<float> right = Drag({200});
    EXPECT_NEAR(right[0], 1.0f, 1e-5);
    // From x = 1: a long drag stops at 3; back within 100 px of the start leaves it where it was.
    const std::vector<float> far = Drag({1000, 50});
    EXPECT_NEAR(far[0], 3.0f, 1e-5);
    EXPECT_NEAR(far[1], 3.0f, 1e-5);
    const std::vector<float> left = Drag({-2000});
    EXPECT_NEAR(left[0], -3.0f, 1e-5);
    EXPECT_NEAR(boardObject->transform().position().y, 0, 1e-6);
}

TEST_F(GameManagerInputTest, ASecondFingerTurnsTheDragIntoAPinch) {
    Touch(0, TouchPhase::Began, {300, 500});
    game->Frames(1);
    EXPECT_TRUE(board->isMove);
    Touch(1, TouchPhase::Began, {500, 500});
    game->Frames(1);
    EXPECT_TRUE(board->isScale);
    EXPECT_FALSE(board->isMove);
    Touch(1, TouchPhase::Ended, {500, 500});
    game->Frames(1);
    game->Frames(1);
    EXPECT_FALSE(board->isScale);
    EXPECT_TRUE(board->isMove);  // the remaining finger begins a new drag
    EXPECT_NEAR(board->moveStartX, 300, 1e-4);
}

TEST_F(GameManagerInputTest, EarlyLevelsNeitherPinchNorDrag) {
    LevelDataManager::Instance().SetCurrentLevel(3);
    EXPECT_NEAR(Pinch(200, 300), 1.0f, 1e-6);
    EXPECT_EQ(Drag({400}), (std::vector<float>{0}));

    LevelDataManager::Instance().SetCurrentLevel(4);
    board->ShowScaleTip(true);
    EXPECT_FALSE(board->canMove);
    EXPECT_EQ(Drag({400}), (std::vector<float>{0}));
    EXPECT_NEAR(Pinch(200, 300), 1.2f, 1e-5);
}

class IdleTest : public GameManagerInputTest {
protected:
    void SetUp() override {
        GameManagerInputTest::SetUp();
        Avatar::RegisterSkeletonData();
        engine::GameObject* object = scene().CreateObject("Avatar");
        auto* character = object->AddComponent<engine::SkeletonAnimation>(Avatar::kSkeletonName);
        character->SetStartingAnimation("idle", true);
        mascot = object->AddComponent<Avatar>();
        mascot->sg = character;

        engine::GameObject* camera = scene().CreateObject("Main Camera");
        camera->transform().SetPosition({0, 0, -10});
        auto* view = camera->AddComponent<engine::Camera>();
        view->SetTaggedMain(true);
        view->SetOrthographicSize(16);

        // The tap is a legal pick (a joker lies open) and the level goes on after it: a goal is still
        // open and the stock holds a card.
        board->currentValue = 100;
        board->targetCard = 1;
        Card* stock = board->GetCard();
        stock->transform().SetPosition({20, 0, 0});
        board->handCardList.emplace_back(stock);
        card = board->GetCard();
        card->SetCard(1);
        card->transform().SetPosition({0, 0, 0});
        SceneMngr::currentScene = CurrentScene::Game;
        game->Frames(1);
    }
    Avatar* mascot = nullptr;
    Card* card = nullptr;
};

TEST_F(IdleTest, TheMascotFallsAsleepAfterTwentySecondsWithoutACardTap) {
    GameManager::actionTime = 0;
    game->Advance(19.9);
    EXPECT_FALSE(mascot->isSleeping);
    game->Advance(0.2);
    EXPECT_TRUE(mascot->isSleeping);
}

TEST_F(IdleTest, NotWhileTheLevelIsOver) {
    board->isGameOver = true;
    game->Advance(25);
    EXPECT_EQ(GameManager::actionTime, 0);
    EXPECT_FALSE(mascot->isSleeping);
}

TEST_F(IdleTest, NorOnTheLevelScreen) {
    SceneMngr::currentScene = CurrentScene::Level;
    game->Advance(25);
    EXPECT_GT(GameManager::actionTime, 20);
    EXPECT_FALSE(mascot->isSleeping);
}

TEST_F(IdleTest, ACardTapRestartsTheIdleTimerAndWakesTheMascot) {
    game->Advance(21);
    ASSERT_TRUE(mascot->isSleeping);
    game->TapWorld({0, 0, 0});  // taps are refused before the banner's end
    EXPECT_GT(GameManager::actionTime, 20);

    board->canTouch = true;
    game->TapWorld({0, 0, 0});
    EXPECT_LT(GameManager::actionTime, 0.05f);
    EXPECT_EQ(board->hitInfo.object, card->gameObject());
    game->Frames(1);
    EXPECT_EQ(mascot->sg->CurrentAnimationName(), "idle");

    card->isUsed = true;  // a card that has left the table is not a tap
    game->Advance(1);
    game->TapWorld({0, 0, 0});
    EXPECT_GT(GameManager::actionTime, 0.9f);
}

}  // namespace
}  // namespace boardtest
