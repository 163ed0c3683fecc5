/*
 * Checks that a list of integers is kept as comma-separated text under its own preference key, and
 * that the text is read again on use instead of being held in the object.
 */
#include "farm/SavedIntList.h"

#include <gtest/gtest.h>

#include "engine/store/Preferences.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(SavedIntListTest, EveryChangeIsWrittenAndADamagedEntryIsSkipped) {
    testsupport::GameHarness game;
    SavedIntList list("TestList");
    EXPECT_TRUE(list.empty());
    list.push_back(1);
    list.push_back(-7);
    EXPECT_EQ(engine::Preferences::Store().GetString("TestList"), "1,-7");
    game.ReopenStore();
    EXPECT_EQ(SavedIntList("TestList").values(), (std::vector<int>{1, -7}));

    // Of the four fields, the x and the empty one are dropped, leaving 3 and 4.
    engine::Preferences::Store().SetString("TestList", "3,x,,4");
    EXPECT_EQ(list.values(), (std::vector<int>{3, 4}));
    EXPECT_EQ(list.TakeAll(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(list.empty());
}

}  // namespace
