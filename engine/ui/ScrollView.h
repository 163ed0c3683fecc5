#pragma once
// Scrolls a content rectangle inside a viewport by drag deltas, horizontally and/or vertically, kept
// within the content's bounds, and tells listeners whenever the content's position changes.
#include <optional>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class ScrollView : public CloneableComponent<ScrollView> {
public:
    // Clamped: a drag never moves the content's edges inside the viewport's (content smaller than the
    // viewport along an axis does not move along it). Unrestricted: drags move it freely (a view that
    // bounds itself, like an endless map, clamps in its own change handler).
    enum class MovementType { Unrestricted, Clamped };

    ScrollView() = default;
    // A template copy takes the settings and references, never the change handlers.
    ScrollView(const ScrollView& other);

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* c);
    // The visible window; null means this object's own RectTransform.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }

    // The content's anchored position (its place in its parent). Setting it is not clamped.
    Vector2 contentPosition() const;
    void SetContentPosition(Vector2 anchored);
    // 0..1 along each axis where the content is larger than the viewport: x 0 shows the left edge, 1 the
    // right; y 0 the bottom, 1 the top. 0 along an axis where it is not larger. Clamped to 0..1 when set
    // in Clamped mode; the setter works whatever the horizontal and vertical switches say.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    // Raised with normalizedPosition() when the content has moved: at once for moves made here, and in
    // the next Update for moves made elsewhere (a tween, game code setting the position).
    Event<Vector2>& onValueChanged() { return *onValueChanged_; }

    // Moves the content by delta, in its parent's local units (reference pixels), along the enabled axes
    // only, clamped in Clamped mode. Ignored while this component is not active and enabled.
    void Drag(Vector2 delta);
    // The delta in the content's parent space between two world points seen along the camera's axis.
    Vector2 ContentDelta(Vector2 fromWorld, Vector2 toWorld) const;

    // The viewport's and the content's rectangles in the content's parent space; false without content.
    bool Bounds(Rect& view, Rect& contentRect) const;

    void Update() override;
    void OnCloned(CloneContext& ctx) override;

private:
    void MoveContent(Vector2 delta);
    void NotifyIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Clamped;
    std::shared_ptr<Event<Vector2>> onValueChanged_ = std::make_shared<Event<Vector2>>();
    std::optional<Vector2> lastPosition_;
};

}  // namespace engine
