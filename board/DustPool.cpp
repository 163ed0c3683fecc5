/*
 * Keeps idle puffs on a stack, so the last one returned is the first taken, and copies the prefab
 * only when no live puff is held.
 */
#include "board/DustPool.h"

#include <algorithm>

#include "engine/scene/Scene.h"

engine::GameObject* DustPool::Take(engine::Scene& scene, engine::GameObject* prefab) {
    // Entries whose object is gone go first; otherwise a list of dead entries would look non-empty
    // and the pop below would hand out null.
    std::erase_if(objects_,
                  [](const engine::Ref<engine::GameObject>& held) { return held.Get() == nullptr; });
    if (objects_.empty()) {
        if (!prefab) return nullptr;
        engine::GameObject* copy = scene.Instantiate(*prefab);
        copy->SetActive(false);
        objects_.emplace_back(copy);
    }
    engine::GameObject* dust = objects_.back().Get();
    objects_.pop_back();
    return dust;
}

void DustPool::Return(engine::GameObject* dust) {
    // A second entry for one puff would let two callers take it at once.
    if (!dust || !dust->IsAlive() || Contains(dust)) return;
    dust->SetActive(false);
    objects_.emplace_back(dust);
}

bool DustPool::Contains(const engine::GameObject* dust) const {
    return dust &&
           std::any_of(objects_.begin(), objects_.end(),
                       [dust](const engine::Ref<engine::GameObject>& held) { return held.Get() == dust; });
}

size_t DustPool::Count() const {
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(),
                      [](const engine::Ref<engine::GameObject>& held) { return held.Get() != nullptr; }));
}
