// The level start in time: the build 0.2 s after Initialize, the table cards' flights, the stock's
// slide-in, the covering after the start wait, the goal banner 0.2 s later, and the saucer's joker.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/Card.h"
#include "board/GameManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

constexpr double kStep = testsupport::GameHarness::kFrame;

float Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}
// +1 when the card shows its face to the camera, -1 when it shows its back.
float Facing(const Card& card) {
    return (card.transform().rotation() * Vector3{0, 0, 1}).z;
}
// The card's own up direction in the screen plane: (0, 1) when it is not twisted.
Vector3 Up(const Card& card) {
    return card.transform().rotation() * Vector3{0, 1, 0};
}

// Layer 0: a face-down card (free) and a face-up card (covered by the top card); layer 1: a face-up card.
// Four stock cards, so the start wait is max(0.05 x 4 + 0.8, 0.05 x 3 + 0.75) = 1.0 s.
LevelData DealLevel() {
    return MakeLevel(2, 1, 3, {2, 1, 0, 0, 0, 1}, 4, 0);
}

class DealTest : public BoardFixture {
protected:
    // Starts `level` and returns the loop time at which it was built.
    double Start(int level) {
        game->store().SetInt("open_level_count", 5);
        LevelDataManager::Instance().SetCurrentLevel(level);
        const double start = loop().time();
        board->Initialize();
        game->Advance(0.19);
        EXPECT_TRUE(board->tableCardList.empty());
        game->Advance(0.01 + 1e-4);
        EXPECT_EQ(board->tableCardList.size(), 3u);
        EXPECT_NEAR(loop().time() - start, 0.2, kStep);
        return loop().time();
    }
    // Advances to `t` seconds after `from`.
    void AdvanceTo(double from, double t) { game->Advance(from + t - loop().time()); }
};

TEST_F(DealTest, StartSequenceReachesTheBannerAfterItsWaits) {
    WriteLevel(6, DealLevel());
    double bannerAt = -1;
    int bannerGoal = -1;
    GameManager::onShowStartTip.Add([&](int goal) {
        bannerAt = loop().time();
        bannerGoal = goal;
    });
    const double built = Start(6);
    Card* freeCard = board->tableCardList[0].Get();
    Card* covered = board->tableCardList[1].Get();

    AdvanceTo(built, 1.0 - 2 * kStep);
    EXPECT_FALSE(covered->isPressed);  // not computed yet
    AdvanceTo(built, 1.0 + kStep);
    EXPECT_TRUE(covered->isPressed);
    EXPECT_FALSE(freeCard->isPressed);
    EXPECT_LT(bannerAt, 0);
    EXPECT_FALSE(board->canTouch);

    AdvanceTo(built, 1.2 + 2 * kStep);
    EXPECT_NEAR(bannerAt - built, 1.2, kStep + 1e-6);
    EXPECT_EQ(bannerGoal, 0);
    EXPECT_FALSE(board->canTouch);  // taps wait for the banner's end

    // The freed face-down card turns: its landing is completed, then 0.15 s of pulse and a 0.2 s turn.
    AdvanceTo(built, 1.34);
    EXPECT_TRUE(freeCard->isBack);
    AdvanceTo(built, 1.36 + kStep);
    EXPECT_FALSE(freeCard->isBack);

    board->NotifyStartTipFinish();
    EXPECT_TRUE(board->canTouch);
}

TEST_F(DealTest, TableCardsFlyInOneAfterAnotherAndFlipFaceUp) {
    WriteLevel(6, DealLevel());
    const double built = Start(6);
    Card* faceDown = board->tableCardList[0].Get();  // lower layer, take-off 0.05 s
    Card* faceUp = board->tableCardList[1].Get();    // lower layer, take-off 0.1 s
    Card* top = board->tableCardList[2].Get();       // top layer, take-off 0.15 s

    // A lower-layer card flies 0.75 s and lands on its place.
    AdvanceTo(built, 0.75);
    EXPECT_GT(Distance(faceDown->transform().localPosition(), faceDown->endPos), 0.01f);
    EXPECT_EQ(faceDown->mid->sortingOrder(), 1);  // raised while it flies
    AdvanceTo(built, 0.8 + kStep);
    EXPECT_LT(Distance(faceDown->transform().localPosition(), faceDown->endPos), 1e-3f);
    EXPECT_EQ(faceDown->mid->sortingOrder(), 0);
    EXPECT_NEAR(faceDown->transform().localScale().x, 1, 1e-4);

    // The top-layer card lands after 1.0 s, punches for 1 s and flips in 0.3 s.
    AdvanceTo(built, 1.1);
    EXPECT_GT(Distance(top->transform().localPosition(), top->endPos), 0.01f);
    AdvanceTo(built, 1.15 + kStep);
    EXPECT_LT(Distance(top->transform().localPosition(), top->endPos), 1e-3f);
    AdvanceTo(built, 2.15 - kStep);
    EXPECT_NEAR(Facing(*top), -1, 1e-3);
    AdvanceTo(built, 2.45 + kStep);
    EXPECT_NEAR(Facing(*top), 1, 1e-4);

    // The face-up lower card flips after its punch; the face-down one stays on its back until it is freed.
    EXPECT_NEAR(Facing(*faceUp), 1, 1e-4);
    EXPECT_EQ(faceDown->isBack, false);  // freed at the start wait and turned by the covering
    EXPECT_TRUE(faceUp->isPressed);
}

