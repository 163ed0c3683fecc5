#pragma once
// The main coin counter: follows the coin balance while shown, is the landing point of flying reward
// coins, pulses once per landing coin, and its add button opens the coin shop.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/MonoSingleton.h"

class Gold : public MonoSingleton<Gold> {
public:
    static constexpr float kPulseScale = 1.1f;
    // Each half of the pulse: growing, then shrinking back.
    static constexpr float kPulseHalf = 0.1f;

    // ---- Set in the layout ----
    // Where flying reward coins land.
    engine::Ref<engine::GameObject> goldPos;
    engine::Ref<engine::Text> goldText;
    // A pulse is running.
    bool ani = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ShowGold();
    void ButtonAdd();
    // Grows the counter and shrinks it back; a request while a pulse runs is dropped.
    void ShowAni();

private:
    engine::Subscription goldChanged_;
};
