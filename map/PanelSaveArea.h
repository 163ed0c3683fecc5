#pragma once
// The stack panel that sells the save slot for the rest of the level: one rewarded video or 30 coins
// hide the slot's "+" mark, after which a tap on the slot parks a card.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/PanelBase.h"

class PanelSaveArea : public PanelBase {
public:
    static constexpr int kPrice = 30;
    static constexpr float kDimmedAlpha = 0.6f;

    // Set in the layout: the group holding the video button, and the button.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> videoButton;

    void OnEnter() override;
    void ButtonVideo();
    void ButtonGold();
    void Exit();
};
