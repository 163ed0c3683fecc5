#pragma once
// A cow drawn in the UI that walks in once and then stands by.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class MainCowAni : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> sg;

    // "into" once, then "standby" looping.
    void OnEnable() override;
};
