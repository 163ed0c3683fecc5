/*
 * Gives the object's image an endless fade with a random length of 0.5 to 1.5 seconds and a random
 * delay of up to one second, so spots created together do not blink together.
 */
#include "foundation/SpotAni.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"

void SpotAni::Awake() {
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) return;
    engine::Random& random = engine::Random::Default();
    const float duration = random.Range(0.5f, 1.5f);
    const float delay = random.Range(0.0f, 1.0f);
    engine::Tweens::Fade(*image, 0, duration).SetDelay(delay).SetLoops(-1, engine::LoopType::Yoyo);
}
