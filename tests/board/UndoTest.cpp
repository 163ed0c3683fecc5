// Taking moves back: each kind of recorded move restores its cards, the four counters, the score and
// goal counts and the covering grid; an empty record refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "foundation/DataManager.h"
#include "tests/board/RulesFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Adding 360 before the remainder brings a negative turn into 0 to 360, so -180 and 180 both read
// as 180, the face-down turn.
float TurnY(const Card& card) {
    return std::fmod(card.transform().eulerAngles().y + 360.0f, 360.0f);
}

class UndoTest : public RulesFixture {
protected:
    // One entry in unDoEventList stands for one recorded move.
    size_t Records() const { return board->unDoEventList.size(); }
    // The value, streak, streak goal and leaf counters each have their own stack beside the event
    // list. An undo takes one entry from each, so a move that missed one of them would pair later
    // undos with the wrong counters.
    void ExpectEqualStacks() {
        EXPECT_EQ(board->unDoCurrentValue.size(), Records());
        EXPECT_EQ(board->unDoCurrentCombo.size(), Records());
        EXPECT_EQ(board->unDoTargetCombo.size(), Records());
        EXPECT_EQ(board->unDoCurrentLeaf.size(), Records());
    }
};

TEST_F(UndoTest, AnEmptyRecordRefusesAndChangesNothing) {
    // The stock's first code, 5, is the card the board opens by itself. It is the single used card
    // and not a recorded move, so there is nothing to take back.
    Play(RowLevel(1, 2, {1, 3}, {5, 9}, {6, 12}));
    EXPECT_FALSE(board->UnDo());
    EXPECT_EQ(board->currentValue, 5);
    EXPECT_EQ(board->usedCardList.size(), 1u);
}

TEST_F(UndoTest, AGoldPickTakenBackReturnsItsCellItsPointsAndTheCoveringOfTheCardsBelow) {
    // Layer 0: a blue Six, a Seven, an Eight, then two cards under the gold Nine of layer 1 (the second
    // a gold King, so the level is not won by the Nine).
    LevelData level = RowLevel(2, 6, {69, 1, 1, 0, 1, 3, 0, 0, 0, 0, 3, 0}, {5, 9}, {6, 7, 8, 2, 12, 9});
    Play(level);
    Card* gold = At(1, 0, 4);
    Card* under = At(0, 0, 4);
    for (int i = 0; i < 3; ++i) Pick(At(0, 0, i));
    ASSERT_EQ(board->currentBlueCard, 1);
    // The three picks bring 200, 300 and 400, so 900 is the score the gold card's undo has to
    // return to.
    ASSERT_EQ(board->currentScore, 200 + 300 + 400);
    // A bare tap leaves the card on its way, which lets the pose be read before Settle; the score
    // is checked once the card has landed.
    Tap(gold);
    EXPECT_EQ(Pose(), "smile3");  // the mascot smiles at a gold card
    Settle();
    EXPECT_EQ(board->currentScore, 900 + 2000);
    EXPECT_EQ(board->currentTargetCard, 1);
    EXPECT_FALSE(under->isPressed);
    // A zero in the grid means that the gold card's cell covers nothing any more, which is why the
    // card below is no longer pressed.
    EXPECT_EQ(GameManager::map.At(1, 0, 4), 0);
    ExpectEqualStacks();

    ASSERT_TRUE(board->UnDo());
    EXPECT_EQ(board->currentScore, 900);
    EXPECT_EQ(board->currentTargetCard, 0);
    EXPECT_EQ(board->currentCombo, 3);
    EXPECT_EQ(board->currentValue, 8);
    // Cards 4 and 5 of layer 0 both lie under the gold card, so both have to be covered again, not
    // just the one watched above.
    EXPECT_TRUE(under->isPressed);
    EXPECT_TRUE(At(0, 0, 5)->isPressed);
    EXPECT_GT(GameManager::map.At(1, 0, 4), 0);
    EXPECT_FALSE(gold->isUsed);
    EXPECT_EQ(board->tableCardList.back().Get(), gold);
    // The Eight picked before the gold card is open again, matching currentValue 8. These checks
    // come before Settle because the undo restores the game state at once, while the card's flight
    // back takes time.
    EXPECT_EQ(Open(), At(0, 0, 2));
    Settle();
    EXPECT_EQ(gold->transform().parent(), &boardObject->transform());
    ExpectNear(gold->transform().localPosition(), gold->endPos);
    ExpectNear(gold->transform().localScale(), {1, 1, 1});

    // Back to the start of the level: the blue card's points were doubled by itself.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(board->UnDo());
    EXPECT_EQ(board->currentScore, 0);
    EXPECT_EQ(board->currentBlueCard, 0);
    EXPECT_EQ(board->currentCombo, 0);
    EXPECT_EQ(board->currentValue, 5);
    EXPECT_EQ(board->tableCardList.size(), 6u);
    // Four moves were recorded and four were taken back, so a fifth undo finds the record empty.
    EXPECT_FALSE(board->UnDo());
}

