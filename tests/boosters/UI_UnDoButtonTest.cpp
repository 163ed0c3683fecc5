// The undo button on the board: its badges and look, free undos first, then coins at a price that
// rises within a level, and what happens when there is nothing to undo or too few coins.
#include "boosters/UI_UnDoButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/boosters/ToolInPlayFixture.h"

namespace {

using boostertest::ToolInPlayFixture;

const engine::Color kGrey{0.7f, 0.7f, 0.7f, 1};

class UI_UnDoButtonTest : public ToolInPlayFixture {
protected:
    // The length of the board's undo list, which tells a real undo from a refused one: a stock
    // draw adds one, an undo takes one off.
    size_t Records() const { return board->unDoEventList.size(); }
    // A missing button, an empty image list or a null image gives false, so a button that failed
    // to build cannot pass a tint check by having nothing to compare.
    bool AllTinted(engine::Color tint) {
        UI_UnDoButton* button = undo();
        if (!button || button->images.empty()) return false;
        for (const engine::Ref<engine::Image>& image : button->images)
            if (!image || !(image->color() == tint)) return false;
        return true;
    }
    // A missing key reads as 0, so deleting it beforehand is enough to tell whether the next tap
    // sets the flag.
    bool TipAnswered() { return game->store().GetInt(UI_UnDoButton::kHasShowTipKey, 0) == 1; }
};

TEST_F(UI_UnDoButtonTest, TheBadgeShowsFreeUndosOrThePrice) {
    struct Case {
        int undos;
        bool countShown;
        bool priceShown;
        const char* text;
    };
    // 1 is the last value that still shows the count badge; at 0 it gives way to the first price,
    // 60.
    const Case cases[] = {{5, true, false, "5"}, {1, true, false, "1"}, {0, false, true, "60"}};
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.undos);
        Stock(1, c.undos);
        Play(5);
        UI_UnDoButton* button = undo();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(IsShown(button->count), c.countShown);
        EXPECT_EQ(IsShown(button->price), c.priceShown);
        EXPECT_EQ((c.countShown ? button->countText : button->priceText)->text(), c.text);
        SceneMngr::Instance()->GotoSceneLevel();
        game->Advance(3);
    }
}

TEST_F(UI_UnDoButtonTest, TheButtonIsGreyWithoutARecordAndWhiteAfterAMove) {
    Boot();
    Stock(1, 5);
    Play(5);
    // The level's first stock draw is never taken back.
    EXPECT_EQ(Records(), 0u);
    EXPECT_TRUE(AllTinted(kGrey));
    DrawStock();
    EXPECT_TRUE(AllTinted(engine::Color::White()));
    ASSERT_TRUE(TapUnDo());
    EXPECT_EQ(Records(), 0u);
    EXPECT_TRUE(AllTinted(kGrey));
    DrawStock();
    EXPECT_TRUE(AllTinted(engine::Color::White()));
    // A booster clears the record.
    ASSERT_TRUE(TapSlot(0));
    EXPECT_EQ(Records(), 0u);
    EXPECT_TRUE(AllTinted(kGrey));
}

TEST_F(UI_UnDoButtonTest, AFreeUndoSpendsOneUndoAndNoCoins) {
    Boot();
    Stock(1, 2);
    SetCoins(500);
    Play(5);
    DrawStock();
    DrawStock();
    ASSERT_EQ(Records(), 2u);
    // Drops the calls recorded while booting and entering the level, so the full-list comparisons
    // below see this tap alone.
    game->android().Clear();
    ASSERT_TRUE(TapUnDo());
    EXPECT_EQ(Records(), 1u);
    EXPECT_EQ(DataManager::GetUnDoCount(), 1);
    EXPECT_EQ(DataManager::GetGoldCount(), 500);
    EXPECT_EQ(undo()->countText->text(), "1");
    EXPECT_EQ(Calls("onUse"), (std::vector{Call("onUse", "tool8", 1)}));  // no coins spent either
    EXPECT_TRUE(Calls("onExchange").empty());
    EXPECT_EQ(Calls("sendStatistics"), (std::vector{Statistic("UnDo")}));
    EXPECT_TRUE(TipAnswered());

    // The last free undo: the badge turns to the price.
    ASSERT_TRUE(TapUnDo());
    EXPECT_EQ(DataManager::GetUnDoCount(), 0);
    EXPECT_FALSE(IsShown(undo()->count));
    EXPECT_TRUE(IsShown(undo()->price));
    EXPECT_EQ(undo()->priceText->text(), "60");
}

