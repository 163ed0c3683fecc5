// The booster bar on the board: how a slot shows its count, lock and free use, what a tap on it does,
// the level start's unlock offer with the pointer it leaves, and the press feedback.
#include "boosters/UI_ToolInPlay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/store/Preferences.h"
#include "engine/ui/Canvas.h"
#include "tests/boosters/ToolInPlayFixture.h"

namespace {

using boostertest::ToolInPlayFixture;

// These zero-based slot indexes serve alike for DataManager's counts, the bar's arrays and the
// stored keys. The item name sent to the Android side is one higher: index 4 goes out as "tool5".
constexpr int kHammer = 1;
constexpr int kAdd5Cards = 2;
constexpr int kForesee = 4;

// The stored value reads backwards: 1 means the booster is limited, while 0 or no entry at all
// means free use.
std::string UnlimitedKey(int index) {
    return UI_ToolInPlay::kUnlimitedKey + std::to_string(index);
}

class UI_ToolInPlayTest : public ToolInPlayFixture {
protected:
    // Booster index in free use (true) or not.
    void SetFreeUse(int index, bool free) { game->store().SetInt(UnlimitedKey(index), free ? 0 : 1); }
    int ToolUseCount() { return game->store().GetInt(UI_ToolInPlay::kToolUseCountKey, 0); }
    // toolIndex is static and outlives its panel, so the index alone does not prove the shop is
    // open; the panel must be in front as well.
    bool ShopOpenFor(int index) { return PanelInFront("ToolShop2") && PanelToolShop2::toolIndex == index; }
    void CloseTopPanel() {
        PanelManager::instance->ExitPanel();
        game->Advance(1);
    }
};

// One slot is driven through all its states within a single level, so each case has to set lock,
// count, free use and mark itself; whatever it leaves out would carry over from the case before.
TEST_F(UI_ToolInPlayTest, ASlotShowsItsCountLockAndFreeUse) {
    struct Case {
        const char* name;
        bool locked;
        int count;
        bool freeUse;
        bool hasFreeMark;
        // What shows.
        bool lock, badge, noneLeft, freeMark;
        // The count text; a hidden badge keeps whatever it showed (null: not looked at).
        const char* text;
    };
    // The rows pin an order of precedence. A lock hides everything else, though the count is still
    // written under it; then free use shows the mark and blanks the text. Without a mark object
    // the slot falls back to the plain count, so 2 held in free use reads "2".
    const Case cases[] = {
        {"locked", true, 3, false, true, true, false, false, false, "3"},
        {"locked in free use", true, 3, true, true, true, false, false, false, "3"},
        {"held", false, 3, false, true, false, true, false, false, "3"},
        {"none left", false, 0, false, true, false, false, true, false, nullptr},
        {"held in free use", false, 2, true, true, false, true, false, true, ""},
        {"none left in free use", false, 0, true, true, false, false, false, true, ""},
        {"free use without a mark", false, 2, true, false, false, true, false, false, "2"},
        {"none left without a mark", false, 0, true, false, false, false, true, false, nullptr},
    };
    Boot();
    Stock(1);
    Play(5);
    UI_ToolInPlay* tools = bar();
    ASSERT_NE(tools, nullptr);
    const auto i = static_cast<size_t>(kForesee);
    // Some cases clear the bar's reference to the mark, so this copy is needed to put it back and
    // to check the object itself.
    const engine::Ref<engine::GameObject> mark = tools->objUnlimiteds[i];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tools->objUnlimiteds[i] = c.hasFreeMark ? mark : nullptr;
        // With its reference cleared the bar can't reach the mark, which the case before left
        // showing, so it is switched off by hand.
        if (!c.hasFreeMark) mark->SetActive(false);
        // Starting from blank text makes sure an expected "3" or "2" was written during this case.
        tools->toolCount[i]->SetText("");
        DataManager::SetToolStatus(kForesee, c.locked);
        // ChangeToolCount adds its argument, so the target minus the present count lands on the
        // target: going from 3 to 0 passes -3.
        DataManager::ChangeToolCount(kForesee, c.count - DataManager::GetToolCount(kForesee));
        SetFreeUse(kForesee, c.freeUse);
        // Free use was written straight to the store after the lock and count changes, so the bar
        // is told to redraw before anything is read.
        tools->ShowTool();
        EXPECT_EQ(IsShown(tools->objLocks[i]), c.lock);
        EXPECT_EQ(IsShown(tools->toolCountSlot[i]), c.badge);
        EXPECT_EQ(IsShown(tools->objNoBoosters[i]), c.noneLeft);
        EXPECT_EQ(IsShown(mark), c.freeMark);
        EXPECT_EQ(IsShown(tools->objUnlimitedImages[i]), c.freeMark);
        if (c.text) {
            EXPECT_EQ(tools->toolCount[i]->text(), c.text);
        }
        const float alpha = tools->toolImage[i]->GetComponent<engine::Image>()->color().a;
        EXPECT_FLOAT_EQ(alpha, c.locked ? UI_ToolInPlay::kLockedAlpha : 1.0f);
    }
}

