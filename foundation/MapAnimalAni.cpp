/*
 * Restarts one non-looping animation on track 0 endlessly, drawing a fresh random wait after each
 * start.
 */
#include "foundation/MapAnimalAni.h"

#include "engine/util/Random.h"

void MapAnimalAni::OnEnable() {
    StartSequence(Play());
}

engine::Sequence MapAnimalAni::Play() {
    for (;;) {
        if (skeletonGraphic) skeletonGraphic->SetAnimation(0, aniName, false);
        co_await engine::seconds(engine::Random::Default().Range(2.0f, 3.0f));
    }
}
