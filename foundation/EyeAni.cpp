/*
 * Runs an endless blink on the alpha of an image. Enabling makes the image opaque and starts a
 * loop that waits a random moment, fades to the opposite alpha and waits again.
 */
#include "foundation/EyeAni.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/util/Random.h"

void EyeAni::OnEnable() {
    image = GetComponent<engine::Image>();
    if (!image) return;
    image->SetColor({1, 1, 1, 1});
    StartSequence(Blink());
}

engine::Sequence EyeAni::Blink() {
    for (;;) {
        co_await engine::seconds(engine::Random::Default().Range(0.0f, 1.0f));
        if (!image) co_return;
        // Closes when open, opens when closed.
        const float alpha = std::fabs(1 - image->color().a);
        engine::Tweens::Fade(*image, alpha, aniTime).SetEase(engine::Ease::Linear);
        // The fade must be over before the next round reads the alpha: caught at 0.3 it would aim
        // for 0.7, neither open nor closed.
        co_await engine::seconds(interval);
    }
}
