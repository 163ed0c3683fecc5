#include "economy/ItemRateModel.h"

#include <climits>

#include "engine/store/Preferences.h"

namespace {

void CountOne(const char* key) {
    auto& store = engine::Preferences::Store();
    const int count = store.GetInt(key);
    // A counter that has reached the top stays there rather than wrapping to a negative count.
    if (count < INT_MAX) store.SetInt(key, count + 1);
}

}  // namespace

std::string ItemRateModel::HasPopUpKey(int level) {
    return kHasPopUpKey + std::to_string(level);
}

bool ItemRateModel::ShouldRateUIPopUp(int level) {
    bool due = false;
    // Every matching entry counts, so a level listed twice raises the change twice, as the list says.
    for (int entry : popUplevels) {
        if (entry != level) continue;
        if (engine::Preferences::Store().GetInt(HasPopUpKey(level)) != 0) continue;
        actionChange.Raise();
        due = true;
    }
    return due;
}

void ItemRateModel::SetRateUIHasPopUp(int level) {
    engine::Preferences::Store().SetInt(HasPopUpKey(level), 1);
}

int ItemRateModel::GetUserGoodTimes() {
    return engine::Preferences::Store().GetInt(kGoodKey);
}

int ItemRateModel::GetUserBadTimes() {
    return engine::Preferences::Store().GetInt(kBadKey);
}

void ItemRateModel::GoodTaped() {
    CountOne(kGoodKey);
    actionChange.Raise();
}

void ItemRateModel::BadTaped() {
    CountOne(kBadKey);
    actionChange.Raise();
}
