/*
 * Scrolls by rewriting the content's anchored position and raises the change event when that
 * position differs from the last one seen. Drags and normalized positions first measure viewport
 * and content as boxes in the content's parent space, so a computed shift can be added straight to
 * the anchored position. Moves made through this class notify at once, while Update picks up moves
 * made elsewhere. Both paths compare against lastPosition_, which has to hold a starting value
 * before a move can be recognised.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/CloneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Smallest axis-aligned box around the four corners in the given space, or in world space when it
// is null. Taking the minimum and maximum keeps it right when rotation leaves the corners out of
// order.
Rect Bound(const std::array<Vector3, 4>& corners, const Transform* space) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector2 p = space ? space->InverseTransformPoint(corners[i]).xy() : corners[i].xy();
        if (i == 0 || p.x < x0) x0 = p.x;
        if (i == 0 || p.y < y0) y0 = p.y;
        if (i == 0 || p.x > x1) x1 = p.x;
        if (i == 0 || p.y > y1) y1 = p.y;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The shift along one axis that keeps the content covering the view, or 0 when the content is smaller.
float ClampAxis(float delta, float viewMin, float viewMax, float contentMin, float contentMax) {
    // With a view of 0..100 and content of -50..250, lo is -150 and hi is 50, so a delta of 80
    // becomes 50 and the content's left edge stops at the view's. Content of 20..60 gives lo 40
    // above hi -20, a range std::clamp must not be given.
    float lo = viewMax - contentMax;
    float hi = viewMin - contentMin;
    if (lo > hi) return 0;
    return std::clamp(delta, lo, hi);
}

float Normalized(float viewMin, float viewSize, float contentMin, float contentSize) {
    // Example: a view at 0 of size 100 over content at -50 of size 300 has room 200 and gives 50 /
    // 200 = 0.25. Without room the result is 0, which also avoids dividing by zero.
    float room = contentSize - viewSize;
    return room > 0 ? (viewMin - contentMin) / room : 0;
}

}  // namespace

// lastPosition_ is left out on purpose of the list: the copy starts without a baseline, so its
// first Update records one silently.
ScrollView::ScrollView(const ScrollView& other)
    : CloneableComponent<ScrollView>(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_) {}

void ScrollView::OnCloned(CloneContext& ctx) {
    content_ = ctx.Map(content_);
    viewport_ = ctx.Map(viewport_);
}

void ScrollView::SetContent(RectTransform* c) {
    content_ = c;
    // Forgets the old content's position, so swapping the content does not by itself count as a
    // move.
    lastPosition_.reset();
}

RectTransform* ScrollView::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 ScrollView::contentPosition() const {
    RectTransform* c = content();
    return c ? c->anchoredPosition() : Vector2{};
}

void ScrollView::SetContentPosition(Vector2 anchored) {
    RectTransform* c = content();
    if (!c) return;
    // The baseline has to be read before the write; with it, setting the position the content
    // already has raises nothing.
    if (!lastPosition_) lastPosition_ = c->anchoredPosition();
    c->SetAnchoredPosition(anchored);
    NotifyIfMoved();
}

bool ScrollView::Bounds(Rect& view, Rect& contentRect) const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return false;
    // Both boxes must be in this one space, or their edges could not be subtracted from each
    // other.
    const Transform* space = c->transform().parent();
    view = Bound(v->GetWorldCorners(), space);
    contentRect = Bound(c->GetWorldCorners(), space);
    return true;
}

Vector2 ScrollView::normalizedPosition() const {
    Rect view, c;
    if (!Bounds(view, c)) return {};
    return {Normalized(view.x, view.width, c.x, c.width), Normalized(view.y, view.height, c.y, c.height)};
}

void ScrollView::SetNormalizedPosition(Vector2 n) {
    Rect view, c;
    if (!Bounds(view, c)) return;
    if (movementType_ == MovementType::Clamped)
        n = {std::clamp(n.x, 0.0f, 1.0f), std::clamp(n.y, 0.0f, 1.0f)};
    Vector2 delta;
    // Inverts Normalized: for a view at 0 of size 100 and content at -50 of size 300, n.x = 0.5
    // wants the content at -100, a delta of -50. An axis without room keeps its delta of 0.
    if (c.width > view.width) delta.x = (view.x - n.x * (c.width - view.width)) - c.x;
    if (c.height > view.height) delta.y = (view.y - n.y * (c.height - view.height)) - c.y;
    MoveContent(delta);
}

void ScrollView::Drag(Vector2 delta) {
    if (!isActiveAndEnabled()) return;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    Rect view, c;
    if (!Bounds(view, c)) return;
    if (movementType_ == MovementType::Clamped) {
        delta.x = ClampAxis(delta.x, view.x, view.x + view.width, c.x, c.x + c.width);
        delta.y = ClampAxis(delta.y, view.y, view.y + view.height, c.y, c.y + c.height);
    }
    MoveContent(delta);
}

void ScrollView::MoveContent(Vector2 delta) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 from = c->anchoredPosition();
    if (!lastPosition_) lastPosition_ = from;
    if (delta != Vector2{}) c->SetAnchoredPosition(from + delta);
    NotifyIfMoved();
}

Vector2 ScrollView::ContentDelta(Vector2 fromWorld, Vector2 toWorld) const {
    RectTransform* c = content();
    if (!c) return {};
    if (RectTransform* parent = c->parentRectTransform()) {
        Vector2 a, b;
        // An edge-on parent has no usable mapping, so the pointer's travel counts as no movement.
        if (!parent->WorldToLocalPoint(fromWorld, a) || !parent->WorldToLocalPoint(toWorld, b)) return {};
        return b - a;
    }
    const Transform* space = c->transform().parent();
    if (!space) return toWorld - fromWorld;
    return space->InverseTransformPoint(toWorld).xy() - space->InverseTransformPoint(fromWorld).xy();
}

void ScrollView::NotifyIfMoved() {
    RectTransform* c = content();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (lastPosition_ && *lastPosition_ == now) return;
    // Stored before the event is raised, so a handler that moves the content again is compared
    // with this position and the nested notifications end once it stops moving.
    lastPosition_ = now;
    std::shared_ptr<Event<Vector2>> event = onValueChanged_;  // a handler may destroy this view
    event->Raise(normalizedPosition());
}

void ScrollView::Update() {
    RectTransform* c = content();
    if (!c) return;
    if (!lastPosition_) {
        lastPosition_ = c->anchoredPosition();  // the starting place is not a change
        return;
    }
    NotifyIfMoved();
}

}  // namespace engine