TEST_F(UndoTest, APickTakenBackInFlightLandsFirstAndLeavesNoShadow) {
    Play(RowLevel(1, 2, {1, 3}, {5, 9}, {6, 12}));
    Card* six = At(0, 0, 0);
    Tap(six);
    // After 0.2 s the card is still flying and shows its shadow. The undo has to end that flight
    // first, or its remaining steps could act on a card that is already going home.
    game->Advance(0.2);
    ASSERT_TRUE(six->isShowShadow);
    ASSERT_TRUE(board->UnDo());
    EXPECT_FALSE(six->isShowShadow);
    Settle();
    ExpectNear(six->transform().localPosition(), six->endPos);
    // Checked a second time after the flight home, which must not leave the shadow on either.
    EXPECT_FALSE(six->isShowShadow);
}

TEST_F(UndoTest, ADrawTakenBackLiesFaceDownOnTheStockWithTheStreakAndGoalItBroke) {
    LevelData level = RowLevel(1, 4, {1, 1, 1, 3}, {5, 9, 2}, {6, 7, 1, 12});
    level.targetCombo = 4;
    Play(level);
    Pick(At(0, 0, 0));
    Pick(At(0, 0, 1));
    Card* drawn = board->handCardList.back().Get();
    Draw();
    // The drawn card ends the streak of 2 and sets the goal's progress from 2 of 4 back to 0, so
    // the undo must restore both numbers from the record.
    ASSERT_EQ(board->currentCombo, 0);
    ASSERT_EQ(board->currentTargetCombo, 0);
    ASSERT_TRUE(board->UnDo());
    EXPECT_EQ(board->currentValue, 7);
    EXPECT_EQ(board->currentCombo, 2);
    EXPECT_EQ(board->currentTargetCombo, 2);
    EXPECT_EQ(board->handCardList.back().Get(), drawn);
    EXPECT_FALSE(drawn->isUsed);
    Settle();
    // Stock cards lie 0.1 apart in depth. With the drawn card back there are two, so the top one
    // rests at -0.2.
    ExpectNear(drawn->transform().position(), {board->handPos.x, board->handPos.y, -0.2f});
    EXPECT_NEAR(TurnY(*drawn), 180, 0.1);
}

TEST_F(UndoTest, WithForeseeOnTheDrawnCardReturnsFaceUpAndTheTopBelowTurnsDownAgain) {
    Play(RowLevel(1, 2, {1, 3}, {5, 9, 2}, {6, 12}));
    // Foresee shows the stock top face up.
    board->canSeeNext = true;
    Card* top = board->handCardList.back().Get();
    Card* below = board->handCardList[board->handCardList.size() - 2].Get();
    // Setting canSeeNext alone does not turn the card already on top, so the test lays it face up
    // itself.
    top->transform().SetEulerAngles({0, 0, 0});
    Draw();
    EXPECT_NEAR(TurnY(*top), 0, 0.1);
    // Drawing makes the card below the new top, which foresee turns up. After the undo it is
    // covered again and must lie face down, or two stock cards would show their faces.
    EXPECT_NEAR(TurnY(*below), 0, 0.1);
    ASSERT_TRUE(board->UnDo());
    Settle();
    EXPECT_EQ(board->handCardList.back().Get(), top);
    EXPECT_NEAR(TurnY(*top), 0, 0.1);
    EXPECT_NEAR(TurnY(*below), 180, 0.1);
}

TEST_F(UndoTest, AKeyPickTakenBackGivesEveryKeyOfItsColourBackAndClosesItsLocks) {
    Play(RowLevel(1, 4, {11, 11, 13, 3}, {5, 9}, {6, 2, 7, 12}));
    Card* key = At(0, 0, 0);
    Card* other = At(0, 0, 1);
    Card* lock = At(0, 0, 2);
    Pick(key);
    // One picked key opens the lock. The undo is therefore checked on the second key of the colour
    // too, not just on the picked one.
    ASSERT_FALSE(lock->isLock);
    ASSERT_TRUE(board->UnDo());
    Settle();
    EXPECT_TRUE(key->isKey);
    EXPECT_TRUE(other->isKey);
    EXPECT_TRUE(lock->isLock);
    EXPECT_FALSE(key->isUsed);
}

