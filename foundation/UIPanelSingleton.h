#pragma once
// A panel of the second panel framework with a single instance, which registers itself when its
// object is first created. PanelBase is the framework's panel base class (UIBasePanel); it is a
// parameter so this template stands apart from the framework's header.
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

template <class T, class PanelBase>
class UIPanelSingleton : public PanelBase {
    static_assert(std::is_base_of_v<engine::Component, PanelBase>, "a panel is a scene component");

public:
    // Null until the panel has been loaded from its resource at least once (or once it is destroyed).
    static T* Instance() { return m_instance.Get(); }

    // The creation step, after the base panel's own (UIBasePanel's seven operations stay as they are).
    void Awake() override {
        PanelBase::Awake();
        m_instance = static_cast<T*>(this);
    }

private:
    static inline engine::Ref<T> m_instance;
};
