#pragma once
// Draws one part of the streak bar (a slot or the reward icon) from the state its animator plays: each
// state gives a picture, and a scale, an opacity and a wiggle that its clip runs through.
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class ComboBonusLook : public engine::Component {
public:
    struct Pose {
        // Empty: the picture stays as it is.
        std::string sprite;
        float scaleFrom = 1;
        float scaleTo = 1;
        float alphaFrom = 1;
        float alphaTo = 1;
        // Degrees of a rocking about the view axis that dies out over the clip.
        float wiggle = 0;
    };

    engine::Ref<engine::Animator> animator;
    // The picture that takes the pose's sprite and opacity (may be unset).
    engine::Ref<engine::Image> image;
    // The object scaled and rocked; this object when unset.
    engine::Ref<engine::GameObject> body;
    std::map<std::string, Pose> poses;

    // Applies the pose of the current state at its clip's position.
    void Follow();
    void Update() override { Follow(); }
};
