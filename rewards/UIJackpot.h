#pragma once
// The pinball jackpot board, a popup of the second framework: a drop (free, or for coins) lets the ball
// fall through the pins into a prize slot, which pays two seconds later through the granted-item popup.
// It also shows the coins, the free drops, the like meter with its button and the previous winner.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UISuccessfullType.h"
#include "rewards/Bonus.h"
#include "rewards/JackpotModle.h"
#include "rewards/UIIconball.h"
#include "rewards/UIPinball.h"

class UIJackpot : public UIBasePanel {
public:
    static constexpr int kJackpotSlot = 5;
    static constexpr float kReleaseDelay = 0.5f;
    static constexpr float kPayoutDelay = 2;
    static constexpr float kCoinCountSeconds = 1;
    static constexpr float kSliderSeconds = 1;
    static constexpr float kSliderShort = 0.015f;
    // A ball still falling this long after its release has wedged itself between the pins.
    static constexpr float kWedgedSeconds = 10;
    static constexpr engine::Color kGrey{0.7f, 0.7f, 0.7f, 1};
    // Text rows.
    static constexpr int kCongratulationsRow = 61;
    static constexpr int kYouHaveGotRow = 23;
    static constexpr int kCoinsRow = 49;
    static constexpr int kFreeDropRow = 65;
    static constexpr int kBoosterRow = 66;
    static constexpr int kActiveBoostersRow = 67;
    static constexpr int kLifeRow = 68;

    // ---- Set in the layout ----
    engine::Ref<UIPinball> uIPinball;
    // The prize slots; index kJackpotSlot is the Jackpot slot.
    std::vector<engine::Ref<Bonus>> Bonuses;
    std::vector<engine::Ref<UIIconball>> uIIconballs;
    engine::Ref<engine::Image> dropButton;
    engine::Ref<engine::Image> cropBtn;
    engine::Ref<engine::GameObject> crop;
    engine::Ref<engine::GameObject> free;
    engine::Ref<engine::Text> dropCount;
    engine::Ref<engine::Text> freeCount;
    engine::Ref<engine::Text> goldCount;
    engine::Ref<engine::Image> exitButtonImg;
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::GameObject> triangle;
    engine::Ref<engine::Button> goodBtn;
    engine::Ref<engine::Image> slider;
    // Sprite names of the previous winners' pictures.
    std::vector<std::string> userIcons;
    engine::Ref<engine::Image> winnerIcon;
    engine::Ref<engine::Text> winnerName;
    engine::Ref<engine::Text> time;
    engine::Ref<engine::GameObject> collisionEffect;
    engine::Ref<engine::GameObject> collisionEffect1;

    void OnEnter() override;
    void OnExit() override;

    void OnButtonDropTaped();
    void OnExitButton();
    void ButtonEnterGemsShop();
    void ButtonGood();
    void BtnCropState();
    void ShowGemsText();
    void EndJacpot();
    void ShowSlider();
    void ShowWinnerInformation();

    // What a landing in a slot of type `type` pays: granted at once, with the popup's picture and text
    // and the report to the Android side. `Null` pays nothing and leaves the content empty.
    struct Prize {
        UISuccessfullType picture = UISuccessfullType::Coins;
        std::string content;
    };
    static Prize PayPrize(BonusType type);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence PlayGame();
    engine::Sequence Payout(BonusType type);
    void SetPlayingLook(bool playing);
    void EndWedgedDrop();
    void ChoosePreviousWinner();
    // The value the coin label counts through.
    float shownGold_ = 0;
    engine::Subscription goldChanged_;
    engine::Subscription freeTimesChanged_;
    engine::Event<>::Token jackpotTypeToken_ = 0;
    bool listeningToType_ = false;
};
