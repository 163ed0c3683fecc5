#pragma once
// One prize slot at the bottom of the pinball board: its prize type and label, and for the Jackpot slot
// the slide along its track, with the once-per-drop dodge that speeds it up and throws it aside.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "rewards/JackpotModle.h"

class Bonus : public engine::Component {
public:
    static constexpr float kBaseSpeed = 8;
    static constexpr float kDodgeSpeedUp = 1.6f;
    static constexpr float kDodgeJump = 30;
    // The dodge only jumps while the slot stands this close to the centre (inclusive).
    static constexpr float kDodgeJumpReach = 65;

    // ---- Set in the layout ----
    BonusType bonusType = BonusType::Null;
    engine::Ref<engine::Text> bounsText;
    // The Jackpot slot's track in the board's coordinates, and its speed in board units per physics step
    // (positive = right).
    int minVectorX = -176;
    int maxVectorX = 176;
    int vectorY = -312;
    float speed = kBaseSpeed;

    // Writes the label of `type` (the slot's own type decides its prize); the Jackpot slot also goes to
    // the left end of its track.
    void Init(BonusType type);
    // The ball has landed here.
    void OnClick(bool isTrigger);
    void ResetSpeed();
    void ChangeSpeed();
    // One physics step of the Jackpot slot's slide, run at the start of every physics step.
    void StepMotion();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription fixedStep_;
};
