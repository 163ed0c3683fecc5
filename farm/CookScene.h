#pragma once
// The kitchen view of the farm tab: the pot and the chef, the menu and bag buttons, and the hearts that
// fly from the pot to the lives counter after a cooking.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/MonoSingleton.h"

class CookScene : public MonoSingleton<CookScene> {
public:
    // How long after the grant popup the hearts set off.
    static constexpr float kFlightDelay = 2.3f;
    // Where a heart starts, in the view's local space, and its flight's steps.
    static constexpr engine::Vector3 kHeartStart{0, 120, 0};
    static constexpr float kJumpTime = 1.0f;
    static constexpr float kBaseJumpHeight = 400;
    static constexpr float kBounceStep = 0.2f;
    static constexpr float kToEndTime = 1.0f;
    static constexpr float kEndScale = 0.6f;
    // The wait of heart i before it makes for the counter; at most five hearts fly.
    static constexpr std::array<float, 5> kHeartWaits = {1.0f, 1.25f, 1.5f, 1.75f, 2.0f};

    // The order key whose lives the next cooking pays; set by each refresh of the cooking panel.
    static inline int bonusIndex = 1;

    // Set in the layout.
    engine::Ref<engine::SkeletonAnimation> potAni;
    engine::Ref<engine::SkeletonAnimation> chefAni;
    // The layout a heart is made from, where the hearts fly to and where each one lands first.
    std::string heart;
    engine::Ref<engine::GameObject> endPos;
    std::vector<engine::Vector3> fallPos;

    // The kitchen's own lives counter, where the hearts land (may be missing). It counts the lives
    // without the hearts still on their way, so it rises as each one lands.
    engine::Ref<engine::Text> livesText;
    static constexpr const char* kLivesCall = "ShowLives";

    // The hearts the last cooking paid; the flight shows them. The lives themselves are saved with the
    // cooking, so the flight only shows what was paid.
    int paidHearts = 0;
    // Hearts paid and not landed yet.
    int heartsOnTheWay = 0;

    // A cooking has paid these lives; the counter holds back until their hearts land.
    void Paid(int hearts);
    void ShowLives();

    void CookMenu();
    void CookBag();
    // The heart flight of the last cooking.
    void AddStrengthAni();

    void OnEnable() override;
    void OnDisable() override;

private:
    void FlyHeart(int i);
};
