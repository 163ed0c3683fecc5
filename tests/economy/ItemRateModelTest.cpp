// The rate prompt's schedule: each listed level prompts once per install, the server's list replaces
// the built-in one for the run, and the answer counters.
#include "economy/ItemRateModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rewards/GameClockFixture.h"

namespace {

// The level list and the change event are static and outlast a test, so both are reset before and
// after each one.
class ItemRateModelTest : public rewardstest::GameClockFixture {
protected:
    ItemRateModelTest() { Reset(); }
    ~ItemRateModelTest() override { Reset(); }
    static void Reset() {
        ItemRateModel::popUplevels = ItemRateModel::kDefaultPopUpLevels;
        // The tests add handlers that capture a local counter by reference; left in place, they
        // would write to a dead variable when a later test raises the event.
        ItemRateModel::actionChange.RemoveAll();
    }

    // The levels among 1 to 120 at which the schedule would prompt now.
    static std::vector<int> DueLevels() {
        // Asking does not mark a level, so the scan can be repeated. It does raise actionChange
        // for each due level, so a test that counts changes should compare its count first.
        std::vector<int> due;
        for (int level = 1; level <= 120; ++level)
            if (ItemRateModel::Instance().ShouldRateUIPopUp(level)) due.push_back(level);
        return due;
    }

    ItemRateModel& model = ItemRateModel::Instance();
};

TEST_F(ItemRateModelTest, AListedLevelPromptsOnceAndAnUnlistedOneNever) {
    int changes = 0;
    ItemRateModel::actionChange.Add([&changes] { ++changes; });
    EXPECT_TRUE(model.ShouldRateUIPopUp(3));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(model.ShouldRateUIPopUp(3)) << "asking does not mark the level";
    model.SetRateUIHasPopUp(3);
    EXPECT_EQ(harness.store().GetInt("rate_has_popup3"), 1);
    // Cleared after the two positive answers, so the zero below covers just the two refusals: a
    // level already marked and one not listed.
    changes = 0;
    EXPECT_FALSE(model.ShouldRateUIPopUp(3));
    EXPECT_FALSE(model.ShouldRateUIPopUp(4));
    EXPECT_EQ(changes, 0);
    // The built-in list has ten levels; 3 was marked above, which leaves these nine.
    EXPECT_EQ(DueLevels(), (std::vector<int>{12, 15, 22, 32, 43, 57, 69, 80, 102}));
}

TEST_F(ItemRateModelTest, TheMarkIsSavedPerLevelAndSurvivesARestart) {
    model.SetRateUIHasPopUp(12);
    // The same model object is asked after the reopening, so its answers have to come from the
    // saved keys.
    harness.ReopenStore();
    EXPECT_FALSE(model.ShouldRateUIPopUp(12));
    EXPECT_TRUE(model.ShouldRateUIPopUp(15));
    EXPECT_EQ(harness.store().GetInt("rate_has_popup15"), 0);
}

TEST_F(ItemRateModelTest, TheServersListReplacesTheScheduleOnlyWhenItHoldsLevels) {
    struct Case {
        const char* reply;
        std::vector<int> due;
    };
    // The levels follow the leading 0 in the third `*` field, split by `#`. "0#7#8" gives 7 and 8,
    // "0" gives none, and in "0#5#x" one unreadable entry rejects the whole list, so 5 is not
    // taken either.
    const std::vector<Case> cases = {
        {"2024-03-05 17:04:09*a*0#7#8*b", {7, 8}},
        {"2024-03-05 17:04:09*a*0*b", {3, 12, 15, 22, 32, 43, 57, 69, 80, 102}},
        {"2024-03-05 17:04:09*a*0#5#x*b", {3, 12, 15, 22, 32, 43, 57, 69, 80, 102}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The first case leaves {7, 8} in the static list, which would otherwise pass for the
        // result of the next two.
        Reset();
        // The reply still counts as parsed when its level list is rejected.
        ASSERT_TRUE(Clock().ParseTime(c.reply));
        EXPECT_EQ(DueLevels(), c.due);
    }
}

TEST_F(ItemRateModelTest, AnswersAreCountedAndEachCountRaisesTheChange) {
    int changes = 0;
    ItemRateModel::actionChange.Add([&changes] { ++changes; });
    model.GoodTaped();
    model.GoodTaped();
    model.BadTaped();
    EXPECT_EQ(model.GetUserGoodTimes(), 2);
    EXPECT_EQ(model.GetUserBadTimes(), 1);
    EXPECT_EQ(harness.store().GetInt("rate_good"), 2);
    EXPECT_EQ(harness.store().GetInt("rate_bad"), 1);
    EXPECT_EQ(changes, 3);
}

}  // namespace
