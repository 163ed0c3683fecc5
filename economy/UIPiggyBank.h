#pragma once
// The piggy-bank popup of the second panel framework: heading and info by status, the coin count and the
// collect button that buys the piggy. Its static payout runs when the store delivers the piggy.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UIPanelSingleton.h"

class UIPiggyBank : public UIPanelSingleton<UIPiggyBank, UIBasePanel> {
public:
    // The store item of the piggy bank.
    static constexpr int kStoreItem = 15;
    // Text rows.
    static constexpr int kFullRow = 3;
    static constexpr int kCongratulationsRow = 22;
    static constexpr int kYouHaveGotRow = 23;
    static constexpr int kCoinsRow = 49;
    static constexpr int kTotalRow = 96;
    static constexpr int kSavingBoldRow = 156;
    static constexpr int kSavingInfoRow = 157;
    static constexpr int kReadyBoldRow = 158;
    static constexpr int kReadyInfoRow = 159;
    static constexpr int kFullBoldRow = 160;
    static constexpr int kFullInfoRow = 161;

    // Set in the layout. The collect button carries an animator of its own that draws the eye.
    engine::Ref<engine::Text> textBold;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<engine::Button> buttonCollect;
    engine::Ref<engine::Text> textGemsCount;
    engine::Ref<engine::Text> textDes;
    engine::Ref<engine::SkeletonAnimation> skeletonGraphicPiggy;

    void OnEnter() override;
    void OnCloseAnimationFinshied() override;
    // The look for the piggy's status; the popup does not follow the model's changes on its own.
    void RefreshContent() override;
    // Buys the piggy; the button is interactable only when it can be bought.
    void OnButtonCollectTaped();
    // The payout of a bought piggy: the announcement, its coins into the balance, the next piggy.
    static void NotifyUserHaveBought();

private:
    // From the collect tap until the store delivers the piggy or the wait gives up.
    bool purchasePending = false;
};
