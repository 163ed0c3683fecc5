#pragma once
// Registers the layouts of the piggy-bank popups under the names their frameworks load them by
// ("UIPiggyBank", "PiggyBank", "PiggyBankBonus"), the flying coin "RotateCoin" and the piggy's
// skeletal data; also builds the piggy widgets where a screen places them.
#include <array>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class PiggyBankContent;
class PiggyBankIcon;
class PiggyItem;

class PiggyLayouts {
public:
    // The piggy's skeletal data: "standy", "animation" and "animation2".
    static constexpr const char* kPiggySkeleton = "Piggy";

    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();

    // Each widget centred in parent at pos (reference pixels from the centre), built switched off and
    // switched on last, so its first showing sees the whole layout.
    // The piggy block of the level-won screen; the coins of stars 1 to 3 start at coinStarts (in
    // parent's space, where the screen shows its stars) and land in the piggy.
    static PiggyBankContent* BuildPiggyBankContent(engine::Scene& scene, engine::GameObject* parent,
                                                   engine::Vector2 pos,
                                                   const std::array<engine::Vector2, 3>& coinStarts);
    static PiggyItem* BuildPiggyItem(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 pos);
    static PiggyBankIcon* BuildPiggyBankIcon(engine::Scene& scene, engine::GameObject* parent,
                                             engine::Vector2 pos);
};
