#pragma once
// Registers the layouts of the daily booster wheel and of the power-ups panel that holds its entry,
// under the names the second framework loads them by; also builds the level screen's power-ups button.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class PowerUpsItem;

class WheelLayouts {
public:
    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();

    // The power-ups button centred in parent at pos (reference pixels from the centre), built switched
    // off and switched on last, so its first showing sees the whole layout.
    static PowerUpsItem* BuildPowerUpsItem(engine::Scene& scene, engine::GameObject* parent,
                                           engine::Vector2 pos);
};
