/*
 * Ties components to a place in the scene tree and looks them up by type. AddComponent builds a
 * component and passes it to Attach, while the templated lookups filter the component list with
 * dynamic_cast and walk down through the transform's children. The scene creates and destroys
 * these objects and, as a friend, sets their flags and links directly.
 */
#pragma once
// A named node of the scene tree: active flags, a transform and its components.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    // On an active object Awake and OnEnable have already run when this returns, so values set
    // through the returned pointer come too late for them. The object keeps ownership.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        // Attachment order decides which of several matches is returned, and T may be a base class
        // of the attached component.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        // An inactive object closes its whole branch, since nothing below it can be active.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Child object by name or '/'-separated path (inactive ones included).
    GameObject* FindChild(std::string_view path) const;

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void RefreshActiveInHierarchy();
    void CollectActivityChanges(std::vector<GameObject*>& out);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    // Held by value, so parent and child links to it are valid as long as this object's memory is.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // The object's own switch, kept even while a parent is inactive.
    bool activeSelf_ = true;
    // Cached result of activeSelf_ and the parent's state; CollectActivityChanges compares against
    // it to detect a flip.
    bool activeInHierarchy_ = true;
    // Index in the scene's objects_, from which the owning pointer is taken on destruction.
    size_t slot_ = 0;
};

// Defined here because it needs the complete GameObject, which Component.h only declares.
template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
