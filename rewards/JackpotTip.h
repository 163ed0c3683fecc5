#pragma once
// A badge on any button, shown while the player holds free jackpot drops.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class JackpotTip : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> objTip;

    void RefreshContent();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription freeTimesChanged_;
};