TEST_F(UI_ToolInPlayTest, TheBarRedrawsWhenCountsOrLocksChange) {
    Boot();
    Stock(1);
    DataManager::SetToolStatus(kForesee, true);
    Play(5);
    UI_ToolInPlay* tools = bar();
    // In free use the count text would be blank, so the Hammer is made limited for its number to
    // show.
    SetFreeUse(kHammer, false);
    // Stock left 1, so adding 4 gives the "5" expected below. ShowTool is not called here: the
    // change itself must redraw the bar.
    DataManager::ChangeToolCount(kHammer, 4);
    EXPECT_EQ(tools->toolCount[kHammer]->text(), "5");
    EXPECT_TRUE(IsShown(tools->objLocks[kForesee]));
    DataManager::SetToolStatus(kForesee, false);
    EXPECT_FALSE(IsShown(tools->objLocks[kForesee]));
    EXPECT_TRUE(IsShown(tools->toolCountSlot[kForesee]));

    // A second level start still redraws on a change.
    Replay(5);
    // The count stayed at 5 through the replay, so taking 5 away reaches zero and must bring up
    // the none-left sign.
    DataManager::ChangeToolCount(kHammer, -5);
    EXPECT_TRUE(IsShown(bar()->objNoBoosters[kHammer]));
}

TEST_F(UI_ToolInPlayTest, ATapUsesTheBoosterOrOffersTheShop) {
    struct Case {
        const char* name;
        bool locked;
        int count;
        bool freeUse;
        bool levelOver;
        int countAfter;
        bool used;
        bool shop;
    };
    // Free use spares the count but does not replace it: with 1 held the tap works and leaves 1,
    // with 0 held it leads to the shop. Both a lock and the level's end stop the tap before either
    // outcome.
    const Case cases[] = {
        {"a held booster is spent", false, 2, false, false, 1, true, false},
        {"a booster in free use keeps its count", false, 1, true, false, 1, true, false},
        {"none left opens the shop", false, 0, false, false, 0, false, true},
        {"none left in free use opens the shop", false, 0, true, false, 0, false, true},
        {"a locked booster does nothing", true, 2, false, false, 2, false, false},
        {"after the level's end nothing happens", false, 2, false, true, 2, false, false},
    };
    Boot();
    Stock(1);
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::SetToolStatus(kForesee, c.locked);
        DataManager::ChangeToolCount(kForesee, c.count - DataManager::GetToolCount(kForesee));
        SetFreeUse(kForesee, c.freeUse);
        board->isGameOver = c.levelOver;
        // The effect lasts for the rest of the level, so an earlier case's use would otherwise
        // pass for this one's.
        board->canSeeNext = false;
        const int usesBefore = ToolUseCount();
        game->android().Clear();
        // The Android calls are cleared for each case and can be counted outright; the sounds pile
        // up across cases, so only the difference counts.
        const int tapsBefore = Played("button_taped");

        ASSERT_TRUE(TapSlot(kForesee));
        EXPECT_EQ(DataManager::GetToolCount(kForesee), c.countAfter);
        EXPECT_EQ(ToolUseCount(), usesBefore + (c.used ? 1 : 0));
        EXPECT_EQ(Calls("onUse").size(), c.used ? 1u : 0u);
        if (c.used) {
            EXPECT_EQ(Calls("onUse").front(), Call("onUse", "tool5", 1));
        }
        EXPECT_EQ(ShopOpenFor(kForesee), c.shop);
        if (c.shop) {
            EXPECT_EQ(Played("button_taped"), tapsBefore + 1);
        }
        game->Advance(3);
        // The effect took place: the top stock card shows for the rest of the level.
        EXPECT_EQ(board->canSeeNext, c.used);
        board->isGameOver = false;
        // A shop left open would still be in front with the same toolIndex, and the locked case
        // that follows would wrongly see it as its own.
        if (c.shop) CloseTopPanel();
    }
}

