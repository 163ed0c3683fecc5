#pragma once
// The rectangle of a UI element inside its parent's rectangle (anchors, pivot, offsets), which places the
// object's Transform: the local position is the pivot's place in the parent's rectangle.
#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// Layout rules:
//  - Parent rectangle R: the parent's rect() when the parent object has a RectTransform; otherwise a
//    reference rectangle of 720 x 1280 centred on this object's own origin (the canvas root). A root is
//    placed in the world by its Transform alone (its scale maps reference pixels to world units) and its
//    anchored position is not applied.
//  - Anchor corners: A0 = R.min + anchorMin * R.size, A1 = R.min + anchorMax * R.size. The element's
//    rectangle in the parent's space is A0 + offsetMin .. A1 + offsetMax, so its size is
//    (A1 - A0) + sizeDelta, and the pivot sits at Lerp(A0, A1, pivot) + anchoredPosition, which becomes the
//    Transform's local x and y (local z is left alone).
//  - rect() is always computed from the parents on read. The Transform's local position is rewritten
//    whenever a value here changes (children are re-laid when this rectangle changes), and brought up to
//    date again on every read, so a reparented object or a parent resized through its anchors lands right.
//  - Whoever moves the Transform directly (a tween of the local position) moves the anchored position
//    with it: the move is taken over on the next read or layout, and later parent resizes keep it.
class RectTransform : public CloneableComponent<RectTransform> {
public:
    static constexpr Vector2 ReferenceResolution() { return {720, 1280}; }

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Lower-left corner of the rectangle from the lower-left anchor corner.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);  // keeps offsetMax
    // Upper-right corner of the rectangle from the upper-right anchor corner.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);  // keeps offsetMin

    // The rectangle in this object's local space, relative to the pivot.
    Rect rect() const;
    // Anchors 0..1 and both offsets 0: the element covers its parent exactly.
    void StretchOverParent();
    // The parent's rectangle this element is laid out in (the reference rectangle for a root).
    Rect parentRect() const;
    // The RectTransform of the parent object, or null for a root.
    RectTransform* parentRectTransform() const;

    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Whether a world point seen along the camera's axis (z) falls inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const;
    // Maps a world point seen along the camera's axis onto the rectangle's plane in local space; false when
    // the rectangle is edge-on to the camera.
    bool WorldToLocalPoint(Vector2 world, Vector2& local) const;

    // Brings this element's (and its RectTransform ancestors') Transform position up to date; the reads
    // above do it themselves. The drawing order calls it for every element it visits.
    void RefreshLayout() const;

private:
    void RefreshSelf() const;
    void RelayoutChildren() const;
    Vector2 ReferencePoint(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // The anchored position is the truth for layout; it takes over direct moves of the Transform.
    mutable Vector2 anchoredPosition_{};
    // What the last layout wrote, to tell our own writes from moves made by others.
    mutable bool laidOut_ = false;
    mutable Vector2 lastLocal_{};
    mutable const Transform* lastParent_ = nullptr;
};

}  // namespace engine
