/*
 * Builds the flower tables and answers lookups in them. The growth points are filled once by
 * MakeExp when the program's statics are initialised, while the seed rows are computed on the
 * first call of seedData and shared from then on. A FlowerData object copies the bonuses out of
 * one seed row, and GetFlowerExp reads one growth cell. Both bring the row number they are given
 * into range first.
 */
#include "farm/FlowerData.h"

#include <algorithm>

const std::array<int, FlowerData::kTypeCount> FlowerData::flowerType = {
    0, 1, 2, 3, 4, 5, 6, 7, 3, 5, 4, 0, 0, 1, 1, 3, 2, 4, 2, 3, 5, 0, 3, 0, 5, 2, 2, 2, 2, 2,
    4, 5, 1, 5, 4, 0, 0, 3, 0, 0, 2, 2, 5, 2, 2, 1, 2, 1, 2, 1, 3, 4, 3, 4, 3, 5, 0, 5, 0, 5,
};

namespace {

using ExpRow = std::array<int, FlowerData::kExpColumns>;

// Rows 4 to 14 are identical, and rows 15 to 34 differ only in column 5.
std::array<ExpRow, FlowerData::kExpRows> MakeExp() {
    std::array<ExpRow, FlowerData::kExpRows> rows{};
    rows[0] = {1000, 3000, 3500, 4000, 5000, 6000, 7000};
    rows[1] = {4000, 5000, 6000, 6000, 7000, 8000, 9000};
    rows[2] = {5000, 6000, 6000, 7000, 7000, 9000, 12000};
    rows[3] = {6000, 7000, 7000, 8000, 8000, 10000, 12000};
    for (int r = 4; r <= 14; ++r)
        rows[static_cast<size_t>(r)] = {9000, 10000, 12000, 15000, 20000, 22000, 25000};
    for (int r = 15; r <= 34; ++r) {
        // Integer division raises x once every five rows: rows 15 to 19 get 8000, rows 20 to 24
        // get 9000, and rows 30 to 34 get 11000.
        const int x = 8000 + 1000 * ((r - 15) / 5);
        rows[static_cast<size_t>(r)] = {5000, 5000, 6000, 6000, 6000, x, 20000};
    }
    return rows;
}

// The levels at which the streak bonus and the time bonus change, with their new values.
struct BonusStep {
    int level;
    int combo;
    int time;
};
// Must stay sorted by level and start at level 1, because seedData walks it forwards only and uses
// the first entry before any step is taken.
constexpr std::array<BonusStep, 18> kBonusSteps = {{{1, 1000, 500},
                                                    {3, 1000, 600},
                                                    {6, 1000, 700},
                                                    {20, 1100, 700},
                                                    {26, 1000, 700},
                                                    {27, 1100, 700},
                                                    {31, 1100, 800},
                                                    {39, 1200, 800},
                                                    {60, 1300, 800},
                                                    {80, 1300, 900},
                                                    {90, 1400, 900},
                                                    {121, 1900, 900},
                                                    {150, 1600, 900},
                                                    {170, 1600, 1000},
                                                    {191, 1700, 1000},
                                                    {262, 1800, 1000},
                                                    {321, 1900, 1000},
                                                    {371, 2000, 1000}}};

// Seconds of the time bonus: the first three levels' are fixed; from level 4 on they are our own,
// spread over 42 to 530 and growing with the level on the whole.
int TimeBonusTime(int level) {
    static constexpr std::array<int, 3> kFirst = {147, 153, 154};
    // Needs a level of at least 1, as level - 1 is the index; seedData starts at 1.
    if (level <= 3) return kFirst[static_cast<size_t>(level - 1)];
    const int base = 154 + (level - 3) * 376 / 497;
    // A repeatable offset of -45 to 45, so a level has the same time on every run. Level 4 gives
    // 154 + 12 = 166; level 499 gives 529 + 36 = 565, which the clamp cuts to 530.
    const int wobble = (level * 37) % 91 - 45;
    return std::clamp(base + wobble, 42, 530);
}

}  // namespace

const std::array<ExpRow, FlowerData::kExpRows> FlowerData::flowerExp = MakeExp();

const std::array<std::array<int, 5>, FlowerData::kSeedRows>& FlowerData::seedData() {
    static const auto rows = [] {
        std::array<std::array<int, 5>, kSeedRows> table{};
        size_t step = 0;
        // The step carries over from one level to the next, so a level between two entries keeps
        // the earlier one's values. Level 20 moves on to the entry {20, 1100, 700}, which makes
        // its row {20, 10, 1100, 133, 700}, and that entry holds up to level 25.
        for (int level = 1; level <= kSeedRows; ++level) {
            while (step + 1 < kBonusSteps.size() && kBonusSteps[step + 1].level <= level) ++step;
            table[static_cast<size_t>(level - 1)] = {level, 10, kBonusSteps[step].combo, TimeBonusTime(level),
                                                     kBonusSteps[step].time};
        }
        return table;
    }();
    return rows;
}

FlowerData::FlowerData(int index) {
    // The index counts rows from 0, so it is one less than the level: index 19 reads level 20.
    const auto& row = seedData()[static_cast<size_t>(std::clamp(index, 0, kSeedRows - 1))];
    cardBonus = row[1];
    comboBonus = row[2];
    timeBonusTime = row[3];
    timeBonus = row[4];
}

int FlowerData::GetFlowerExp(int count, int aniType) {
    if (aniType < 0 || aniType >= kExpColumns) return 0;
    // The second modulo keeps a negative count inside the table: -1 leaves -1, then 34. A count of
    // 35 wraps to row 0.
    const int row = ((count % kExpRows) + kExpRows) % kExpRows;
    return flowerExp[static_cast<size_t>(row)][static_cast<size_t>(aniType)];
}
