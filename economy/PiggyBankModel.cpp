/*
 * Works out the piggy's status from the saved coin count, the saved index and the number of open
 * levels. The getters overwrite the members on every call, so a value put only in a member is
 * lost. AddGems and SetPiggyBought write first and raise changeAction afterwards, so a listener
 * that asks for the status sees the new state.
 */
#include "economy/PiggyBankModel.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/store/Preferences.h"
#include "foundation/LevelDataManager.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

std::string NewPiggyKey(int index) {
    return PiggyBankModel::kNewPiggyKey + std::to_string(index);
}

}  // namespace

int PiggyBankModel::CurrentGems() {
    currentGems = Store().GetInt(kGemsKey, 0);
    return currentGems;
}

void PiggyBankModel::SetCurrentGems(int value) {
    currentGems = std::min(value, maxGems);
    Store().SetInt(kGemsKey, currentGems);
}

int PiggyBankModel::PiggyIndex() {
    piggyIndex = Store().GetInt(kIndexKey, 0);
    return piggyIndex;
}

void PiggyBankModel::SetPiggyIndex(int value) {
    piggyIndex = value;
    Store().SetInt(kIndexKey, value);
}

PiggyStatus PiggyBankModel::GetStatus() {
    const int openLevelCount = LevelDataManager::Instance().OpenLevelsCount();
    const int index = PiggyIndex();
    const int gems = CurrentGems();
    // A damaged negative index reads as no piggy on offer, as one past the last does.
    if (index < 0 || index >= kPiggyCount || openLevelCount < openLevels[index]) return PiggyStatus::NotReady;
    if (gems == maxGems) return PiggyStatus::Full;
    if (gems > minBuyGems) return PiggyStatus::ReadyToBuy;
    if (gems > 0) return PiggyStatus::CanNotBuy;
    if (gems < 0) return PiggyStatus::NotReady;
    // The announced mark is kept per index, so setting it for piggy 2 leaves piggy 3 to be
    // announced as new.
    return Store().GetInt(NewPiggyKey(index), 0) == 1 ? PiggyStatus::CanNotBuy : PiggyStatus::NewPiggy;
}

bool PiggyBankModel::IsFull() {
    return GetStatus() == PiggyStatus::Full;
}

bool PiggyBankModel::CanBuy() {
    const PiggyStatus status = GetStatus();
    return status == PiggyStatus::ReadyToBuy || status == PiggyStatus::Full;
}

bool PiggyBankModel::AddGems(int Gems) {
    const int gems = CurrentGems();
    if (gems >= maxGems) return false;
    // Summed in long long so a large amount can't overflow int; 490 plus 20 is 510 and is stored
    // as 500.
    const long long sum = static_cast<long long>(gems) + Gems;
    SetCurrentGems(static_cast<int>(std::clamp<long long>(sum, INT_MIN, maxGems)));
    changeAction.Raise();
    return true;
}

void PiggyBankModel::SetNewReaded() {
    Store().SetInt(NewPiggyKey(PiggyIndex()), 1);
}

void PiggyBankModel::SetPiggyBought() {
    // The coins aren't touched here, so any left over would count for the next piggy. Buying the
    // last one, index 5, saves 6, which GetStatus reads as NotReady.
    SetPiggyIndex(PiggyIndex() + 1);
    changeAction.Raise();
}
