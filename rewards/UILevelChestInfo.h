#pragma once
// The level chest's info popup: "Reach level N to open", N the level of the next chest.
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/UIBasePanel.h"

class UILevelChestInfo : public UIBasePanel {
public:
    static constexpr int kReachRow = 100;
    static constexpr int kToOpenRow = 101;

    // Set in the scene.
    engine::Ref<engine::Text> textContent;

    void OnEnter() override;
};
