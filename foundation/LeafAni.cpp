/*
 * Picks a random speed and end height once, then repeats the drift: each finished move puts the
 * leaf back at startPos and starts the next. The first drift begins wherever the leaf stands.
 */
#include "foundation/LeafAni.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Random.h"

void LeafAni::Awake() {
    engine::Random& random = engine::Random::Default();
    speed += static_cast<float>(random.Range(-20, 20));
    const float y = transform().localPosition().y;
    startPos = {-500, y, 0};
    // From y = -300 a drop of 900 would reach -1200, so the end is held at -1100.
    float endY = y - static_cast<float>(random.Range(700, 1000));
    if (endY < kLowestY) endY = kLowestY;
    endPos = {500, endY, 0};
    Drift();
}

void LeafAni::Drift() {
    // A leaf that cannot move stays where it is.
    if (speed <= 0) return;
    engine::Transform& t = transform();
    const float distance = engine::Vector3::Distance(t.localPosition(), endPos);
    engine::Tweens::LocalMove(t, endPos, distance / speed).OnComplete([this] {
        transform().SetLocalPosition(startPos);
        Drift();
    });
}
