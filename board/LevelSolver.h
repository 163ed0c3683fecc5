#pragma once
// Plays one dealt level with every card known, by the board's move rules, and either proves it can be
// won without boosters (with a winning line of taps) or proves it cannot, by an exhaustive search that
// remembers the positions it has seen. The level-design tool checks every level with it; a replay test
// can play its line on the real board.
//
// The model: the table cards of the grid with their kinds, blockers, gold and blue marks and covering;
// the stock in draw order; the left joker pile; the open value; the streak and the streak goal; the
// kelp counter; and the save slot when the level offers it free. Cards a leaf adds to the stock get a
// random rank in the game, so the model treats them as cards that fit nothing but a joker: a win found
// this way holds whatever ranks they get. Bonus values, jokers in the stock and stock cells in the
// table are not modelled; a deal with them is reported unsupported.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/CardType.h"
#include "board/LevelData.h"

// One tap of a winning line. The first stock draw of a level is made by the board itself and is not
// part of a line.
struct SolverMove {
    enum class Kind { TapTable, DrawStock, TapLeftJoker, UseSaveSlot };
    Kind kind = Kind::DrawStock;
    // The grid cell of a tapped table card.
    int layer = 0;
    int row = 0;
    int column = 0;

    static SolverMove Tap(int layer, int row, int column) { return {Kind::TapTable, layer, row, column}; }
    static SolverMove Draw() { return {Kind::DrawStock}; }
    static SolverMove Joker() { return {Kind::TapLeftJoker}; }
    static SolverMove Save() { return {Kind::UseSaveSlot}; }

    // "tap 2,3,5", "draw", "joker", "save".
    std::string ToString() const;
    static std::optional<SolverMove> Parse(std::string_view text);
    bool operator==(const SolverMove&) const = default;
};

enum class SolverVerdict { Winnable, Unwinnable, Unknown, Unsupported };

// A line the search tried that ran into a position where it could not go on.
struct SolverTriedLine {
    // From the first stock draw, the forced opening included.
    std::vector<SolverMove> line;
    // The board itself ends the level after the last move (a loss or the continue offer); otherwise
    // the search gave up on a streak goal it can no longer reach.
    bool levelEnds = false;
};

struct SolverResult {
    SolverVerdict verdict = SolverVerdict::Unknown;
    // For a winnable deal: the taps from the first stock draw to the win, the forced opening included.
    std::vector<SolverMove> line;
    long long nodes = 0;
    double milliseconds = 0;
    // Why a deal is unsupported or a forced opening impossible.
    std::string reason;
    // The first dead ends of the search, as many as Options::keepTried asks for.
    std::vector<SolverTriedLine> tried;
};

// The outcome of playing a given line from the first stock draw.
struct SolverReplay {
    bool legal = true;
    bool won = false;
    // Points the line scores by the pick rules (the clearing at the end of a won level not counted).
    int score = 0;
    // For a won line, the score with the clearing of what is left on the board: the level's final score.
    int finalScore = 0;
    // The first move that was refused or came after the end of the level; -1 when none.
    int failedAt = -1;
    std::string reason;
};

class LevelSolver {
public:
    static constexpr int MaxTableCards = 128;
    static constexpr int MaxBandages = 64;

    struct Options {
        // Positions the search may expand before it gives up with Unknown.
        long long nodeLimit = 400000;
        // Whether the save slot may be used (a level that offers it free).
        bool saveSlot = false;
        // Moves the player is made to play first (a tutorial's steps).
        std::vector<SolverMove> opening;
        // Dead-end lines of the search to keep in the result (a replay checks the board loses them too).
        int keepTried = 0;
    };

    // The model of `level` dealt with these value codes (rotation 0): `stock` first drawn first, one per
    // stock card; `table` one per table card in creation order. Nothing, with `reason`, for a deal the
    // model does not cover or lists of the wrong length.
    static std::optional<LevelSolver> Create(const LevelData& level, const std::vector<int>& stock,
                                             const std::vector<int>& table, std::string* reason = nullptr);

    // Whether the save slot of `level` number `levelNumber` can be used without buying it.
    static bool SaveSlotFree(int levelNumber, const LevelData& level);

    // The moves the stage tutorial of `levelNumber` makes the player play, in order, from the first stock
    // draw (only the lifted card or control takes a tap meanwhile); empty for a level without one.
    static std::vector<SolverMove> TutorialOpening(int levelNumber, const LevelData& level);

    SolverResult Solve(const Options& options) const;
    SolverReplay Play(const std::vector<SolverMove>& line, bool saveSlot) const;

    int TableCards() const { return static_cast<int>(cards.size()); }

    struct Card {
        int layer = 0, row = 0, column = 0;
        CardType type = CardType::Normal;
        bool isGold = false;
        bool isBlue = false;
        // Key or lock colour, moss or vine group.
        int group = 0;
        bool turns = false;
        int upDownValue = 0;
        // 0 to 12, or 100 for a joker, as dealt.
        int rank = 0;
        int bandage = -1;
        std::uint64_t cover[2]{};
    };

    struct State;

private:
    enum class Outcome { Continue, Win, Dead };

    LevelSolver() = default;
    int RankAt(int card, int draws) const;
    bool IsCovered(const State& s, int card) const;
    bool CanTake(const State& s, int card) const;
    bool Playable(const State& s) const;
    bool ApplyTap(State& s, int card, int* points) const;
    bool ApplyDraw(State& s) const;
    bool ApplyJoker(State& s) const;
    bool ApplySave(State& s) const;
    bool Apply(State& s, const SolverMove& move, int* points) const;
    Outcome Judge(const State& s, bool prune) const;
    State Start() const;
    // The points the win's clearing pays for what is left in this position.
    int ClearingScore(const State& s) const;
    int FindCard(int layer, int row, int column) const;

    std::vector<Card> cards;
    std::vector<int> stockValues;
    int bossCards = 0;
    int targetCombo = 0;
    int goldGoal = 0;
    int blueGoal = 0;
    int kelpMax = 0;
    std::uint64_t goldMask[2]{}, blueMask[2]{}, leafMask[2]{}, chainMask[2]{}, kelpMask[2]{};
    std::uint64_t keyMask[5][2]{}, mossMask[2][2]{};
    // Cards each card lies over, for ordering the search.
    std::vector<int> coversCount;
    friend class LevelSolverSearch;
};
