/*
 * Runs one linear tween at a time; its completion puts the car back at the far start and calls
 * Drive again.
 */
#include "foundation/CarAni.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

void CarAni::Awake() {
    const float y = transform().localPosition().y;
    startPos = {isRight ? -kFarX : kFarX, y, 0};
    target = isRight ? kFarX : -kFarX;
    Drive();
}

void CarAni::Drive() {
    if (speed <= 0) return;
    engine::Transform& t = transform();
    // The time follows the distance left, so the first, shorter trip keeps the speed: from x 500
    // to -2000 at 100 takes 25 seconds.
    const float distance = std::fabs(t.localPosition().x - target);
    engine::Tweens::LocalMoveX(t, target, distance / speed).SetEase(engine::Ease::Linear).OnComplete([this] {
        transform().SetLocalPosition(startPos);
        Drive();
    });
}
