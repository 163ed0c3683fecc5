#include "board/LevelSolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A one-row grid of `columns` cells over `layers` layers, given layer by layer.
LevelData Grid(int layers, int columns, std::vector<int> cells, int stock, int combo = 0, int jokers = 0,
               int kelpMax = 0) {
    LevelData level;
    level.handCardCount = stock;
    level.bossCardCount = jokers;
    level.targetCombo = combo;
    level.kelpMax = kelpMax;
    level.mapSize = {layers, 1, columns};
    level.map = std::move(cells);
    return level;
}

std::vector<SolverMove> Line(const std::vector<std::string>& moves) {
    std::vector<SolverMove> line;
    for (const auto& m : moves) line.push_back(*SolverMove::Parse(m));
    return line;
}

std::vector<std::string> Text(const std::vector<SolverMove>& line) {
    std::vector<std::string> text;
    for (const auto& m : line) text.push_back(m.ToString());
    return text;
}

SolverResult Solve(const LevelData& level, const std::vector<int>& stock, const std::vector<int>& table,
                   LevelSolver::Options options = {}) {
    std::string reason;
    const auto solver = LevelSolver::Create(level, stock, table, &reason);
    EXPECT_TRUE(solver) << reason;
    return solver ? solver->Solve(options) : SolverResult{};
}

// A gold card at (0,0,0) under a plain card at (1,0,1).
LevelData GoldUnderOne() {
    return Grid(2, 3, {3, 0, 0, 0, 1, 0}, 2);
}

TEST(LevelSolverTest, FindsTheWinningLineOfATinyDeal) {
    // First draw a 4; the 5 on top fits, then the gold 6 under it.
    const SolverResult r = Solve(GoldUnderOne(), {3, 9}, {5, 4});
    ASSERT_EQ(r.verdict, SolverVerdict::Winnable);
    EXPECT_EQ(Text(r.line), (std::vector<std::string>{"tap 1,0,1", "tap 0,0,0"}));
    const auto solver = LevelSolver::Create(GoldUnderOne(), {3, 9}, {5, 4});
    const SolverReplay replay = solver->Play(r.line, false);
    EXPECT_TRUE(replay.won);
    // 100 for the first card of the streak, 1000 for the first gold card.
    EXPECT_EQ(replay.score, 1100);
}

TEST(LevelSolverTest, ProvesATinyDealUnwinnable) {
    // Neither stock card fits the Jack on top, so the gold card never comes free.
    const SolverResult r = Solve(GoldUnderOne(), {3, 7}, {5, 10});
    EXPECT_EQ(r.verdict, SolverVerdict::Unwinnable);
    EXPECT_TRUE(r.line.empty());
    EXPECT_GT(r.nodes, 0);
}

TEST(LevelSolverTest, TakesTheBlueCardBeforeTheLastGoldCard) {
    // Gold 3 and blue 5 both free over an open 4: gold first would lose at once.
    const LevelData level = Grid(1, 3, {3, 0, 69}, 2);
    const SolverResult r = Solve(level, {3, 3}, {2, 4});
    ASSERT_EQ(r.verdict, SolverVerdict::Winnable);
    EXPECT_EQ(Text(r.line), (std::vector<std::string>{"tap 0,0,2", "draw", "tap 0,0,0"}));
    const auto solver = LevelSolver::Create(level, {3, 3}, {2, 4});
    const SolverReplay lost = solver->Play(Line({"tap 0,0,0", "tap 0,0,2"}), false);
    EXPECT_FALSE(lost.legal);
    EXPECT_EQ(lost.failedAt, 1);
}

TEST(LevelSolverTest, ReportsUnknownWhenTheSearchRunsOutOfPositions) {
    LevelSolver::Options options;
    options.nodeLimit = 1;
    LevelData level = GoldUnderOne();
    level.handCardCount = 4;
    EXPECT_EQ(Solve(level, {3, 7, 7, 7}, {5, 10}, options).verdict, SolverVerdict::Unknown);
    options.nodeLimit = 100;
    EXPECT_EQ(Solve(level, {3, 7, 7, 7}, {5, 10}, options).verdict, SolverVerdict::Unwinnable);
}

TEST(LevelSolverTest, PlaysATutorialOpeningFirst) {
    LevelSolver::Options options;
    options.opening = Line({"draw"});
    // Drawing the 8 first leaves the 4 beyond reach of the 5 on top.
    EXPECT_EQ(Solve(GoldUnderOne(), {3, 7}, {5, 4}, options).verdict, SolverVerdict::Unwinnable);
    options.opening = Line({"tap 1,0,1"});
    const SolverResult r = Solve(GoldUnderOne(), {3, 7}, {5, 4}, options);
    ASSERT_EQ(r.verdict, SolverVerdict::Winnable);
    EXPECT_EQ(r.line.front().ToString(), "tap 1,0,1");
    options.opening = Line({"tap 0,0,0"});
    const SolverResult refused = Solve(GoldUnderOne(), {3, 7}, {5, 4}, options);
    EXPECT_EQ(refused.verdict, SolverVerdict::Unwinnable);
    EXPECT_NE(refused.reason.find("opening move 1"), std::string::npos);
}

