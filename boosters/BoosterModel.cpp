#include "boosters/BoosterModel.h"

#include <climits>

#include "engine/store/Preferences.h"
#include "foundation/DataManager.h"

namespace {

constexpr int kLastToolIndex = static_cast<int>(BoosterType::Fireworks);

}  // namespace

std::string BoosterModel::Key(const char* prefix, BoosterType type) {
    return std::string(prefix) + std::string(BoosterTypeName(type));
}

int BoosterModel::GetCount(BoosterType type) {
    return engine::Preferences::Store().GetInt(Key(kCountKey, type), 0);
}

bool BoosterModel::IsNewAdd(BoosterType type) {
    return engine::Preferences::Store().GetInt(Key(kNewAddKey, type), 0) == 1;
}

bool BoosterModel::ChangeCount(BoosterType type, int count, bool isBonus) {
    engine::KeyValueStore& store = engine::Preferences::Store();
    // Added in 64 bits so a huge grant cannot wrap the tally into a negative (or a positive) lie.
    const long long tally = static_cast<long long>(GetCount(type)) + count;
    bool changed = false;
    if (tally >= 0) {
        const int stored = tally > INT_MAX ? INT_MAX : static_cast<int>(tally);
        store.SetInt(Key(kCountKey, type), stored);
        if (stored == 0) store.SetInt(Key(kCheckedKey, type), 0);
        changed = true;
    }
    if (count > 0 && isBonus) {
        store.SetInt(Key(kNewAddKey, type), 1);
        actionAddCountOrTime.Raise(type);
    }

    // The counts the board and the bar use follow every change, whether the tally took it or not.
    const int index = static_cast<int>(type);
    if (index >= 0 && index <= kLastToolIndex)
        DataManager::ChangeToolCount(index, count);
    else if (type == BoosterType::Undo)
        DataManager::ChangeUnDoCount(count);
    return changed;
}
