#pragma once
// A button that pulses between its own size and targetScale for as long as it is shown.
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

class ButtonAni : public engine::Component {
public:
    float targetScale = 1.1f;
    float time = 0.5f;
    engine::Ease ease = engine::kDefaultEase;

    void OnEnable() override;
};
