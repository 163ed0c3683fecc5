/*
 * Keeps a process-wide list of the enabled colliders, sorted by creation number, for ray casts to
 * walk. Construction only takes a number; OnEnable puts the collider in the list, and OnDisable or
 * the destructor takes it out, with registered_ recording whether it is there.
 */
#include "engine/camera/BoxCollider.h"

#include <algorithm>

namespace engine {
namespace {

// Kept up to date by enabling and disabling, so a ray cast never walks the scene.
std::vector<BoxCollider*>& EnabledColliders() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

uint64_t NextCreationOrder() {
    static uint64_t next = 0;
    return next++;
}

}  // namespace

BoxCollider::BoxCollider() : creationOrder_(NextCreationOrder()) {}

BoxCollider::BoxCollider(Vector3 size, Vector3 center)
    : size_(size), center_(center), creationOrder_(NextCreationOrder()) {}

// A copy takes its own number and starts with registered_ false: a copied true would make the
// clone's OnEnable return without listing it.
BoxCollider::BoxCollider(const BoxCollider& other)
    : CloneableComponent<BoxCollider>(other),
      size_(other.size_),
      center_(other.center_),
      creationOrder_(NextCreationOrder()) {}

BoxCollider::~BoxCollider() {
    if (registered_) std::erase(EnabledColliders(), this);
}

const std::vector<BoxCollider*>& BoxCollider::Enabled() {
    return EnabledColliders();
}

void BoxCollider::OnEnable() {
    if (registered_) return;
    auto& list = EnabledColliders();
    // With 0 and 2 listed, 1 goes between them, even when it is enabled last.
    auto at =
        std::lower_bound(list.begin(), list.end(), creationOrder_,
                         [](const BoxCollider* c, uint64_t order) { return c->creationOrder_ < order; });
    list.insert(at, this);
    registered_ = true;
}

void BoxCollider::OnDisable() {
    if (!registered_) return;
    std::erase(EnabledColliders(), this);
    registered_ = false;
}

}  // namespace engine
