#pragma once
// Lines up the active children of a UI object left to right, centred on it, and fits the object's width
// to them, so a row of goal slots or digits closes up when one of them is hidden.
#include "engine/scene/Component.h"

class UI_SlotRow : public engine::CloneableComponent<UI_SlotRow> {
public:
    // Gap between two neighbours, in UI pixels.
    float spacing = 0;

    // Places the children now; Update does it every frame.
    void Layout();

    void Update() override { Layout(); }
};
