#pragma once
// A bee on the title screen that pops up now and then: hidden, it waits 1 to 3 s, plays its animation,
// shows for 4.4 s and hides again.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class MainBeeAni : public engine::Component {
public:
    // The bee's scale while it shows (its skeleton is authored small).
    static constexpr float kShownScale = 100;

    // Set in the scene (a world-space character).
    engine::Ref<engine::SkeletonAnimation> sg;

    void OnEnable() override;

private:
    engine::Sequence Appear();
    void SetScale(float scale);
};
