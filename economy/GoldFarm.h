#pragma once
// The farm screen's coin counter: follows every change of the balance for as long as it exists, also
// while hidden, and flashes its rise effect at the coin icon whenever the balance has grown.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

class GoldFarm : public engine::Component {
public:
    // How long a rise effect stays.
    static constexpr float kEffectSeconds = 1.0f;

    // The farm counter created last; flying animal coins land at its icon.
    static inline engine::Ref<GoldFarm> instance;

    // The balance the counter last showed.
    int goldCount = 0;
    // ---- Set in the layout ----
    engine::Ref<engine::Text> goldText;
    // The template of the rise effect.
    engine::Ref<engine::GameObject> goldEffect;
    // The coin icon (its object): flying coins land there and the rise effect is placed there.
    engine::Ref<engine::GameObject> icon;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // Shows the balance, with the rise effect when it is above the one last shown.
    void ShowGold();
    void ButtonAdd();

private:
    engine::Subscription goldChanged_;
};
