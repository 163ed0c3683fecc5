#pragma once
// Registers the layouts of the level screen's reward popups under the names their frameworks load
// them by: "UIDailyLogin" (the calendar), "UISpin" (the lucky-spin wheel) and, unless another part of
// the game has registered it, "GameItems" (the reward item icon). Also builds the two level-screen
// buttons that open them: the daily-login button (DailyItem) and the lucky-spin icon (SpinIcon).
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class PopupLayouts {
public:
    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();

    // Each widget centred in parent at pos (reference pixels from the centre). The widget's object
    // is built switched off and switched on last, so its first showing sees the whole layout.
    static engine::GameObject* BuildDailyItem(engine::Scene& scene, engine::GameObject* parent,
                                              engine::Vector2 pos);
    static engine::GameObject* BuildSpinIcon(engine::Scene& scene, engine::GameObject* parent,
                                             engine::Vector2 pos);
};
