#pragma once
// The save slot's widget beside the waste pile: it slides in at the start of a level that uses the slot
// (from level 16 on), carries the "+" purchase mark from level 21 on, and its tap parks or returns the
// open card, or opens the slot's purchase. What a save does is the board's (GameManager::SaveCard).
#include "engine/camera/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

class UI_SaveArea : public engine::Component {
public:
    static constexpr int kFirstLevel = 16;
    static constexpr int kAddMarkAbove = 20;
    // The level whose tutorial shows the slot; there the board reads the tap on the slot's frame.
    static constexpr int kTutorialLevel = 17;
    static constexpr float kHiddenX = 500;
    static constexpr float kShownX = 269;
    static constexpr float kSlideTime = 0.5f;

    // The slide-in, prepared at level start and started by the board after the deal.
    engine::Tween ani;
    engine::Ref<engine::GameObject> addMark;
    // The slot frame's collider for the board's touch ray.
    engine::Ref<engine::BoxCollider> boxCollider;

    void Initialize();
    // Starts the prepared slide-in; nothing when none was prepared (levels below 16).
    void PlayAni() { ani.Play(); }
    // The widget's button.
    void OnButtonTaped();
    void ResetData();

    void OnEnable() override;
};
