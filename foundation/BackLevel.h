#pragma once
// Button handler in the scene that leads back to the level screen.
#include "engine/scene/Component.h"

class BackLevel : public engine::Component {
public:
    // The button sound, then the switch back to the level screen.
    void BackToLevelScene();
};
