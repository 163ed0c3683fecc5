#pragma once
// Base of all behaviour and data attached to a game object, with the creation steps
// (Awake, OnEnable, Start, Update, OnDisable, OnDestroy), timed sequences and named delayed calls.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Loop;
class Sequence;
class CloneContext;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    Loop& loop() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a sequence owned by this component: it runs at once up to its first wait, and stops
    // when this component's object is deactivated or destroyed.
    void StartSequence(Sequence sequence);
    void StopAllSequences();

    // Named delayed and repeated calls. They keep running while the object is inactive and end
    // when cancelled by name or when this component is destroyed. A delay of 0 means next frame.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float firstDelay, float repeatRate, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // A copy of this component for a cloned template; components that cannot be copied return null.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a whole template is cloned: point references into the template at the copies.
    virtual void OnCloned(CloneContext&) {}

    // Creation steps, called by the scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    size_t sceneIndex_ = 0;
};

// Components that copy themselves field by field when a template is cloned derive from this.
template <class Derived, class Base = Component>
class CloneableComponent : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
