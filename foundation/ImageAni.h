#pragma once
// A frame-by-frame picture on a UI image: each frame shows for `time` seconds, then it starts over.
#include <string>
#include <vector>

#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class ImageAni : public engine::Component {
public:
    std::vector<std::string> sprite;
    float time = 0.1f;
    // Taken from this object when enabled.
    engine::Ref<engine::Image> image;

    // With no frames nothing plays.
    void OnEnable() override;

private:
    engine::Sequence Play();
};
