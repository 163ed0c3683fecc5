#pragma once
// The lives shop (PanelType::LivesShop): sells a refill, one more maximum life and a day of unlimited
// lives for coins, offers a life for a rewarded video, spends spare bonus lives, and shows the countdowns.
#include <array>

#include "economy/LivesModel.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelLivesShop : public PanelBase {
public:
    // Coin prices of the refill, one more maximum life and a day of unlimited lives.
    static inline std::array<int, 3> prices = {99, 199, 299};
    static constexpr int kUnlimitedSeconds = 86400;
    static constexpr const char* kTimerCall = "TimeOneSecondPassed";

    // Text rows.
    static constexpr int kNextLifeRow = 4;
    static constexpr int kUnlimitedEndRow = 5;
    static constexpr int kLivesFullRow = 6;
    static constexpr int kCongratulationsRow = 61;
    static constexpr int kMaxAddedRow = 62;
    static constexpr int kLeftRow = 70;
    static constexpr int kUseRow = 71;
    static constexpr int kGetRow = 72;
    static constexpr int kLifeAddedRow = 73;

    static constexpr const char* kRefillEvent = "RefillLife";
    static constexpr const char* kUnlimitedEvent = "BuyUnlimitedLife";

    // ---- Set in the layout ----
    engine::Ref<engine::Text> textTimeLeft;
    engine::Ref<engine::Text> textRefillPrice;
    engine::Ref<engine::Text> textMaxAddPrice;
    engine::Ref<engine::Text> textUnlimitedPrice;
    engine::Ref<engine::Button> buttonWatch;
    engine::Ref<engine::Button> buttonRefill;
    engine::Ref<engine::Button> buttonMax;
    engine::Ref<engine::Text> textJackpotLeft;
    engine::Ref<engine::Text> textJackpotButton;
    // The run's lives model, taken on each entry.
    LivesModel* model = nullptr;

    void OnEnter() override;
    void OnEnable() override;
    void OnDisable() override;

    void TimeOneSecondPassed();
    // Prices, the enabling of the three offer buttons, the state line and the bonus-lives texts.
    void RefreshContent();

    // ---- Offers that charge coins; too few coins open the coin shop ----
    void Buy();
    void ButAddMaxStrength();
    void BuyUnLimitLife();
    // One life for a rewarded video, granted when the video has been watched.
    void Video();
    // Spends a bonus life, or opens the free-video hub when none can be used.
    void OnButtonJackpotTaped();
    void Share();
    void Exit();

    // ---- Handlers that act without charging ----
    void OnButtonWatchTaped();
    void OnButtonBuyRefillTaped();
    void OnButtonBuyMaxAddTaped();
    void OnButtonBuyUnlimitedTaped();

private:
    LivesModel& Model();
};
