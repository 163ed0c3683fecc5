#pragma once
// The remove-ads offer (PanelType::CloseAds), opened from the settings panel; its exit control appears
// a moment after the panel, so the offer is seen before it can be dismissed.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/PanelBase.h"

class PanelCloseAds : public PanelBase {
public:
    static constexpr float kExitDelay = 2.0f;
    static constexpr const char* kShowExitCall = "ShowExit";

    // Set in the layout.
    engine::Ref<engine::GameObject> exitButton;

    void OnEnter() override;
    void ShowExit();
    // The buy control: the tap sound, then the purchase of the ad removal.
    void CloseAds();
    void Exit();
};
