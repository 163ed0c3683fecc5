#pragma once
// The goal banner at the start of a level: it sweeps over the board naming the level's goal, a tap speeds
// it up, and its end is the moment the level becomes playable (GameManager::NotifyStartTipFinish).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class StartTip : public engine::Component {
public:
    // The banner's animator controller: it rests in "Hide" and plays "Show" on the trigger "show"; the
    // end of "Show" raises kFinishEvent.
    static constexpr const char* kController = "StartTip";
    static constexpr const char* kShowTrigger = "show";
    static constexpr const char* kFinishEvent = "OnAnimationFinish";
    // Seconds of the banner at speed 1, and the speed after a tap.
    static constexpr float kShowLength = 2.2f;
    static constexpr float kFastSpeed = 5;
    // The banner counts as on screen below this local height and rests here when not shown.
    static constexpr float kRestHeight = 1000;
    // Rows of the text table for the streak line: "Collect" ... "cards in a row."
    static constexpr int kCollectRow = 47;
    static constexpr int kInARowRow = 186;
    static void RegisterController();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> normalSlot;
    engine::Ref<engine::GameObject> comboSlot;
    engine::Ref<engine::GameObject> blueSlot;

    // Starts the banner; count (the gold-card goal) plays no part.
    void ShowStartTip(int count);
    // The end of the banner's animation.
    void OnAnimationFinish();

    // The streak line in the current language: "Collect 8 cards in a row."
    static std::string ComboLine(int targetCombo);
    // The banner's local height at a point of its "Show" clip (0 start, 1 end): it drops in from the
    // rest height, holds over the board and leaves downwards.
    static float HeightAt(float normalizedTime);

    void Awake() override;
    void Update() override;

private:
    void FollowClip();
};