TEST_F(DealTest, AFaceDownCardPunchesButDoesNotFlip) {
    // Two face-down cards in the lower layer, both covered, so neither is turned by the covering.
    WriteLevel(6, MakeLevel(2, 1, 3, {2, 2, 0, 0, 1, 0}, 4, 0));
    const double built = Start(6);
    Card* card = board->tableCardList[0].Get();
    AdvanceTo(built, 3);
    EXPECT_TRUE(card->isBack);
    EXPECT_TRUE(card->isPressed);
    EXPECT_NEAR(Facing(*card), -1, 1e-4);
    EXPECT_NEAR(Up(*card).y, 1, 1e-4);
}

TEST_F(DealTest, StockSlidesInFromTheLeft) {
    WriteLevel(6, DealLevel());
    game->audio().Clear();
    const double built = Start(6);
    const auto stock = board->handCardList;  // bottom first: card i starts 0.05 x i after the build
    ASSERT_EQ(stock.size(), 4u);
    for (size_t i = 0; i < stock.size(); ++i) {
        SCOPED_TRACE("stock card " + std::to_string(i));
        AdvanceTo(built, 0.05 * i + 0.8 - 2 * kStep);
        EXPECT_GT(Distance(stock[i]->transform().position(), stock[i]->endPos), 1e-3f);
        AdvanceTo(built, 0.05 * i + 0.8 + kStep);
        EXPECT_LT(Distance(stock[i]->transform().position(), stock[i]->endPos), 1e-3f);
        EXPECT_NEAR(stock[i]->transform().localScale().x, 1.1f, 1e-4);
    }
    int landed = 0;
    for (const auto& call : game->audio().calls())
        landed += call.name.find("CardAniDone") != std::string::npos;
    EXPECT_EQ(landed, 4);
}

TEST_F(DealTest, TheSaucerDeliversItsJoker) {
    GameManager::RegisterSkeletonData();
    engine::GameObject* ufo = scene().CreateObject("UFO");
    ufo->AddComponent<engine::RectTransform>();
    board->UFO = ufo->AddComponent<engine::SkeletonAnimation>(GameManager::kUfoSkeletonName);
    ufo->SetActive(false);
    game->store().SetInt(GameManager::kUfoKey, 1);
    WriteLevel(12, DealLevel());
    const double built = Start(12);
    Card* joker = board->bossCardList.back().Get();
    ASSERT_NE(joker, nullptr);

    // Waits D + 1 + 0.5 + 0.05 x 4 = 2.7 s, flies in for 0.8 s, and hands the joker over in 0.5 s.
    AdvanceTo(built, 2.7 - kStep);
    EXPECT_FALSE(ufo->activeSelf());
    AdvanceTo(built, 2.7 + kStep);
    EXPECT_TRUE(ufo->activeSelf());
    EXPECT_EQ(board->UFO->CurrentAnimationName(), "standby_no_light");
    AdvanceTo(built, 3.3 + kStep);
    EXPECT_EQ(board->UFO->CurrentAnimationName(), "open_light");
    EXPECT_NEAR(joker->transform().localScale().x, 0, 1e-6);
    AdvanceTo(built, 4.0 + kStep);
    EXPECT_LT(Distance(joker->transform().position(), joker->endPos), 1e-3f);
    EXPECT_NEAR(joker->transform().localScale().x, 1.1f, 1e-4);
    AdvanceTo(built, 4.3);
    EXPECT_EQ(board->UFO->CurrentAnimationName(), "close_light");
    AdvanceTo(built, 5.2 - 2 * kStep);
    EXPECT_TRUE(ufo->activeSelf());
    AdvanceTo(built, 5.2 + kStep);
    EXPECT_FALSE(ufo->activeSelf());
    const auto away = ufo->GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_NEAR(away.x, -500, 1e-3);
    EXPECT_NEAR(away.y, 200, 1e-3);
}

TEST_F(DealTest, BoardMovesOnlyFromLevelFiveAndPinchesFromLevelFour) {
    WriteLevel(1, DealLevel());
    WriteLevel(4, DealLevel());
    WriteLevel(5, DealLevel());
    Start(1);
    EXPECT_FALSE(board->canMove);
    EXPECT_FALSE(board->canScale);
    board->ResetData();

    const double built = Start(4);
    EXPECT_TRUE(board->canMove);  // switched off by the start sequence of level 4
    AdvanceTo(built, 1.3);
    EXPECT_FALSE(board->canMove);
    EXPECT_TRUE(board->canScale);
    board->ResetData();

    const double again = Start(5);
    AdvanceTo(again, 1.3);
    EXPECT_TRUE(board->canMove);
    EXPECT_TRUE(board->canScale);
}

}  // namespace
}  // namespace boardtest
