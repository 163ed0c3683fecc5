#pragma once
// The piggy-bank block of the level-won screen: the piggy's coins, one coin per earned star jumping into
// the piggy, and the piggy popup opened when the piggy becomes buyable or full.
#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class PiggyBankContent : public engine::Component {
public:
    // The packaged coin copied for every star.
    static constexpr const char* kCoinLayout = "RotateCoin";
    static constexpr int kFullRow = 3;
    static constexpr int kTotalRow = 96;
    static constexpr float kCoinDepth = -50;
    static constexpr float kCoinScale = 1.2f;
    static constexpr float kJumpHeight = 200;
    static constexpr float kJumpTime = 0.6f;
    // A coin that finds the piggy full bounces off below it.
    static constexpr float kBounceHeight = 150;
    static constexpr float kBounceTime = 0.8f;
    static constexpr float kBounceDrop = 100;
    static constexpr float kStandyDelay = 1;

    // Set in the layout.
    engine::Ref<engine::GameObject> objPiggy;
    engine::Ref<engine::GameObject> objOther;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::SkeletonAnimation> sgPiggy;
    std::array<engine::Ref<engine::GameObject>, 3> transformGoldStarts;
    std::array<engine::Ref<engine::GameObject>, 3> transformGoldEnds;

    void OnEnable() override;
    // The block's look for the piggy's status.
    void RefreshContent();
    // The coin of the star at position index (0 to 2); nothing while no piggy is being saved.
    void TryAddCoinsToPiggy(int index);
    void OnButtonPiggyTaped();

private:
    void OnCoinLanded(engine::GameObject* coin, int index);
};
