#pragma once
// The level's score target on the in-level display, with the mark that pops in once it is reached.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class UI_ScoreTarget : public engine::Component {
public:
    engine::Ref<engine::Text> socreText;
    engine::Ref<engine::GameObject> mark;

    void Initialize(int targetScore);
    // Reached: the mark pops in (from scale 3 down to 1, then a small punch) unless it shows already.
    void TargetComplete(bool isComplete);
    void ResetData();
};
