#pragma once
// Writes the clip its skeletal animation plays into a text, so a character without skeleton art (the
// streak display's praise words) still shows what it plays. The resting clip shows nothing.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class UI_ClipLabel : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> clip;
    engine::Ref<engine::Text> label;
    std::string restingClip = "init";

    // "brilliant" reads "Brilliant!".
    static std::string Caption(const std::string& clipName);

    void Update() override;
};
