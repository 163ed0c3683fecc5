#pragma once
// The pause button of the in-level display: opens the settings panel as the pause page.
#include "engine/scene/Component.h"

class MenuButton : public engine::Component {
public:
    void ButtonPause();
};
