#include "rewards/SpinIcon.h"

#include <gtest/gtest.h>

#include "tests/support/GameHarness.h"

namespace {

class SpinIconTest : public ::testing::Test {
protected:
    testsupport::GameHarness harness;
};

TEST_F(SpinIconTest, TheEventWindowRunsOnTheDeviceClock) {
    EXPECT_EQ(SpinIcon::GetSpinTime(), 0) << "no event ever started";
    SpinIcon::SetSpinEndTime(30);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 1800);
    harness.MoveClock(1799.5);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 0) << "less than a whole second left";
    harness.MoveClock(-600);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 600) << "a clock moved back lengthens the window";
    harness.MoveClock(3600);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 0);
}

TEST_F(SpinIconTest, AFirstRunWindowEndingNowRunsNoEvent) {
    SpinIcon::SetSpinEndTime(0);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 0);
    EXPECT_NE(harness.store().GetString(SpinIcon::kSpinEndKey, "0"), "0");
}

TEST_F(SpinIconTest, EachMilestoneHasItsOwnStartedFlag) {
    SpinIcon::SetSpinOpen(17, true);
    EXPECT_EQ(harness.store().GetInt("SpinOpen17"), 1);
    EXPECT_TRUE(SpinIcon::GetSpinOpen(17));
    EXPECT_FALSE(SpinIcon::GetSpinOpen(26));
    harness.store().SetInt("SpinOpen26", 2);
    EXPECT_FALSE(SpinIcon::GetSpinOpen(26)) << "only 1 means started";
    SpinIcon::SetSpinOpen(17, false);
    EXPECT_EQ(harness.store().GetInt("SpinOpen17", -1), 0);
}

}  // namespace
