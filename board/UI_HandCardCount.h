#pragma once
// The stock counter of the in-level display.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class UI_HandCardCount : public engine::Component {
public:
    engine::Ref<engine::Text> handCount;

    void ShowHandCount(int count);
    void ResetData();
};
