/*
 * Maps progress along a list of points to a position at even speed. The constructor drops
 * consecutive repeats and measures each segment in resolution_ chords, storing the running length
 * in lengths_. Evaluate turns progress into a distance, finds the chord that holds it and asks
 * SegmentPoint for the position; ProgressAt reads the same table the other way. Both rely on kept
 * point i sitting at entry i * resolution_.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(const std::vector<Vector3>& points, PathType type, int resolution)
    : type_(type), resolution_(type == PathType::Linear ? 1 : std::max(1, resolution)) {
    givenToKept_.reserve(points.size());
    for (const Vector3& p : points) {
        // Points A, A, B keep A, B and map the given indices to 0, 0, 1.
        if (points_.empty() || !(points_.back() == p)) points_.push_back(p);
        givenToKept_.push_back(points_.size() - 1);
    }
    lengths_.push_back(0);
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    lengths_.reserve(segments * static_cast<size_t>(resolution_) + 1);
    for (size_t s = 0; s < segments; ++s) {
        Vector3 prev = points_[s];
        for (int j = 1; j <= resolution_; ++j) {
            // The last sample takes the point itself, so no rounding creeps in at the joints.
            Vector3 next =
                j == resolution_ ? points_[s + 1] : SegmentPoint(s, static_cast<float>(j) / resolution_);
            length_ += Vector3::Distance(prev, next);
            lengths_.push_back(length_);
            prev = next;
        }
    }
}

Vector3 TweenPath::SegmentPoint(size_t s, float u) const {
    const Vector3& p1 = points_[s];
    const Vector3& p2 = points_[s + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    // The ends continue the first and last segments straight on, so the curve starts and ends along them.
    const Vector3 p0 = s > 0 ? points_[s - 1] : p1 * 2.0f - p2;
    const Vector3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2.0f - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 TweenPath::Evaluate(float progress) const {
    if (points_.empty()) return {};
    if (progress >= 1.0f) return points_.back();
    // The negated test also sends NaN to the first point.
    if (!(progress > 0.0f) || length_ <= 0) return points_.front();
    const float d = progress * length_;
    // The last sample whose length is at most d.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    // The table starts with 0 and d is positive, so upper_bound is past the first entry and the
    // subtraction cannot wrap.
    size_t idx = static_cast<size_t>(it - lengths_.begin()) - 1;
    if (idx + 1 >= lengths_.size()) return points_.back();
    const float span = lengths_[idx + 1] - lengths_[idx];
    const float frac = span > 0 ? (d - lengths_[idx]) / span : 0.0f;
    // At resolution 10, sample 23 lies in segment 2 at u0 0.3.
    const size_t segment = idx / static_cast<size_t>(resolution_);
    const float u0 =
        static_cast<float>(idx % static_cast<size_t>(resolution_)) / static_cast<float>(resolution_);
    const float du = 1.0f / static_cast<float>(resolution_);
    if (type_ == PathType::Linear || frac <= 0.0f) return SegmentPoint(segment, u0 + frac * du);
    // Within one sample the curve's own pace still varies; a few finer chords even it out, and
    // the sample's ends stay exactly where the table has them.
    constexpr int kFine = 4;
    Vector3 pts[kFine + 1];
    float len[kFine + 1] = {0};
    pts[0] = SegmentPoint(segment, u0);
    for (int k = 1; k <= kFine; ++k) {
        pts[k] = SegmentPoint(segment, u0 + du * static_cast<float>(k) / kFine);
        len[k] = len[k - 1] + Vector3::Distance(pts[k - 1], pts[k]);
    }
    // With finer chords of 1, 1, 2 and 2, a frac of 0.5 wants 3 of 6: k stops at 3, f is 0.5, and
    // the point lies 2.5 quarters into the sample.
    const float want = frac * len[kFine];
    int k = 1;
    while (k < kFine && len[k] < want) ++k;
    const float piece = len[k] - len[k - 1];
    const float f = piece > 0 ? (want - len[k - 1]) / piece : 0.0f;
    return SegmentPoint(segment, u0 + du * (static_cast<float>(k - 1) + f) / kFine);
}

float TweenPath::ProgressAt(size_t index) const {
    // A path without length counts its first point as 0 and the others as 1.
    if (index >= givenToKept_.size() || length_ <= 0) return index == 0 ? 0.0f : 1.0f;
    size_t kept = givenToKept_[index];
    if (kept + 1 >= points_.size()) return 1.0f;
    return lengths_[kept * static_cast<size_t>(resolution_)] / length_;
}

}  // namespace engine
