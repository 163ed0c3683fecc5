#pragma once
// Registers the layouts of the chest popups under the names the second framework loads them by
// ("UIChestOpen", "UIStarChestInfo"), the resources they make at run time (the reward icon "GameItems",
// the coin "RotateCoin", the sparkles) and the chests' skeletal data; also builds the level screen's
// star chest item and its coin anchor where a screen places them.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class GemEndPos;
class StarChestItem;

class ChestLayouts {
public:
    static constexpr const char* kBlueChestSkeleton = "BlueChest";
    static constexpr const char* kPurpleChestSkeleton = "PurpleChest";
    static constexpr const char* kStarChestSkeleton = "StarChest";

    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();

    // The star chest item centred in parent at pos (reference pixels from the centre), built switched off
    // and switched on last, so its first showing sees the whole layout.
    static StarChestItem* BuildStarChestItem(engine::Scene& scene, engine::GameObject* parent,
                                             engine::Vector2 pos);
    // The coin anchor at pos in parent; its child `pos` sits at showerStart, also in parent's space.
    static GemEndPos* BuildGemEndPos(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 pos,
                                     engine::Vector2 showerStart);
};
