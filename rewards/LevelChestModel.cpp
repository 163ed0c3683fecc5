/*
 * Answers which chest is due and what it holds, from saved flags and the fixed table. Flags go by
 * chest number but rewards by row, one lower, so callers must convert between them.
 */
#include "rewards/LevelChestModel.h"

#include "engine/store/Preferences.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

bool IsCell(int row, int itemIndex) {
    return row >= 0 && itemIndex >= 0 && itemIndex < LevelChestModel::kSlotCount;
}

}  // namespace

std::string LevelChestModel::OpenedKey(int chestIndex) {
    return std::string(kOpenedKeyPrefix) + std::to_string(chestIndex);
}

bool LevelChestModel::IsOpened(int chestIndex) const {
    return Store().GetInt(OpenedKey(chestIndex), 0) == 1;
}

// Saves the flag before raising the event, so listeners that ask IsChestDue see the new state.
void LevelChestModel::SetOpened(int chestIndex) {
    Store().SetInt(OpenedKey(chestIndex), 1);
    actionChestOpened.Raise();
}

int LevelChestModel::GetItemType(int chestIndex, int itemIndex) const {
    // A negative row would index before the table; it pays nothing instead.
    if (!IsCell(chestIndex, itemIndex)) return static_cast<int>(GameItem::Points);
    // Row 44 wraps to row 1, whose middle slot is kind 9 with amount 1.
    return levelBonus[chestIndex % kRowCount][0][itemIndex];
}

int LevelChestModel::GetItemCount(int chestIndex, int itemIndex) const {
    if (!IsCell(chestIndex, itemIndex)) return 0;
    return levelBonus[chestIndex % kRowCount][1][itemIndex];
}

bool LevelChestModel::IsChestDue(int currentLevel) const {
    if (currentLevel < kLevelsPerChest || isOpening) return false;
    return !IsOpened(DueChest(currentLevel));
}
