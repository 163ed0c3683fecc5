// The win on the board and the level-complete screen it opens: the clearing points, one more open
// level, and everything the screen saves and reports as it opens.
#include "map/UIComplete.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/map/LevelEndFixture.h"

namespace maptest {
namespace {

class UICompleteTest : public LevelEndFixture {
protected:
    // A level whose star bar gives two stars for a final score from 5400 to 7799.
    static boardtest::TinyLevel TwoStarLevel() { return boardtest::TinyLevel().Set("targetScore", "3000"); }
    // Wins the current level with this score reached on the board.
    void Win(int score) {
        board->currentScore = score;
        board->StartSequence(board->Pass());
    }
    bool CompleteShown() const { return IsShown("/PopupCanvas/UIPanelViews/UIComplete"); }
};

// 1.2 s, 0.15 s per table card, n/12 s of stock points plus 1.2 - 0.12 n more below ten cards, with
// the left pile (0.2 s a card) beside the stock, then 1 s: the screen opens.
TEST_F(UICompleteTest, AWinClearsTheBoardForPointsThenSavesTheFinalResultOnce) {
    StartLevel(6, 6, TwoStarLevel());
    CardGold::collectCardCount = 2;
    game->store().SetInt("gold_card", 3);
    game->android().Clear();
    const int tableCards = static_cast<int>(board->tableCardList.size());
    const int stock = static_cast<int>(board->handCardList.size());
    const int leftJokers = static_cast<int>(board->bossCardList.size());
    ASSERT_EQ(tableCards, 4);
    ASSERT_GT(stock, 1);
    ASSERT_LT(stock, 9);
    ASSERT_EQ(leftJokers, 1);
    const double stockTime = stock / 12.0 + 1.2 - 0.12 * stock;
    const double opensAt = 1.2 + 0.15 * tableCards + std::max(stockTime, 0.2 * leftJokers) + 1;
    Win(1000);

    game->Advance(opensAt - 0.05);
    EXPECT_FALSE(CompleteShown());
    EXPECT_EQ(game->store().GetInt("open_level_count", 0), 6);
    EXPECT_EQ(game->store().GetInt("Stage6Score", -1), -1);

    game->Advance(0.1);
    ASSERT_TRUE(CompleteShown());
    const int finalScore = 1000 + tableCards * 500 + stock * 500 + leftJokers * 2000;
    EXPECT_EQ(board->currentScore, finalScore);
    EXPECT_EQ(game->store().GetInt("open_level_count", 0), 7);
    EXPECT_EQ(game->store().GetInt("Stage6Score", 0), finalScore);
    EXPECT_EQ(game->store().GetInt("Stage6Star", 0), 2);
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(game->store().GetInt("PassCount" + std::to_string(i), 0), 1) << i;
    EXPECT_EQ(game->store().GetInt("PassCount7", 0), 0);
    EXPECT_EQ(game->store().GetInt("gold_card", 0), 5);
    EXPECT_EQ(Commands(30006), 1);
    // 7 open levels: the close button shows.
    EXPECT_TRUE(IsShown("/PopupCanvas/UIPanelViews/UIComplete/Panel/CloseButton"));
    EXPECT_TRUE(IsShown("/PopupCanvas/UIPanelViews/UIComplete/Panel/Star2"));
    EXPECT_FALSE(IsShown("/PopupCanvas/UIPanelViews/UIComplete/Panel/Star3"));

    // Nothing more is saved or reported while the screen stays up.
    game->Advance(3);
    EXPECT_EQ(game->store().GetInt("open_level_count", 0), 7);
    EXPECT_EQ(game->store().GetInt("PassCount0", 0), 1);
    EXPECT_EQ(Commands(30006), 1);
}

// The left joker pile is counted beside the stock; with an empty stock it used to outlast the
// clearing, and the screen saved a score without its last points.
TEST_F(UICompleteTest, TheSavedScoreIncludesEveryLeftJokerEvenWhenThePileOutlastsTheStock) {
    StartLevel(6, 6, boardtest::TinyLevel().Set("bossCardCount", "6"));
    ASSERT_EQ(board->bossCardList.size(), 6u);
    while (!board->handCardList.empty()) {
        board->RecycleCard(board->handCardList.back().Get());
        board->handCardList.pop_back();
    }
    Win(0);
    game->Advance(8);
    ASSERT_TRUE(CompleteShown());
    const int finalScore = 4 * 500 + 6 * 2000;
    EXPECT_EQ(board->currentScore, finalScore);
    EXPECT_EQ(game->store().GetInt("Stage6Score", 0), finalScore);
}

TEST_F(UICompleteTest, MoreThanThreeStockCardsSetOffFireworksEveryTwoSecondsUntilTheScreenOpens) {
    for (bool manyLeft : {true, false}) {
        SCOPED_TRACE(manyLeft ? "4 or more stock cards" : "3 stock cards");
        TearDown();
        SetUp();
        StartLevel(6, 6);
        ASSERT_GT(board->handCardList.size(), 3u);
        if (!manyLeft)
            while (board->handCardList.size() > 3) {
                board->RecycleCard(board->handCardList.back().Get());
                board->handCardList.pop_back();
            }
        game->audio().Clear();
        Win(0);
        game->Advance(10);
        ASSERT_TRUE(CompleteShown());
        int rising = 0, bursts = 0;
        for (const engine::AudioCall& call : game->audio().calls()) {
            if (call.name.find("FireworkUp1") != std::string::npos) ++rising;
            if (call.name.find("FireworkExplode") != std::string::npos) ++bursts;
        }
        // Started at 1.2 s and again at 3.2 s; the screen opens before 5.2 s.
        EXPECT_EQ(rising, manyLeft ? 1 : 0);
        EXPECT_EQ(bursts, manyLeft ? 2 : 0);
    }
}

TEST_F(UICompleteTest, AWinEndsTheFreeStateOfUnlockedBoostersOnly) {
    StartLevel(6, 6);
    for (int i = 0; i < UIComplete::kBoosterCount; ++i) {
        game->store().DeleteKey("booster_is_unlimited" + std::to_string(i));
        DataManager::SetToolStatus(i, i >= 2);
    }
    Win(0);
    game->Advance(6);
    ASSERT_TRUE(CompleteShown());
    EXPECT_EQ(game->store().GetInt("booster_is_unlimited0", 0), 1);
    EXPECT_EQ(game->store().GetInt("booster_is_unlimited1", 0), 1);
    EXPECT_FALSE(game->store().HasKey("booster_is_unlimited6"));
}

TEST_F(UICompleteTest, ContinueAsksTheLevelScreenToStartTheNextLevelAndBackToTheMapDoesNot) {
    struct Case {
        const char* button;
        LevelNextAction action;
        int level;
    };
    for (const Case& c : {Case{"ContinueButton", LevelNextAction::PopUpPlayPanel, 7},
                          Case{"CloseButton", LevelNextAction::NoAction, 6}}) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        StartLevel(6, 6);
        Win(100);
        game->Advance(5);
        ASSERT_TRUE(CompleteShown());
        ASSERT_TRUE(game->PressButton(std::string("/PopupCanvas/UIPanelViews/UIComplete/Panel/") + c.button));
        EXPECT_EQ(Menu::nextAction, c.action);
        EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), c.level);
        game->Advance(1.2);
        EXPECT_TRUE(IsShown("/Level"));
        EXPECT_FALSE(IsShown("/Game"));
    }
}

