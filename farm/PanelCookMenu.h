#pragma once
// The kitchen's menu (PanelType::CookMenu): a button per dish, locked dishes marked; a dish unlocks here
// once enough levels are open, and an unlocked dish opens the cooking panel, a locked one the unlock panel.
#include <array>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "farm/CookMenuType.h"
#include "foundation/PanelBase.h"

class PanelCookMenu : public PanelBase {
public:
    // Set in the layout: the lock overlay of each dish.
    std::array<engine::Ref<engine::GameObject>, kCookMenuTypeCount> foodLock;

    void GetData() override;
    void OnEnter() override;

    // Stores the unlocks the open levels have earned, then marks the dishes still locked.
    void ShowStatus();
    void FoodButton(int index);
    void Exit();

private:
    bool subscribed_ = false;
};
