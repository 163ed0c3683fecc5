#pragma once
// The timed quest's reward popup (stack framework): grants the reward vector its opener set, flies the
// reward in from the quest widget, and closes itself two seconds later.
#include <array>

#include "economy/BonusVector.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelTaskBonus : public PanelBase {
public:
    static constexpr float kShowSeconds = 2;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kStartScale = 0.4f;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr const char* kExitCall = "Exit";

    // Inputs of the next opening, set by the opener: the reward and where it flies in from (world).
    static inline BonusVector bonus{};
    static inline engine::Vector3 pos{};

    // ---- Set in the layout ----
    engine::Ref<engine::GameObject> slot;
    engine::Ref<engine::GameObject> effect;
    std::array<engine::Ref<engine::GameObject>, 10> bonusSlot;
    std::array<engine::Ref<engine::Text>, 10> bonusSlotText;

    void OnEnter() override;
    void OnExit() override;
    // Shows the vector and grants it.
    void ShowBonus();
    void ShowEffect();
    void Exit();
};
