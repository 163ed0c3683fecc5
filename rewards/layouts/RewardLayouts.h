#pragma once
// Registers the layouts of the rewards' stack panels under the names the framework loads them by:
// "DailyTask" (PanelDailyTask). Also builds the level side's reward widgets where a screen places
// them: the daily quest (QuestPassLevels) and the two daily-task buttons (EnterDaily, EnterDailyTask).
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class RewardLayouts {
public:
    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();

    // Each widget centred in parent at pos (reference pixels from the centre). The widget's object
    // is built switched off and switched on last, so its first showing sees the whole layout.
    static engine::GameObject* BuildQuestPassLevels(engine::Scene& scene, engine::GameObject* parent,
                                                    engine::Vector2 pos);
    static engine::GameObject* BuildEnterDaily(engine::Scene& scene, engine::GameObject* parent,
                                               engine::Vector2 pos);
    static engine::GameObject* BuildEnterDailyTask(engine::Scene& scene, engine::GameObject* parent,
                                                   engine::Vector2 pos);
};
