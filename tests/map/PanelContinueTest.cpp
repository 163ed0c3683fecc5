// The continue offer opened by the board when no card can be played: its coin price over repeated
// showings in one level, the add-cards paths, the end-game button after the countdown and its two taps.
#include "map/PanelContinue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/DoubleSeed.h"
#include "foundation/PanelManager.h"
#include "engine/ui/Text.h"
#include "tests/map/LevelEndFixture.h"

namespace maptest {
namespace {

const std::string kPath = "/PopupCanvas/UIPanelViews/UIAddMovesAndBoosters";

class PanelContinueTest : public LevelEndFixture {
protected:
    // A level started with no Add5Cards booster owned (the first-run defaults give some).
    void StartLevel(int level, int open) {
        LevelEndFixture::StartLevel(level, open);
        game->store().SetInt("Tool" + std::to_string(PanelContinue::kAdd5CardsIndex), 0);
    }
    PanelContinue* Offer() const { return PanelContinue::Instance(); }
    bool OfferShown() const { return IsShown(kPath); }
    // The board runs out of moves; the offer opens 0.5 s later.
    void NoMoveLeft() {
        board->StartSequence(board->AddMove());
        game->Advance(0.6);
    }
    // Closes the offer the way a booster that makes a move does, so it can show again in this level.
    void CloseOffer() { Offer()->OnCloseAnimationFinshied(); }
    std::string PriceText() const { return Offer()->peiceText->text(); }
};

TEST_F(PanelContinueTest, ThePriceRisesByThirtyAtEachShowingWithoutAnOwnedAdd5Cards) {
    struct Case {
        const char* what;
        float myVersion;
        std::vector<int> prices;
    };
    for (const Case& c :
         {Case{"first-run defaults ran", 5, {80, 110, 140}}, Case{"older install", 0, {60, 90, 120}}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StartLevel(6, 6);
        game->store().SetFloat("MyVersion", c.myVersion);
        for (int expected : c.prices) {
            NoMoveLeft();
            ASSERT_TRUE(OfferShown());
            EXPECT_EQ(Offer()->price, expected);
            EXPECT_EQ(PriceText(), std::to_string(expected));
            CloseOffer();
            EXPECT_FALSE(OfferShown());
        }
    }
}

TEST_F(PanelContinueTest, TheBoardsDoubleSeedOfferStepsAsideWhileTheOfferIsOpen) {
    // Six open levels and a video ready: the board shows its double-seed offer.
    struct VideoReset {
        ~VideoReset() { DoubleSeed::isVideoReady = nullptr; }
    } videoReset;
    DoubleSeed::isVideoReady = [] { return true; };
    StartLevel(6, 6);
    DoubleSeed* seeds = DoubleSeed::Instance();
    ASSERT_NE(seeds, nullptr);
    EXPECT_TRUE(seeds->slot->activeInHierarchy());

    NoMoveLeft();
    ASSERT_TRUE(OfferShown());
    EXPECT_FALSE(seeds->slot->activeInHierarchy());
    CloseOffer();
    EXPECT_TRUE(seeds->slot->activeInHierarchy());

    // Back on, the offer refreshes itself: without a ready video it stays hidden.
    DoubleSeed::isVideoReady = nullptr;
    NoMoveLeft();
    CloseOffer();
    EXPECT_FALSE(seeds->slot->activeInHierarchy());
}

TEST_F(PanelContinueTest, AShowingWithAnOwnedAdd5CardsIsFreeAndDoesNotRaiseLaterPrices) {
    StartLevel(6, 6);
    game->store().SetFloat("MyVersion", 5);
    NoMoveLeft();
    EXPECT_EQ(Offer()->price, 80);
    CloseOffer();

    DataManager::ChangeToolCount(PanelContinue::kAdd5CardsIndex, 1);
    NoMoveLeft();
    EXPECT_TRUE(IsShown(kPath + "/Panel/Add5Holder/Content/Add5Count"));
    EXPECT_EQ(Offer()->add5Count->text(), "Free x1");
    EXPECT_FALSE(IsShown(kPath + "/Panel/Add5Holder/Content/Add5Price"));
    // The free use takes the booster and adds five stock cards.
    const size_t stock = board->handCardList.size();
    ASSERT_TRUE(game->PressButton(kPath + "/Panel/Add5Holder/Content/AddCardButton"));
    EXPECT_EQ(DataManager::GetToolCount(PanelContinue::kAdd5CardsIndex), 0);
    game->Advance(2.5);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(board->handCardList.size(), stock + 5);
    EXPECT_TRUE(board->canTouch);

    NoMoveLeft();
    EXPECT_EQ(Offer()->price, 110);
}

TEST_F(PanelContinueTest, PayingWithCoinsAddsFiveCardsAndTooFewCoinsChangesNothing) {
    StartLevel(6, 6);
    game->store().SetFloat("MyVersion", 5);
    game->store().SetInt("Gold", 79);
    NoMoveLeft();
    const size_t stock = board->handCardList.size();
    ASSERT_TRUE(game->PressButton(kPath + "/Panel/Add5Holder/Content/AddCardButton"));
    EXPECT_EQ(DataManager::GetGoldCount(), 79);
    EXPECT_TRUE(OfferShown());
    // Too few coins: the coin shop opens in front of the offer, and is closed again.
    ASSERT_NE(PanelManager::instance->TopPanel(), nullptr);
    EXPECT_EQ(PanelManager::instance->TopPanel()->gameObject()->name(), "GoldShop");
    PanelManager::instance->ExitPanel();
    game->Advance(0.5);

    game->store().SetInt("Gold", 80);
    ASSERT_TRUE(game->PressButton(kPath + "/Panel/Add5Holder/Content/AddCardButton"));
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    game->Advance(2.5);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(board->handCardList.size(), stock + 5);
}

TEST_F(PanelContinueTest, TheEndGameButtonAppearsAfterFourSecondsAndTwoTapsLoseTheLevel) {
    StartLevel(6, 6);
    NoMoveLeft();
    ASSERT_TRUE(OfferShown());
    const std::string endGame = kPath + "/Panel/EndGameBig";
    game->Advance(3.8);
    EXPECT_FALSE(IsShown(endGame));
    EXPECT_EQ(Offer()->timerText->text(), "0");
    game->Advance(0.3);
    ASSERT_TRUE(IsShown(endGame));
    EXPECT_FALSE(IsShown(kPath + "/Panel/Timer"));

    // First tap: a hint, the level goes on. One gold card among four table cards gives the gold hint.
    ASSERT_TRUE(game->PressButton(endGame));
    EXPECT_TRUE(OfferShown());
    EXPECT_TRUE(IsShown(kPath + "/QuitTip/GoldCardTip"));
    EXPECT_FALSE(IsShown(kPath + "/QuitTip/LifeTip"));
    EXPECT_FALSE(board->isGameOver);

    // Second tap: the offer goes at once and the level is lost.
    ASSERT_TRUE(game->PressButton(endGame));
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(board->isGameOver);
    game->Advance(0.3);
    EXPECT_TRUE(IsShown("/PopupCanvas/UIPanelViews/UIFailed"));

    // Every showing needs its own two taps.
    TearDown();
    SetUp();
    StartLevel(6, 6);
    NoMoveLeft();
    game->Advance(4.1);
    ASSERT_TRUE(game->PressButton(endGame));
    CloseOffer();
    NoMoveLeft();
    game->Advance(4.1);
    ASSERT_TRUE(game->PressButton(endGame));
    EXPECT_TRUE(OfferShown());
    EXPECT_FALSE(board->isGameOver);
}

// The install's look switches the red outline only; the button's label shows in both looks.
TEST_F(PanelContinueTest, TheEndGameLookSwitchesTheOutlineAndKeepsTheLabel) {
    for (int look : {1, 2}) {
        SCOPED_TRACE(look);
        TearDown();
        SetUp();
        StartLevel(6, 6);
        game->store().SetInt(PanelContinue::kEndGameColorKey, look);
        NoMoveLeft();
        game->Advance(4.1);
        const std::string endGame = kPath + "/Panel/EndGameBig";
        ASSERT_TRUE(IsShown(endGame));
        EXPECT_EQ(IsShown(endGame + "/" + PanelContinue::kEndGameOutlineName), look == 1);
        engine::Text* label = Offer()->buttenEndGameBig->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->gameObject()->activeInHierarchy());
        EXPECT_FALSE(label->text().empty());
    }
}

TEST_F(PanelContinueTest, TheEndGameHintFollowsTheGoldCardsLeftAndTheWaitingUfo) {
    struct Case {
        const char* what;
        bool dropGold;
        int ufo;
        const char* hint;
    };
    for (const Case& c :
         {Case{"no gold card left", true, 0, "LifeTip"}, Case{"no gold card, a UFO", true, 1, "UfoTip"},
          Case{"one gold card of four", false, 1, "GoldCardTip"}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        StartLevel(6, 6);
        game->store().SetInt("UFO", c.ufo);
        if (c.dropGold)
            for (auto& card : board->tableCardList) card->isGold = false;
        NoMoveLeft();
        game->Advance(4.1);
        ASSERT_TRUE(game->PressButton(kPath + "/Panel/EndGameBig"));
        EXPECT_TRUE(IsShown(kPath + "/QuitTip/" + c.hint));
    }
}

TEST_F(PanelContinueTest, EachLevelStartsTheCountOfPaidShowingsAfresh) {
    PanelContinue::count = 4;
    PanelContinue::levelVideoAddCardsTimes = 1;
    StartLevel(6, 6);
    EXPECT_EQ(PanelContinue::levelVideoAddCardsTimes, 0);
    game->store().SetFloat("MyVersion", 5);
    NoMoveLeft();
    EXPECT_EQ(Offer()->price, 80);
}

TEST_F(PanelContinueTest, TheVideoContinuesOfADayAreCountedByTheDeviceDate) {
    game->SetNow(2027, 2, 4);
    EXPECT_EQ(PanelContinue::GetTodayAddByVideoTimes(), 0);
    PanelContinue::AddTodayAddByVideoTimes();
    PanelContinue::AddTodayAddByVideoTimes();
    EXPECT_EQ(game->store().GetInt("add_by_video202735", 0), 2);
    EXPECT_EQ(PanelContinue::GetTodayAddByVideoTimes(), 2);
    game->SetNow(2027, 2, 5);
    EXPECT_EQ(PanelContinue::GetTodayAddByVideoTimes(), 0);
}

}  // namespace
}  // namespace maptest
