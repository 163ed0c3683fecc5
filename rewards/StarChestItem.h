#pragma once
// The star chest on the level screen: the star count out of 20 with a progress bar, a shake and sparkles
// for each arriving star, and the open button (with a guide hand the first time) once the chest is full.
#include "boosters/OnlyOneGuide.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StarChestItem : public engine::Component {
public:
    // 1 once the open button has been tapped.
    static constexpr const char* kGuideKey = "guide_open_star_chest";
    static constexpr const char* kChestEffectLayout = "ChestEffect";
    static constexpr const char* kStarEffectLayout = "StarEffect";
    static constexpr float kFillTime = 0.5f;
    static constexpr float kShakeTime = 0.5f;
    static constexpr float kShakeStrength = 2;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;
    static constexpr float kEffectLife = 1.5f;

    // Set in the scene.
    engine::Ref<engine::Text> textCurrentMaxStars;
    engine::Ref<engine::Image> ImageProgress;
    engine::Ref<engine::GameObject> objOpen;
    engine::Ref<engine::SkeletonAnimation> saChest;
    engine::Ref<engine::GameObject> transformStar;
    engine::Ref<OnlyOneGuide> onlyOneGuide;
    // The item's own place before its first shake; zero until then.
    engine::Vector3 positionBackUp{};

    void RefreshContent();
    // One arriving star.
    void StarCountChanged();
    // Stars already credited to the chest that are still flying to it: the count, the bar and the shake
    // wait for each to land (StarLanded), while the credit itself is saved before the flight.
    static inline int starsInFlight = 0;
    // One flying star has reached the chest: it counts and shakes now.
    void StarLanded();
    // The stars the item shows: those saved, less those still on their way.
    static int ShownStars();
    void OnButtonChestOpenTaped();
    void OnButtonChestInfoTaped();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void MakeEffect(const char* layout, engine::GameObject* parent, bool unitScale);
    // The shake, the effects and the redraw of a star's arrival.
    void Celebrate();

    engine::Subscription chestChanged_;
    engine::Subscription starChanged_;
};
