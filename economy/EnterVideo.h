#pragma once
// The level screen's door to the free-video offers: it shows the day's coin videos out of five with a
// bar and the Joker prize still to win, and opens the free coins and boosters panel.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class EnterVideo : public engine::Component {
public:
    // ---- Set in the layout ----
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Image> imgJoker;

    void ShowCount();
    // The button.
    void Enter();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Subscription videoCountChanged_;
};
