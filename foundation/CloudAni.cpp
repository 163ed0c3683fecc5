/*
 * Draws a random height offset and a time of 1 to 2 seconds once, then leaves the motion to one
 * endless yoyo tween; an offset of 0 keeps the cloud still.
 */
#include "foundation/CloudAni.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/util/Random.h"

void CloudAni::Awake() {
    engine::Random& random = engine::Random::Default();
    engine::Transform& t = transform();
    const engine::Vector3 end =
        t.localPosition() + engine::Vector3{0, static_cast<float>(random.Range(-10, 10)), 0};
    engine::Tweens::LocalMove(t, end, random.Range(1.0f, 2.0f)).SetLoops(-1, engine::LoopType::Yoyo);
}
