#pragma once
// A glowing sun: a random size, and an image that fades out and back in.
#include "engine/scene/Component.h"

class SunAni : public engine::Component {
public:
    void Awake() override;
};
