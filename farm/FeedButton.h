#pragma once
// An entry of the farm's food menu: a guiding hand while its food was never given and one of its
// animals is hungry.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class FeedButton : public engine::Component {
public:
    // May be absent.
    engine::Ref<engine::SkeletonAnimation> sgGuide;
    int foodType = 0;

    void RefreshContent();

    void OnEnable() override;
};
