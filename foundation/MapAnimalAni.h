#pragma once
// An animal on the level screen that plays its animation every 2 to 3 s.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class MapAnimalAni : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    std::string aniName;

    void OnEnable() override;

private:
    engine::Sequence Play();
};