TEST_F(UI_ToolInPlayTest, AFreshHammerIsFreeUntilALevelIsWonThenTheShopOpens) {
    Boot();
    Stock(0);
    DataManager::ChangeToolCount(kHammer, 1);
    game->store().DeleteKey(UnlimitedKey(kHammer));
    // One layer of seven plain cards and a gold one, all open to the Hammer.
    Play(5, boardtest::TinyLevel()
                .Set("mapSize", "1,2,4")
                .Set("map", "1,1,1,1,\n 3,1,1,1")
                .Set("fixedCard", "4,5,6|3,5,7,2,8,9,10,11%Random"));
    // Runs one whole strike: the tap on the slot arms the Hammer, the tap on a card spends it, and
    // isUseTool2 must be off again afterwards. A failed ASSERT here leaves only the lambda, and
    // the test body goes on.
    auto strikeACard = [this] {
        ASSERT_TRUE(TapSlot(kHammer));
        ASSERT_TRUE(board->isUseTool2);
        for (const engine::Ref<Card>& card : board->tableCardList)
            // Not the gold card: taking it would win the level.
            if (card && !card->isPressed && !card->isGold) {
                game->TapWorld(card->transform().position());
                break;
            }
        game->Advance(2);
        EXPECT_FALSE(board->isUseTool2);
    };
    EXPECT_TRUE(UI_ToolInPlay::IsUnlimited(kHammer));
    strikeACard();
    // The first strike was free, so the single Hammer is still there for the limited strike below,
    // which takes the count from 1 to 0.
    EXPECT_EQ(DataManager::GetToolCount(kHammer), 1);
    EXPECT_TRUE(IsShown(bar()->objUnlimiteds[kHammer]));

    // What the level-complete screen does for every unlocked booster in free use.
    UI_ToolInPlay::Setlimited(kHammer);
    EXPECT_FALSE(UI_ToolInPlay::IsUnlimited(kHammer));
    strikeACard();
    EXPECT_EQ(DataManager::GetToolCount(kHammer), 0);
    EXPECT_TRUE(IsShown(bar()->objNoBoosters[kHammer]));
    ASSERT_TRUE(TapSlot(kHammer));
    EXPECT_TRUE(ShopOpenFor(kHammer));
    EXPECT_FALSE(board->isUseTool2);
}

TEST_F(UI_ToolInPlayTest, TheLevelStartOffersOneBoardBoosterOnceItsLevelIsReached) {
    struct Case {
        int level;
        std::vector<int> unlocked;
        int offered;  // -1: none
        bool pointer;
    };
    // Boosters come in order, one per call: level 12 with nothing unlocked still offers 0, and 18
    // with only 0 unlocked offers 1 before 6. The pairs 6 and 7, and 17 and 18, mark where 0 and 6
    // begin. Boosters 2 to 5 are not offered even at level 500, and only the Hammer asks for the
    // pointer.
    const Case cases[] = {
        {6, {}, -1, false},          {7, {}, 0, false},
        {12, {}, 0, false},          {12, {0}, 1, true},
        {17, {0, 1}, -1, false},     {18, {0, 1}, 6, false},
        {18, {0}, 1, true},          {14, {0, 1}, -1, false},
        {500, {0, 1, 6}, -1, false}, {25, {0, 1, 3, 4, 5, 6}, -1, false},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Locking all of them first makes the case's list the exact set of unlocked boosters,
        // whatever the last case left.
        for (int i = 0; i < UI_ToolInPlay::kToolCount; ++i) DataManager::SetToolStatus(i, true);
        for (int i : c.unlocked) DataManager::SetToolStatus(i, false);
        PanelToolUnLock::showTip = false;
        // No level is played here: the offer depends on the current level number and the locks, so
        // UnLockTool is called directly.
        LevelDataManager::Instance().SetCurrentLevel(c.level);
        UI_ToolInPlay::UnLockTool();
        EXPECT_EQ(PanelInFront("ToolUnLock"), c.offered >= 0);
        if (c.offered >= 0) {
            EXPECT_EQ(PanelToolUnLock::toolIndex, c.offered);
        }
        EXPECT_EQ(PanelToolUnLock::showTip, c.pointer);
        // The Add5Cards booster is never offered; it stays locked.
        EXPECT_TRUE(DataManager::IsToolLocked(kAdd5Cards));
        if (c.offered >= 0) CloseTopPanel();
    }
}

