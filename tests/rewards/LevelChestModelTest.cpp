/*
 * Checks the rules that tie levels to chests: a chest is due once its ten is reached, stays due
 * until it is saved as opened, and pays one row of a fixed table with three slots. Chest numbers
 * start at 1 and table rows at 0, so callers pass chest - 1 to the item getters. Opened chests
 * live in the store, while isOpening lives on the shared model instance and has to be reset around
 * each test. The last test joins these parts by building a grant from the table and letting
 * UIChestOpen pay it.
 */
#include "rewards/LevelChestModel.h"

#include <gtest/gtest.h>

#include "economy/GameItem.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "rewards/JackpotModle.h"
#include "rewards/UIChestOpen.h"
#include "tests/support/GameHarness.h"

namespace {

class LevelChestModelTest : public ::testing::Test {
protected:
    LevelChestModelTest() { Model().isOpening = false; }
    ~LevelChestModelTest() override { Model().isOpening = false; }

    static LevelChestModel& Model() { return LevelChestModel::Instance(); }

    testsupport::GameHarness harness;
};

TEST_F(LevelChestModelTest, OpeningIsSavedUnderTheChestNumberAndRaisesTheEvent) {
    int raised = 0;
    auto subscription = Model().actionChestOpened.Subscribe([&] { ++raised; });
    EXPECT_FALSE(Model().IsOpened(1));
    Model().SetOpened(1);
    EXPECT_EQ(harness.store().GetInt("level_chest_opened_1"), 1);
    EXPECT_EQ(raised, 1);
    // The answers after this must come from saved data, which shows that SetOpened reached the
    // store and touched chest 1 but not chest 2.
    harness.ReopenStore();
    EXPECT_TRUE(Model().IsOpened(1));
    EXPECT_FALSE(Model().IsOpened(2));
}

TEST_F(LevelChestModelTest, OnlyTheValueOneCountsAsOpened) {
    // Written straight into the store, past SetOpened, to prove that the flag is compared with 1
    // and not merely tested for being nonzero.
    harness.store().SetInt("level_chest_opened_3", 2);
    EXPECT_FALSE(Model().IsOpened(3));
}

// The chest is the level divided by ten, rounded down, and the target is the first level of the
// next ten: level 25 gives chest 2 and target 30, level 500 gives chest 50 and target 510. Below
// level 10 the chest is 0, which is never due in these cases.
struct DueCase {
    int level;
    bool due;
    int chest;
    int targetLevel;
};

class LevelChestDueTest : public LevelChestModelTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(LevelChestDueTest, TheChestOfTheCurrentTenIsDueUntilOpened) {
    // Chest 1 opened at level 14; chest 2 left unopened.
    Model().SetOpened(1);
    // DueChest and TargetLevel depend on the level alone, so levels 10 to 19 still name chest 1
    // after it was opened; IsChestDue is the one that also looks at the saved flag.
    const DueCase c = GetParam();
    EXPECT_EQ(Model().IsChestDue(c.level), c.due) << "level " << c.level;
    EXPECT_EQ(LevelChestModel::DueChest(c.level), c.chest);
    EXPECT_EQ(LevelChestModel::TargetLevel(c.level), c.targetLevel);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelChestDueTest,
                         ::testing::Values(DueCase{1, false, 0, 10}, DueCase{9, false, 0, 10},
                                           DueCase{10, false, 1, 20}, DueCase{14, false, 1, 20},
                                           DueCase{19, false, 1, 20}, DueCase{20, true, 2, 30},
                                           DueCase{25, true, 2, 30}, DueCase{30, true, 3, 40},
                                           DueCase{500, true, 50, 510}));

TEST_F(LevelChestModelTest, AChestBeingOpenedIsNotDue) {
    // Checked before the flag is set, so that the later false can come only from isOpening and not
    // from the level or a saved chest.
    EXPECT_TRUE(Model().IsChestDue(10));
    Model().isOpening = true;
    EXPECT_FALSE(Model().IsChestDue(10));
}

// Expected contents of one chest by its slots 0, 1 and 2, named left, middle and right.
struct RewardCase {
    int chest;
    GameItem left, middle, right;
    int leftCount, middleCount, rightCount;
};

class LevelChestRewardTest : public LevelChestModelTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(LevelChestRewardTest, TheChestPaysItsRowAndTheTableRepeatsAfterFortyThree) {
    const RewardCase c = GetParam();
    // Chest 44 asks for row 43, one past the 43 rows 0 to 42, and must read the same as chest 1.
    // Chest 50 asks for row 49, which wraps to row 6.
    const int row = c.chest - 1;
    EXPECT_EQ(Model().GetItemType(row, 0), static_cast<int>(c.left));
    EXPECT_EQ(Model().GetItemType(row, 1), static_cast<int>(c.middle));
    EXPECT_EQ(Model().GetItemType(row, 2), static_cast<int>(c.right));
    EXPECT_EQ(Model().GetItemCount(row, 0), c.leftCount);
    EXPECT_EQ(Model().GetItemCount(row, 1), c.middleCount);
    EXPECT_EQ(Model().GetItemCount(row, 2), c.rightCount);
}

INSTANTIATE_TEST_SUITE_P(
    Chests, LevelChestRewardTest,
    ::testing::Values(RewardCase{1, GameItem::Gems, GameItem::Boost8, GameItem::Gems, 20, 1, 15},
                      RewardCase{2, GameItem::Gems, GameItem::Boost6, GameItem::Gems, 15, 1, 10},
                      RewardCase{5, GameItem::Gems, GameItem::JackpotDrop, GameItem::Gems, 10, 1, 25},
                      RewardCase{28, GameItem::Gems, GameItem::JackpotDrop, GameItem::Gems, 20, 5, 16},
                      RewardCase{37, GameItem::Gems, GameItem::JackpotDrop, GameItem::Gems, 11, 5, 19},
                      RewardCase{43, GameItem::Gems, GameItem::Lives, GameItem::Gems, 18, 5, 10},
                      RewardCase{44, GameItem::Gems, GameItem::Boost8, GameItem::Gems, 20, 1, 15},
                      RewardCase{50, GameItem::Gems, GameItem::Boost1, GameItem::Gems, 15, 1, 20}));

TEST_F(LevelChestModelTest, EveryRowPaysCoinsOnTheSidesAndAKnownItemInTheMiddle) {
    for (int row = 0; row < LevelChestModel::kRowCount; ++row) {
        EXPECT_EQ(Model().GetItemType(row, 0), static_cast<int>(GameItem::Gems)) << row;
        EXPECT_EQ(Model().GetItemType(row, 2), static_cast<int>(GameItem::Gems)) << row;
        const auto middle = static_cast<GameItem>(Model().GetItemType(row, 1));
        // The range test relies on Boost1 to Boost8 standing together in the enum; an item
        // inserted between them would pass as known.
        const bool known = middle == GameItem::Lives || middle == GameItem::JackpotDrop ||
                           (middle >= GameItem::Boost1 && middle <= GameItem::Boost8);
        EXPECT_TRUE(known) << row;
        EXPECT_GT(Model().GetItemCount(row, 1), 0) << row;
    }
}

TEST_F(LevelChestModelTest, ARowOrSlotOutsideTheTablePaysNothing) {
    // Covers a negative row, a negative slot and the slot just past the last, 2. A row above the
    // table is not among them because it wraps round instead.
    for (const auto& [row, slot] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{0, 3}}) {
        EXPECT_EQ(Model().GetItemType(row, slot), static_cast<int>(GameItem::Points)) << row << "," << slot;
        EXPECT_EQ(Model().GetItemCount(row, slot), 0) << row << "," << slot;
    }
}

