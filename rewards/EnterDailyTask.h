#pragma once
// The level side's daily-task button with a pulsing tip: while some task has reached its target and is
// not collected it shows the ready dot and pulses its highlight; it opens the daily-task panel.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class EnterDailyTask : public engine::Component {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseTime = 0.5f;

    // ---- Set in the layout ----
    // The pulsing part; hidden each time the button is shown.
    engine::Ref<engine::GameObject> slot;
    // The ready dot.
    engine::Ref<engine::GameObject> tipPoint;

    void ShowTip();
    // The button.
    void EnterButton();

    void OnEnable() override;

private:
    void StopPulse();
};
