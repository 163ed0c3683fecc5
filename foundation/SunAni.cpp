/*
 * The scale and the fade time are drawn separately at waking, so several of these objects differ
 * in size and fade out of step; without an image only the scale applies.
 */
#include "foundation/SunAni.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"

void SunAni::Awake() {
    engine::Random& random = engine::Random::Default();
    const float scale = random.Range(0.5f, 1.0f);
    transform().SetLocalScale({scale, scale, scale});
    if (engine::Image* image = GetComponent<engine::Image>())
        engine::Tweens::Fade(*image, 0, random.Range(1.0f, 2.0f)).SetLoops(-1, engine::LoopType::Yoyo);
}
