/*
 * Checks how a player's test group is chosen and remembered. With nothing saved, the clock's
 * second decides: the even seconds tried here give 1 and the odd ones 2. The group is then stored
 * under a key built from the test's name, and the stored value wins from then on.
 */
#include "foundation/ABTest.h"

#include <gtest/gtest.h>

#include "tests/foundation/SavedStateFixture.h"

namespace {

using foundationtest::SavedStateFixture;

class ABTestTest : public SavedStateFixture {};

TEST_F(ABTestTest, GroupIsDrawnFromTheSecondOnceAndKept) {
    struct Case {
        int second;
        int group;
    };
    for (const Case c : {Case{6, 1}, Case{7, 2}, Case{0, 1}, Case{59, 2}}) {
        SCOPED_TRACE(c.second);
        // Without this, the group saved by the previous case would be returned and the new second
        // ignored.
        store().DeleteAll();
        SetNow(2024, 3, 5, 12, 0, c.second);
        EXPECT_EQ(ABTest::GetTestParam("test_start"), c.group);
        EXPECT_EQ(store().GetInt("test_paramtest_start"), c.group);
        // Later calls keep the group whatever the time.
        clock().Advance(1);
        EXPECT_EQ(ABTest::GetTestParam("test_start"), c.group);
    }
}

TEST_F(ABTestTest, AnySavedGroupOtherThanZeroIsReturnedAsItIs) {
    store().SetInt("test_paramtest_start", 5);
    EXPECT_EQ(ABTest::GetTestParam("test_start"), 5);
    // A saved 0 counts as no group, so the next call draws again.
    store().SetInt("test_paramtest_start", 0);
    SetNow(2024, 3, 5, 12, 0, 7);
    EXPECT_EQ(ABTest::GetTestParam("test_start"), 2);
}

TEST_F(ABTestTest, EachTestHasItsOwnGroup) {
    SetNow(2024, 3, 5, 12, 0, 6);
    EXPECT_EQ(ABTest::GetTestParam("a"), 1);
    SetNow(2024, 3, 5, 12, 0, 7);
    EXPECT_EQ(ABTest::GetTestParam("b"), 2);
    // The second is now odd and would give 2, so the 1 must come from the store.
    EXPECT_EQ(ABTest::GetTestParam("a"), 1);
}

}  // namespace
