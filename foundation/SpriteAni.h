#pragma once
// A frame-by-frame picture on a sprite renderer: each frame shows for `time` seconds, then it starts over.
#include <string>
#include <vector>

#include "engine/core/Sequence.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class SpriteAni : public engine::Component {
public:
    std::vector<std::string> sprite;
    float time = 0.1f;
    // Taken from this object when enabled.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // With no frames nothing plays.
    void OnEnable() override;

private:
    engine::Sequence Play();
};
