/*
 * Works out the scene kind once, in Start, from the first object of two groups, and afterwards
 * only swaps the map and the menu.
 */
#include "foundation/SceneManager.h"

void SceneManager::Awake() {
    instance = this;
}

// An object that is itself on but sits under an inactive parent counts as not active.
bool SceneManager::FirstIsActive(const std::vector<engine::Ref<engine::GameObject>>& group) {
    if (group.empty()) return false;
    engine::GameObject* first = group.front().Get();
    return first && first->activeInHierarchy();
}

void SceneManager::Start() {
    if (FirstIsActive(levelGo)) nowScene = SceneType::Level;
    if (FirstIsActive(playGo)) nowScene = SceneType::Play;
}

// Without a map the menu is left on, so the screen is not emptied.
void SceneManager::GotoMap() {
    engine::GameObject* map = mapGo.Get();
    if (!map) return;
    if (engine::GameObject* menu = menuGo.Get()) menu->SetActive(false);
    map->SetActive(true);
}

void SceneManager::GotoMenu() {
    if (engine::GameObject* map = mapGo.Get()) map->SetActive(false);
    if (engine::GameObject* menu = menuGo.Get()) menu->SetActive(true);
}

bool SceneManager::IsMapShown() const {
    const engine::GameObject* map = mapGo.Get();
    // The object's own flag is read, not its parents', so the choice survives the level root being
    // switched off.
    return map && map->activeSelf();
}
