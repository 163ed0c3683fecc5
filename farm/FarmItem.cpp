/*
 * Refreshes the farm entry's hint, guiding hand and countdown on every enable and then once a
 * second. The facts come from FeedController and two stored flags, so without a controller the
 * entry stays as it was. The first tap stores the guide flag, which puts the hand away for good.
 */
#include "farm/FarmItem.h"

#include "engine/scene/GameObject.h"
#include "engine/store/Preferences.h"
#include "farm/FeedController.h"
#include "foundation/Utility.h"

namespace {

template <class T>
void Show(const engine::Ref<T>& target, bool shown) {
    if (T* t = target) t->gameObject()->SetActive(shown);
}

}  // namespace

void FarmItem::OnEnable() {
    RefreshContent();
}

void FarmItem::Start() {
    InvokeRepeating("RefreshContent", 1, 1, [this] { RefreshContent(); });
}

void FarmItem::RefreshContent() {
    FeedController* farm = FeedController::instance;
    if (!farm) return;
    engine::KeyValueStore& store = engine::Preferences::Store();
    const bool announced = store.GetInt(kChickenHasOpenKey, 0) != 0;
    // Asked every time: the query also sets the farm screen's own hints.
    const bool tips = farm->ShoudShowTips();
    Show(sgTip, tips && announced);
    Show(sgGuide, announced && store.GetInt(kFarmGuideKey, 0) != 1);
    // The time is negative once an animal's interval has passed, and kNoAnimalReady stands for no
    // animal at all; the label hides in both cases and at zero.
    const int left = farm->GetMiniHungryTime();
    if (engine::Text* label = textCountDown) {
        const bool shown = left != FeedController::kNoAnimalReady && left > 0;
        label->gameObject()->SetActive(shown);
        if (shown) label->SetText(Utility::GetTimeSting(left));
    }
}

void FarmItem::OnButtonFarmTaped() {
    engine::KeyValueStore& store = engine::Preferences::Store();
    if (store.GetInt(kFarmGuideKey, 0) != 0) return;
    store.SetInt(kFarmGuideKey, 1);
    // Hides the hand at once instead of at the next tick.
    RefreshContent();
}
