#pragma once
// A UI cloud drifting to anchored position (0, 20) and back.
#include "engine/scene/Component.h"

class ColudAni : public engine::Component {
public:
    void Awake() override;
};
