#pragma once
// Slides the display's top group, bottom group and booster bar in each time the board side is shown.
#include "engine/core/Sequence.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class UI_PlaySceneAni : public engine::Component {
public:
    static constexpr float kHideTime = 0.2f;
    static constexpr float kSlideDelay = 0.3f;
    static constexpr float kSlideTime = 0.8f;
    static constexpr float kTargetFrom = 300;
    static constexpr float kBottomFrom = -300;
    static constexpr float kBoostersFrom = 200;

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<engine::GameObject> topBoosters;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Sequence SlideIn();
    void Slide(engine::GameObject* group, engine::Vector3 rest, float fromY);

    // The groups' own places, taken before their first slide.
    engine::Vector3 targetRest;
    engine::Vector3 bottomRest;
    engine::Vector3 boostersRest;
};
