#pragma once
// The farm tab's view on the level screen: shows the farm screen (and the kitchen in it) exactly while
// the level side's views are on the farm tab.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class FarmView : public engine::Component {
public:
    // The views' animator state of the farm tab.
    static inline const std::string kFarmState = "farm";

    // The view created last.
    static inline engine::Ref<FarmView> instance;

    // ---- Set in the layout ----
    // The animator that switches the level side's views (the tab bar's).
    engine::Ref<engine::Animator> views;
    // The farm screen, with the farm controller on it. It wakes with the level side at launch, unseen, so
    // the farm entry of the tab bar can point the way to it before the player has ever opened it.
    engine::Ref<engine::GameObject> farmScene;
    // Where the kitchen's view stands on the farm screen (the object "Kitchen" between the farm's menus
    // and the tab bar); it wakes, shows and hides with the farm screen.
    engine::Ref<engine::GameObject> kitchen;

    bool FarmShown() const;
    // Whether the level side's views are on the farm tab (true without a views animator).
    bool OnFarmTab() const;

    void Awake() override;
    void Update() override;
};
