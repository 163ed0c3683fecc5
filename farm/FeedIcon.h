#pragma once
// The farm icon of the endless level map: usable from 9 open levels on, and pulsing after a level box
// has given the player an animal.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class FeedIcon : public engine::Component {
public:
    // The icon works from more than this many open levels.
    static constexpr int kOpenAbove = 8;
    static constexpr float kPulseScale = 1.05f;
    static constexpr float kRestScale = 0.8f;
    static constexpr float kPulseTime = 0.5f;

    // ---- Set in the layout ----
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> slot;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> mask;

    void ShowAni();
    void HideAni();
    void EnterFeedScene();

    void OnEnable() override;
};
