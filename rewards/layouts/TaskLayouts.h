#pragma once
// Registers the timed quest's reward popup ("TaskBonus") and builds the quest widget where a screen
// places it.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class LevelTask;

class TaskLayouts {
public:
    // The reset button's replace animation: the second half, in seconds.
    static constexpr float kResetSeconds = 0.5f;
    // Frames of the widget's light, their time and the dark pause between cycles.
    static constexpr float kLightFrameSeconds = 0.08f;
    static constexpr float kLightInterval = 1.5f;

    // Safe to call more than once.
    static void Register();

    // The widget centred in parent at pos (reference pixels from the centre), on a canvas of its own so a
    // tip can lift it above its screen; built switched off and switched on last. The first-completion
    // tip shows tipMask, the screen's own dimming when it has one, else one the widget carries.
    static LevelTask* BuildLevelTask(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 pos,
                                     engine::GameObject* tipMask = nullptr);
};
