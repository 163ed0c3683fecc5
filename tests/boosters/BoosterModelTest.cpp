// The booster model's grants: its own saved tally and marks, the DataManager counts it passes every
// change on to, and the reward items that grant through it.
#include "boosters/BoosterModel.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "economy/GameItems.h"
#include "foundation/DataManager.h"
#include "tests/support/GameHarness.h"

namespace {

// Each test gets a new harness and checks the model through that harness's key-value store. Tests
// seed raw keys before a call and read them back afterwards, so the key strings are part of what
// is checked.
class BoosterModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameHarness>();
        // The event is static and outlives the harness, so listeners are dropped on both sides of
        // a test. One left behind would still be called by a later test's grants.
        BoosterModel::actionAddCountOrTime.RemoveAll();
    }
    void TearDown() override { BoosterModel::actionAddCountOrTime.RemoveAll(); }

    engine::KeyValueStore& store() { return game->store(); }
    // A missing key reads as 0, so this cannot tell a cleared value from one never written.
    int Saved(const std::string& key) { return store().GetInt(key, 0); }

    std::unique_ptr<testsupport::GameHarness> game;
};

// The saved key is a prefix plus the member's name, so renaming a member would orphan the values
// players already saved.
TEST_F(BoosterModelTest, KeysAreBuiltFromTheMemberNames) {
    EXPECT_EQ(BoosterModel::Key(BoosterModel::kCountKey, BoosterType::Hammer), "booster_count_Hammer");
    EXPECT_EQ(BoosterModel::Key(BoosterModel::kNewAddKey, BoosterType::Add5Cards),
              "booster_new_add_Add5Cards");
    EXPECT_EQ(BoosterModel::Key(BoosterModel::kCheckedKey, BoosterType::Undo), "booster_checked_Undo");
    EXPECT_EQ(BoosterTypeName(BoosterType::ForeseeACard), "ForeseeACard");
    EXPECT_EQ(BoosterTypeName(static_cast<BoosterType>(9)), "");
}

TEST_F(BoosterModelTest, AGrantChangesTheTallyAndPassesTheChangeOnToTheBoardsCount) {
    struct Case {
        const char* what;
        BoosterType type;
        int tallyBefore;
        int countBefore;  // "Tool" + i, or "UnDo" for the undo
        int change;
        bool isBonus;
        bool result;
        int tallyAfter;
        int countAfter;
        int newAdd;
    };
    // For the capped hammer case, the tally goes 5 + 3 = 8 while the board's count goes 98 + 3 =
    // 101 and is held at 99. The two numbers are bounded separately and may drift apart.
    const std::vector<Case> cases = {
        {"bonus of three hammers", BoosterType::Hammer, 0, 0, 3, true, true, 3, 3, 1},
        {"the board's count stops at 99", BoosterType::Hammer, 5, 98, 3, true, true, 8, 99, 1},
        {"undos have no cap", BoosterType::Undo, 0, 200, 5, true, true, 5, 205, 1},
        {"a grant that is no bonus", BoosterType::Joker, 1, 1, 2, false, true, 3, 3, 0},
        {"a take within the tally", BoosterType::Fireworks, 4, 4, -1, true, true, 3, 3, 0},
        // The tally refuses, yet the board's count still follows (and stops at 0).
        {"a take beyond the tally", BoosterType::AllFaceUp, 2, 1, -3, true, false, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name(BoosterTypeName(c.type));
        // The board's key uses the enum's number, not its name: Hammer is 1 and gives "Tool1".
        // Reordering the members would therefore point at other boosters' counts.
        const std::string countKey =
            c.type == BoosterType::Undo ? "UnDo" : "Tool" + std::to_string(static_cast<int>(c.type));
        // All three keys are reseeded because the cases share one store. Hammer appears twice and
        // would otherwise start from the first case's results.
        store().SetInt("booster_count_" + name, c.tallyBefore);
        store().SetInt("booster_new_add_" + name, 0);
        store().SetInt(countKey, c.countBefore);

        // The result speaks for the tally alone: taking 3 from 2 returns false, although the
        // board's count still drops from 1 to 0.
        EXPECT_EQ(BoosterModel::Instance().ChangeCount(c.type, c.change, c.isBonus), c.result);
        EXPECT_EQ(Saved("booster_count_" + name), c.tallyAfter);
        EXPECT_EQ(Saved(countKey), c.countAfter);
        EXPECT_EQ(Saved("booster_new_add_" + name), c.newAdd);
    }
}

TEST_F(BoosterModelTest, ATallyReachingZeroClearsItsCheckMarkAndOnlyThen) {
    store().SetInt("booster_count_Hammer", 2);
    store().SetInt("booster_checked_Hammer", 1);
    ASSERT_TRUE(BoosterModel::Instance().ChangeCount(BoosterType::Hammer, -1, false));
    EXPECT_EQ(Saved("booster_checked_Hammer"), 1);
    ASSERT_TRUE(BoosterModel::Instance().ChangeCount(BoosterType::Hammer, -1, false));
    EXPECT_EQ(Saved("booster_count_Hammer"), 0);
    EXPECT_EQ(Saved("booster_checked_Hammer"), 0);
    // Refused: the mark is left alone.
    store().SetInt("booster_checked_Hammer", 1);
    // The tally is already 0 here, so the mark is cleared by an accepted change that reaches zero,
    // not by the tally merely being zero.
    EXPECT_FALSE(BoosterModel::Instance().ChangeCount(BoosterType::Hammer, -1, false));
    EXPECT_EQ(Saved("booster_checked_Hammer"), 1);
}

TEST_F(BoosterModelTest, TheCountKindKeepsATallyButChangesNoBoardCount) {
    // Seeding with 1 rather than 0 lets a wrongly reset count show up.
    for (int i = 0; i < 7; ++i) store().SetInt("Tool" + std::to_string(i), 1);
    store().SetInt("UnDo", 1);
    EXPECT_TRUE(BoosterModel::Instance().ChangeCount(BoosterType::Count, 2, true));
    EXPECT_EQ(Saved("booster_count_Count"), 2);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Saved("Tool" + std::to_string(i)), 1);
    EXPECT_EQ(Saved("UnDo"), 1);
}

