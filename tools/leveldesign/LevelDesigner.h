#pragma once
// Designs the levels: for each level number a layout, its face-down cards, gold and blue cards,
// blockers, stock and left jokers, goals, and designed deals the solver has proven winnable, with the
// stock tuned so that the share of winnable random deals follows the level's place on the curve.
// Everything is drawn from seeds fixed by the level number, so a run always gives the same levels.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/LevelData.h"
#include "board/LevelSolver.h"
#include "engine/util/Random.h"

// What sampling random deals of a level found.
struct DealSample {
    int samples = 0;
    int winnable = 0;
    int unknown = 0;
    double medianMilliseconds = 0;

    double WinnableShare() const { return samples == 0 ? 0 : static_cast<double>(winnable) / samples; }
    double UnknownShare() const { return samples == 0 ? 0 : static_cast<double>(unknown) / samples; }
};

struct LevelDesign {
    int level = 0;
    bool hard = false;
    LevelData data;
    std::string shape;
    // What this level shows for the first time, if anything.
    std::string introduces;
    int faceDown = 0;
    std::map<std::string, int> blockers;
    DealSample random;
    // The winning line of each designed deal.
    std::vector<std::vector<SolverMove>> lines;
    // Tries it took; each try after the first is easier.
    int rolls = 0;
    // It beat its target share even with the smallest stock.
    bool tooEasy = false;
    bool ok = false;
    std::string problem;
};

class LevelDesigner {
public:
    struct Options {
        int samples = 20;
        long long nodeLimit = 1000000;
    };

    static bool IsHard(int level);
    static LevelDesign Design(int level, const Options& options);

    // One try at a level; `roll` above 0 eases the plan, `boost` above 0 makes it harder.
    static LevelDesign DesignOnce(int level, const Options& options, int roll, int boost);

    // A random deal as the board makes one: every rank drawn alone, joker cells kept jokers.
    static void RandomDeal(const LevelData& data, engine::Random& random, std::vector<int>& stock,
                           std::vector<int>& table);
    // The rest of a designed deal the file leaves random, drawn the same way.
    static void CompleteDeal(const LevelData& data, const LevelDeal& deal, engine::Random& random,
                             std::vector<int>& stock, std::vector<int>& table);
    // Solves `samples` random deals drawn from `seed`.
    static DealSample SampleRandom(const LevelData& data, int level, int samples, std::uint32_t seed,
                                   long long nodeLimit);

    // "gold:3;blue:1;streak:6" and "bandage:2;lock:1" for the table of levels.
    static std::string GoalsText(const LevelData& data);
    // The score target that puts a line with this final score in the second star's band.
    static int ScoreTarget(int finalScore);
    // The final score of the solver's line for the level's first designed deal (through its tutorial's
    // opening); nothing when that deal is random or not won within the node limit.
    static std::optional<int> FirstLineFinalScore(int level, const LevelData& data, long long nodeLimit);
    static std::map<std::string, int> CountBlockers(const LevelData& data);
};
