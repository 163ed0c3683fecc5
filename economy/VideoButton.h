#pragma once
// The look of a rewarded-video button, set each time it is shown: tappable (with the moving light,
// when one is set) while a video is ready, greyed out otherwise. It does not follow later changes.
#include <string>

#include "engine/scene/Component.h"

class VideoButton : public engine::Component {
public:
    // ---- Set in the layout ----
    // The material with a moving light; empty for none.
    std::string materialFlowLight;

    void OnEnable() override;
};
