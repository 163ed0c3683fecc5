#pragma once
// The endless map's level-end panels, built under the stack panel manager's object (they have no panel
// kind, so nothing creates them by name): the level-won panel (PanelPass) and the level-failed panel
// (PanelFail). The Android-message receiver refers to both.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class MapEndLayouts {
public:
    // Builds both panels switched off under stackPanels and hands them to the receiver.
    static void Build(engine::Scene& scene, engine::GameObject* stackPanels);
};