TEST_F(BoosterModelTest, AHugeGrantDoesNotWrapTheTallyNegative) {
    store().SetInt("booster_count_Joker", 5);
    // 5 + INT_MAX does not fit in an int, so the tally must saturate, and the grant still counts
    // as accepted.
    EXPECT_TRUE(BoosterModel::Instance().ChangeCount(BoosterType::Joker, INT_MAX, true));
    EXPECT_EQ(Saved("booster_count_Joker"), INT_MAX);
}

TEST_F(BoosterModelTest, OnlyPositiveBonusGrantsRaiseTheAddedEvent) {
    std::vector<BoosterType> raised;
    BoosterModel::actionAddCountOrTime.Add([&raised](BoosterType type) { raised.push_back(type); });
    // With 3 in the tally, the later take of 1 is accepted, so its silence comes from the sign and
    // not from a refusal.
    store().SetInt("booster_count_Joker", 3);
    BoosterModel& model = BoosterModel::Instance();
    model.ChangeCount(BoosterType::Joker, 1, true);
    model.ChangeCount(BoosterType::Joker, 1, false);
    model.ChangeCount(BoosterType::Joker, -1, true);
    model.ChangeCount(BoosterType::Joker, 0, true);
    model.ChangeCount(BoosterType::Undo, 2, true);
    // The event is raised once per grant, not per unit: two undos add one entry.
    EXPECT_EQ(raised, (std::vector<BoosterType>{BoosterType::Joker, BoosterType::Undo}));
}

TEST_F(BoosterModelTest, RewardItemsGrantBoostersThroughTheModelAsBonuses) {
    store().SetInt("Tool1", 0);
    store().SetInt("UnDo", 0);
    GameItems::AddItem(GameItem::Boost2, 3);  // the Hammer
    GameItems::AddItem(GameItem::Boost8, 2);  // the undo
    GameItems::AddItem(GameItem::Boost9, 4);  // names no booster
    EXPECT_EQ(Saved("Tool1"), 3);
    EXPECT_EQ(Saved("booster_count_Hammer"), 3);
    EXPECT_EQ(Saved("booster_new_add_Hammer"), 1);
    EXPECT_EQ(Saved("UnDo"), 2);
    EXPECT_EQ(Saved("booster_count_Undo"), 2);
    // HasKey is needed because a saved 0 would look the same as no entry. Boost9 must not fall
    // through to the Count kind.
    EXPECT_FALSE(store().HasKey("booster_count_Count"));
}

}  // namespace
