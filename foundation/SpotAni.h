#pragma once
// A twinkling spot: its image fades out and back in, at its own random pace.
#include "engine/scene/Component.h"

class SpotAni : public engine::Component {
public:
    void Awake() override;
};
