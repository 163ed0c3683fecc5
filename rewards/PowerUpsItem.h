#pragma once
// The level screen's power-ups button: shown while the daily booster wheel is available, with a
// marker while its spin is due; a tap opens the power-ups panel.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PowerUpsItem : public engine::Component {
public:
    // ---- Set in the layout ----
    // The button and everything it shows; hidden while the wheel is not available, so the item itself
    // stays active and keeps hearing the wheel's changes.
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<engine::GameObject> objTips;

    void RefreshContent();
    void OnButtonTaped();

    void Awake() override;
    void OnEnable() override;
};