TEST_F(LevelChestModelTest, TheGrantOfAChestPaysItsRowAndMarksItOpened) {
    for (const int chest : {1, 5}) {
        // Gives level 14 for chest 1 and 54 for chest 5. The grant built below is given no chest
        // number, so the level is what links it to the chest expected to be opened.
        LevelDataManager::Instance().SetCurrentLevel(chest * 10 + 4);
        UIChestOpen::Rewards grant;
        grant.chest = ChestType::LevelChest;
        for (int k = 0; k < LevelChestModel::kSlotCount; ++k) {
            grant.types[static_cast<size_t>(k)] = static_cast<GameItem>(Model().GetItemType(chest - 1, k));
            grant.counts[static_cast<size_t>(k)] = Model().GetItemCount(chest - 1, k);
        }
        // Set as it would be during an opening, so that the check after Grant proves the flag is
        // cleared again.
        Model().isOpening = true;
        UIChestOpen::Grant(grant);
        EXPECT_TRUE(Model().IsOpened(chest));
        EXPECT_FALSE(Model().isOpening);
    }
    // Totals over both chests, starting from an empty store: 20 + 15 coins from chest 1 and 10 +
    // 25 from chest 5 make 70. The single undo comes from chest 1's middle slot, Boost8, and the
    // free jackpot play from chest 5's JackpotDrop.
    EXPECT_EQ(DataManager::GetGoldCount(), 20 + 15 + 10 + 25);
    EXPECT_EQ(DataManager::GetUnDoCount(), 1);
    EXPECT_EQ(JackpotModle::Instance().GetFreeCount(), 1);
}

}  // namespace
