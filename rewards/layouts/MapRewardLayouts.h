#pragma once
// The endless map's reward panels: the daily-login calendar (PanelDaily, built under the stack panel
// manager as its "UIDailyLogin" child, since the level screen's own calendar of the second framework is
// registered under that name), the level-box info panel ("BoxInfo") and the open-again offer
// ("BoxAgain").
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class MapRewardLayouts {
public:
    static void Register();
    // The calendar under the stack panel manager's object, switched off until it is entered.
    static engine::GameObject* BuildPanelDaily(engine::Scene& scene, engine::GameObject* stackPanels);
};
