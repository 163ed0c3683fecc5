/*
 * Slides the Jackpot slot back and forth on the physics step and, when a slot is hit, passes its
 * prize to the shared JackpotModle. The model's End state also halts the slide.
 */
#include "rewards/Bonus.h"

#include <cstddef>

#include "engine/core/Loop.h"
#include "engine/physics/PhysicsWorld.h"

void Bonus::Init(BonusType type) {
    // Labels start at type value 1: value 1 reads entry 0, while value 0 gives -1 and leaves the
    // text alone.
    const int index = static_cast<int>(type) - 1;
    if (engine::Text* label = bounsText;
        label && index >= 0 && index < static_cast<int>(JackpotModle::JackpotBonus.size()))
        label->SetText(JackpotModle::JackpotBonus[static_cast<std::size_t>(index)]);
    if (type == BonusType::Jackpot)
        transform().SetLocalPosition(
            {static_cast<float>(minVectorX), static_cast<float>(vectorY), transform().localPosition().z});
}

void Bonus::OnClick(bool /*isTrigger*/) {
    JackpotModle& model = JackpotModle::Instance();
    // The prize is stored first, so it is already in place when the state becomes End.
    model.bonusType = bonusType;
    model.SetJackpotType(JackpotType::End);
}

void Bonus::ResetSpeed() {
    speed = kBaseSpeed;
}

void Bonus::ChangeSpeed() {
    // Speeds up in the current direction: 8 becomes 9.6, -8 becomes -9.6. Repeated calls add up
    // until ResetSpeed, which also turns the slot rightwards.
    speed += speed >= 0 ? kDodgeSpeedUp : -kDodgeSpeedUp;
    engine::Vector3 p = transform().localPosition();
    if (p.x >= -kDodgeJumpReach && p.x <= kDodgeJumpReach) {
        p.x += speed < 0 ? -kDodgeJump : kDodgeJump;
        transform().SetLocalPosition(p);
    }
}

void Bonus::StepMotion() {
    if (bonusType != BonusType::Jackpot || JackpotModle::Instance().GetJackpotType() == JackpotType::End)
        return;
    engine::Vector3 p = transform().localPosition();
    p.x += speed;
    const auto high = static_cast<float>(maxVectorX);
    const auto low = static_cast<float>(minVectorX);
    // With the default track, 172 plus 8 passes 176, so the slot is held at 176 and next moves to
    // 168.
    if (p.x > high || p.x < low) {
        speed = -speed;
        p.x = p.x > high ? high : low;
        p.y = static_cast<float>(vectorY);
    }
    transform().SetLocalPosition(p);
}

void Bonus::OnEnable() {
    // Before the bodies are placed in the step, so the slot's body follows its move at once.
    fixedStep_ = loop().physics().fixedStep().Subscribe([this] { StepMotion(); });
}

void Bonus::OnDisable() {
    fixedStep_.Reset();
}
