/*
 * Turns the animator's current state into a look: the state's name picks a pose, and the clip's
 * position sets scale, rotation and opacity afresh on each call, so no progress is kept between
 * frames.
 */
#include "boosters/ComboBonusLook.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"

void ComboBonusLook::Follow() {
    const engine::Animator* clip = animator.Get();
    if (!clip) return;
    const auto found = poses.find(clip->GetCurrentStateName());
    if (found == poses.end()) return;
    const Pose& pose = found->second;
    const float t = std::clamp(clip->normalizedTime(), 0.0f, 1.0f);
    const float eased = engine::Evaluate(engine::Ease::OutBack, t);

    engine::GameObject* target = body ? body.Get() : gameObject();
    engine::Transform& tr = target->transform();
    // OutBack rises above 1 before it settles, and the unclamped lerp lets the scale swing past
    // scaleTo and back.
    const float scale = engine::Mathf::LerpUnclamped(pose.scaleFrom, pose.scaleTo, eased);
    tr.SetLocalScale({scale, scale, 1});
    // Two full swings that shrink with 1 - t: a wiggle of 10 gives 10 * 1 * 0.875 = 8.75 degrees
    // at t = 0.125, and 0 at t = 1.
    const float rock = pose.wiggle * std::sin(t * 4 * 3.14159265f) * (1 - t);
    tr.SetLocalEulerAngles({0, 0, rock});

    if (engine::Image* picture = image.Get()) {
        if (!pose.sprite.empty() && picture->sprite() != pose.sprite) picture->SetSprite(pose.sprite);
        engine::Color color = picture->color();
        color.a = engine::Mathf::Lerp(pose.alphaFrom, pose.alphaTo, t);
        picture->SetColor(color);
    }
}
