#pragma once
// One pin of the pinball board: lit when the ball hits it, put out at the start of every drop.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class UIIconball : public engine::Component {
public:
    // ---- Set in the layout ----
    // [0] the lit picture, [1] the unlit one.
    std::array<engine::Ref<engine::GameObject>, 2> ballStates;
    bool isTrigger = false;

    // Lights the pin (true) or puts it out (false); a pin already in that state stays silent.
    void OnClick(bool trigger);
};
