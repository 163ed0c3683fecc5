#pragma once
// The offer-wall icon beside the coin counters: visible only while the Android side reports the offer
// wall as ready; a tap asks the Android side to open it.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class IconGold : public engine::Component {
public:
    // Set in the layout: the object that makes up the visible icon.
    engine::Ref<engine::GameObject> slot;

    void OnEnable() override;
    void Start() override;

    // Shows the slot exactly while the offer wall is ready.
    void Refresh();
    void ButtonGold();

private:
    engine::Subscription offerWallChanged_;
};
