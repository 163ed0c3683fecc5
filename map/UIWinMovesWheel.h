#pragma once
// The prize wheel inside the continue offer: one free spin every 48 hours of network time, else 70
// coins; odd slots play on with five more stock cards, even slots grant one booster.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/UIBasePanel.h"

class UIWinMovesWheel : public UIBasePanel {
public:
    // Booster kinds by slot (BoosterType order: 0 Joker, 2 Add5Cards, 3 AllFaceUp, 4 ForeseeACard,
    // 5 RemoveBarrier); an Add5Cards slot plays on.
    static constexpr int kAdd5Cards = 2;
    static constexpr std::array<int, 8> kRewardItems = {0, 2, 4, 2, 5, 2, 3, 2};
    static constexpr int kDrawnSlots = 7;
    static constexpr int kFullTurns = 5400;
    static constexpr float kTurnPerFrame = 0.027f * 60;

    engine::Ref<engine::RectTransform> rectTransformWheel;
    engine::Ref<engine::Button> buttonSpin;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::GameObject> objPlayOn;
    engine::Ref<engine::GameObject> objSpinFree;
    engine::Ref<engine::GameObject> objSpinGems;
    // The spin button's animator ("normal", "pressed").
    engine::Ref<engine::Animator> spinAnimator;
    float endAngle = 0;
    float startAngle = 0;
    int rewardId = 0;
    std::array<int, 8> rewardItems = kRewardItems;

    void OnEnter() override;
    void RefreshContent() override;
    void OnButtonSpinTaped();
    void OnButtonPlayOnTaped();
    // The close button's step, and nothing while the wheel turns (the close button is locked then).
    void OnBackKey() override;

    void Update() override;

private:
    void EndSpin();
};
