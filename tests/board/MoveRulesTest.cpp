// The move rules on the board: the match rule, the points of a pick, the stock draw, the table pick with
// its streak, sounds and score, the stock-draw lock, refused taps and the miss hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "engine/store/Preferences.h"
#include "tests/board/RulesFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

std::string ComboSoundOf(const std::vector<std::string>& sounds) {
    for (const auto& s : sounds)
        if (s.rfind("PickCombo", 0) == 0) return s;
    return "";
}

TEST(MatchRuleTest, OneUpOrDownWithKingAndAceNeighboursAndJokersFittingAll) {
    struct Case {
        int value, open;
        bool fits;
    };
    const Case cases[] = {
        {11, 12, true},    {0, 12, true},    {100, 12, true},
        {5, 12, false},  // King open: Queen, Ace, joker
        {12, 0, true},     {1, 0, true},     {2, 0, false},
        {0, 0, false},                                       // Ace open: King, Two
        {7, 6, true},      {5, 6, true},     {8, 6, false},  //
        {3, 100, true},    {100, 100, true},                 // a joker open fits anything
        {5, -100, false},  {0, -100, false}, {12, -100, false},
        {100, -100, true},  // before the first draw
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::IsMatch(c.value, c.open), c.fits) << c.value << " on " << c.open;
}

TEST(PickPointsTest, StreakAndGoldCountWithADoubleForABlueCard) {
    struct Case {
        bool gold;
        int combo, goldBefore;
        bool blue;
        int points;
    };
    const Case cases[] = {
        {false, 1, 0, false, 100}, {false, 1, 0, true, 200},   // the first card after a draw
        {false, 5, 0, false, 300}, {false, 5, 0, true, 600},   // the fifth in a row
        {true, 3, 0, false, 1000}, {true, 1, 1, false, 1500},  // first and second gold card
        {true, 1, 0, true, 2000},  {true, 1, 1, true, 3000},  {true, 4, 2, true, 4000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::PickPoints(c.gold, c.combo, c.goldBefore, c.blue), c.points)
            << c.gold << " " << c.combo << " " << c.goldBefore << " " << c.blue;
}

class MoveRulesTest : public RulesFixture {};

TEST_F(MoveRulesTest, TheFirstDrawOpensTheLevelAndCannotBeUndone) {
    Play(RowLevel(1, 3, {1, 1, 3}, {5, 9, 2}, {6, 7, 10}));
    EXPECT_TRUE(board->canTouch);
    EXPECT_FALSE(board->isFirstPick);
    ASSERT_EQ(board->usedCardList.size(), 1u);
    EXPECT_EQ(board->currentValue, 5);
    EXPECT_EQ(board->handCardList.size(), 2u);
    EXPECT_TRUE(Open()->isUsed);
    // It flew onto the waste and turned face up.
    ExpectNear(Open()->transform().position(), {board->usedPos.x, board->usedPos.y, -0.1f});
    EXPECT_NEAR(std::fmod(Open()->transform().eulerAngles().y + 360, 360), 0, 0.1);
    EXPECT_TRUE(board->unDoEventList.empty());
    EXPECT_FALSE(board->UnDo());
    EXPECT_EQ(board->currentValue, 5);
}

TEST_F(MoveRulesTest, PicksRaiseTheStreakAndScoreUntilADrawBreaksIt) {
    Play(RowLevel(1, 4, {1, 1, 1, 3}, {5, 9, 2}, {6, 7, 4, 10}));
    Card* six = At(0, 0, 0);
    Pick(six);
    EXPECT_EQ(board->currentValue, 6);
    EXPECT_EQ(board->currentCombo, 1);
    EXPECT_EQ(board->currentScore, 100);
    EXPECT_TRUE(six->isUsed);
    EXPECT_EQ(Open(), six);
    EXPECT_EQ(board->tableCardList.size(), 3u);
    // Off the board onto the waste, a little larger.
    EXPECT_EQ(six->transform().parent(), nullptr);
    ExpectNear(six->transform().position(), {board->usedPos.x, board->usedPos.y, -0.2f});
    ExpectNear(six->transform().localScale(), {1.1f, 1.1f, 1.1f});
    EXPECT_FALSE(six->isShowShadow);

    Pick(At(0, 0, 1));
    EXPECT_EQ(board->currentCombo, 2);
    EXPECT_EQ(board->currentScore, 250);

    Draw();
    EXPECT_EQ(board->currentValue, 9);
    EXPECT_EQ(board->currentCombo, 0);
    // The gold Ten fits the Nine: the last goal, so the level is won (its clearing points come later).
    Tap(At(0, 0, 3));
    EXPECT_EQ(board->currentTargetCard, 1);
    EXPECT_EQ(board->currentScore, 1250);
    EXPECT_TRUE(board->isGameOver);
}

TEST_F(MoveRulesTest, TenPicksInARowPlayTheTenStreakSoundsThenTheFirstAgain) {
    // Eleven cards alternating Six and Five over an open Five; the gold King fits neither.
    std::vector<int> table;
    for (int i = 0; i < 11; ++i) table.push_back(i % 2 == 0 ? 6 : 5);
    table.push_back(12);
    Play(RowLevel(1, 12, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}, {5, 0}, table));
    Sounds();
    for (int i = 0; i < 11; ++i) {
        Pick(At(0, 0, i));
        const std::vector<std::string> sounds = Sounds();
        EXPECT_EQ(ComboSoundOf(sounds), "PickCombo" + std::to_string(i % 10 + 1)) << "pick " << i + 1;
        EXPECT_FALSE(Played(sounds, "PickTableCard")) << "pick " << i + 1;
    }
    EXPECT_EQ(board->currentCombo, 11);
    // 100 + 150 + ... + 600
    EXPECT_EQ(board->currentScore, 50 * (2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12));
}

