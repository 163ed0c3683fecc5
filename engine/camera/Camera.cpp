/*
 * Turns points between screen, viewport and world space for an orthographic camera, and keeps the
 * sorted list of enabled cameras from which main() picks. Screen points go through viewport points
 * in both directions, so the scaling by half width and half height sits in one pair of methods.
 * The transform and the screen size are read on every call, so no result is cached.
 */
#include "engine/camera/Camera.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

uint64_t NextCreationOrder() {
    static uint64_t next = 0;
    return next++;
}

}  // namespace

Camera::Camera() : creationOrder_(NextCreationOrder()) {}

Camera::~Camera() {
    if (registered_) std::erase(EnabledCameras(), this);
}

float Camera::aspect() const {
    return Screen::aspect();
}

void Camera::OnEnable() {
    if (registered_) return;
    auto& list = EnabledCameras();
    auto at = std::lower_bound(list.begin(), list.end(), creationOrder_,
                               [](const Camera* c, uint64_t order) { return c->creationOrder_ < order; });
    list.insert(at, this);
    registered_ = true;
}

void Camera::OnDisable() {
    if (!registered_) return;
    std::erase(EnabledCameras(), this);
    registered_ = false;
}

const std::vector<Camera*>& Camera::allCameras() {
    return EnabledCameras();
}

Camera* Camera::main() {
    Loop* loop = Loop::Current();
    Camera* first = nullptr;
    for (Camera* c : EnabledCameras()) {
        // With no running loop this test is skipped and cameras of every scene qualify.
        if (loop && &c->scene() != &loop->scene()) continue;
        if (c->taggedMain_) return c;
        if (!first) first = c;
    }
    return first;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Maps 0..1 to -1..1, then to the half extents: at size 5 and aspect 0.5625, viewport (1, 1)
    // becomes local (2.8125, 5) and (0.5, 0.5) becomes (0, 0).
    Vector3 local{(viewport.x * 2 - 1) * orthographicHalfWidth(), (viewport.y * 2 - 1) * orthographicSize_,
                  viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = transform().rotation().Inverse() * (world - transform().position());
    float halfWidth = orthographicHalfWidth();
    // A zero extent cannot be divided by; using 0 instead gives viewport 0.5, the middle.
    float x = halfWidth != 0 ? local.x / halfWidth : 0;
    float y = orthographicSize_ != 0 ? local.y / orthographicSize_ : 0;
    return {(x + 1) * 0.5f, (y + 1) * 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // Width and height can be 0, so the divisors are kept at 1 or more.
    auto w = static_cast<float>(std::max(Screen::width(), 1));
    auto h = static_cast<float>(std::max(Screen::height(), 1));
    return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // The ray starts on the near plane, so hit distances count from there and not from the
    // camera's position.
    return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane_}),
            transform().rotation() * Vector3{0, 0, 1}};
}

}  // namespace engine
