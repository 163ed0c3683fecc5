#pragma once
// A cloud bobbing up or down by a few units and back.
#include "engine/scene/Component.h"

class CloudAni : public engine::Component {
public:
    void Awake() override;
};
