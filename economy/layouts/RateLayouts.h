#pragma once
// Registers the rate prompt's layout under the name the stack framework loads it by ("UIRateUS"), and
// builds the rate icon where a screen places it.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class RateLayouts {
public:
    // Safe to call more than once.
    static void Register();

    // The icon centred in parent at pos (reference pixels from the centre); its picture is the child
    // "Slot", shown or hidden by the icon.
    static engine::GameObject* BuildGoodIcon(engine::Scene& scene, engine::GameObject* parent,
                                             engine::Vector2 pos);
};
