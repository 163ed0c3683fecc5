/*
 * Tests granting chest items by kind and the icon that pictures them. AddItem sends each kind to
 * its own place, such as the gold count, LivesModel or a saved booster count, and reports to the
 * Android side through onReward. The report carries the count as passed, even if a limit let less
 * through or the item granted nothing. The icon tests check that exactly one picture is active and
 * that copies do not share pictures.
 */
#include "economy/GameItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/LivesModel.h"
#include "engine/android/RecordingAndroidSide.h"
#include "engine/scene/GameObject.h"
#include "foundation/DataManager.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::AndroidArg;
using engine::AndroidCall;

// Builds an expected report; the item comes first and the count second, as calls are compared
// argument by argument.
AndroidCall Reward(const std::string& item, int count) {
    return {"onReward", {AndroidArg(item), AndroidArg(count)}};
}

class GameItemsTest : public ::testing::Test {
protected:
    // LivesModel is a single instance that outlives a test, so lives would carry over without the
    // reset. The harness is created before SetUp and destroyed after TearDown, so it exists during
    // both resets.
    void SetUp() override { LivesModel::ResetInstance(); }
    void TearDown() override { LivesModel::ResetInstance(); }

    testsupport::GameHarness harness;
};

struct GrantCase {
    const char* name;
    GameItem item;
    int count;
    int coinsBefore;
    int coinsAfter;
    // The complete list of onReward calls in order; empty means nothing may be reported.
    std::vector<AndroidCall> reports;
};

class GameItemsGrantTest : public GameItemsTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(GameItemsGrantTest, GrantsCoinsAndReportsTheCountAsPassed) {
    const GrantCase& c = GetParam();
    // Set directly in the store, so that the recorded reports come from AddItem alone.
    harness.store().SetInt("Gold", c.coinsBefore);
    GameItems::AddItem(c.item, c.count);
    EXPECT_EQ(DataManager::GetGoldCount(), c.coinsAfter);
    EXPECT_EQ(harness.android().CallsTo("onReward"), c.reports);
}

// Gems and Coins treat a negative count differently. Coins with -5 turn 10 into 15 and report
// first the 5 added, then the -5 passed; Gems with -5 turn 10 into 5 and send only the chest
// report. Taking 5 from a balance of 3 is refused as a whole, not cut down to 3, yet still
// reported. Points and values outside the enum neither grant nor report.
INSTANTIATE_TEST_SUITE_P(
    Coins, GameItemsGrantTest,
    ::testing::Values(
        GrantCase{"Gems", GameItem::Gems, 25, 10, 35, {Reward("coin", 25), Reward("chest_coin", 25)}},
        GrantCase{"NegativeCoinsStillAdd",
                  GameItem::Coins,
                  -5,
                  10,
                  15,
                  {Reward("coin", 5), Reward("chest_coin", -5)}},
        GrantCase{"NegativeGemsTake", GameItem::Gems, -5, 10, 5, {Reward("chest_coin", -5)}},
        GrantCase{"NegativeGemsBeyondTheBalance", GameItem::Gems, -5, 3, 3, {Reward("chest_coin", -5)}},
        GrantCase{"PointsGrantNothing", GameItem::Points, 40, 10, 10, {}},
        GrantCase{"OutsideTheKinds", static_cast<GameItem>(16), 40, 10, 10, {}},
        GrantCase{"BelowTheKinds", static_cast<GameItem>(-1), 40, 10, 10, {}}),
    [](const ::testing::TestParamInfo<GrantCase>& info) { return info.param.name; });

TEST_F(GameItemsTest, LivesAndUnlimitedLives) {
    LivesModel& lives = LivesModel::Instance();
    lives.SetCurrentLives(1);
    // First 1 + 2 = 3, then 3 + 5 is held at 5. The second report still says 5, though only two
    // lives were added.
    GameItems::AddItem(GameItem::Lives, 2);
    EXPECT_EQ(lives.CurrentLives(), 3);
    GameItems::AddItem(GameItem::Lives, 5);
    EXPECT_EQ(lives.CurrentLives(), 5);

    // Fifteen minutes whatever the count.
    GameItems::AddItem(GameItem::UnlimitedLives, 3);
    EXPECT_EQ(lives.GetUnlimitedLeftTime(), 900);
    EXPECT_EQ(harness.android().CallsTo("onReward"),
              (std::vector<AndroidCall>{Reward("chest_lives", 2), Reward("chest_lives", 5),
                                        Reward("chest_lives_unlimited", 3)}));
}

