#pragma once
// The level's goal counters on the in-level display: blue cards left, the streak goal's progress and gold
// cards left, each with a done mark; the panel behind them follows the width of the slots shown.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UI_CardTarget : public engine::Component {
public:
    // Goal slots by index.
    static constexpr int kBlue = 0;
    static constexpr int kCombo = 1;
    static constexpr int kGold = 2;
    // The panel is this much wider than the row of slots.
    static constexpr float kPanelMargin = 90;

    std::array<engine::Ref<engine::GameObject>, 3> slot;
    engine::Ref<engine::RectTransform> transformBackground;
    engine::Ref<engine::RectTransform> transformGrid;
    std::array<engine::Ref<engine::Text>, 3> targetText;
    std::array<engine::Ref<engine::GameObject>, 3> mark;

    // Level start: the blue and streak slots show only for levels with those goals.
    void Initialize();
    // Redraws the three counters from the board's goals and progress.
    void ShowCount();
    void ResetData() {}

    void Update() override;
};
