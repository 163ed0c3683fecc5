#pragma once
// A car crossing the screen at a steady speed, leftwards or (isRight) rightwards, over and over.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class CarAni : public engine::Component {
public:
    static constexpr float kFarX = 2000;

    // Local units per second.
    float speed = 100;
    bool isRight = false;
    // Computed when created.
    engine::Vector3 startPos;
    float target = 0;

    void Awake() override;

private:
    void Drive();
};