TEST_F(UI_ToolInPlayTest, TheClaimedHammerLeavesThePointerOnItsSlotUntilASlotIsTapped) {
    Boot();
    Stock(0);
    // Stock unlocked every booster, so booster 0 is out of the way and the Hammer is the next one
    // due at level 12.
    DataManager::SetToolStatus(kHammer, true);
    DataManager::SetToolStatus(kAdd5Cards, true);
    Play(12);
    ASSERT_TRUE(PanelInFront("ToolUnLock"));
    EXPECT_EQ(PanelToolUnLock::toolIndex, kHammer);
    // The board waits under the offer.
    EXPECT_FALSE(board->canTouch);

    ASSERT_TRUE(game->PressButton("/PopupCanvas/PanelManager/ToolUnLock/Panel/ClaimButton"));
    game->Advance(1);
    UI_ToolInPlay* tools = bar();
    EXPECT_FALSE(PanelInFront("ToolUnLock"));
    EXPECT_FALSE(DataManager::IsToolLocked(kHammer));
    EXPECT_EQ(DataManager::GetToolCount(kHammer), 1);
    // The request for the pointer is used up once the arrow is placed, yet the board stays locked
    // until a slot is tapped.
    EXPECT_FALSE(PanelToolUnLock::showTip);
    EXPECT_FALSE(board->canTouch);
    ASSERT_TRUE(IsShown(tools->tipArrow));
    EXPECT_EQ(tools->tipArrow->transform().parent(), &Slot(kHammer)->transform());
    // The slot moves to the tip's sorting layer while the mask is up, and goes back to "Default"
    // when the pointer is taken down.
    EXPECT_EQ(Slot(kHammer)->GetComponent<engine::Canvas>()->sortingLayerName(), "BonusTip");
    ASSERT_NE(Mask(), nullptr);
    EXPECT_TRUE(Mask()->gameObject()->activeSelf());
    EXPECT_GT(Mask()->color().a, 0.4f);

    // A tap on the locked Add5Cards slot only takes the pointer down.
    ASSERT_TRUE(TapSlot(kAdd5Cards));
    EXPECT_FALSE(IsShown(tools->tipArrow));
    EXPECT_EQ(Slot(kHammer)->GetComponent<engine::Canvas>()->sortingLayerName(), "Default");
    EXPECT_FALSE(Mask()->gameObject()->activeSelf());
    EXPECT_TRUE(board->canTouch);
    EXPECT_EQ(DataManager::GetToolCount(kHammer), 1);
    EXPECT_FALSE(PanelInFront("ToolShop2"));
}

TEST_F(UI_ToolInPlayTest, PressingASlotScalesItAndReleasingScalesItBack) {
    struct Case {
        int index;
        float pressed;
        float rest;
    };
    // The press adds 0.1 to the resting scale and does not multiply it: slots 3, 4 and 5 rest at
    // 0.6 and go to 0.7, where a tenth more would be 0.66.
    const Case cases[] = {{0, 1.1f, 1.0f}, {1, 1.1f, 1.0f}, {2, 1.1f, 1.0f}, {6, 1.1f, 1.0f},
                          {3, 0.7f, 0.6f}, {4, 0.7f, 0.6f}, {5, 0.7f, 0.6f}};
    Boot();
    Stock(1);
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        engine::Transform& slot = Slot(c.index)->transform();
        EXPECT_FLOAT_EQ(slot.localScale().x, c.rest);
        // The press handlers are called directly, without a button click, so no booster is spent
        // while the scale is checked.
        bar()->DoScaleDwon(c.index);
        // The extra 0.02 s carries the clock past the end of the scaling, so the final value is
        // read and not one on the way.
        game->Advance(UI_ToolInPlay::kPressTime + 0.02);
        EXPECT_FLOAT_EQ(slot.localScale().x, c.pressed);
        bar()->DoScaleUp(c.index);
        game->Advance(UI_ToolInPlay::kPressTime + 0.02);
        EXPECT_FLOAT_EQ(slot.localScale().x, c.rest);
    }
}

TEST_F(UI_ToolInPlayTest, FreeUseIsTheDefaultAndEndsOnlyWhenSetLimited) {
    Boot();
    for (int i = 0; i < UI_ToolInPlay::kToolCount; ++i) {
        game->store().DeleteKey(UnlimitedKey(i));
        EXPECT_TRUE(UI_ToolInPlay::IsUnlimited(i));
    }
    UI_ToolInPlay::Setlimited(6);
    EXPECT_FALSE(UI_ToolInPlay::IsUnlimited(6));
    EXPECT_EQ(game->store().GetInt(UnlimitedKey(6), 0), 1);
    // Ending free use for booster 6 must leave its neighbour alone, as each index has its own key.
    EXPECT_TRUE(UI_ToolInPlay::IsUnlimited(5));
}

}  // namespace
