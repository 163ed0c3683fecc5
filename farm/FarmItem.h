#pragma once
// The farm entry of the level screen's tab bar: a hint while some animal is ready or hungry, a guiding
// hand until the player first taps the entry, and the time until the next animal is ready.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class FarmItem : public engine::Component {
public:
    static constexpr const char* kChickenHasOpenKey = "chicken_has_open";
    static constexpr const char* kFarmGuideKey = "farm_guide";

    // ---- Set in the layout ----
    engine::Ref<engine::SkeletonAnimation> sgTip;
    engine::Ref<engine::SkeletonAnimation> sgGuide;
    engine::Ref<engine::Text> textCountDown;

    void RefreshContent();
    void OnButtonFarmTaped();

    void OnEnable() override;
    void Start() override;
};
