/*
 * Finds where a ray enters box colliders by moving the ray into each box's local space and
 * intersecting it with three pairs of parallel planes. CastAll normalises the direction once and
 * gathers unsorted hits from the enabled colliders of one scene; Raycast then picks one, and
 * RaycastAll sorts them. The overloads without a scene use the running loop's and report no hit
 * when no loop runs.
 */
#include "engine/camera/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/camera/BoxCollider.h"
#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float TieDistance = 1e-5f;

// Determinant of the upper-left 3x3 part, the factor by which the matrix scales volume;
// translation plays no part.
float Determinant3(const Matrix4x4& m) {
    const auto& a = m.m;
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// Slab test in the box's local space. The world-to-local map is affine, so the ray's parameter is the
// same on both sides: with a unit world direction it is the world distance.
bool HitBox(BoxCollider& box, Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& out) {
    Matrix4x4 toWorld = box.transform().localToWorldMatrix();
    // The limit is a uniform scale of about 0.0001, whose cube is 1e-12; below it the matrix is
    // not inverted.
    if (std::fabs(Determinant3(toWorld)) < 1e-12f) return false;  // scaled flat to nothing
    Matrix4x4 toLocal = toWorld.Inverse();
    Vector3 o = toLocal.MultiplyPoint(origin);
    // Not normalised again: its length carries the scale that keeps t in world units.
    Vector3 d = toLocal.MultiplyVector(direction);
    // fabs keeps lo at or below hi when a size is negative.
    Vector3 half{std::fabs(box.size().x) * 0.5f, std::fabs(box.size().y) * 0.5f,
                 std::fabs(box.size().z) * 0.5f};
    Vector3 lo = box.center() - half;
    Vector3 hi = box.center() + half;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    float tNear = -Physics::Infinity, tFar = Physics::Infinity;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of planes: dividing could give infinity or NaN, so the ray only
        // has to start between them.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i]) return false;
            continue;
        }
        // The ray is inside the box only where the intervals of all three axes overlap. For a box
        // of size 2 at the origin and a ray from z = -5 along +z, x and y are parallel and pass,
        // and z gives 4 to 6, so the hit is at 4.
        float t1 = (los[i] - os[i]) / ds[i];
        float t2 = (his[i] - os[i]) / ds[i];
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (tNear < 0 || tNear > maxDistance) return false;  // behind, or the ray starts inside
    out.object = box.gameObject();
    out.collider = &box;
    out.distance = tNear;
    out.point = origin + direction * tNear;
    return true;
}

std::vector<RaycastHit> CastAll(Scene& scene, const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    Vector3 direction = ray.direction.Normalized();
    if (direction.SqrMagnitude() == 0) return hits;
    for (BoxCollider* box : BoxCollider::Enabled()) {
        if (&box->scene() != &scene) continue;
        RaycastHit hit;
        if (HitBox(*box, ray.origin, direction, maxDistance, hit)) hits.push_back(hit);
    }
    return hits;
}

// Nearest first; runs of hits closer together than TieDistance go by creation order.
void SortNearestFirst(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // Ties are grouped after the sort because a comparison with a tolerance is not transitive,
    // which std::sort requires. Neighbours are compared, so distances 1, 1.000008 and 1.000016
    // form one run.
    for (size_t begin = 0; begin < hits.size();) {
        size_t end = begin + 1;
        while (end < hits.size() && hits[end].distance - hits[end - 1].distance <= TieDistance) ++end;
        std::sort(hits.begin() + static_cast<std::ptrdiff_t>(begin),
                  hits.begin() + static_cast<std::ptrdiff_t>(end),
                  [](const RaycastHit& a, const RaycastHit& b) {
                      return a.collider->creationOrder() < b.collider->creationOrder();
                  });
        begin = end;
    }
}

Scene* CurrentScene() {
    Loop* loop = Loop::Current();
    return loop ? &loop->scene() : nullptr;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance) {
    Scene* scene = CurrentScene();
    if (!scene) return false;
    return Raycast(*scene, ray, hit, maxDistance);
}

bool Physics::Raycast(Scene& scene, const Ray& ray, RaycastHit* hit, float maxDistance) {
    std::vector<RaycastHit> hits = CastAll(scene, ray, maxDistance);
    if (hits.empty()) return false;
    // The smallest distance must be known before ties are judged: measuring against a running best
    // would let the tolerance drift from hit to hit.
    float nearest = hits.front().distance;
    for (const RaycastHit& h : hits) nearest = std::min(nearest, h.distance);
    const RaycastHit* best = nullptr;
    for (const RaycastHit& h : hits)
        if (h.distance <= nearest + TieDistance &&
            (!best || h.collider->creationOrder() < best->collider->creationOrder()))
            best = &h;
    if (hit) *hit = *best;
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    Scene* scene = CurrentScene();
    if (!scene) return {};
    return RaycastAll(*scene, ray, maxDistance);
}

std::vector<RaycastHit> Physics::RaycastAll(Scene& scene, const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits = CastAll(scene, ray, maxDistance);
    SortNearestFirst(hits);
    return hits;
}

}  // namespace engine
