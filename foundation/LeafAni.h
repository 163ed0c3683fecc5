#pragma once
// A leaf drifting down and across the screen from left to right, over and over.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class LeafAni : public engine::Component {
public:
    // The lowest end of a drift.
    static constexpr float kLowestY = -1100;

    // Local units per second; a random change is added when the leaf is created.
    float speed = 100;
    // Computed when created.
    engine::Vector3 startPos;
    engine::Vector3 endPos;

    void Awake() override;

private:
    void Drift();
};
