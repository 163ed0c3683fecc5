#include "economy/ExtraCoins.h"

#include <string>

#include "engine/store/Preferences.h"
#include "foundation/LevelDataManager.h"

namespace {

// The tiers from the top: the first whose visits and open levels both hold applies.
struct Tier {
    int minVisits;       // visits at least this
    int moreLevelsThan;  // open levels above this
    float fraction;
};
constexpr Tier kTiers[] = {
    {16, 100, 1.0f},
    {11, 50, 0.5f},
    {6, 30, 0.25f},
};

}  // namespace

bool ExtraCoins::HasBoughtExtra() {
    return engine::Preferences::Store().GetInt(kHaveBoughtExtraKey, 0) == 1;
}

void ExtraCoins::SetHasBoughtExtra(bool value) {
    if (!value) return;
    engine::Preferences::Store().SetInt(kHaveBoughtExtraKey, 1);
    actiionHaveBought.Raise();
}

float ExtraCoins::Evaluate() {
    auto& store = engine::Preferences::Store();
    // Anyone who has bought anything never gets the offer, nor gets it back.
    if (store.GetInt(kHaveBoughtGoldKey, 0) != 0 || HasBoughtExtra()) return 0;
    const int visits = store.GetInt(kShopEnterTimesKey, 0);
    const int levels = LevelDataManager::Instance().OpenLevelsCount();
    for (const Tier& t : kTiers)
        if (visits >= t.minVisits && levels > t.moreLevelsThan) return t.fraction;
    return 0;
}

void ExtraCoins::RefreshContent() {
    extraCoins = Evaluate();
    if (engine::GameObject* content = objContent) content->SetActive(extraCoins > 0);
    if (engine::Text* label = text)
        label->SetText("+" + std::to_string(static_cast<int>(extraCoins * 100)) + "%");
}

void ExtraCoins::OnEnable() {
    RefreshContent();
}

void ExtraCoins::Start() {
    RefreshContent();
    haveBought_ = actiionHaveBought.Subscribe([this] { RefreshContent(); });
}

void ExtraCoins::OnDestroy() {
    haveBought_.Reset();
}
