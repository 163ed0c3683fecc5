/*
 * Checks the state machine behind the piggy bank against a save written straight into the store.
 * The status is derived from the number of open levels, the piggy's index, its coins and its
 * announcement key, and CanBuy and IsFull must agree with it. Coins come in through AddGems, which
 * caps them and raises changeAction, or through SetCurrentGems, which caps them silently. A
 * purchase empties the piggy first and then moves the index on, so the next piggy starts from zero
 * coins.
 */
#include "economy/PiggyBankModel.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/LevelDataManager.h"
#include "tests/support/GameHarness.h"

namespace {

class PiggyBankModelTest : public ::testing::Test {
protected:
    // A save with `openLevels` open, piggy `index` holding `gems` coins, announced or not.
    void Save(int openLevels, int index, int gems, bool announced) {
        LevelDataManager::Instance().SetOpenLevelsCount(openLevels);
        harness.store().SetInt("piggy_Index", index);
        harness.store().SetInt("piggy_gems", gems);
        // False leaves an existing key in place, so a caller that reuses an index has to delete
        // the key itself.
        if (announced) harness.store().SetInt("new_piggy" + std::to_string(index), 1);
    }

    static PiggyBankModel& Model() { return PiggyBankModel::Instance(); }

    testsupport::GameHarness harness;
};

TEST_F(PiggyBankModelTest, AFreshSaveHasNoPiggyOnOffer) {
    EXPECT_EQ(Model().GetStatus(), PiggyStatus::NotReady);
    EXPECT_FALSE(Model().CanBuy());
    EXPECT_FALSE(Model().IsFull());
}

struct StatusCase {
    int openLevels;
    int index;
    int gems;
    bool announced;
    PiggyStatus status;
};

TEST_F(PiggyBankModelTest, StatusFollowsTheThresholdTheCoinsAndTheAnnouncement) {
    // The pairs sit on both sides of a limit: piggy 0 needs 25 open levels and piggy 1 needs 50,
    // 250 coins are too few to buy while 251 are enough, and 500 is full. One coin makes an
    // unannounced piggy count as a started one. Negative coins and the indexes -1 and 6 give
    // NotReady however many levels are open.
    const StatusCase cases[] = {
        {24, 0, 0, false, PiggyStatus::NotReady},    {25, 0, 0, false, PiggyStatus::NewPiggy},
        {25, 0, 0, true, PiggyStatus::CanNotBuy},    {25, 0, 1, false, PiggyStatus::CanNotBuy},
        {25, 0, 250, true, PiggyStatus::CanNotBuy},  {25, 0, 251, true, PiggyStatus::ReadyToBuy},
        {25, 0, 499, true, PiggyStatus::ReadyToBuy}, {25, 0, 500, true, PiggyStatus::Full},
        {25, 0, -5, true, PiggyStatus::NotReady},    {49, 1, 0, false, PiggyStatus::NotReady},
        {50, 1, 0, false, PiggyStatus::NewPiggy},    {210, 5, 300, true, PiggyStatus::ReadyToBuy},
        {500, 6, 300, true, PiggyStatus::NotReady},  {500, -1, 300, true, PiggyStatus::NotReady},
    };
    for (const StatusCase& c : cases) {
        Save(c.openLevels, c.index, c.gems, c.announced);
        SCOPED_TRACE("open " + std::to_string(c.openLevels) + ", piggy " + std::to_string(c.index) + ", " +
                     std::to_string(c.gems) + " coins");
        EXPECT_EQ(Model().GetStatus(), c.status);
        EXPECT_EQ(Model().CanBuy(), c.status == PiggyStatus::ReadyToBuy || c.status == PiggyStatus::Full);
        EXPECT_EQ(Model().IsFull(), c.status == PiggyStatus::Full);
        // Without this an announcement would leak into the next case with the same index and turn
        // NewPiggy into CanNotBuy.
        harness.store().DeleteKey("new_piggy" + std::to_string(c.index));
    }
}

TEST_F(PiggyBankModelTest, StarsFillThePiggyUpToItsCapacity) {
    Save(30, 0, 0, true);
    int raised = 0;
    auto subscription = Model().changeAction.Subscribe([&] { ++raised; });
    // A three-star win: the stars at positions 0, 1 and 2.
    for (int star = 0; star < 3; ++star) EXPECT_TRUE(Model().AddGems(PiggyBankModel::starGems[star]));
    EXPECT_EQ(Model().CurrentGems(), 70);
    EXPECT_EQ(raised, 3);

    // Save writes to the store and bypasses the model, so the count of raised events stays at 3
    // here.
    Save(30, 0, 480, true);
    // 480 + 40 would be 520; the piggy keeps 500, and the partial gain still returns true and
    // raises one event. The next add finds no room, returns false and stays silent.
    EXPECT_TRUE(Model().AddGems(40));
    EXPECT_EQ(harness.store().GetInt("piggy_gems"), 500);
    EXPECT_EQ(Model().GetStatus(), PiggyStatus::Full);
    EXPECT_EQ(raised, 4);
    EXPECT_FALSE(Model().AddGems(10));
    EXPECT_EQ(raised, 4);
    EXPECT_EQ(Model().CurrentGems(), 500);
}

TEST_F(PiggyBankModelTest, WritingTheCoinsCapsThemAndRaisesNothing) {
    int raised = 0;
    auto subscription = Model().changeAction.Subscribe([&] { ++raised; });
    Model().SetCurrentGems(800);
    EXPECT_EQ(harness.store().GetInt("piggy_gems"), 500);
    EXPECT_EQ(raised, 0);
}

TEST_F(PiggyBankModelTest, AnnouncingMarksTheCurrentPiggy) {
    Save(60, 1, 0, false);
    ASSERT_EQ(Model().GetStatus(), PiggyStatus::NewPiggy);
    Model().SetNewReaded();
    EXPECT_EQ(harness.store().GetInt("new_piggy1"), 1);
    // The key carries the index, so the mark on piggy 1 must leave piggy 0 unmarked.
    EXPECT_EQ(harness.store().GetInt("new_piggy0"), 0);
    EXPECT_EQ(Model().GetStatus(), PiggyStatus::CanNotBuy);
}

TEST_F(PiggyBankModelTest, ABoughtPiggyGivesWayToTheNext) {
    int raised = 0;
    auto subscription = Model().changeAction.Subscribe([&] { ++raised; });

    // The payout empties the piggy, then moves on.
    Save(70, 0, 320, true);
    Model().SetCurrentGems(0);
    Model().SetPiggyBought();
    EXPECT_EQ(harness.store().GetInt("piggy_Index"), 1);
    EXPECT_EQ(Model().GetStatus(), PiggyStatus::NewPiggy);
    // SetCurrentGems raises nothing, so this single event comes from SetPiggyBought.
    EXPECT_EQ(raised, 1);

    // Here 30 open levels are enough for piggy 0 but not for piggy 1, so the status waits at
    // NotReady until the count reaches 50.
    Save(30, 0, 300, true);
    Model().SetCurrentGems(0);
    Model().SetPiggyBought();
    EXPECT_EQ(Model().GetStatus(), PiggyStatus::NotReady);
    LevelDataManager::Instance().SetOpenLevelsCount(50);
    EXPECT_EQ(Model().GetStatus(), PiggyStatus::NewPiggy);
}

TEST_F(PiggyBankModelTest, AfterTheSixthPurchaseNoPiggyIsOffered) {
    LevelDataManager::Instance().SetOpenLevelsCount(500);
    for (int i = 0; i < PiggyBankModel::kPiggyCount; ++i) {
        Model().SetCurrentGems(300);
        ASSERT_TRUE(Model().CanBuy()) << i;
        Model().SetCurrentGems(0);
        Model().SetPiggyBought();
    }
    // The index now equals kPiggyCount, past the last piggy, so even 300 coins under 500 open
    // levels offer nothing.
    Model().SetCurrentGems(300);
    EXPECT_EQ(Model().GetStatus(), PiggyStatus::NotReady);
}

}  // namespace
