#pragma once
// The order icon: counts the orders still to cook, shows a ready tip instead when one of them can be
// cooked now, and opens the order list.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class OrderIcon : public engine::Component {
public:
    static constexpr int kOpenLevel = 2;
    static constexpr float kPulseTime = 0.5f;
    static constexpr float kPulseScale = 1.05f;

    // Set in the layout.
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<engine::GameObject> objCount;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> objReadyTip;

    void EnterOrder();
    void ShowCount();
    static bool IsReady(int dish);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<>::Token cookingToken_ = 0;
};
