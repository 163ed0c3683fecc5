#include "foundation/ImageAni.h"

#include "engine/scene/GameObject.h"

void ImageAni::OnEnable() {
    image = GetComponent<engine::Image>();
    if (image && !sprite.empty()) StartSequence(Play());
}

engine::Sequence ImageAni::Play() {
    for (;;) {
        for (const std::string& frame : sprite) {
            if (!image) co_return;
            image->SetSprite(frame);
            // Every wait lasts at least until the next frame, so a time of 0 cannot spin.
            co_await engine::seconds(time);
        }
    }
}
