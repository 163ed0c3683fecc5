// The save slot: parking the open card draws the next stock card with the streak broken, returning it
// makes it the open card again; both can be undone, and a tap on the slot's frame reaches it.
#include <gtest/gtest.h>

#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/UI_SaveArea.h"
#include "engine/camera/BoxCollider.h"
#include "tests/board/RulesFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SaveSlotTest : public RulesFixture {
protected:
    // Open Five; the table holds a Six, a Seven, a Two and a gold King; the stock draws a Three, then
    // a Nine.
    void PlayLevel() { Play(RowLevel(1, 4, {1, 1, 1, 3}, {5, 3, 9}, {6, 7, 2, 12})); }
};

TEST_F(SaveSlotTest, ParkingTheOpenCardDrawsWithTheStreakBrokenAndNoHint) {
    PlayLevel();
    Pick(At(0, 0, 0));
    Pick(At(0, 0, 1));
    Card* seven = Open();
    Card* next = board->handCardList.back().Get();
    Card* two = At(0, 0, 2);
    board->SaveCard();
    EXPECT_EQ(board->savedCard.Get(), seven);
    EXPECT_TRUE(seven->isUsed);
    EXPECT_EQ(Open(), next);
    EXPECT_EQ(board->currentValue, 3);
    EXPECT_EQ(board->currentCombo, 0);
    game->Advance(0.1);
    ExpectNear(two->transform().localPosition(), two->endPos, 1e-5f);  // the Two fits, yet no miss hint
    Settle();
    ExpectNear(seven->transform().position(), board->savePos);

    // A tap on the parked card is no move.
    Tap(seven);
    EXPECT_EQ(board->savedCard.Get(), seven);
    EXPECT_EQ(board->currentValue, 3);
}

TEST_F(SaveSlotTest, TheReturnedCardIsOpenAgainAndTheStreakGoesOn) {
    PlayLevel();
    Pick(At(0, 0, 0));
    board->SaveCard();  // the Six goes into the slot, the Three is drawn
    Card* six = board->savedCard.Get();
    ASSERT_NE(six, nullptr);
    Pick(At(0, 0, 2));  // a Two on the Three
    ASSERT_EQ(board->currentCombo, 1);
    board->SaveCard();
    EXPECT_EQ(board->savedCard.Get(), nullptr);
    EXPECT_EQ(Open(), six);
    EXPECT_EQ(board->currentValue, 6);
    EXPECT_EQ(board->currentCombo, 1);
    Settle();
    ExpectNear(six->transform().position(), {board->usedPos.x, board->usedPos.y, -0.1f * 4});
    Pick(At(0, 0, 1));  // the Seven fits the returned Six
    EXPECT_EQ(board->currentCombo, 2);
}

TEST_F(SaveSlotTest, AParkTakenBackPutsTheDrawnCardOnTheStockAndTheParkedCardOnTheWaste) {
    PlayLevel();
    Pick(At(0, 0, 0));
    Pick(At(0, 0, 1));
    Card* seven = Open();
    Card* next = board->handCardList.back().Get();
    board->SaveCard();
    Settle();
    ASSERT_TRUE(board->UnDo());
    EXPECT_EQ(board->savedCard.Get(), nullptr);
    EXPECT_EQ(Open(), seven);
    EXPECT_EQ(board->handCardList.back().Get(), next);
    EXPECT_FALSE(next->isUsed);
    EXPECT_EQ(board->currentValue, 7);
    EXPECT_EQ(board->currentCombo, 2);
    Settle();
    ExpectNear(seven->transform().position(), {board->usedPos.x, board->usedPos.y, -0.3f});
    ExpectNear(next->transform().position(), {board->handPos.x, board->handPos.y, -0.2f});
}

TEST_F(SaveSlotTest, AReturnTakenBackPutsTheCardInTheSlotAndTheEarlierCardOpen) {
    PlayLevel();
    board->SaveCard();  // the first draw's Five is parked
    Card* five = board->savedCard.Get();
    Card* three = Open();
    board->SaveCard();
    ASSERT_EQ(Open(), five);
    ASSERT_TRUE(board->UnDo());
    EXPECT_EQ(board->savedCard.Get(), five);
    EXPECT_EQ(Open(), three);
    EXPECT_EQ(board->currentValue, 3);
    Settle();
    ExpectNear(five->transform().position(), board->savePos);
}

TEST_F(SaveSlotTest, ATapOnTheSlotFrameParksAndAnEmptyStockParksNothing) {
    Play(RowLevel(1, 2, {1, 3}, {5, 9}, {6, 12}));
    engine::GameObject* frame = scene().CreateObject("ImageSaveFrame");
    frame->transform().SetPosition(board->savePos + Vector3{0, 2.5f, 0});
    frame->AddComponent<engine::BoxCollider>(Vector3{1.4f, 1.4f, 0.2f});
    game->TapWorld(frame->transform().position());
    ASSERT_NE(board->savedCard.Get(), nullptr);
    EXPECT_EQ(board->currentValue, 9);
    EXPECT_TRUE(board->handCardList.empty());

    // Return it, and with the stock empty the next tap on the empty slot moves nothing.
    game->TapWorld(frame->transform().position());
    ASSERT_EQ(board->savedCard.Get(), nullptr);
    ASSERT_EQ(board->currentValue, 5);
    const size_t waste = board->usedCardList.size();
    game->TapWorld(frame->transform().position());
    EXPECT_EQ(board->savedCard.Get(), nullptr);
    EXPECT_EQ(board->usedCardList.size(), waste);
    // The end-of-move test ran: the Six fits the Five, so play goes on.
    EXPECT_FALSE(board->isGameOver);
    EXPECT_NE(Pose(), "fear1");

    board->canSave = false;
    board->SaveCard();
    EXPECT_EQ(board->savedCard.Get(), nullptr);
}

TEST_F(SaveSlotTest, BeforeTheFirstDrawThereIsNoOpenCardToPark) {
    WriteLevel(7, RowLevel(1, 2, {1, 3}, {5, 9}, {6, 12}));
    StartLevel(7, 3);
    ASSERT_TRUE(board->usedCardList.empty());
    board->SaveCard();
    EXPECT_EQ(board->savedCard.Get(), nullptr);
    EXPECT_EQ(board->handCardList.size(), 2u);
    EXPECT_TRUE(board->usedCardList.empty());
}

TEST_F(SaveSlotTest, AFrameTapOnASlotStillForSaleParksNothing) {
    Play(RowLevel(1, 2, {1, 3}, {5, 9}, {6, 12}));
    engine::GameObject* display = scene().CreateObject("GameUIManager");
    GameUIManager* ui = display->AddComponent<GameUIManager>();
    engine::GameObject* widget = scene().CreateObject("SaveArea", display);
    ui->saveArea = widget->AddComponent<UI_SaveArea>();
    ui->saveArea->addMark = scene().CreateObject("AddMark", widget);
    engine::GameObject* frame = scene().CreateObject("ImageSaveFrame");
    frame->transform().SetPosition(board->savePos + Vector3{0, 2.5f, 0});
    frame->AddComponent<engine::BoxCollider>(Vector3{1.4f, 1.4f, 0.2f});
    game->Frames(1);

    game->TapWorld(frame->transform().position());
    EXPECT_EQ(board->savedCard.Get(), nullptr);
    EXPECT_EQ(board->currentValue, 5);
    // Bought: the mark goes and the slot works.
    ui->saveArea->addMark->SetActive(false);
    game->TapWorld(frame->transform().position());
    EXPECT_NE(board->savedCard.Get(), nullptr);
}

}  // namespace
}  // namespace boardtest
