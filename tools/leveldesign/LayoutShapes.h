#pragma once
// The table layouts the levels are made of: three-peaks shapes and their variations (walls, cascades,
// diamonds), each a list of card places in drawing order, turned into cells of the layered grid.
#include <string>
#include <vector>

#include "engine/util/Random.h"

// One card place of a layout, in grid rows and columns; a card is two cells wide and two high, so
// places one cell apart overlap.
struct LayoutPlace {
    int row = 0;
    int column = 0;
};

// A layout in the layered grid: every card's cell, in the board's creation order (layer, row, column).
struct LayoutCell {
    int layer = 0;
    int row = 0;
    int column = 0;
};

struct Layout {
    std::string name;
    std::vector<LayoutCell> cells;
    int layers = 0;
    int rows = 0;
    int columns = 0;
};

class LayoutShapes {
public:
    struct Shape {
        std::string name;
        // Bottom card first: a card drawn later lies over every earlier card it overlaps.
        std::vector<LayoutPlace> order;
    };

    // Every shape the levels choose from, smallest first.
    static const std::vector<Shape>& Catalogue();
    // Peaks of height `height`, `gap` columns apart, with `coverRows` rows laid over their bases.
    static Shape Peaks(int peaks, int height, int gap, int coverRows);

    // Buries `count` extra cards, each directly under a place of the shape chosen at random, so they
    // come free only when the card above them goes.
    static Shape Bury(const Shape& shape, int count, engine::Random& random);

    // Layers from the drawing order: each card one layer above the highest earlier card it overlaps.
    // The grid keeps one free row and column past the cards, which centres the board.
    static Layout Build(const Shape& shape);
};