TEST_F(UICompleteTest, TheRateLevelsSkipTheInterstitialAndAFewOpenLevelsHideTheCloseButton) {
    struct Case {
        int level;
        bool interstitial;
        bool closeButton;
    };
    for (const Case& c :
         {Case{7, false, true}, Case{8, true, true}, Case{4, true, false}, Case{5, true, true}}) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        StartLevel(c.level, c.level);
        Win(0);
        game->Advance(3.5);
        game->android().Clear();
        game->Advance(1.5);
        ASSERT_TRUE(CompleteShown());
        EXPECT_EQ(Commands(3), c.interstitial ? 1 : 0);
        EXPECT_EQ(IsShown("/PopupCanvas/UIPanelViews/UIComplete/Panel/CloseButton"), c.closeButton);
    }
}

TEST_F(UICompleteTest, ALevelWonWithTwoStarsShowsTwoStarsAndFillsThePiggyBankForThemOnly) {
    game->store().SetInt("piggy_Index", 0);
    StartLevel(30, 30, TwoStarLevel());
    // The first piggy bank is announced and saving.
    game->store().SetInt("new_piggy0", 1);
    game->store().SetInt("piggy_gems", 1);
    Win(0);
    game->Advance(6);
    ASSERT_TRUE(CompleteShown());
    EXPECT_EQ(game->store().GetInt("piggy_gems", 0), 1 + 10 + 20);
}

}  // namespace
}  // namespace maptest
