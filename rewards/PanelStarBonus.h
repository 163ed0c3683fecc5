#pragma once
// The endless map's star bonus, a stack panel: a box drops in and opens into three reward slots from the
// next row of the 43-row star-bonus table; leaving by the exit button pays them (boosters and undos at
// once, the coins as a shower) and then offers the rate prompt once or the open-again video.
#include <array>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelStarBonus : public PanelBase {
public:
    static constexpr int kSlotCount = 3;
    // Stars the map's counter holds when the box may be opened; they are spent when it pays.
    static constexpr int kStarsToOpen = 20;
    static constexpr const char* kRateKey = "Rate";
    static constexpr const char* kSkeletonName = "StarBonusBox";
    // The picture scale of each reward kind, by kind - 1.
    static constexpr float kPictureScale[8] = {1.5f, 0.9f, 0.8f, 1.1f, 1.1f, 1.1f, 1.2f, 1.5f};

    // ---- Set in the layout ----
    engine::Ref<engine::SkeletonAnimation> bonusBox;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> bonusBG;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> bonusSlot;
    std::array<engine::Ref<engine::Image>, kSlotCount> bonusImage;
    std::array<engine::Ref<engine::Text>, kSlotCount> bonusCountText;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> starParticle;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> rotateLight;
    std::array<std::string, 8> bonusSprite = {
        "BonusGet_Coins",        "BonusGet_Joker",         "BonusGet_Add5Cards", "BonusGet_AllFaceUp",
        "BonusGet_ForeseeACard", "BonusGet_RemoveBarrier", "BonusGet_Hammer",    "BonusGet_Undo"};
    engine::Ref<engine::GameObject> exitButton;
    std::vector<engine::Ref<engine::GameObject>> exitSlot;

    bool canOpenBox = false;
    std::array<int, kSlotCount> bonusType{};
    std::array<int, kSlotCount> bonusCount{};
    int goldCount = 0;
    // The row shown, paid by the exit button.
    int row = 0;

    // Pays row `row` of the table: boosters and undos at once, the coins credited, the row index moved
    // on and the counter's stars spent; returns the coins for the shower.
    static int PayRow(int row);
    // After the panel has shrunk: closes it, flies the coins and offers the rate prompt or the open-again
    // video.
    static void AfterPay(int coins);
    // The open-again offer follows the coins after this long.
    static constexpr float kOfferDelay = 2.5f;

    void OnEnter() override;
    void OnExit() override;
    void SetBonus();
    void ButtonOpen();
    void Exit();
    engine::Sequence FallAni();
    engine::Sequence OpenBox();
    engine::Sequence BonusSlotAni(int i);
    engine::Sequence ExitAni();

private:
    bool paid_ = false;
    bool closing_ = false;
};
