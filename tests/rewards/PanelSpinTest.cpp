#include "rewards/PanelSpin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/LevelDataManager.h"
#include "rewards/SpinIcon.h"
#include "tests/support/GameHarness.h"

namespace {

class PanelSpinTest : public ::testing::Test {
protected:
    PanelSpinTest() { PanelSpin::index = 0; }

    engine::KeyValueStore& store() { return harness.store(); }
    static void SetOpenLevels(int count) { LevelDataManager::Instance().SetOpenLevelsCount(count); }

    testsupport::GameHarness harness;
};

TEST_F(PanelSpinTest, ReachingSeventeenOpenLevelsStartsAndAnnouncesTheFirstEventOnce) {
    SetOpenLevels(16);
    EXPECT_FALSE(PanelSpin::ShouldShowSpin());
    EXPECT_FALSE(store().HasKey("SpinOpen17"));
    EXPECT_EQ(SpinIcon::GetSpinTime(), 0);

    SetOpenLevels(17);
    EXPECT_TRUE(PanelSpin::ShouldShowSpin());
    EXPECT_EQ(store().GetInt("SpinOpen17"), 1);
    EXPECT_EQ(store().GetInt("SpinPanelTip0"), 1);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 1800);
    EXPECT_EQ(PanelSpin::index, 0);

    harness.MoveClock(600);
    EXPECT_FALSE(PanelSpin::ShouldShowSpin());
    EXPECT_EQ(SpinIcon::GetSpinTime(), 1200) << "a later call does not restart the window";
}

TEST_F(PanelSpinTest, MilestonesPassedAtOnceStartOneByOneEachRestartingTheWindow) {
    SetOpenLevels(60);
    const std::vector<int> milestones = {17, 26, 35, 41, 56};
    for (int row = 0; row < static_cast<int>(milestones.size()); ++row) {
        SCOPED_TRACE(milestones[row]);
        EXPECT_TRUE(PanelSpin::ShouldShowSpin());
        EXPECT_EQ(PanelSpin::index, row);
        EXPECT_EQ(store().GetInt("SpinOpen" + std::to_string(milestones[row])), 1);
        EXPECT_EQ(store().GetInt("SpinPanelTip" + std::to_string(row)), 1);
        EXPECT_EQ(SpinIcon::GetSpinTime(), 1800);
        harness.MoveClock(300);
    }
    EXPECT_FALSE(PanelSpin::ShouldShowSpin());
    EXPECT_FALSE(store().HasKey("SpinOpen73"));
    EXPECT_EQ(PanelSpin::index, 4);
}

TEST_F(PanelSpinTest, AnEventWhoseAnnouncementWasUsedStartsWithoutOpeningTheWheel) {
    SetOpenLevels(30);
    store().SetInt("SpinPanelTip0", 1);
    store().SetInt("SpinOpen26", 1);
    EXPECT_FALSE(PanelSpin::ShouldShowSpin());
    EXPECT_EQ(store().GetInt("SpinOpen17"), 1);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 1800);
    EXPECT_FALSE(PanelSpin::ShouldShowSpin()) << "the event of 26 had already been started";
}

TEST_F(PanelSpinTest, TheTableHasSixteenMilestonesOfThirtyMinutesWithOddsSummingToAHundred) {
    const int expected[PanelSpin::kRowCount] = {17,  26,  35,  41,  56,  73,  84,  96,
                                                111, 122, 135, 141, 156, 173, 184, 196};
    for (int row = 0; row < PanelSpin::kRowCount; ++row) {
        EXPECT_EQ(PanelSpin::spinData[row][0], expected[row]);
        EXPECT_EQ(PanelSpin::spinData[row][1], 30);
        int sum = 0;
        for (int prize = 0; prize < PanelSpin::kPrizeCount; ++prize)
            sum += PanelSpin::spinData[row][2 + prize];
        EXPECT_EQ(sum, 100) << "row " << row;
    }
}

}  // namespace