// A blocker card's pick plays the table-card sound, then a streak sound that stops at the tenth.
TEST_F(MoveRulesTest, ABlockerCardsPickPlaysTheTableCardSoundAndAStreakSoundCappedAtTheTenth) {
    constexpr int kNormal = 1, kArrow = 53, kGold = 3;
    struct Case {
        int streak;  // before the pick
        bool blocker;
        const char* sound;
    };
    const Case cases[] = {
        {0, true, "PickCombo1"},   {1, false, "PickCombo2"},  {7, false, "PickCombo8"},
        {8, true, "PickCombo9"},   {9, true, "PickCombo10"},  {10, true, "PickCombo10"},
        {11, false, "PickCombo2"}, {12, true, "PickCombo10"}, {13, false, "PickCombo4"},
    };
    // Fourteen cards alternating Six and Five over an open Five, arrow cards where the table says; the
    // arrows' designed Fives and Fours step up once with the board's first draw. A gold King stays.
    std::vector<int> cells(14, kNormal);
    std::vector<int> table;
    for (int i = 0; i < 14; ++i) table.push_back(i % 2 == 0 ? 6 : 5);
    for (const Case& c : cases)
        if (c.blocker) {
            cells[static_cast<size_t>(c.streak)] = kArrow;
            --table[static_cast<size_t>(c.streak)];
        }
    cells.push_back(kGold);
    table.push_back(12);
    Play(RowLevel(1, 15, cells, {5, 0}, table));
    Sounds();
    int streak = 0;
    for (const Case& c : cases) {
        for (; streak < c.streak; ++streak) Pick(At(0, 0, streak));
        SCOPED_TRACE("streak " + std::to_string(c.streak));
        ASSERT_EQ(board->currentCombo, c.streak);
        Sounds();
        Pick(At(0, 0, streak++));
        const std::vector<std::string> sounds = Sounds();
        EXPECT_EQ(ComboSoundOf(sounds), c.sound);
        EXPECT_EQ(Played(sounds, "PickTableCard"), c.blocker);
    }
}

