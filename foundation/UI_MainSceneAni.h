#pragma once
// The entry animation of a screen with a logo and a Play button: the logo drops in and bobs, the button
// pops in and then wobbles every 3 s; it also brings in the bottom promotion banner.
#include <functional>

#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class UI_MainSceneAni : public engine::Component {
public:
    static constexpr float kBannerDelay = 0.3f;

    // Set in the scene; the logo carries a RectTransform.
    engine::Ref<engine::GameObject> logo;
    engine::Ref<engine::GameObject> playButton;
    // Not read.
    engine::Ref<engine::GameObject> moreGame;
    engine::Ref<engine::GameObject> pause;

    // Restarts the whole entry each time the screen is shown.
    void OnEnable() override;
    // A banner request still pending is dropped.
    void OnDisable() override;

private:
    void DropLogo();
    void ShowBottomAds();
    engine::Sequence PopInPlayButton();
    engine::Sequence Wobble();
};
