#pragma once
// Press and release events of the button on the same object, for feedback that follows the finger
// (a button alone only reports finished clicks).
#include <functional>

#include "engine/scene/Component.h"

class ButtonPressEvents : public engine::Component {
public:
    std::function<void()> onPress;
    std::function<void()> onRelease;

    void Update() override;
    void OnDisable() override;

private:
    bool wasPressed = false;
};
