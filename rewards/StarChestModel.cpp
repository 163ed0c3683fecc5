/*
 * Keeps the star chest's progress in the key-value store and works out what the next chest pays.
 * An index below 10 is looked up in the table; from 10 on the middle kind and the side amounts are
 * drawn afresh on each call, so a caller that shows a reward and pays it later has to keep the
 * values it was given. Stars build up to 20 through AddOneStar, and SetOpened empties them and
 * moves the index on.
 */
#include "rewards/StarChestModel.h"

#include "engine/store/Preferences.h"
#include "engine/util/Random.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

constexpr int kMiddleSlot = 1;
// Random chests: coins on the sides, one of four boosters (Add5Cards to RemoveBarrier) in the middle.
constexpr int kRandomCoinsMin = 9;
constexpr int kRandomCoinsMax = 14;
constexpr int kRandomBoosterMin = static_cast<int>(GameItem::Boost3);
constexpr int kRandomBoosterMax = static_cast<int>(GameItem::Boost6);

bool IsSlot(int itemIndex) {
    return itemIndex >= 0 && itemIndex < StarChestModel::kSlotCount;
}

}  // namespace

int StarChestModel::GetStarCount() const {
    return Store().GetInt(kStarCountKey, 0);
}

void StarChestModel::AddOneStar() {
    const int count = GetStarCount();
    if (count >= MAX_STARS) return;
    Store().SetInt(kStarCountKey, count + 1);
    actionStarChanged.Raise();
}

bool StarChestModel::IsOpened() const {
    return Store().GetInt(kOpenedKey, 0) == 1;
}

int StarChestModel::GetChestIndex() const {
    return Store().GetInt(kChestIndexKey, 0);
}

GameItem StarChestModel::GetItemType(int itemIndex) {
    chestIndex = GetChestIndex();
    if (!IsSlot(itemIndex)) return GameItem::Points;
    // A damaged negative index counts as a chest beyond the table.
    if (chestIndex >= 0 && chestIndex < kTableChests)
        return static_cast<GameItem>(starBonus[chestIndex][0][itemIndex]);
    // Kind and amount are drawn independently: in the middle the kind is random and the amount is
    // 1, on the sides the kind is Gems and the amount is random. The + 1 takes in the top value.
    if (itemIndex == kMiddleSlot)
        return static_cast<GameItem>(
            engine::Random::Default().Range(kRandomBoosterMin, kRandomBoosterMax + 1));
    return GameItem::Gems;
}

int StarChestModel::GetItemCount(int itemIndex) {
    chestIndex = GetChestIndex();
    if (!IsSlot(itemIndex)) return 0;
    if (chestIndex >= 0 && chestIndex < kTableChests) return starBonus[chestIndex][1][itemIndex];
    if (itemIndex == kMiddleSlot) return 1;
    return engine::Random::Default().Range(kRandomCoinsMin, kRandomCoinsMax + 1);
}

// The new index is stored before the event is raised, so a listener that asks for the next chest
// already gets it.
void StarChestModel::SetOpened() {
    Store().SetInt(kOpenedKey, 1);
    Store().SetInt(kStarCountKey, 0);
    const int next = GetChestIndex() + 1;
    Store().SetInt(kChestIndexKey, next);
    chestIndex = next;
    actionChestChanged.Raise();
}
