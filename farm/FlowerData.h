#pragma once
// The flower bed's tables: the type each new flower gets, the growth points by flower count and growth
// stage, and the per-level seed bonuses, with the record of one level's bonuses.
#include <array>

class FlowerData {
public:
    static constexpr int kTypeCount = 60;
    static constexpr int kExpRows = 35;
    static constexpr int kExpColumns = 7;
    static constexpr int kSeedRows = 500;

    // The type a new flower gets, by its number in the garden modulo 60.
    static const std::array<int, kTypeCount> flowerType;
    // Growth points by flower count (row) and growth stage (column).
    static const std::array<std::array<int, kExpColumns>, kExpRows> flowerExp;
    // One row per level: the level number, then cardBonus, comboBonus, timeBonusTime and timeBonus.
    static const std::array<std::array<int, 5>, kSeedRows>& seedData();

    // The bonuses of row min(index, 499); a negative index reads row 0.
    explicit FlowerData(int index);
    int cardBonus = 0;
    int comboBonus = 0;
    int timeBonusTime = 0;
    int timeBonus = 0;

    // flowerExp at row (count modulo 35) and column aniType; 0 for a stage outside 0 to 6.
    static int GetFlowerExp(int count, int aniType);
};
