#pragma once
// The entry that opens the daily booster wheel: the wait or the call to spin, and a marker while a
// spin is due; hidden while the wheel is not available.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DailyBoosterWheelItem : public engine::Component {
public:
    // Text rows: "Open", "come back later for another spin!", "Spin!", "Spin the wheel and get boosters!".
    static constexpr int kOpenRow = 7;
    static constexpr int kComeBackRow = 32;
    static constexpr int kSpinRow = 33;
    static constexpr int kSpinDescriptionRow = 34;

    // ---- Set in the layout ----
    // Everything the entry shows; hidden while the wheel is not available, so the entry itself stays
    // active and keeps hearing the wheel's changes.
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Text> textButton;
    // Inside a group shown or hidden with the wait.
    engine::Ref<engine::Text> textLeftTime;
    engine::Ref<engine::GameObject> objLeftTime;
    engine::Ref<engine::Button> buttonOpen;
    engine::Ref<engine::GameObject> objTips;

    void RefreshContent();
    void OnButtonOpenTaped();

    void Awake() override;
    void OnEnable() override;
};
