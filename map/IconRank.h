#pragma once
// The level screen's leaderboard icon; its slot shows once more than nine levels are open.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class IconRank : public engine::Component {
public:
    static constexpr int kSlotAfterLevels = 9;

    engine::Ref<engine::GameObject> slot;

    void EnterRank();
    void OnEnable() override;
};