TEST_F(UI_UnDoButtonTest, PaidUndosCostMoreEachTimeAndTheNextLevelStartsAgainAt60) {
    Boot();
    Stock(1, 0);
    SetCoins(1000);
    Play(5);
    DrawStock();
    DrawStock();
    DrawStock();
    ASSERT_EQ(Records(), 3u);
    game->android().Clear();
    int coins = 1000;
    // Each purchase raises the price by 30: 60 + 90 + 120 = 270 takes the coins from 1000 to 730.
    // The badge is read before the tap, because afterwards it already shows the next price.
    for (int price : {60, 90, 120}) {
        SCOPED_TRACE(price);
        EXPECT_EQ(undo()->priceText->text(), std::to_string(price));
        ASSERT_TRUE(TapUnDo());
        coins -= price;
        EXPECT_EQ(DataManager::GetGoldCount(), coins);
    }
    EXPECT_EQ(Records(), 0u);
    EXPECT_EQ(undo()->priceText->text(), "150");
    EXPECT_EQ(Calls("onExchange").size(), 3u);
    EXPECT_EQ(Calls("onExchange").front(), Call("onExchange", "tool8", 1));
    const auto uses = Calls("onUse");
    // Matching entries are counted instead of comparing the full list, as paying may add onUse
    // calls of its own.
    EXPECT_EQ(std::count(uses.begin(), uses.end(), Call("onUse", "tool8", 1)), 3);

    // The new round puts the price back from 150 to 60, so the coins end at 670.
    Replay(5);
    DrawStock();
    EXPECT_EQ(undo()->priceText->text(), "60");
    ASSERT_TRUE(TapUnDo());
    EXPECT_EQ(DataManager::GetGoldCount(), coins - 60);
}

TEST_F(UI_UnDoButtonTest, TooFewCoinsOpenTheCoinShopAndUndoNothing) {
    Boot();
    Stock(1, 0);
    // One coin short of the first price.
    SetCoins(59);
    Play(5);
    DrawStock();
    ASSERT_EQ(Records(), 1u);
    ASSERT_TRUE(TapUnDo());
    EXPECT_TRUE(PanelInFront("GoldShop"));
    EXPECT_EQ(Records(), 1u);
    EXPECT_EQ(DataManager::GetGoldCount(), 59);
    // A refused purchase leaves the price where it was, or the player would come back from the
    // shop to 90.
    EXPECT_EQ(UI_UnDoButton::unDoPrice, 60);
    // The pointer is answered even so.
    EXPECT_TRUE(TipAnswered());
}

TEST_F(UI_UnDoButtonTest, NothingToUndoSpendsNothing) {
    struct Case {
        const char* name;
        int undos;
        int coins;
    };
    // One case for each way of paying: free undos without coins, then coins without free undos,
    // where 500 would cover the 60.
    const Case cases[] = {{"free undos", 5, 0}, {"coins", 0, 500}};
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case's tap sets the flag, so without this the second case would pass on the
        // old value.
        game->store().DeleteKey(UI_UnDoButton::kHasShowTipKey);
        Stock(1, c.undos);
        SetCoins(c.coins);
        Play(5);
        board->ClearUnDo();
        game->android().Clear();
        ASSERT_TRUE(TapUnDo());
        EXPECT_EQ(DataManager::GetUnDoCount(), c.undos);
        EXPECT_EQ(DataManager::GetGoldCount(), c.coins);
        EXPECT_EQ(UI_UnDoButton::unDoPrice, 60);
        EXPECT_TRUE(game->android().calls().empty());
        EXPECT_TRUE(TipAnswered());
        EXPECT_FALSE(PanelInFront("GoldShop"));
        SceneMngr::Instance()->GotoSceneLevel();
        game->Advance(3);
    }
}

TEST_F(UI_UnDoButtonTest, AfterTheLevelsEndTheButtonDoesNothing) {
    Boot();
    Stock(1, 5);
    Play(5);
    // With a record and five free undos at hand, the end of the level is the one thing left to
    // stop the undo.
    DrawStock();
    game->store().DeleteKey(UI_UnDoButton::kHasShowTipKey);
    board->isGameOver = true;
    ASSERT_TRUE(TapUnDo());
    EXPECT_EQ(Records(), 1u);
    EXPECT_EQ(DataManager::GetUnDoCount(), 5);
    // Unlike a tap with nothing to undo, this one leaves the pointer unanswered, so game over has
    // to be handled ahead of the flag.
    EXPECT_FALSE(TipAnswered());
}

}  // namespace
