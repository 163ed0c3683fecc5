/*
 * Starts one endless fade on the object's image, each way lasting a random 1 to 2 seconds, so
 * neighbouring sparks drift apart.
 */
#include "foundation/SparkAni.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"

void SparkAni::Awake() {
    if (engine::Image* image = GetComponent<engine::Image>())
        engine::Tweens::Fade(*image, 0, engine::Random::Default().Range(1.0f, 2.0f))
            .SetEase(engine::Ease::InQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
}