TEST_F(UndoTest, ALeftJokerTakenBackReturnsToItsPileAndTheOpenCardBeforeIt) {
    LevelData level = RowLevel(1, 2, {1, 3}, {5, 9}, {6, 12});
    level.bossCardCount = 2;
    Play(level);
    Pick(At(0, 0, 0));
    Card* joker = board->bossCardList.back().Get();
    Pick(joker);
    ASSERT_EQ(board->currentValue, CardValueCode::JokerValue);
    ASSERT_TRUE(board->UnDo());
    // The open card is the Six picked before the joker, with its streak of 1; the joker's own
    // value must not stay behind.
    EXPECT_EQ(board->currentValue, 6);
    EXPECT_EQ(board->currentCombo, 1);
    EXPECT_EQ(board->bossCardList.size(), 2u);
    EXPECT_EQ(board->bossCardList.back().Get(), joker);
    EXPECT_FALSE(joker->isUsed);
    Settle();
    ExpectNear(joker->transform().position(), {board->bossPos.x, board->bossPos.y, -0.2f});
    // Taken again, it is a tap on the pile like the first.
    Pick(joker);
    EXPECT_EQ(Open(), joker);
}

TEST_F(UndoTest, ALeftJokerTakenBackInFlightDrawsAtItsOwnOrderAgain) {
    LevelData level = RowLevel(1, 2, {1, 3}, {5, 9}, {6, 12});
    level.bossCardCount = 1;
    Play(level);
    Card* joker = board->bossCardList.back().Get();
    const int order = joker->top->sortingOrder();
    Tap(joker);
    // In flight the joker draws kJokerOrderLift higher. An undo that stopped the flight without
    // removing the lift would leave the card too high in its pile, and a second pick would start
    // from the wrong order.
    ASSERT_EQ(joker->top->sortingOrder(), order + GameManager::kJokerOrderLift);
    ASSERT_TRUE(board->UnDo());
    Settle();
    EXPECT_EQ(joker->top->sortingOrder(), order);
    Pick(joker);
    EXPECT_EQ(joker->top->sortingOrder(), order);
}

TEST_F(UndoTest, EveryUndoGivesTheKelpAndChainCountersTheirValuesBeforeTheMove) {
    LevelData level = RowLevel(1, 4, {1, 61, 57, 3}, {5, 9}, {6, 2, 2, 12});
    level.kelpMax = 2;
    Play(level);
    Card* kelp = At(0, 0, 1);
    Card* chain = At(0, 0, 2);
    Pick(At(0, 0, 0));
    // Picking the first card moves both counters although neither card was touched: the kelp goes
    // from 2 to 1 and the chain from 4 to 3. The undo has to reverse these side effects on other
    // cards as well.
    ASSERT_EQ(board->currentKelp, 1);
    ASSERT_EQ(chain->specialValue, 3);
    ASSERT_TRUE(board->UnDo());
    EXPECT_EQ(board->currentKelp, 2);
    EXPECT_EQ(kelp->specialValue, 2);
    EXPECT_EQ(chain->specialValue, 4);
}

TEST_F(UndoTest, APickOfAKingCountedForTheKingQuestIsTakenBackWithIt) {
    DataManager::SetTaskType(TaskType::CardK);
    // The open card is an Ace (0), on which the King (12) fits, and the Queen (11) follows the
    // King.
    Play(RowLevel(1, 3, {1, 1, 3}, {0, 9}, {12, 11, 10}));
    Pick(At(0, 0, 0));
    EXPECT_EQ(DataManager::GetTaskCount(), 1);
    Pick(At(0, 0, 1));  // a Queen counts nothing
    EXPECT_EQ(DataManager::GetTaskCount(), 1);
    ASSERT_TRUE(board->UnDo());
    ASSERT_TRUE(board->UnDo());
    // The first undo takes back the Queen, the second the King and with it the single count.
    EXPECT_EQ(DataManager::GetTaskCount(), 0);
}

// The goal's progress comes back as it was before the move, even below a goal already reached.
TEST_F(UndoTest, AnUndoLowersAStreakGoalAlreadyReached) {
    LevelData level = RowLevel(1, 4, {1, 1, 1, 3}, {5, 9, 2}, {6, 7, 1, 12});
    // The second pick reaches the goal of 2 exactly, so the undo has to lower a finished goal back
    // to 1.
    level.targetCombo = 2;
    Play(level);
    Pick(At(0, 0, 0));
    Pick(At(0, 0, 1));
    ASSERT_EQ(board->currentTargetCombo, 2);
    ASSERT_TRUE(board->UnDo());
    Settle();
    EXPECT_EQ(board->currentCombo, 1);
    EXPECT_EQ(board->currentTargetCombo, 1);
}

}  // namespace
}  // namespace boardtest