// For the boosters checked here the saved tool index is one less than the number in the name:
// Boost3 goes to tool 2, Boost7 to tool 6. Boost8 is the undo and has a count of its own.
TEST_F(GameItemsTest, BoostersGoToTheirSavedCountsAndTheUndoToItsOwn) {
    harness.store().SetInt("Tool2", 98);
    GameItems::AddItem(GameItem::Boost3, 2);
    EXPECT_EQ(DataManager::GetToolCount(2), 99);  // Add5Cards, kept within 99
    GameItems::AddItem(GameItem::Boost1, 1);
    EXPECT_EQ(DataManager::GetToolCount(0), 1);  // Joker
    GameItems::AddItem(GameItem::Boost7, 4);
    EXPECT_EQ(DataManager::GetToolCount(6), 4);  // Fireworks
    GameItems::AddItem(GameItem::Boost8, 1);
    EXPECT_EQ(DataManager::GetUnDoCount(), 1);
    // Boost9 and Boost10 name no booster: reported, nothing granted.
    std::vector<int> before;
    // A snapshot of all seven tools, so that a grant landing on the wrong one would show as well.
    for (int tool = 0; tool < 7; ++tool) before.push_back(DataManager::GetToolCount(tool));
    GameItems::AddItem(GameItem::Boost10, 1);
    for (int tool = 0; tool < 7; ++tool) EXPECT_EQ(DataManager::GetToolCount(tool), before[tool]);
    EXPECT_EQ(DataManager::GetUnDoCount(), 1);

    EXPECT_EQ(harness.android().CallsTo("onReward"),
              (std::vector<AndroidCall>{Reward("chest_booster_Boost3", 2), Reward("chest_booster_Boost1", 1),
                                        Reward("chest_booster_Boost7", 4), Reward("chest_booster_Boost8", 1),
                                        Reward("chest_booster_Boost10", 1)}));
}

TEST_F(GameItemsTest, AJackpotDropIsReported) {
    GameItems::AddItem(GameItem::JackpotDrop, 1);
    EXPECT_EQ(harness.android().CallsTo("onReward"),
              (std::vector<AndroidCall>{Reward("chest_jackpot_drop", 1)}));
}

class GameItemsIconTest : public GameItemsTest {
protected:
    // An icon with one picture per kind, as the "GameItems" resource carries.
    GameItems* MakeIcon() {
        engine::GameObject* root = harness.scene().CreateObject("GameItems");
        auto* icon = root->AddComponent<GameItems>();
        // Pictures are added in enum order, because the kind's number is the index of its picture.
        // They are children of the icon, so copying the icon copies them too.
        for (int i = 0; i < kGameItemCount; ++i)
            icon->objItems.push_back(harness.scene().CreateObject(std::string(kGameItemNames[i]), root));
        return icon;
    }

    // Index of the single active picture, or -1 if there is none.
    static int Shown(const GameItems& icon) {
        int shown = -1;
        for (std::size_t i = 0; i < icon.objItems.size(); ++i) {
            if (!icon.objItems[i]->activeSelf()) continue;
            if (shown != -1) return -2;  // more than one
            shown = static_cast<int>(i);
        }
        return shown;
    }
};

TEST_F(GameItemsIconTest, ShowsOnlyThePictureOfItsKind) {
    GameItems* icon = MakeIcon();
    harness.Frames(1);
    // Without a SetItem call, the first frame leaves the picture of kind 0 showing.
    EXPECT_EQ(Shown(*icon), 0);
    icon->SetItem(GameItem::JackpotDrop);
    EXPECT_EQ(icon->GetItem(), GameItem::JackpotDrop);
    // No frame has run since SetItem, so pictures are switched at once.
    EXPECT_EQ(Shown(*icon), 14);
}

TEST_F(GameItemsIconTest, ACopiedIconSwitchesItsOwnPictures) {
    GameItems* original = MakeIcon();
    engine::GameObject* copy = harness.scene().Instantiate(*original->gameObject());
    auto* copied = copy->GetComponent<GameItems>();
    ASSERT_NE(copied, nullptr);
    // The two icons get different kinds. If they shared pictures, setting the original last would
    // make the copy read 1 instead of 2.
    copied->SetItem(GameItem::Lives);
    original->SetItem(GameItem::Coins);
    EXPECT_EQ(Shown(*copied), 2);
    EXPECT_EQ(Shown(*original), 1);
    // The copied list must point at the copy's own children, not at pictures under the original.
    EXPECT_EQ(copied->objItems[2]->transform().parent(), &copy->transform());
}

}  // namespace
