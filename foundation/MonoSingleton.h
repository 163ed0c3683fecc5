#pragma once
// A scene component found from anywhere: it registers itself when its object is created and is
// never created on demand. The most recently created (or set) component of T is the instance.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

template <class T>
class MonoSingleton : public engine::Component {
public:
    // Null until a component of T has been created, and again once the registered one is destroyed
    // (the slot is a Ref, so a stale registration never hands out a freed object).
    static T* Instance() { return m_instance.Get(); }
    static void SetInstance(T* instance) { m_instance = instance; }

    // The creation step. A subclass with work of its own overrides it and calls this first.
    void Awake() override { m_instance = static_cast<T*>(this); }

private:
    static inline engine::Ref<T> m_instance;
};
