#include "boosters/ButtonPressEvents.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void ButtonPressEvents::Update() {
    const engine::Button* button = GetComponent<engine::Button>();
    const bool pressed = button && button->pressed();
    if (pressed == wasPressed) return;
    wasPressed = pressed;
    if (pressed && onPress) onPress();
    if (!pressed && onRelease) onRelease();
}

void ButtonPressEvents::OnDisable() {
    // A press cut short by the object going away still ends in a release.
    if (wasPressed && onRelease) onRelease();
    wasPressed = false;
}
