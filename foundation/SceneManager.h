#pragma once
// The older holder of the scene's groups, kept for one duty: the scene kind nowScene, fixed when the
// scene first runs from which group's first object is active then. The stack panel framework and the
// board read it.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

enum class SceneType { Main = 0, Level = 1, Play = 2, Feed = 3 };

class SceneManager : public engine::Component {
public:
    static inline engine::Ref<SceneManager> instance;

    // One group of objects per SceneType; only the first object of levelGo and of playGo is read.
    std::vector<engine::Ref<engine::GameObject>> mainGo;
    std::vector<engine::Ref<engine::GameObject>> levelGo;
    std::vector<engine::Ref<engine::GameObject>> playGo;
    std::vector<engine::Ref<engine::GameObject>> fishGo;
    SceneType nowScene = SceneType::Main;
    engine::Ref<engine::GameObject> loadingMask;

    void Awake() override;
    // Fixes nowScene: Level when levelGo's first object is active, then Play when playGo's is (Play wins).
    void Start() override;

private:
    static bool FirstIsActive(const std::vector<engine::Ref<engine::GameObject>>& group);
};
