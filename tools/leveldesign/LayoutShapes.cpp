/*
 * Generates card shapes as lists of places in laying order, then turns a shape into a layered
 * Layout. Places are in half-card steps: a card spans two rows and two columns, so cards two
 * columns apart sit side by side and cards one step apart overlap. Catalogue collects the shapes
 * that fit the board, Bury adds hidden cards to one, and Build derives layers from the order
 * alone, so the order of places must survive every step between.
 */
#include "tools/leveldesign/LayoutShapes.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The widest layout the board's fit scale is made for: columns 0 to 16, rows 0 to 6.
constexpr int MaxColumn = 16;
constexpr int MaxRow = 6;

// Shapes too wide for the board get a negative left edge or run past the last column when centred,
// so this one check catches both; an empty shape is refused too.
bool Fits(const LayoutShapes::Shape& shape) {
    for (const auto& p : shape.order)
        if (p.row < 0 || p.column < 0 || p.row > MaxRow || p.column > MaxColumn) return false;
    return !shape.order.empty();
}

// A wall of rows each laid over the one before, alternating between `width` cards and the places
// between them (`shrink` narrows each row by one card instead, a valley).
LayoutShapes::Shape Wall(int width, int rows, bool shrink) {
    LayoutShapes::Shape shape;
    shape.name =
        std::string(shrink ? "valley " : "wall ") + std::to_string(width) + "x" + std::to_string(rows);
    for (int r = 0; r < rows; ++r) {
        // Wall 5 wide starts at column 4: row 0 takes 4 to 12, row 1 takes 5 to 11, row 2 takes 4
        // to 12 again. As a valley, row r runs from 4 + r to 12 - r.
        const int count = shrink ? width - r : (r % 2 == 0 ? width : width - 1);
        const int offset = shrink ? r : (r % 2);
        const int left = (MaxColumn - (2 * (width - 1))) / 2;
        for (int i = 0; i < count; ++i) shape.order.push_back({r, left + offset + 2 * i});
    }
    return shape;
}

// Columns of cards each laid half over the one above it.
LayoutShapes::Shape Cascades(const std::vector<int>& heights, int spacing) {
    LayoutShapes::Shape shape;
    shape.name = "cascades";
    for (int h : heights) shape.name += " " + std::to_string(h);
    const int width = spacing * (static_cast<int>(heights.size()) - 1);
    const int left = (MaxColumn - width) / 2;
    // heights must not be empty, as the maximum is dereferenced at once.
    const int tallest = *std::max_element(heights.begin(), heights.end());
    // Goes row by row, so each card comes after the one above it and covers it. Heights 3 4 5 4 3
    // at spacing 3 give columns 2, 5, 8, 11 and 14, and only the middle one reaches row 4.
    for (int r = 0; r < tallest; ++r)
        for (size_t i = 0; i < heights.size(); ++i)
            if (r < heights[i]) shape.order.push_back({r, left + static_cast<int>(i) * spacing});
    return shape;
}

// Diamonds that widen to `size` cards and narrow again, the lowest card on top.
LayoutShapes::Shape Diamonds(int count, int size) {
    LayoutShapes::Shape shape;
    shape.name = "diamonds " + std::to_string(count) + "x" + std::to_string(size);
    const int span = 2 * (size - 1);
    const int width = span * count + 2 * (count - 1);
    const int left = (MaxColumn - width) / 2;
    for (int r = 0; r < 2 * size - 1; ++r) {
        // Counts up to the widest row and back down: size 3 gives 0, 1, 2, 1, 0, which is 1, 2, 3,
        // 2 and 1 cards.
        const int half = r < size ? r : 2 * size - 2 - r;
        for (int d = 0; d < count; ++d) {
            // Neighbouring diamonds touch at their widest row without overlapping. For two of size
            // 3, left is 3 and the centres are 5 and 11, so the first ends at column 7 and the
            // second starts at 9.
            const int centre = left + size - 1 + d * (span + 2);
            for (int i = -half; i <= half; i += 2) shape.order.push_back({r, centre + i});
        }
    }
    return shape;
}

}  // namespace

LayoutShapes::Shape LayoutShapes::Peaks(int peaks, int height, int gap, int coverRows) {
    Shape shape;
    shape.name = "peaks " + std::to_string(peaks) + "x" + std::to_string(height);
    if (gap > 0) shape.name += " gap " + std::to_string(gap);
    if (coverRows > 0) shape.name += " +" + std::to_string(coverRows);
    // At gap 0 the bottom rows of neighbouring peaks join into one unbroken row. Three peaks of
    // height 3 have apexes at 2, 8 and 14 and a bottom row of nine cards from 0 to 16.
    const int spacing = 2 * height + gap;
    const int width = 2 * (height - 1) + spacing * (peaks - 1);
    const int left = (MaxColumn - width) / 2;
    for (int r = 0; r < height; ++r)
        for (int p = 0; p < peaks; ++p) {
            const int apex = left + height - 1 + p * spacing;
            for (int i = -r; i <= r; i += 2) shape.order.push_back({r, apex + i});
        }
    // Cover rows sit between the cards of the row before, over the whole width.
    std::vector<int> below;
    for (const auto& place : shape.order)
        if (place.row == height - 1) below.push_back(place.column);
    for (int k = 0; k < coverRows; ++k) {
        std::vector<int> row;
        // Only cards exactly two columns apart get a cover card between them, so a gap between
        // peaks stays open. A bottom row of 2 4 6 and 10 12 14 is covered by 3 5 and 11 13, then
        // by 4 and 12. This relies on below being sorted by column, which the loops above ensure.
        for (size_t i = 0; i + 1 < below.size(); ++i)
            if (below[i + 1] - below[i] == 2) row.push_back(below[i] + 1);
        for (int c : row) shape.order.push_back({height + k, c});
        below = row;
    }
    return shape;
}

