#pragma once
// The current level box's panel, a stack panel: it counts down the wait, sells the skip for coins or
// opens the box free, offers the video that shortens the wait, plays the opening, shows the reward slots
// and pays the reward on Claim.
#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelBoxBonus : public PanelBase {
public:
    static constexpr int kSlotCount = 10;
    // The open-again offer follows the coins after this long.
    static constexpr float kOfferDelay = 2.5f;

    // ---- Set in the layout ----
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic1;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> timeGo;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> priceGo;
    engine::Ref<engine::GameObject> freeGo;
    engine::Ref<engine::Text> videoText;
    engine::Ref<engine::GameObject> goldButton;
    engine::Ref<engine::GameObject> videoButton;
    engine::Ref<engine::GameObject> claimButton;
    engine::Ref<engine::GameObject> exitButton;
    engine::Ref<engine::GameObject> slot;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> bonusSlot;
    std::array<engine::Ref<engine::Text>, kSlotCount> bonusText;

    int price = 0;

    void OnEnter() override;
    void OnExit() override;
    void ShowTime();
    void ButtonGold();
    void ButtonVideo();
    // Pays the opened box: marks it opened and hands its reward to the coin shower and the reward
    // panel, together, then closes.
    void Claim();
    void ExitPanel();
    engine::Sequence OpenAni();

    // Whether the box panel is showing an opened box waiting for Claim.
    bool IsWaitingForClaim() const { return opening_; }

private:
    bool opening_ = false;
};
