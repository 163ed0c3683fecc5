/*
 * Lays out a UI element from its anchors, pivot, size delta and anchored position, and writes the
 * result to the Transform's local position. Sizes are computed on demand up the parent chain,
 * while positions are brought up to date by RefreshSelf. That method also works backwards: a
 * Transform moved from outside is folded into anchoredPosition_. Setters therefore refresh before
 * changing a field and again after it, then relayout the children if the rectangle may have
 * changed.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return Vector2::Scale(a, b);
}

}  // namespace

// Looks at the direct parent only; a parent without a RectTransform makes this element a layout
// root.
RectTransform* RectTransform::parentRectTransform() const {
    if (!gameObject()) return nullptr;
    GameObject* parent = gameObject()->parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// A root is measured against the reference resolution, centred on the origin.
Rect RectTransform::parentRect() const {
    if (RectTransform* p = parentRectTransform()) return p->rect();
    Vector2 ref = ReferenceResolution();
    return {-ref.x * 0.5f, -ref.y * 0.5f, ref.x, ref.y};
}

// In local space with the pivot at the origin. Anchors 0..1 across a parent 100 wide with a size
// delta of -20 give width 80, and pivot 0.5 puts x at -40.
Rect RectTransform::rect() const {
    Rect parent = parentRect();
    Vector2 size = Mul(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point in the parent's rectangle that anchoredPosition_ is measured from. Anchors 0..1 with
// pivot 0.25 in a parent spanning -50..50 give -25.
Vector2 RectTransform::ReferencePoint(const Rect& parent) const {
    Vector2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return parent.min() + Mul(a, parent.size());
}

void RectTransform::RefreshSelf() const {
    if (!gameObject() || !IsAlive()) return;
    Transform& t = transform();
    RectTransform* parentRt = parentRectTransform();
    Vector3 local = t.localPosition();
    if (!parentRt) {
        // A root is placed by its Transform; remember that so a later reparent is read correctly.
        laidOut_ = false;
        lastParent_ = t.parent();
        return;
    }
    Rect parent = parentRt->rect();
    // A difference from the last written position means something else moved the Transform. If
    // lastLocal_ was 50 and x is now 60, an anchored x of 5 becomes 15, so the move survives the
    // write below.
    if (laidOut_ && local.xy() != lastLocal_) {
        if (t.parent() == lastParent_)
            anchoredPosition_ += local.xy() - lastLocal_;  // moved directly: take the move over
        else
            anchoredPosition_ = local.xy() - ReferencePoint(parent);  // reparented keeping its world place
    }
    Vector2 want = ReferencePoint(parent) + anchoredPosition_;
    if (want != local.xy()) t.SetLocalPosition({want.x, want.y, local.z});
    laidOut_ = true;
    // Must match what was written, or the next refresh would take this layout step for an outside
    // move.
    lastLocal_ = want;
    lastParent_ = t.parent();
}

void RectTransform::RefreshLayout() const {
    // Ancestors first: their positions feed this element's world place.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->parentRectTransform()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->RefreshSelf();
}

// Each child is placed before its own children. The descent stops at a child without a
// RectTransform, since the elements below it are not laid out against this one.
void RectTransform::RelayoutChildren() const {
    if (!gameObject()) return;
    for (Transform* child : transform().children()) {
        if (!child->gameObject()->IsAlive()) continue;
        if (RectTransform* rt = child->gameObject()->GetComponent<RectTransform>()) {
            rt->RefreshSelf();
            rt->RelayoutChildren();
        }
    }
}

Vector2 RectTransform::anchoredPosition() const {
    RefreshSelf();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Absorbs a pending outside move first; otherwise the second refresh would add that move on
    // top of v. The children need no relayout, as rect() does not depend on the anchored position.
    RefreshSelf();
    anchoredPosition_ = v;
    RefreshSelf();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    RefreshSelf();
    anchorMin_ = v;
    RefreshSelf();
    RelayoutChildren();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    RefreshSelf();
    anchorMax_ = v;
    RefreshSelf();
    RelayoutChildren();
}

void RectTransform::SetPivot(Vector2 v) {
    RefreshSelf();
    pivot_ = v;
    RefreshSelf();
    RelayoutChildren();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    RefreshSelf();
    sizeDelta_ = v;
    RefreshSelf();
    RelayoutChildren();
}

// With anchored position 10, size delta 100 and pivot 0.5, the offsets are -40 and 60.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Read before any field changes; the call also absorbs a pending outside move. From offsets
    // -40 and 60, setting the minimum to -20 gives size delta 80 and anchored position 20, which
    // leaves the maximum at 60.
    Vector2 keepMax = offsetMax();
    sizeDelta_ = keepMax - v;
    anchoredPosition_ = v + Mul(sizeDelta_, pivot_);
    RefreshSelf();
    RelayoutChildren();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 keepMin = offsetMin();
    sizeDelta_ = v - keepMin;
    anchoredPosition_ = keepMin + Mul(sizeDelta_, pivot_);
    RefreshSelf();
    RelayoutChildren();
}

void RectTransform::StretchOverParent() {
    RefreshSelf();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    RefreshSelf();
    RelayoutChildren();
}

// Corners run lower left, upper left, upper right, lower right in the rectangle's own axes.
// Ancestors are refreshed first because the matrix includes their positions.
std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    RefreshLayout();
    Rect r = rect();
    Matrix4x4 m = transform().localToWorldMatrix();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.height, 0}),
            m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}), m.MultiplyPoint({r.x + r.width, r.y, 0})};
}

bool RectTransform::WorldToLocalPoint(Vector2 world, Vector2& local) const {
    RefreshLayout();
    Matrix4x4 inv = transform().worldToLocalMatrix();
    // The camera's ray through the point runs along z; meet it with the rectangle's plane (local z = 0).
    Vector3 origin = inv.MultiplyPoint({world.x, world.y, 0});
    Vector3 dir = inv.MultiplyVector({0, 0, 1});
    // The rectangle is seen edge-on, so the ray never meets its plane at a usable point; local is
    // left unwritten.
    if (std::fabs(dir.z) < 1e-6f) return false;
    float t = -origin.z / dir.z;
    Vector3 p = origin + dir * t;
    local = p.xy();
    return true;
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector2 local;
    return WorldToLocalPoint(world, local) && rect().Contains(local);
}

}  // namespace engine
