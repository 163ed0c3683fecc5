// The timed quest's card counts from the board: ordinary picks, their undo and the Hammer, for every
// kind of quest, and the picks of cards with a blocker, which count nothing.
#include <gtest/gtest.h>

#include <vector>

#include "boosters/BoosterType.h"
#include "foundation/DataManager.h"
#include "foundation/TaskType.h"
#include "tests/board/RulesFixture.h"

namespace boardtest {
namespace {

constexpr int kNormal = 1;

struct CountCase {
    TaskType type;
    int afterPicks;   // Ace of spades, King of clubs, Queen of spades, Jack of clubs
    int afterUndo;    // the Jack's pick taken back
    int afterHammer;  // a Five of spades struck
};

class TimedQuestCountTest : public RulesFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TimedQuestCountTest, PicksUndoAndTheHammerCountForTheQuestsTheyFit) {
    const CountCase& c = GetParam();
    DataManager::SetTaskType(c.type);
    // Over the open Two: Ace, King, Queen, Jack in a run; the two Fives never fit.
    LevelData level =
        RowLevel(1, 6, {kNormal, kNormal, kNormal, kNormal, kNormal, kNormal}, {1, 9}, {0, 12, 11, 10, 4, 4});
    level.targetCombo = 8;  // every card of the level in one streak: out of reach, so the level goes on
    ASSERT_NO_FATAL_FAILURE(Play(level));
    const int suits[] = {0, 1, 0, 1, 0, 0};
    for (int column = 0; column < 6; ++column) At(0, 0, column)->cardColor = suits[column];
    Card* jack = At(0, 0, 3);
    Card* five = At(0, 0, 4);
    for (int column = 0; column < 4; ++column) Pick(At(0, 0, column));
    EXPECT_EQ(DataManager::GetTaskCount(), c.afterPicks);
    ASSERT_TRUE(board->UnDo());
    Settle();
    EXPECT_EQ(DataManager::GetTaskCount(), c.afterUndo);
    Pick(jack);
    ASSERT_EQ(DataManager::GetTaskCount(), c.afterPicks);

    DataManager::ChangeToolCount(static_cast<int>(BoosterType::Hammer), 1);
    board->UseTool(static_cast<int>(BoosterType::Hammer));
    game->Frames(1);
    Pick(five);
    EXPECT_EQ(DataManager::GetTaskCount(), c.afterHammer);
}

INSTANTIATE_TEST_SUITE_P(
    EveryQuestKind, TimedQuestCountTest,
    ::testing::Values(CountCase{TaskType::CardJ, 1, 0, 1}, CountCase{TaskType::CardQ, 1, 1, 1},
                      CountCase{TaskType::CardK, 1, 1, 1}, CountCase{TaskType::CardA, 1, 1, 1},
                      CountCase{TaskType::CardSpade, 2, 2, 3}, CountCase{TaskType::CardClub, 2, 1, 2},
                      CountCase{TaskType::CardHeart, 0, 0, 0}, CountCase{TaskType::CardDiamond, 0, 0, 0},
                      CountCase{TaskType::PlayCount, 0, 0, 0}, CountCase{TaskType::WinCount, 0, 0, 0},
                      CountCase{TaskType::SeedCount, 0, 0, 0}));

class TimedQuestBlockerCardTest : public RulesFixture {};

// A card whose blocker acts on its pick is not counted, and so its undo takes nothing back.
TEST_F(TimedQuestBlockerCardTest, APickOfACardWithABlockerIsNotCountedForTheQuest) {
    constexpr int kKey = 11, kMoss = 41, kGold = 3;
    DataManager::SetTaskType(TaskType::CardJ);
    // A Jack with a key, a Jack with moss and a plain Jack; the stock opens with Queens.
    ASSERT_NO_FATAL_FAILURE(
        Play(RowLevel(1, 4, {kKey, kMoss, kNormal, kGold}, {11, 11, 9}, {10, 10, 10, 5})));
    Pick(At(0, 0, 0));
    ASSERT_TRUE(At(0, 0, 0)->isUsed);
    EXPECT_EQ(DataManager::GetTaskCount(), 0);
    ASSERT_TRUE(board->UnDo());
    Settle();
    EXPECT_EQ(DataManager::GetTaskCount(), 0);
    Pick(At(0, 0, 1));
    ASSERT_TRUE(At(0, 0, 1)->isUsed);
    EXPECT_EQ(DataManager::GetTaskCount(), 0);
    Draw();  // a Queen again
    Pick(At(0, 0, 2));
    EXPECT_EQ(DataManager::GetTaskCount(), 1);
}

}  // namespace
}  // namespace boardtest
