#pragma once
// The level chest on the level screen: names the level of the next chest, shows the open button while
// a chest is due, and opens the chest popup or the info popup.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class LevelChestItem : public engine::Component {
public:
    static constexpr int kLevelRow = 89;

    // Set in the scene.
    engine::Ref<engine::Text> textTargetLevel;
    engine::Ref<engine::GameObject> objOpen;
    engine::Ref<engine::SkeletonAnimation> saChest;

    void RefreshContent();
    void OnButtonChestOpenTaped();
    void OnButtonChestInfoTaped();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Subscription chestOpened_;
    engine::Subscription languageChanged_;
};
