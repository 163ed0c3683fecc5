#pragma once
// Builds in code the dust puff template (GameManager.dustPrefab): a short burst of particles that plays
// each time the puff is switched on.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class DustTemplate {
public:
    // An inactive template under parent.
    static engine::GameObject* Build(engine::Scene& scene, engine::GameObject* parent = nullptr);
};
