#pragma once
// Carried by effect templates that remove themselves: a copy is destroyed a set time after it first runs.
#include "engine/scene/Component.h"

class AutoDestroy : public engine::CloneableComponent<AutoDestroy> {
public:
    // Seconds from the first run to the destruction; 0 or less keeps the object.
    float deleyDestroyTime = 0;

    AutoDestroy() = default;
    explicit AutoDestroy(float delay) : deleyDestroyTime(delay) {}

    void Start() override;
};
