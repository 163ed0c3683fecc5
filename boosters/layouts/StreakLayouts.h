#pragma once
// The streak bar as the board screen lays it out: its slots, background and reward icon, the spark that
// flies to it, and the coin and sparkle the coin reward loads by name, with their pictures and clips.
#include "engine/math/Vector2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class ComboBonus;

class StreakLayouts {
public:
    // The bar's place on the display canvas (reference pixels from the centre): between the board and
    // the stock, clear of the booster bar under the goal counters.
    static constexpr engine::Vector2 kBarAt{0, -250};
    // Where the reward coins fly when the display has no coin counter of its own.
    static constexpr engine::Vector2 kCoinsEndAt{-175, 600};
    // Controllers of the slots and of the reward icon.
    static constexpr const char* kSlotController = "ComboBonusSlot";
    static constexpr const char* kIconController = "ComboBonusIcon";

    // The controllers, the pictures and the layouts "RotateCoin" and "particle_add_gold_effect" (once per
    // process; repeating is harmless).
    static void Register(engine::SpriteLibrary& library = engine::SpriteLibrary::Instance());

    // Builds the bar under the display canvas; the reward coins fly to coinsEnd, or to a place of the
    // bar's own near the top of the screen when it is null.
    static ComboBonus* Build(engine::Scene& scene, engine::GameObject* canvas,
                             engine::GameObject* coinsEnd = nullptr);
};
