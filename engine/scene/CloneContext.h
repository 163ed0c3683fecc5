#pragma once
// While a template object is copied: which copy stands for which original, so that references
// inside the template point at the copies and references outside it stay as they were.
#include <unordered_map>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class CloneContext {
public:
    void Add(const Object& original, Object& copy) { map_[original.id().Packed()] = &copy; }

    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = map_.find(original->id().Packed());
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    Ref<T> Map(const Ref<T>& original) const {
        return Ref<T>(Map(original.Get()));
    }

private:
    std::unordered_map<uint64_t, Object*> map_;
};

}  // namespace engine
