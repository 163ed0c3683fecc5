/*
 * Derives world position, rotation and scale by walking up the parents, and edits the tree those
 * walks follow. Nothing is cached, so a change to a parent shows in its descendants at the next
 * read. Objects without a parent have the scene's root list as their siblings, which lets
 * reparenting and reordering treat both cases alike.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The local matrix applies first, then the parent's.
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    // The local position is already in the parent's space, so this object's own rotation and scale
    // play no part.
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    // Undoes the parent's rotation, so that parent times local gives the requested world rotation.
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world.Normalized();
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

std::vector<Transform*>* Transform::Siblings() const {
    if (parent_) return &parent_->children_;
    return &gameObject_->scene().roots_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // no cycles
    // World values must be read before the links change, as they depend on the old parents.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    auto* sibs = Siblings();
    sibs->erase(std::remove(sibs->begin(), sibs->end(), this), sibs->end());
    parent_ = newParent;
    // Siblings() now gives the new parent's list, or the roots; the object goes last.
    Siblings()->push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 becomes local 3. A parent scale of 0 cannot be
        // divided out, so the world value is kept.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // The new parent may be active where the old one was not, or the reverse.
    gameObject_->RefreshActiveInHierarchy();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" both mean "a/b".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first child with the name is taken; later ones with the same name are not tried if
        // the rest of the path fails.
        for (Transform* c : at->children_)
            if (c->gameObject_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    // An empty path gives null, not this transform.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    auto* sibs = Siblings();
    auto it = std::find(sibs->begin(), sibs->end(), this);
    return static_cast<int>(it - sibs->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto* sibs = Siblings();
    sibs->erase(std::remove(sibs->begin(), sibs->end(), this), sibs->end());
    // The size is taken after removal: with four siblings the range is 0 to 3, so index 10 becomes
    // 3, as does the 4 that SetAsLastSibling passes.
    index = std::clamp(index, 0, static_cast<int>(sibs->size()));
    sibs->insert(sibs->begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings()->size())); }

}  // namespace engine
