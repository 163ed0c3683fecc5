// The win on the board and the level-complete screen it opens: the clearing points, one more open
// level, and everything the screen saves and reports as it opens.
#include "map/UIComplete.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
TEST_F(UICompleteTest, TheScreenCountsTheScoreUpFromZeroToTheLevelsScore) {
    StartLevel(6, 6);
    Win(1000);
    for (int i = 0; i < 1500 && !CompleteShown(); ++i) game->Frames(1);
    ASSERT_TRUE(CompleteShown());
    const int score = LevelDataManager::Instance().CurrentScore();
    ASSERT_GT(score, 1000);
    engine::GameObject* label = game->scene().Find("/PopupCanvas/UIPanelViews/UIComplete/Panel/TextScore");
    ASSERT_NE(label, nullptr);
    const engine::Text* text = label->GetComponent<engine::Text>();

    // 51 even steps 0.015 s apart, each shown, then the score itself.
    std::vector<int> shown{std::stoi(text->text())};
    for (int i = 0; i < 150; ++i) {
        game->Frames(1);
        if (std::stoi(text->text()) != shown.back()) shown.push_back(std::stoi(text->text()));
    }
    EXPECT_EQ(shown.front(), score / 51);
    EXPECT_EQ(shown.back(), score);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GE(shown.size(), 40u);
}

// Where the board's clearing at a win shows its points: each left table card and left joker one unit
// above it, each stock card three units above the stock, while the hand winds up from the stock.
TEST_F(UICompleteTest, TheClearingShowsEachCardsPointsRisingWhereItWas) {
    StartLevel(6, 6);
    std::vector<engine::Vector3> expected;
    for (size_t i = board->tableCardList.size(); i-- > 0;)
        expected.push_back(board->tableCardList[i]->transform().position() + engine::Vector3{0, 1, 0});
    const engine::Vector3 joker =
        board->bossCardList.back()->transform().position() + engine::Vector3{0, 1, 0};
    const size_t stock = board->handCardList.size();
    ASSERT_GT(stock, 1u);
    ASSERT_LT(stock, 9u);  // the hand takes 1 s
    Win(0);

    // Every popup once, at the place it was shown first.
    std::vector<engine::ObjectId> seen;
    std::vector<engine::Vector3> starts;
    engine::Ref<engine::GameObject> hand;
    bool handSeen = false;
    engine::Vector3 handStart, handLast;
    for (int frame = 0; frame < 800 && !CompleteShown(); ++frame) {
        game->Frames(1);
        for (engine::Transform* root : game->scene().roots()) {
            engine::GameObject* object = root->gameObject();
            if (!object->IsAlive()) continue;
            if (object->name() == "PassGameHand" && !handSeen) {
                handSeen = true;
                hand = object;
                handStart = root->position();
            }
            if (object->name() != "ImageNumber" && object->name() != "ScoreBlue") continue;
            if (std::find(seen.begin(), seen.end(), object->id()) != seen.end()) continue;
            seen.push_back(object->id());
            starts.push_back(root->position());
        }
        if (hand) handLast = hand->transform().position();
    }
    ASSERT_TRUE(CompleteShown());
    ASSERT_EQ(starts.size(), expected.size() + 1 + stock);
    // The table cards first, 0.15 s apart, then the left joker beside the stock's points.
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(starts[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(starts[i].y, expected[i].y, 1e-3) << i;
    }
    const auto isJoker = [&](const engine::Vector3& p) {
        return std::abs(p.x - joker.x) < 1e-3f && std::abs(p.y - joker.y) < 1e-3f;
    };
    EXPECT_EQ(std::count_if(starts.begin() + static_cast<long>(expected.size()), starts.end(), isJoker), 1);
    const engine::Vector3 stockAt = board->handPos + engine::Vector3{0, 3, 0};
    EXPECT_EQ(std::count_if(starts.begin() + static_cast<long>(expected.size()), starts.end(),
                            [&](const engine::Vector3& p) {
                                return std::abs(p.x - stockAt.x) < 1e-3f && std::abs(p.y - stockAt.y) < 1e-3f;
                            }),
              static_cast<long>(stock));

    // The hand set out from the first point of its path and was gone once it had run it to the last.
    ASSERT_TRUE(handSeen);
    EXPECT_FALSE(hand);
    EXPECT_NEAR(handStart.x, 1.2f, 0.05f);
    EXPECT_NEAR(handStart.y, -11, 0.05f);
    EXPECT_NEAR(handLast.x, -1.8f, 0.1f);
    EXPECT_NEAR(handLast.y, -7, 0.1f);
}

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
    struct Row {
        Case c;
        int played;
    };
    for (const auto& [c, played] : {Row{{"ContinueButton", LevelNextAction::PopUpPlayPanel, 7}, 6},
                                    Row{{"CloseButton", LevelNextAction::NoAction, 6}, 6},
                                    // The last level won: it is offered again, not a level 501.
                                    Row{{"ContinueButton", LevelNextAction::PopUpPlayPanel, 500}, 500}}) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        StartLevel(played, played);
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

TEST_F(UICompleteTest, AWinCountsOnceForAWinQuestAndNotForOtherQuests) {
    for (TaskType type : {TaskType::WinCount, TaskType::PlayCount}) {
        SCOPED_TRACE(static_cast<int>(type));
        TearDown();
        SetUp();
        // A quest already set up, so the level screen's quest widget starts none of its own.
        game->store().SetInt("FirstLevelTask", 1);
        DataManager::SetTaskType(type);
        StartLevel(6, 6, TwoStarLevel());
        ASSERT_EQ(DataManager::GetTaskCount(), 0);
        Win(0);
        game->Advance(6);
        ASSERT_TRUE(CompleteShown());
        EXPECT_EQ(DataManager::GetTaskCount(), type == TaskType::WinCount ? 1 : 0);
    }
}

}  // namespace
}  // namespace maptest
