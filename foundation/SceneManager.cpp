#include "foundation/SceneManager.h"

void SceneManager::Awake() {
    instance = this;
}

bool SceneManager::FirstIsActive(const std::vector<engine::Ref<engine::GameObject>>& group) {
    if (group.empty()) return false;
    engine::GameObject* first = group.front().Get();
    return first && first->activeInHierarchy();
}

void SceneManager::Start() {
    if (FirstIsActive(levelGo)) nowScene = SceneType::Level;
    if (FirstIsActive(playGo)) nowScene = SceneType::Play;
}
