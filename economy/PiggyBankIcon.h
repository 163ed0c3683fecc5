#pragma once
// A button showing the older gold piggy kept by DataManager; it pulses while full and opens the older
// piggy-bank popup.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class PiggyBankIcon : public engine::Component {
public:
    static constexpr float kPulseScale = 1.05f;
    static constexpr float kPulseTime = 0.5f;
    static constexpr int kPulseLoops = 4;
    static constexpr float kPulseDelay = 1;

    // Set in the layout.
    engine::Ref<engine::GameObject> slot;
    engine::Ref<engine::GameObject> gold;
    engine::Ref<engine::GameObject> collect;
    engine::Ref<engine::Text> countText;

    void Refresh();
    void Enter();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Subscription goldChanged_;
};
