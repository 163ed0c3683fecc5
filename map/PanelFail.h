#pragma once
// The endless map's level-failed panel, a stack panel without a kind of its own: it takes a life, shows
// which goals were missed, counts up the seeds earned, and offers Retry (the same level again, through
// the map), Exit and a rewarded video.
#include <array>
#include <string>

#include "engine/core/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MapLevelEndPanel.h"

class PanelFail : public MapLevelEndPanel {
public:
    static constexpr const char* kLayoutName = "PanelFail";
    static constexpr int kGoalSlots = 6;
    static constexpr int kSaleThresholds[3] = {30, 50, 70};

    // ---- Set in the layout ----
    engine::Ref<engine::Text> heartCount;
    engine::Ref<engine::GameObject> pointGo;
    engine::Ref<engine::GameObject> retryGo;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::GameObject> videoButton;
    engine::Ref<engine::GameObject> backToMapButton;
    engine::Ref<engine::Text> seedText;
    engine::Ref<engine::Image> comboCard;
    engine::Ref<engine::Image> comboMark;
    std::array<engine::Ref<engine::Image>, kGoalSlots> normalCard;
    std::array<engine::Ref<engine::Image>, kGoalSlots> noramlMark;
    // [0] goal met, [1] goal missed.
    std::array<std::string, 2> markSprite = {"GoalMet", "GoalMissed"};
    // [0] gold card goal, [1] blue card goal.
    std::array<std::string, 2> cardSprite = {"GoalGoldCard", "GoalBlueCard"};

    void GetData() override;
    void OnEnter() override;
    void ShowTarget();
    engine::Sequence ShowSeed();
    void ShowBackToMapButton();

    void ButtonOK();
    void ButtonVideo();
    void Retry();
    // The watched fail video: the points view replaces the retry view.
    void ShowPoints();

protected:
    void StopForLeave() override;
};
