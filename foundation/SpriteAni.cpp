#include "foundation/SpriteAni.h"

#include "engine/scene/GameObject.h"

void SpriteAni::OnEnable() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer && !sprite.empty()) StartSequence(Play());
}

engine::Sequence SpriteAni::Play() {
    for (;;) {
        for (const std::string& frame : sprite) {
            if (!spriteRenderer) co_return;
            spriteRenderer->SetSprite(frame);
            // Every wait lasts at least until the next frame, so a time of 0 cannot spin.
            co_await engine::seconds(time);
        }
    }
}
