#pragma once
// A small pulse on a hard level's mark: from 1 s after it is created and then every 2 s it swells,
// settles and wobbles.
#include "engine/scene/Component.h"

class HardLevelAni : public engine::Component {
public:
    static constexpr float kFirst = 1;
    static constexpr float kEvery = 2;

    void Start() override;
    void Pulse();
};