const std::vector<LayoutShapes::Shape>& LayoutShapes::Catalogue() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<Shape> shapes = [] {
        std::vector<Shape> all;
        auto add = [&](Shape s) {
            // Shapes that don't fit are dropped silently, which lets the loops below try every
            // combination of sizes.
            if (Fits(s)) all.push_back(std::move(s));
        };
        for (int peaks = 1; peaks <= 4; ++peaks)
            for (int height = 2; height <= 5; ++height)
                for (int gap : {0, 2})
                    for (int cover = 0; cover <= 2; ++cover) {
                        // A single peak has no neighbour, so a gap would only repeat the same
                        // places under another name.
                        if (peaks == 1 && gap > 0) continue;
                        if (height + cover - 1 > MaxRow) continue;
                        add(Peaks(peaks, height, gap, cover));
                    }
        for (int width = 5; width <= 9; ++width)
            for (int rows = 2; rows <= 7; ++rows) {
                add(Wall(width, rows, false));
                // Each valley row loses a card; this limit leaves at least two in the last row.
                if (rows < width) add(Wall(width, rows, true));
            }
        add(Cascades({3, 4, 5, 4, 3}, 3));
        add(Cascades({2, 3, 4, 3, 2}, 4));
        add(Cascades({4, 3, 2, 3, 4}, 4));
        add(Cascades({3, 3, 3, 3, 3, 3, 3}, 2));
        add(Cascades({2, 4, 6, 4, 2}, 4));
        add(Cascades({5, 4, 3, 2, 3, 4, 5}, 2));
        add(Cascades({4, 5, 6, 5, 4}, 4));
        add(Cascades({3, 5, 3, 5, 3, 5, 3}, 2));
        add(Cascades({6, 5, 4, 5, 6, 5, 4, 5, 6}, 2));
        add(Cascades({4, 4, 4, 4, 4, 4, 4, 4, 4}, 2));
        add(Diamonds(1, 3));
        add(Diamonds(2, 3));
        add(Diamonds(3, 3));
        add(Diamonds(1, 4));
        add(Diamonds(2, 4));
        // Smallest first; stable, so shapes with equally many cards keep the order they were added
        // in.
        std::stable_sort(all.begin(), all.end(),
                         [](const Shape& a, const Shape& b) { return a.order.size() < b.order.size(); });
        return all;
    }();
    return shapes;
}

LayoutShapes::Shape LayoutShapes::Bury(const Shape& shape, int count, engine::Random& random) {
    Shape out = shape;
    if (count <= 0) return out;
    out.name += " buried " + std::to_string(count);
    // Places chosen at random; a place may hold several buried cards.
    std::vector<int> under(shape.order.size(), 0);
    // Makes one draw per buried card, so the same seed and shape give the same result. The shape
    // needs at least one place here.
    for (int i = 0; i < count; ++i)
        ++under[static_cast<size_t>(random.Range(0, static_cast<int>(shape.order.size())))];
    out.order.clear();
    for (size_t i = 0; i < shape.order.size(); ++i) {
        // Buried cards go directly before the card that hides them, at the same place, so Build
        // puts each one layer higher than the last. Two under one place make a stack of three
        // there and lift later cards that overlap it.
        for (int k = 0; k < under[i]; ++k) out.order.push_back(shape.order[i]);
        out.order.push_back(shape.order[i]);
    }
    return out;
}

Layout LayoutShapes::Build(const Shape& shape) {
    Layout layout;
    layout.name = shape.name;
    int minRow = 1 << 20, minCol = 1 << 20;
    for (const auto& p : shape.order) {
        minRow = std::min(minRow, p.row);
        minCol = std::min(minCol, p.column);
    }
    std::vector<LayoutCell> cells;
    cells.reserve(shape.order.size());
    for (const auto& p : shape.order) {
        int layer = 0;
        // A card lies one layer above the highest earlier card it overlaps, or on layer 0 if there
        // is none. For places (0,8), (1,7), (1,9) the first gets layer 0 and the others layer 1,
        // as those two are two columns apart.
        for (const auto& q : cells)
            if (std::abs(q.row - (p.row - minRow)) <= 1 && std::abs(q.column - (p.column - minCol)) <= 1)
                layer = std::max(layer, q.layer + 1);
        cells.push_back({layer, p.row - minRow, p.column - minCol});
    }
    for (const auto& c : cells) {
        layout.layers = std::max(layout.layers, c.layer + 1);
        // A card reaches one step past its own place, hence the 2: the three cards above make 3
        // rows and 4 columns.
        layout.rows = std::max(layout.rows, c.row + 2);
        layout.columns = std::max(layout.columns, c.column + 2);
    }
    // Must follow the layering, which depends on laying order. Cards at one place have different
    // layers, so no two cells compare equal and the result is fully determined.
    std::sort(cells.begin(), cells.end(), [](const LayoutCell& a, const LayoutCell& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.row != b.row) return a.row < b.row;
        return a.column < b.column;
    });
    layout.cells = std::move(cells);
    return layout;
}
