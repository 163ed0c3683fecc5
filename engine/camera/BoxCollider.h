#pragma once
// A box that ray casts can hit: size and centre in the object's local space, so the box turns, scales
// and moves with its transform and its parents. Only enabled colliders on active objects are hit.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class BoxCollider : public CloneableComponent<BoxCollider> {
public:
    BoxCollider();
    explicit BoxCollider(Vector3 size, Vector3 center = {});
    BoxCollider(const BoxCollider& other);
    ~BoxCollider() override;

    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }

    // Ties between equally near hits go to the collider created first.
    uint64_t creationOrder() const { return creationOrder_; }

    // Enabled colliders on active objects of every scene, in creation order.
    static const std::vector<BoxCollider*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 size_{1, 1, 1};
    Vector3 center_{};
    uint64_t creationOrder_;
    bool registered_ = false;
};

}  // namespace engine
