#pragma once
// The dust puffs shown where a card turns face up or lands on the waste, reused from puff to puff; a
// new one is copied from the template only when none is free.
#include <cstddef>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Scene;
}

class DustPool {
public:
    // The top puff taken off the pool (still inactive), or a new copy of prefab when the pool is empty;
    // null without a prefab.
    engine::GameObject* Take(engine::Scene& scene, engine::GameObject* prefab);
    // Deactivates the puff and keeps it; one already held is left as it is.
    void Return(engine::GameObject* dust);

    bool Contains(const engine::GameObject* dust) const;
    size_t Count() const;

private:
    std::vector<engine::Ref<engine::GameObject>> objects_;
};
