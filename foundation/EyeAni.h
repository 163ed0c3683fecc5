#pragma once
// Blinking eyes: the image fades out and back in turns, at random moments.
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class EyeAni : public engine::Component {
public:
    // Seconds of one fade, and the wait after it.
    float aniTime = 0.1f;
    float interval = 1.0f;
    // Taken from this object when enabled.
    engine::Ref<engine::Image> image;

    void OnEnable() override;

private:
    engine::Sequence Blink();
};
