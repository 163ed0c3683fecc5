#pragma once
// A small looping light on the timed quest's widget: its frames in turn on the image it sits on, then a
// dark pause, again and again while it is shown.
#include <string>
#include <vector>

#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class LevelTaskLight : public engine::Component {
public:
    // ---- Set in the layout ----
    engine::Ref<engine::Image> image;
    std::vector<std::string> sprite;
    // Seconds per frame, and seconds dark between cycles.
    float time = 0.1f;
    float interval = 1;

    void OnEnable() override;

private:
    engine::Sequence Cycle();
};
