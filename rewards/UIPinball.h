#pragma once
// The ball of the pinball board: at rest at the top until a drop releases it into the 2D physics, then
// it lights the pins it strikes, lands in a prize slot, and near the bottom centre makes the Jackpot
// slot dodge once per drop.
#include "engine/physics/CollisionHandler2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "rewards/Bonus.h"

class UIPinball : public engine::Component, public engine::CollisionHandler2D {
public:
    // Where the ball rests, on the board.
    static constexpr float kRestX = 0;
    static constexpr float kRestY = -20;
    // The band near the bottom centre where a touch makes the Jackpot slot dodge (exclusive bounds).
    static constexpr float kDodgeHalfWidth = 25;
    static constexpr float kDodgeLow = -484;
    static constexpr float kDodgeHigh = -460;

    // ---- Set in the layout ----
    engine::Ref<engine::GameObject> playGameEffect;
    engine::Ref<engine::GameObject> collisionEffect;
    engine::Ref<Bonus> bonusJackpot;
    engine::Ref<engine::Rigidbody2D> body;
    // The largest sideways speed (board units per second) a release gives the ball; each drop draws
    // its own from the seeded random source, so drops spread over the slots.
    float releaseSpread = 0;

    bool isChangeSpeed = false;

    void Init();
    // True releases the ball into the physics; false puts it back to rest.
    void PinballState(bool isTrigger);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void OnTouchOther();
};
