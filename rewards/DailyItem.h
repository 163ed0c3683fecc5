#pragma once
// The daily-login button of the level screen: a badge while a reward is due, and a tap that opens the
// calendar at any time.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class DailyItem : public engine::Component {
public:
    // Set in the layout: the badge of a due reward.
    engine::Ref<engine::GameObject> objContent;

    // The badge, redrawn each time the button is shown.
    void RefreshContent();
    // The button; its argument is not used.
    void OnButtonTaped(int unused = 0);

    void OnEnable() override;
};
