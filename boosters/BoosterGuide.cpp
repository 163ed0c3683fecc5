/*
 * Decides whether a booster's hint shows, from the lock state in DataManager and the saved answer.
 * It decides again on enabling, on an unlock event and after a tap.
 */
#include "boosters/BoosterGuide.h"

#include "engine/scene/CloneContext.h"
#include "engine/store/Preferences.h"
#include "foundation/DataManager.h"

void BoosterGuide::OnEnable() {
    unlockSubscription = DataManager::actionToolUnlock.Subscribe([this] { RefreshContent(); });
    // Unlocks raised while this was disabled were not heard, so the state is read afresh.
    RefreshContent();
}

void BoosterGuide::OnDisable() {
    unlockSubscription.Reset();
}

void BoosterGuide::RefreshContent() {
    engine::GameObject* content = objContent.Get();
    if (!content) return;
    const bool answered = engine::Preferences::Store().GetInt(FinishKey(index), 0) == 1;
    content->SetActive(!DataManager::IsToolLocked(index) && !answered);
}

void BoosterGuide::OnButtonTaped() {
    engine::Preferences::Store().SetInt(FinishKey(index), 1);
    RefreshContent();
}

void BoosterGuide::OnCloned(engine::CloneContext& context) {
    // Makes the copy drive its own picture instead of the original's.
    objContent = context.Map(objContent);
}
