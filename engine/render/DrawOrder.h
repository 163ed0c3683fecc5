#pragma once
// Collects what the scene draws (world sprites and the graphics of UI canvases) in the order it is drawn,
// back to front, with each item's world matrix. The drawing and the UI tap handling both read it.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/Rect.h"

namespace engine {

class Scene;
class Component;
class Canvas;

struct DrawEntry {
    enum class Kind { Sprite, Image, RawImage, Text, Button };
    Kind kind = Kind::Sprite;
    Component* component = nullptr;  // a SpriteRenderer, Image, RawImage, Text or Button
    Matrix4x4 world;                 // the component's object to world
    Canvas* canvas = nullptr;        // UI: the canvas that sorts it; null for sprites
    Rect rect;                       // UI: its rectangle in local space (reference pixels)
    Color tint = Color::White();     // UI: canvas-group alpha times the button tint; multiplies its colour
    bool raycastable = true;         // UI: no canvas group above it lets taps through
    bool clipped = false;            // UI: a RectMask2D above it limits it to clip
    Rect clip;                       // UI: the world rectangle (x, y) it is drawn and hit in, when clipped
    int sortingLayer = 0;            // index of the layer it sorts by (its canvas's for UI)
    int sortingOrder = 0;
    bool ambient = false;            // it or a parent carries AmbientMotion
};

// The order:
//  - Every active, enabled SpriteRenderer with a sprite is one item; every canvas that sorts on its own (a
//    root canvas, or a nested one with overrideSorting) is one item holding its graphics. A nested canvas
//    without override, and its graphics, belong to the canvas above it.
//  - Items are sorted by (sorting layer index, order in layer). At equal layer and order, world sprites
//    come before canvases, so the UI covers the board unless a layer or order says otherwise. Then
//    farther first (world z descending: a larger z is farther from the camera), then scene order
//    (depth first, sibling order), so equal items keep a fixed order.
//  - Inside a canvas, graphics follow the hierarchy, depth first in sibling order, and on one object in
//    component order; children draw over their parents.
//  - Under an enabled RectMask2D a UI entry carries the mask's world rectangle (the overlap of all masks
//    above it) as its clip; an entry whose rectangle lies wholly outside its clip is left out.
//  - Inactive objects and disabled components are skipped; a disabled canvas hides the UI of its subtree
//    (world sprites under it still draw). UI graphics outside any canvas are not drawn.
//  - An item is ambient when its object or one above it carries an enabled AmbientMotion.
// Collecting also brings every visited RectTransform's Transform position up to date (see RectTransform),
// so the world matrices returned are those of the current layout.
class DrawOrder {
public:
    static std::vector<DrawEntry> Collect(const Scene& scene);
    // Also lists every active, enabled Button of a canvas, right after the graphics of its own object, for
    // hit tests in draw order. Buttons draw nothing.
    static std::vector<DrawEntry> CollectWithButtons(const Scene& scene);
};

}  // namespace engine
