#pragma once
// Registers the level chest's info popup ("UILevelChestInfo") and its chest skeleton, and builds the
// level screen's level chest item and jackpot hub item where a screen places them.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class JackpotItem;
class LevelChestItem;

class JackpotLayouts {
public:
    static constexpr const char* kLevelChestSkeleton = "LevelChest";

    // Safe to call more than once.
    static void Register();

    // Both items are centred in parent at pos (reference pixels from the centre), built switched off
    // and switched on last, so their first showing sees the whole layout.
    static LevelChestItem* BuildLevelChestItem(engine::Scene& scene, engine::GameObject* parent,
                                               engine::Vector2 pos);
    static JackpotItem* BuildJackpotItem(engine::Scene& scene, engine::GameObject* parent,
                                         engine::Vector2 pos);
};
