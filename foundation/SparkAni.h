#pragma once
// A spark whose image fades out and back in, easing in.
#include "engine/scene/Component.h"

class SparkAni : public engine::Component {
public:
    void Awake() override;
};
