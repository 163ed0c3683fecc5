/*
 * Keeps the farm screen's active state equal to the tab animator's state, checked every update.
 */
#include "farm/FarmView.h"

void FarmView::Awake() {
    instance = this;
}

bool FarmView::FarmShown() const {
    engine::GameObject* screen = farmScene;
    return screen && screen->activeSelf();
}

bool FarmView::OnFarmTab() const {
    engine::Animator* switcher = views;
    return !switcher || switcher->IsInState(kFarmState);
}

void FarmView::Update() {
    engine::GameObject* screen = farmScene;
    engine::Animator* switcher = views;
    if (!screen || !switcher) return;
    const bool onFarm = switcher->IsInState(kFarmState);
    // Switches only on a difference, so SetActive isn't called anew on every update.
    if (screen->activeSelf() != onFarm) screen->SetActive(onFarm);
}
