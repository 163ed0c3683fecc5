/*
 * Keeps each game object's effective active state in step with its own switch and its parent's,
 * and hands components over to the scene. SetActive and Transform::SetParent both lead to
 * RefreshActiveInHierarchy, which gathers the objects whose state flipped and asks the scene to
 * run their steps. Attach takes ownership of a component and may wake it on the spot.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
    return transform_.parent() ? transform_.parent()->gameObject() : nullptr;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || !IsAlive()) return;
    activeSelf_ = on;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    std::vector<GameObject*> changed;
    CollectActivityChanges(changed);
    if (changed.empty()) return;
    // Flags of the whole subtree are set first, then the steps run parent before child.
    bool nowActive = changed.front()->activeInHierarchy_;
    for (GameObject* o : changed) {
        // A step run for an earlier object may have destroyed this one.
        if (!o->IsAlive()) continue;
        if (nowActive)
            scene_->OnActivated(*o);
        else
            scene_->OnDeactivated(*o);
    }
}

void GameObject::CollectActivityChanges(std::vector<GameObject*>& out) {
    bool now = activeSelf_ && (!transform_.parent() || transform_.parent()->gameObject()->activeInHierarchy_);
    // An unchanged object ends the walk, because its descendants' states depend on it and their
    // own switches.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    out.push_back(this);
    for (Transform* c : transform_.children()) c->gameObject()->CollectActivityChanges(out);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    scene_->RegisterComponent(raw);
    // While Instantiate holds Awake back, the component is just registered; OnActivated wakes it
    // later.
    if (activeInHierarchy_ && scene_->holdAwake_ == 0) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have destroyed, disabled or deactivated its owner, so all three are checked
        // again.
        if (raw->IsAlive() && raw->enabled_ && activeInHierarchy_) scene_->EnableComponent(*raw);
    }
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace engine
