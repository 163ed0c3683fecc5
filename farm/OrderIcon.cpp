/*
 * Shows the state of the open orders on the icon. ShowCount works everything out afresh, once when
 * the icon is enabled and again whenever a cooking finishes, so no count is carried between calls.
 * The subscription lasts from OnEnable to OnDisable, tied together by the token.
 */
#include "farm/OrderIcon.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "farm/Cooking.h"
#include "farm/PanelCooking.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

void OrderIcon::OnEnable() {
    cookingToken_ = PanelCooking::actionCookingFinish.Add(this, [this] { ShowCount(); });
    ShowCount();
}

void OrderIcon::OnDisable() {
    // The handler captures this icon, so it must not stay subscribed after the icon is disabled.
    PanelCooking::actionCookingFinish.Remove(cookingToken_);
    cookingToken_ = 0;
}

void OrderIcon::EnterOrder() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::CookingOrder);
}

bool OrderIcon::IsReady(int dish) {
    return Cooking::IsReady(dish);
}

void OrderIcon::ShowCount() {
    engine::GameObject* content = objContent;
    if (content) {
        content->SetActive(LevelDataManager::Instance().OpenLevelsCount() >= kOpenLevel);
        // An earlier call may have left the endless pulse running. Stopping it and restoring scale
        // 1 keeps pulses from piling up, and leaves the icon still when no order is ready any
        // more.
        engine::Tweens::Kill(content->transform());
        content->transform().SetLocalScale({1, 1, 1});
    }
    int open = 0;
    bool ready = false;
    for (int key : Cooking::OpenOrders()) {
        // Orders whose status is already set count neither as open nor as ready.
        if (DataManager::GetOrderStatus(key)) continue;
        ++open;
        ready = ready || IsReady(Cooking::cookOrder.at(key));
    }
    engine::GameObject* count = objCount;
    engine::GameObject* tip = objReadyTip;
    if (ready) {
        if (count) count->SetActive(false);
        if (tip) tip->SetActive(true);
        if (content)
            engine::Tweens::Scale(content->transform(), kPulseScale, kPulseTime)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
    } else {
        // With no open order the badge is hidden rather than showing 0.
        if (count) count->SetActive(open > 0);
        if (engine::Text* text = countText) text->SetText(std::to_string(open));
        if (tip) tip->SetActive(false);
    }
}
