/*
 * Sets the guide both ways, so one left on is hidden again.
 */
#include "boosters/GameGuide.h"

#include "foundation/LevelDataManager.h"

void GameGuide::OnEnable() {
    if (engine::GameObject* guide = objGuide1.Get())
        guide->SetActive(LevelDataManager::Instance().CurrentLevel() == kGuideLevel);
}
