#pragma once
// A hint that shows whenever some animal on the farm is ready to collect or hungry.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class FarmTip : public engine::Component {
public:
    engine::Ref<engine::GameObject> objTips;

    void Update() override;
};
