#pragma once
// A reference to a game object or component that reads as null once its target is destroyed.
#include <cstddef>

#include "engine/scene/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* target) {        // NOLINT: a Ref is made from a pointer wherever one is stored
        if (target && target->IsAlive()) {
            ptr_ = target;
            id_ = target->id();
        }
    }

    T* Get() const { return (ptr_ && Object::IsAlive(id_)) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT
    ObjectId id() const { return id_; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    ObjectId id_{};
};

}  // namespace engine
