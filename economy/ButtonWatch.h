#pragma once
// The caption of a rewarded-video button: "Watch" with the button's animation while a video is ready,
// "Loading..." with it stopped otherwise, kept current while the button is shown.
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class ButtonWatch : public engine::Component {
public:
    // Text rows "Loading" and "Watch".
    static constexpr int kLoadingRow = 42;
    static constexpr int kWatchRow = 54;

    // ---- Set in the layout ----
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Animator> animator;

    void RefreshContent();

    // Also refreshed here: a button made in an active panel is enabled before its layout has given it
    // its caption, and the panel's first opening does not enable it again.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription videoStatusChanged_;
};
