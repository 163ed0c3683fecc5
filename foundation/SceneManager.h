#pragma once
// The older holder of the scene's groups: the scene kind nowScene, fixed when the scene first runs from
// which group's first object is active then (the stack panel framework and the board read it), and the
// switch between the level side's two screens, the level screen and the endless level map. The map
// initialises itself at the end of the frame in which its group is shown.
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
    // The level side's two screens, inside the level root: one of them is active. The choice stays
    // while a level is played, so the return from the board comes back to the screen it started from.
    engine::Ref<engine::GameObject> menuGo;
    engine::Ref<engine::GameObject> mapGo;

    // Shows the endless map in place of the level screen, or the level screen in place of the map.
    void GotoMap();
    void GotoMenu();
    // Whether the map is the level side's chosen screen (also while the board shows).
    bool IsMapShown() const;

    void Awake() override;
    // Fixes nowScene: Level when levelGo's first object is active, then Play when playGo's is (Play wins).
    void Start() override;

private:
    static bool FirstIsActive(const std::vector<engine::Ref<engine::GameObject>>& group);
};