TEST_F(MoveRulesTest, TheStreakGoalFollowsTheStreakUntilItIsReachedOnce) {
    LevelData level = RowLevel(1, 9, {1, 1, 1, 1, 1, 1, 1, 1, 3}, {5, 5, 5}, {6, 5, 6, 6, 5, 6, 5, 6, 12});
    level.targetCombo = 5;
    Play(level);
    for (int i = 0; i < 3; ++i) Pick(At(0, 0, i));
    EXPECT_EQ(board->currentTargetCombo, 3);
    Draw();
    EXPECT_EQ(board->currentTargetCombo, 0);
    for (int i = 3; i < 8; ++i) Pick(At(0, 0, i));
    EXPECT_EQ(board->currentCombo, 5);
    EXPECT_EQ(board->currentTargetCombo, 5);
    Draw();
    EXPECT_EQ(board->currentCombo, 0);
    EXPECT_EQ(board->currentTargetCombo, 5);
    EXPECT_FALSE(board->isGameOver);  // the gold King is still on the table
}

TEST_F(MoveRulesTest, TheStockDrawsNothingWithinAThirdOfASecondOfATablePick) {
    Play(RowLevel(1, 2, {1, 3}, {5, 8, 9}, {6, 12}));
    Tap(At(0, 0, 0));
    Tap(board->handCardList.back().Get());  // 0.02 s later
    EXPECT_EQ(board->handCardList.size(), 2u);
    EXPECT_EQ(board->currentValue, 6);
    EXPECT_FALSE(board->canPick);
    game->Advance(0.3);
    EXPECT_TRUE(board->canPick);
    Tap(board->handCardList.back().Get());
    EXPECT_EQ(board->handCardList.size(), 1u);
    EXPECT_EQ(board->currentValue, 8);
}

TEST_F(MoveRulesTest, AJokerOnTheWasteFitsAnyCardAndAPickedJokerKeepsItSo) {
    Play(RowLevel(1, 4, {1, 5, 1, 3}, {5, 9}, {9, CardValueCode::Joker, 2, 12}));
    Card* joker = At(0, 0, 1);
    EXPECT_EQ(joker->cardType, CardType::Joker);
    Pick(joker);
    EXPECT_EQ(board->currentValue, CardValueCode::JokerValue);
    Pick(At(0, 0, 0));  // a Nine on the joker
    EXPECT_EQ(board->currentValue, 9);
    EXPECT_EQ(board->currentCombo, 2);
}

TEST_F(MoveRulesTest, ACoveredTapIsRefusedWithoutTheEndOfMoveTestAnUnmatchedOneWithIt) {
    // A gold Ten under a Nine; the only stock card is the first draw, a Five: nothing can be played.
    Play(RowLevel(2, 3, {3, 0, 0, 0, 1, 0}, {5}, {10, 9}));
    Card* gold = At(0, 0, 0);
    Card* nine = At(1, 0, 1);
    ASSERT_TRUE(gold->isPressed);
    Sounds();
    Tap(gold);
    EXPECT_TRUE(Played(Sounds(), "CantPickCard"));
    EXPECT_EQ(Pose(), "not_match");
    game->Advance(0.1);
    EXPECT_GT(std::fabs(gold->transform().localPosition().x - gold->endPos.x), 1e-4f);  // it shakes
    Settle();
    ExpectNear(gold->transform().localPosition(), gold->endPos, 1e-5f);
    EXPECT_NE(Pose(), "fear1");  // no continue offer

    Tap(nine);
    EXPECT_TRUE(Played(Sounds(), "CantPickCard"));
    EXPECT_EQ(board->currentValue, 5);
    EXPECT_EQ(board->tableCardList.size(), 2u);
    EXPECT_FALSE(nine->isUsed);
    EXPECT_EQ(Pose(), "fear1");  // the end-of-move test found no move: the continue offer
    EXPECT_FALSE(board->isGameOver);
}

