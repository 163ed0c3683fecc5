#pragma once
// The level chest: one chest every ten levels, with the saved "opened" flag of each chest and the
// fixed reward table of 43 rows that repeats for later chests.
#include <string>

#include "economy/GameItem.h"
#include "engine/core/Event.h"
#include "foundation/BaseSingleton.h"

class LevelChestModel : public BaseSingleton<LevelChestModel> {
public:
    static constexpr int kRowCount = 43;
    static constexpr int kSlotCount = 3;
    static constexpr int kLevelsPerChest = 10;
    static constexpr const char* kOpenedKeyPrefix = "level_chest_opened_";

    // [row][0][slot] the GameItem kind, [row][1][slot] the amount; slot 0 left, 1 middle, 2 right.
    // Kinds: 0 Gems, 2 Lives, 4..11 Boost1..Boost8, 14 JackpotDrop.
    static constexpr int levelBonus[kRowCount][2][kSlotCount] = {
        {{0, 11, 0}, {20, 1, 15}}, {{0, 9, 0}, {15, 1, 10}},  {{0, 2, 0}, {15, 5, 16}},
        {{0, 7, 0}, {10, 1, 15}},  {{0, 14, 0}, {10, 1, 25}}, {{0, 2, 0}, {20, 5, 35}},
        {{0, 4, 0}, {15, 1, 20}},  {{0, 14, 0}, {20, 1, 17}}, {{0, 2, 0}, {10, 5, 12}},
        {{0, 4, 0}, {11, 1, 11}},  {{0, 2, 0}, {15, 5, 16}},  {{0, 7, 0}, {15, 1, 30}},
        {{0, 2, 0}, {15, 5, 14}},  {{0, 11, 0}, {10, 1, 19}}, {{0, 14, 0}, {15, 1, 10}},
        {{0, 2, 0}, {15, 5, 12}},  {{0, 8, 0}, {13, 1, 16}},  {{0, 5, 0}, {15, 1, 20}},
        {{0, 2, 0}, {20, 5, 11}},  {{0, 6, 0}, {10, 1, 12}},  {{0, 8, 0}, {20, 1, 11}},
        {{0, 2, 0}, {20, 5, 13}},  {{0, 11, 0}, {10, 1, 13}}, {{0, 14, 0}, {10, 1, 15}},
        {{0, 2, 0}, {10, 5, 17}},  {{0, 7, 0}, {12, 1, 15}},  {{0, 8, 0}, {18, 1, 13}},
        {{0, 14, 0}, {20, 5, 16}}, {{0, 6, 0}, {10, 1, 18}},  {{0, 8, 0}, {10, 1, 15}},
        {{0, 2, 0}, {10, 5, 15}},  {{0, 11, 0}, {15, 1, 20}}, {{0, 9, 0}, {13, 1, 12}},
        {{0, 2, 0}, {15, 5, 17}},  {{0, 7, 0}, {13, 1, 13}},  {{0, 8, 0}, {12, 1, 15}},
        {{0, 14, 0}, {11, 5, 19}}, {{0, 11, 0}, {13, 1, 14}}, {{0, 8, 0}, {12, 1, 25}},
        {{0, 2, 0}, {20, 5, 15}},  {{0, 14, 0}, {10, 1, 15}}, {{0, 4, 0}, {13, 1, 19}},
        {{0, 2, 0}, {18, 5, 10}},
    };

    LevelChestModel() = default;

    // From the showing of the chest popup for a level chest until its rewards are paid; not saved.
    bool isOpening = false;
    // Raised by SetOpened and by the chest popup's claim.
    engine::Event<> actionChestOpened;

    static std::string OpenedKey(int chestIndex);
    // chestIndex is the chest number (chest n belongs to level 10 n).
    bool IsOpened(int chestIndex) const;
    void SetOpened(int chestIndex);

    // chestIndex here is the reward row, the chest number minus one; it wraps every 43 chests. A
    // negative row or a slot outside 0..2 pays nothing (Points, 0).
    int GetItemType(int chestIndex, int itemIndex) const;
    int GetItemCount(int chestIndex, int itemIndex) const;

    // The chest due at `currentLevel`: level / 10; 0 below level 10.
    static int DueChest(int currentLevel) { return currentLevel / kLevelsPerChest; }
    // True while the chest of `currentLevel` can be opened: level 10 or more, not opened, not opening.
    bool IsChestDue(int currentLevel) const;
    // The next multiple of ten above `currentLevel`, the level the item's label names.
    static int TargetLevel(int currentLevel) {
        return currentLevel - currentLevel % kLevelsPerChest + kLevelsPerChest;
    }
};
