#pragma once
// The placeholder first screen, shown until the level screen exists: a table of dealt placeholder cards
// (faces with ranks, backs, blocker overlays, bonus marks) under a title, where a tapped card turns over
// and a button deals new ranks. The game's own scenes replace it; nothing else depends on it.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class DemoScene {
public:
    // Builds the camera, the table and its canvas in scene; returns the table's root.
    static engine::GameObject* Build(engine::Scene& scene);
};
