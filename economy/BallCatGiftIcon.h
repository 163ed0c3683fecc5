#pragma once
// A second door to the sweet-gift offer, always shown where a screen places it.
#include "engine/scene/Component.h"

class BallCatGiftIcon : public engine::Component {
public:
    // The tap: the sound, then the sweet-gift offer.
    void Enter();
};