TEST_F(MoveRulesTest, ADrawWhileATableCardFitsMakesItHopButNotAJoker) {
    Play(RowLevel(1, 3, {1, 5, 3}, {5, 9, 2}, {6, CardValueCode::Joker, 12}));
    Card* six = At(0, 0, 0);
    Card* joker = At(0, 0, 1);
    Tap(board->handCardList.back().Get());
    game->Advance(0.08);
    EXPECT_GT(std::fabs(six->transform().localPosition().y - six->endPos.y), 1e-3f);
    EXPECT_NEAR(six->transform().localPosition().x, six->endPos.x, 1e-5f);
    ExpectNear(joker->transform().localPosition(), joker->endPos, 1e-5f);
    EXPECT_EQ(board->currentValue, 9);  // the draw goes on
    Settle();
    ExpectNear(six->transform().localPosition(), six->endPos, 1e-4f);
}

TEST_F(MoveRulesTest, ABonusCardOnTheTableWithTheStockEmptyDrawsNothing) {
    // A table card made a red bonus card dispatches as a stock card; the stock is empty after the
    // first draw, so its tap is a move without effect.
    Play(RowLevel(1, 3, {1, 1, 3}, {5}, {CardValueCode::RedBonus, 8, 12}));
    Card* bonus = At(0, 0, 0);
    ASSERT_EQ(bonus->cardType, CardType::RedBonus);
    Tap(bonus);
    EXPECT_EQ(board->usedCardList.size(), 1u);
    EXPECT_EQ(board->currentValue, 5);
    EXPECT_FALSE(bonus->isUsed);
    EXPECT_TRUE(board->unDoEventList.empty());
}

TEST_F(MoveRulesTest, ABonusCardDrawnByThePlayerClearsTheUndoRecordAndShowsItsMarks) {
    Play(RowLevel(1, 2, {1, 3}, {5, CardValueCode::RedBonus, 9}, {6, 12}));
    Pick(At(0, 0, 0));
    ASSERT_FALSE(board->unDoEventList.empty());
    Card* bonus = board->handCardList.back().Get();
    ASSERT_EQ(bonus->cardType, CardType::RedBonus);
    Draw();
    EXPECT_EQ(Open(), bonus);
    EXPECT_TRUE(board->unDoEventList.empty());
    EXPECT_FALSE(board->UnDo());
    ASSERT_TRUE(bonus->specialCardGo);
    EXPECT_TRUE(bonus->specialCardGo->transform().GetChild(0)->gameObject()->activeSelf());
}

TEST_F(MoveRulesTest, TheStreakKeepsTheDaysBestForTheDailyTaskWhileItIsUnclaimed) {
    struct Case {
        int saved, claimed, streak, expected;
    };
    const Case cases[] = {{2, 0, 3, 3},   {3, 0, 2, 3},    {2, 1, 5, 2},   {9, 0, 12, 12},
                          {10, 0, 12, 12}, {14, 0, 20, 20}, {15, 0, 20, 15}, {16, 0, 20, 16}};
    for (const Case& c : cases) {
        game->store().SetInt("CompleteCombo", c.saved);
        game->store().SetInt("DailyTaskBonus1", c.claimed);
        board->SetCombo(c.streak, true);
        EXPECT_EQ(board->currentCombo, c.streak);
        EXPECT_EQ(game->store().GetInt("CompleteCombo", 0), c.expected) << c.saved << " " << c.streak;
    }
}

// The daily task asks for a streak of 15: the stored best must follow a streak past 10 all the way up.
TEST_F(MoveRulesTest, TheDaysBestStreakFollowsAStreakCardByCardTo20) {
    std::vector<int> table;
    std::vector<int> cells;
    for (int i = 0; i < 20; ++i) {
        table.push_back(i % 2 == 0 ? 6 : 5);
        cells.push_back(1);
    }
    table.push_back(12);
    cells.push_back(3);
    Play(RowLevel(1, 21, cells, {5, 0}, table));
    game->store().SetInt("CompleteCombo", 0);
    game->store().SetInt("DailyTaskBonus1", 0);
    for (int i = 0; i < 20; ++i) {
        Pick(At(0, 0, i));
        ASSERT_EQ(board->currentCombo, i + 1);
        // Stored while the saved best is at most 14: the first streak of 15 or more is the last stored.
        EXPECT_EQ(game->store().GetInt("CompleteCombo", 0), std::min(i + 1, 15)) << "pick " << i + 1;
    }
}

}  // namespace
}  // namespace boardtest
