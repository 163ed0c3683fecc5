#pragma once
// The daily-login calendar, a panel of the second framework: seven steps with their rewards, the mark
// of the step to claim, the wait for the next reward, and the claim that pays the day's reward.
#include <array>
#include <string>
#include <vector>

#include "economy/GameItem.h"
#include "economy/GameItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UISuccessfullType.h"

class UIDailyLogin : public UIBasePanel {
public:
    static constexpr int kStepCount = 7;
    // The seventh step pays two items; the eighth icon is its second.
    static constexpr int kItemCount = 8;
    static constexpr float kIconScale = 1.2f;
    static constexpr float kRefreshSeconds = 1;
    static constexpr float kCloseDelay = 2.5f;
    // The layout every reward icon is made from.
    static inline const std::string kItemLayoutName = "GameItems";
    // Text rows: "Next reward in", "Congratulations!", "You have got", "Return 7 days in a row for the
    // sweetest rewards!", "unlimited lives"; the booster names start at kBoosterNameRow + BoosterType.
    static constexpr int kNextRow = 10;
    static constexpr int kTitleRow = 22;
    static constexpr int kContentRow = 23;
    static constexpr int kReturnRow = 144;
    static constexpr int kBoosterNameRow = 170;
    static constexpr int kUnlimitedLivesRow = 199;

    static constexpr std::array<GameItem, kItemCount> kRewardItems = {
        GameItem::UnlimitedLives, GameItem::Boost8,         GameItem::Boost6, GameItem::Boost7,
        GameItem::Boost2,         GameItem::UnlimitedLives, GameItem::Boost8, GameItem::Boost3,
    };

    // ---- Set in the layout ----
    engine::Ref<engine::Text> textNext;
    std::array<engine::Ref<engine::Text>, kStepCount> textDays;
    std::array<engine::Ref<engine::GameObject>, kStepCount> objCurrent;
    std::array<engine::Ref<engine::GameObject>, kStepCount> objHaveClaim;
    std::array<engine::Ref<engine::GameObject>, kItemCount> transforGameItemParent;
    engine::Ref<engine::Button> buttonClaim;
    std::array<engine::Ref<engine::GameObject>, kStepCount> objMasks;
    std::array<GameItem, kItemCount> rewardItems = kRewardItems;
    // The icons, made at the first redraw.
    std::vector<engine::Ref<GameItems>> gameItems;

    // The shared popup's picture and content line for one granted item.
    static UISuccessfullType PictureOf(GameItem item);
    static std::string ContentOf(GameItem item);
    // The calendar step to claim next (DailyLoginMode::ClaimStep).
    static int CurrentStep();

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
    // The claim button.
    void OnButtonClaimTaped();

private:
    void CreateIcons();
    void ShowIcon(int i, bool shown);
};
