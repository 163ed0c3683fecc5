#pragma once
// The level screen's bottom tab bar: switches between the flower garden, the level screen and the farm
// through the views' animator, and carries the settings and leaderboard buttons.
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "farm/FeedController.h"

class MapBottomItems : public engine::Component {
public:
    // Focus values, also the indices of the tab looks.
    static constexpr int kFlowers = 0;
    static constexpr int kMap = 1;
    static constexpr int kFarm = 2;
    static constexpr int kTabCount = 3;
    // The flower buttons work from this many open levels on (the garden's opening level).
    static constexpr int kFlowerOpenLevel = FeedController::openLevel;
    static constexpr int kFarmOpenLevel = 2;
    static constexpr float kSelectedWidth = 187;
    static constexpr float kNormalWidth = 128;

    // Set in the scene: one selected and one normal look per tab, by focus value; the row of tabs the
    // bar arranges; the animator of the three views; the buttons leading to the flowers and the farm
    // (any may be missing).
    std::array<engine::Ref<engine::GameObject>, kTabCount> objItemsSelected;
    std::array<engine::Ref<engine::GameObject>, kTabCount> objItemsNormal;
    engine::Ref<engine::GameObject> contentSizeFitter;
    engine::Ref<engine::Animator> animator;
    std::array<engine::Ref<engine::Button>, 2> buttonFlowers;
    std::array<engine::Ref<engine::Button>, 2> buttonFarms;

    int CurrentFocus() const { return currentFocus; }
    void SetCurrentFocus(int value) { currentFocus = value; }

    // The animator trigger from one focus to another; empty when they are the same or out of range.
    static std::string TriggerFor(int from, int to);

    void OnButtonFlowersTaped();
    void OnButtonHomeTaped();
    void OnButtonFarmTaped();
    void OnButtonSettingTaped();
    void OnButtonLeaderboardTaped();
    void RefreshContent();

    // Whether the bar is arranging its tabs; off while a redraw changes their widths.
    bool FitterEnabled() const { return fitterEnabled_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void TapTab(int target);
    void SetFitterEnabled(bool on);
    // Lays the tabs side by side from the left of the row, each as wide as its looks' parent.
    void ArrangeTabs();

    int currentFocus = kMap;
    bool fitterEnabled_ = true;
    engine::Event<>::Token openLevelToken_ = 0;
    engine::Event<>::Token videoToken_ = 0;
    bool listening_ = false;
};