TEST(LevelSolverTest, RefusesDealsTheModelDoesNotCover) {
    std::string reason;
    EXPECT_FALSE(LevelSolver::Create(GoldUnderOne(), {3}, {5, 4}, &reason));
    EXPECT_FALSE(LevelSolver::Create(GoldUnderOne(), {3, 9}, {5}, &reason));
    EXPECT_FALSE(LevelSolver::Create(GoldUnderOne(), {3, 22}, {5, 4}, &reason));      // a bonus card
    EXPECT_FALSE(LevelSolver::Create(GoldUnderOne(), {3, 1000}, {5, 4}, &reason));    // a joker in the stock
    EXPECT_FALSE(LevelSolver::Create(Grid(1, 2, {-1, 3}, 1), {3}, {5, 4}, &reason));  // a stock cell
}

// One rule per case: a line played from the first stock draw, and where it must stop.
struct RuleCase {
    const char* rule;
    LevelData level;
    std::vector<int> stock;
    std::vector<int> table;
    std::vector<std::string> line;
    bool won;
    int failedAt;  // -1: every move is taken
    bool saveSlot = false;
};

TEST(LevelSolverTest, AppliesTheMoveRules) {
    const RuleCase cases[] = {
        // King and Ace are neighbours; a covered card is refused.
        {"king fits ace", Grid(1, 1, {3}, 1), {12}, {0}, {"tap 0,0,0"}, true, -1},
        {"covered refused", GoldUnderOne(), {3, 9}, {5, 4}, {"tap 0,0,0"}, false, 0},
        {"no fit refused", Grid(1, 1, {3}, 2), {5, 5}, {9}, {"tap 0,0,0"}, false, 0},
        // A table joker fits anything and anything fits it.
        {"joker on table", Grid(1, 3, {1, 0, 3}, 1), {0}, {1000, 7}, {"tap 0,0,0", "tap 0,0,2"}, true, -1},
        // A left joker opens any card and keeps the streak.
        {"left joker", Grid(1, 1, {3}, 1, 0, 1), {0}, {6}, {"joker", "tap 0,0,0"}, true, -1},
        {"no left joker", Grid(1, 1, {3}, 2), {0, 0}, {6}, {"joker"}, false, 0},
        // A lock opens once its colour's key is taken.
        {"lock shut", Grid(1, 3, {13, 0, 11}, 2), {0, 0}, {1, 1}, {"tap 0,0,0"}, false, 0},
        {"key opens lock",
         Grid(1, 5, {15, 0, 11, 0, 3}, 2),
         {0, 0},
         {2, 1, 3},
         {"tap 0,0,2", "tap 0,0,0", "tap 0,0,4"},
         true,
         -1},
        {"other colour key",
         Grid(1, 3, {15, 0, 17}, 2),
         {0, 0},
         {2, 1},
         {"tap 0,0,2", "tap 0,0,0"},
         false,
         1},
        // A vine opens when the last moss of its group is taken.
        {"vine after moss",
         Grid(1, 5, {45, 0, 41, 0, 41}, 2),
         {0, 0},
         {3, 1, 2},
         {"tap 0,0,2", "tap 0,0,4", "tap 0,0,0"},
         true,
         -1},
        {"vine before last moss",
         Grid(1, 5, {45, 0, 41, 0, 41}, 2),
         {0, 0},
         {2, 1, 5},
         {"tap 0,0,2", "tap 0,0,0"},
         false,
         1},
        // A chain needs a streak of four.
        {"chain at three",
         Grid(1, 9, {1, 0, 1, 0, 1, 0, 59, 0, 0}, 2),
         {0, 0},
         {1, 2, 3, 4},
         {"tap 0,0,0", "tap 0,0,2", "tap 0,0,4", "tap 0,0,6"},
         false,
         3},
        {"chain at four",
         Grid(1, 9, {1, 0, 1, 0, 1, 0, 1, 0, 59}, 2),
         {0, 0},
         {1, 2, 3, 4, 5},
         {"tap 0,0,0", "tap 0,0,2", "tap 0,0,4", "tap 0,0,6", "tap 0,0,8"},
         true,
         -1},
        // Kelp opens at a counter of 0: one pick per point of the limit since the last draw.
        {"kelp shut",
         Grid(1, 5, {1, 0, 63, 0, 0}, 2, 0, 0, 2),
         {0, 0},
         {1, 2},
         {"tap 0,0,0", "tap 0,0,2"},
         false,
         1},
        {"kelp open",
         Grid(1, 5, {1, 0, 1, 0, 63}, 2, 0, 0, 2),
         {0, 0},
         {1, 2, 3},
         {"tap 0,0,0", "tap 0,0,2", "tap 0,0,4"},
         true,
         -1},
        // A bandage comes off with a draw that keeps the streak; the card stays until tapped again.
        {"bandage",
         Grid(1, 3, {1, 0, 9}, 3),
         {0, 5, 9},
         {1, 2},
         {"tap 0,0,0", "tap 0,0,2", "tap 0,0,2"},
         false,
         2},
        {"bandage then pick",
         Grid(1, 3, {1, 0, 9}, 3),
         {0, 1, 9},
         {1, 2},
         {"tap 0,0,0", "tap 0,0,2", "tap 0,0,2"},
         true,
         -1},
        // A leaf adds cards of unknown rank on top of the stock: only a joker fits them.
        {"leaf blanks",
         Grid(1, 3, {65, 0, 3}, 2),
         {0, 5},
         {1, 6},
         {"tap 0,0,0", "draw", "tap 0,0,2"},
         false,
         2},
        {"leaf then joker",
         Grid(1, 3, {65, 0, 3}, 2, 0, 1),
         {0, 5},
         {1, 6},
         {"tap 0,0,0", "draw", "joker", "tap 0,0,2"},
         true,
         -1},
        // A turning rank steps with every draw, the board's own first draw included.
        {"up past king", Grid(1, 3, {53, 0, 3}, 2), {0, 1}, {12, 1}, {"tap 0,0,0"}, false, 0},
        {"up to king", Grid(1, 3, {53, 0, 3}, 2), {0, 1}, {11, 0}, {"tap 0,0,0", "tap 0,0,2"}, true, -1},
        {"turns down",
         Grid(1, 3, {55, 0, 3}, 3),
         {0, 5, 1},
         {8, 7},
         {"draw", "tap 0,0,0", "tap 0,0,2"},
         true,
         -1},
        // The streak goal follows the streak until it is reached once.
        {"streak short",
         Grid(1, 5, {3, 0, 1, 0, 1}, 2, 3),
         {0, 3},
         {4, 1, 2},
         {"tap 0,0,2", "draw", "tap 0,0,0"},
         false,
         -1},
        {"streak met",
         Grid(1, 5, {3, 0, 1, 0, 1}, 2, 3),
         {0, 3},
         {3, 1, 2},
         {"tap 0,0,2", "tap 0,0,4", "tap 0,0,0"},
         true,
         -1},
        // The save slot parks the open card and draws; a second tap brings it back.
        {"save slot",
         Grid(1, 3, {1, 0, 3}, 3),
         {0, 7, 8},
         {8, 1},
         {"save", "tap 0,0,0", "save", "tap 0,0,2"},
         true,
         -1,
         true},
        {"save slot not offered", Grid(1, 3, {1, 0, 3}, 3), {0, 7, 8}, {8, 1}, {"save"}, false, 0, false},
    };
    for (const RuleCase& c : cases) {
        std::string reason;
        const auto solver = LevelSolver::Create(c.level, c.stock, c.table, &reason);
        ASSERT_TRUE(solver) << c.rule << ": " << reason;
        const SolverReplay replay = solver->Play(Line(c.line), c.saveSlot);
        EXPECT_EQ(replay.won, c.won) << c.rule;
        EXPECT_EQ(replay.failedAt, c.failedAt) << c.rule << ": " << replay.reason;
    }
}

TEST(LevelSolverTest, TheSaveSlotIsFreeOnlyWhereTheLevelOffersItUnbought) {
    LevelData level = GoldUnderOne();
    level.isUseSave = 1;
    EXPECT_FALSE(LevelSolver::SaveSlotFree(15, level));
    EXPECT_TRUE(LevelSolver::SaveSlotFree(16, level));
    EXPECT_TRUE(LevelSolver::SaveSlotFree(20, level));
    EXPECT_FALSE(LevelSolver::SaveSlotFree(21, level));
    level.isUseSave = 2;
    EXPECT_FALSE(LevelSolver::SaveSlotFree(17, level));
}

TEST(LevelSolverTest, MovesReadBackFromText) {
    for (const char* text : {"tap 2,3,15", "draw", "joker", "save"})
        EXPECT_EQ(SolverMove::Parse(text)->ToString(), text);
    for (const char* text : {"tap 2,3", "tap a,b,c", "hop", "tap 1,2,3,4"})
        EXPECT_FALSE(SolverMove::Parse(text)) << text;
}

}  // namespace
