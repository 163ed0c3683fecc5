/*
 * Moves the ball between rest and the physics, and sorts its collisions: a pin lights up, a prize
 * slot takes the ball while a drop is playing, and anything else may make the Jackpot slot dodge.
 */
#include "rewards/UIPinball.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collision2D.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"
#include "rewards/JackpotModle.h"
#include "rewards/UIIconball.h"

namespace {

void PlayParticles(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleEmitter>()) particles->Play();
}

}  // namespace

void UIPinball::Init() {
    PinballState(false);
}

void UIPinball::PinballState(bool isTrigger) {
    engine::Rigidbody2D* rigidbody = body;
    if (!isTrigger) {
        // Allows one dodge again for the next drop. Both speeds are cleared as well, so the next
        // release inherits no motion from this one.
        isChangeSpeed = false;
        if (rigidbody) {
            rigidbody->SetSimulated(false);
            rigidbody->SetVelocity({0, 0});
            rigidbody->SetAngularVelocity(0);
        }
        transform().SetLocalPosition({kRestX, kRestY, transform().localPosition().z});
        transform().SetLocalEulerAngles({0, 0, 0});
        return;
    }
    if (!rigidbody) return;
    rigidbody->SetSimulated(true);
    // Without a push every drop would take the same deterministic path through the pins.
    const float side = engine::Random::Default().Range(-releaseSpread, releaseSpread);
    // The spread is in board units but the body moves in world units: a draw of 50 at scale 0.01
    // becomes 0.5.
    const float toWorld = transform().lossyScale().x;
    rigidbody->SetVelocity({side * toWorld, 0});
}

void UIPinball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    if (auto* pin = other->GetComponent<UIIconball>()) {
        pin->OnClick(true);
        return;
    }
    if (auto* slot = other->GetComponent<Bonus>()) {
        // After the state leaves Playing, touching another slot does nothing, so one drop cannot
        // land twice.
        if (JackpotModle::Instance().GetJackpotType() != JackpotType::Playing) return;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("JackpotBottom");
        slot->OnClick(true);
        if (slot->bonusType != BonusType::Legendary) PlayParticles(collisionEffect);
        return;
    }
    OnTouchOther();
}

void UIPinball::OnTouchOther() {
    const engine::Vector3 p = transform().localPosition();
    // Positions are local to the board: a touch at (10, -470) triggers the dodge, one at (25,
    // -470) does not.
    if (isChangeSpeed ||
        !(p.x > -kDodgeHalfWidth && p.x < kDodgeHalfWidth && p.y > kDodgeLow && p.y < kDodgeHigh))
        return;
    if (Bonus* jackpot = bonusJackpot) jackpot->ChangeSpeed();
    isChangeSpeed = true;
}
