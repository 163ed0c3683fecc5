/*
 * Plays a list of sprites on one image, then hides it for a pause: three frames at 0.1 s give 0.3
 * s lit and, by default, 1 s dark.
 */
#include "rewards/LevelTaskLight.h"

#include "engine/scene/GameObject.h"

void LevelTaskLight::OnEnable() {
    if (!image) image = GetComponent<engine::Image>();
    StartSequence(Cycle());
}

engine::Sequence LevelTaskLight::Cycle() {
    // No frames would make this loop spin without waiting.
    if (sprite.empty() || time <= 0) co_return;
    for (;;) {
        if (engine::Image* i = image) i->SetEnabled(true);
        for (const std::string& frame : sprite) {
            // The reference is tested again after each wait, so an image that has gone meanwhile
            // is skipped.
            if (engine::Image* i = image) i->SetSprite(frame);
            co_await engine::seconds(time);
        }
        if (engine::Image* i = image) i->SetEnabled(false);
        co_await engine::seconds(interval);
    }
}
