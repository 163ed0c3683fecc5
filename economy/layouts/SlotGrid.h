#pragma once
// Lays the shown children of its object out in centred rows of a fixed cell size, so the reward panel's
// slots close up around whichever entries a reward has.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

class SlotGrid : public engine::Component {
public:
    SlotGrid() = default;
    SlotGrid(int columns, engine::Vector2 cell) : columns(columns), cell(cell) {}

    int columns = 5;
    // Distance between the centres of neighbouring cells, reference pixels.
    engine::Vector2 cell{110, 170};

    // Places the active children now; also done every frame.
    void Arrange();

    void Update() override { Arrange(); }
};
