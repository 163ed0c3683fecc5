#include "engine/render/OpaqueCover.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// A thousandth of the view: far under a pixel, far over the rounding of a full-screen rectangle.
constexpr float kSlack = 1e-3f;

}  // namespace

bool OpaqueCover::Covers(const DrawEntry& entry, const Camera& camera) {
    // Only a plain-colour image is known to be opaque everywhere: a picture may have clear pixels.
    if (entry.kind != DrawEntry::Kind::Image || !entry.component || !entry.component->IsAlive()) return false;
    const auto* image = static_cast<const Image*>(entry.component);
    if (!image->sprite().empty() || image->fillAmount() < 1) return false;
    if ((image->color() * entry.tint).a < 1) return false;

    const Rect& r = entry.rect;
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    Vector3 view[4];
    for (int i = 0; i < 4; ++i) {
        view[i] = camera.WorldToViewportPoint(entry.world.MultiplyPoint({corners[i].x, corners[i].y, 0}));
        x0 = std::min(x0, view[i].x);
        x1 = std::max(x1, view[i].x);
        y0 = std::min(y0, view[i].y);
        y1 = std::max(y1, view[i].y);
    }
    // A turned rectangle whose bounds hold the view may still leave its corners open.
    for (const Vector3& p : view) {
        const bool onX = std::fabs(p.x - x0) < kSlack || std::fabs(p.x - x1) < kSlack;
        const bool onY = std::fabs(p.y - y0) < kSlack || std::fabs(p.y - y1) < kSlack;
        if (!onX || !onY) return false;
    }
    return x0 <= kSlack && y0 <= kSlack && x1 >= 1 - kSlack && y1 >= 1 - kSlack;
}

std::size_t OpaqueCover::FirstShown(const std::vector<DrawEntry>& entries, const Camera* camera) {
    if (!camera) return 0;
    for (std::size_t i = entries.size(); i-- > 0;)
        if (Covers(entries[i], *camera)) return i;
    return 0;
}

}  // namespace engine
