/*
 * Checks the star chest's saved state and what its three slots pay. Stars are added one at a time
 * up to 20, opening empties the chest and moves the index on, and the index decides the rewards.
 * Chests 0 to 9 read a fixed table, while later ones draw anew on each call, so a caller must keep
 * the values it drew. The tests seed the store's keys directly, because the getters read their
 * values from there.
 */
#include "rewards/StarChestModel.h"

#include <gtest/gtest.h>

#include <set>

#include "economy/GameItems.h"
#include "foundation/DataManager.h"
#include "tests/support/GameHarness.h"

namespace {

class StarChestModelTest : public ::testing::Test {
protected:
    static StarChestModel& Model() { return StarChestModel::Instance(); }

    testsupport::GameHarness harness;
};

TEST_F(StarChestModelTest, StarsFillTheChestToTwentyAndFurtherOnesAreRefused) {
    harness.store().SetInt("star_chest_star_count", 19);
    int raised = 0;
    auto subscription = Model().actionStarChanged.Subscribe([&] { ++raised; });
    // The first star takes 19 to 20 and raises the event. The other two are refused without
    // raising it, hence a single call.
    for (int i = 0; i < 3; ++i) Model().AddOneStar();
    EXPECT_EQ(Model().GetStarCount(), StarChestModel::MAX_STARS);
    EXPECT_EQ(harness.store().GetInt("star_chest_star_count"), 20);
    EXPECT_EQ(raised, 1);
}

TEST_F(StarChestModelTest, AStarIsSavedAtOnce) {
    Model().AddOneStar();
    Model().AddOneStar();
    // Reopening acts as a quit and restart, so only what was already saved can be read afterwards.
    harness.ReopenStore();
    EXPECT_EQ(Model().GetStarCount(), 2);
}

TEST_F(StarChestModelTest, OpeningEmptiesTheChestAndMovesToTheNext) {
    harness.store().SetInt("star_chest_star_count", 20);
    EXPECT_FALSE(Model().IsOpened());
    int raised = 0;
    auto subscription = Model().actionChestChanged.Subscribe([&] { ++raised; });
    // One call changes both the star count and the index, but listeners hear of it once.
    Model().SetOpened();
    EXPECT_TRUE(Model().IsOpened());
    EXPECT_EQ(Model().GetStarCount(), 0);
    EXPECT_EQ(Model().GetChestIndex(), 1);
    EXPECT_EQ(Model().chestIndex, 1);
    EXPECT_EQ(raised, 1);
}

struct ChestCase {
    int chest;
    GameItem kinds[3];
    int counts[3];
};

TEST_F(StarChestModelTest, TheFirstTenChestsPayTheirTable) {
    const ChestCase cases[] = {
        {0, {GameItem::Gems, GameItem::Boost8, GameItem::Gems}, {25, 1, 10}},
        {1, {GameItem::Gems, GameItem::JackpotDrop, GameItem::Gems}, {15, 1, 10}},
        {3, {GameItem::Gems, GameItem::Boost6, GameItem::Gems}, {10, 1, 15}},
        {8, {GameItem::Coins, GameItem::Lives, GameItem::Gems}, {10, 5, 11}},
        {9, {GameItem::Gems, GameItem::Boost8, GameItem::Gems}, {20, 1, 16}},
    };
    for (const ChestCase& c : cases) {
        // Only the store changes here and the model is not told, so the getters have to read the
        // index again for each chest. The last check of the loop shows that they also bring the
        // chestIndex field into step.
        harness.store().SetInt("star_chest_index", c.chest);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(Model().GetItemType(slot), c.kinds[slot]) << "chest " << c.chest << " slot " << slot;
            EXPECT_EQ(Model().GetItemCount(slot), c.counts[slot]) << "chest " << c.chest << " slot " << slot;
        }
        EXPECT_EQ(Model().chestIndex, c.chest);
    }
}

TEST_F(StarChestModelTest, LaterChestsDrawCoinsOnTheSidesAndOneOfFourBoostersInTheMiddle) {
    harness.store().SetInt("star_chest_index", 10);
    std::set<GameItem> boosters;
    std::set<int> coins;
    // The sets below must match exactly, so a value outside the range fails as surely as one that
    // never comes up. With 300 draws of the middle and 600 of the sides, an even draw practically
    // never leaves a value out.
    for (int draw = 0; draw < 300; ++draw) {
        EXPECT_EQ(Model().GetItemType(0), GameItem::Gems);
        EXPECT_EQ(Model().GetItemType(2), GameItem::Gems);
        EXPECT_EQ(Model().GetItemCount(1), 1);
        boosters.insert(Model().GetItemType(1));
        coins.insert(Model().GetItemCount(0));
        coins.insert(Model().GetItemCount(2));
    }
    EXPECT_EQ(boosters,
              (std::set<GameItem>{GameItem::Boost3, GameItem::Boost4, GameItem::Boost5, GameItem::Boost6}));
    EXPECT_EQ(coins, (std::set<int>{9, 10, 11, 12, 13, 14}));
}

TEST_F(StarChestModelTest, TheFirstChestPaysThroughTheRewardItems) {
    harness.store().SetInt("star_chest_star_count", 20);
    for (int slot = 0; slot < 3; ++slot)
        GameItems::AddItem(Model().GetItemType(slot), Model().GetItemCount(slot));
    // Has to come after the payment: it moves the index to 1, and from then on the getters
    // describe the second chest.
    Model().SetOpened();
    // The two Gems slots, 25 and 10, both land in the gold count, and Boost8 raises the undo
    // count.
    EXPECT_EQ(DataManager::GetGoldCount(), 35);
    EXPECT_EQ(DataManager::GetUnDoCount(), 1);
    EXPECT_EQ(Model().GetItemType(1), GameItem::JackpotDrop);  // the second chest comes next
}

TEST_F(StarChestModelTest, ASlotOutsideTheThreePaysNothing) {
    // A slot below 0 or above 2 is answered with the Points kind and a count of 0.
    EXPECT_EQ(Model().GetItemType(3), GameItem::Points);
    EXPECT_EQ(Model().GetItemCount(-1), 0);
}

}  // namespace
