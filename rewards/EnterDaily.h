#pragma once
// The level side's daily-task button with a bar: shown from 7 open levels on, it alternates between its
// label and the bar of the most advanced task from one showing to the next, shows a dot while a task
// stands exactly at its target uncollected, and opens the daily-task panel.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class EnterDaily : public engine::Component {
public:
    static constexpr float kRefreshInterval = 1.0f;
    // The button shows when more levels than this are open.
    static constexpr int kMinOpenLevels = 6;

    // ---- Set in the layout ----
    // The whole button; a child of this component's object, so hiding it keeps the refresh running.
    engine::Ref<engine::GameObject> slot;
    engine::Ref<engine::GameObject> objTip;
    engine::Ref<engine::GameObject> objSlider;
    engine::Ref<engine::GameObject> objText;
    engine::Ref<engine::Image> imageFill;

    // How often the button has been shown in this run.
    int times = 0;

    void RefreshContent();
    // The button.
    void Enter();

    void OnEnable() override;
    void OnDisable() override;
};
