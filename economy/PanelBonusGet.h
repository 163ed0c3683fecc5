#pragma once
// The shared reward panel of the stack framework (PanelType::BonusGet): builds the reward from the
// static inputs its opener sets, shows each item in its slot and grants the whole reward on opening.
// Coins alone show in a small card that closes by itself; anything else waits for the player.
#include <array>

#include "economy/BonusVector.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelBonusGet : public PanelBase {
public:
    enum class BonusType {
        Normal = 0,
        FirstGift = 1,
        NormalGift = 2,
        SweetGift = 3,
        SaleGift = 4,
        JokerGift = 5,
        ProgressGift = 6,
        ToolGift = 7,
        LifeGift = 8,
        SeasonGift1 = 9,
        SeasonGift2 = 10,
    };

    // Entries of the reward.
    static constexpr int kSlotCount = 10;
    static constexpr int kCoins = 0;
    static constexpr int kLives = 1;
    static constexpr int kFirstBooster = 2;  // + booster index: Joker 2 ... Fireworks 8
    static constexpr int kUndo = 9;
    static constexpr int kBoosterCount = 7;
    // A lives entry that only labels unlimited lives (the opener grants the time itself).
    static constexpr int kUnlimitedLives = -1;
    static constexpr const char* kUnlimitedLabel = "UnLimitLife";

    static constexpr int kFirstGiftLives = 5;
    static constexpr int kFirstGiftJoker = 5;
    static constexpr int kSweetGiftLives = 5;
    static constexpr int kSweetGiftBoosters = 2;

    // The coins-only card: slides in from above, slides back out, and the panel closes itself.
    static constexpr engine::Vector2 kSingleSlotHidden{0, 250};
    static constexpr engine::Vector2 kSingleSlotShown{0, 0};
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kSlideBackDelay = 2.0f;
    static constexpr float kSelfCloseDelay = 2.0f;
    // After the panel closes, the timed gift packs get their turn.
    static constexpr float kShowPanelDelay = 0.5f;
    // A reward of one item draws its slot larger.
    static constexpr float kSingleItemScale = 1.5f;

    // ---- Inputs of the next opening; they keep their values after the panel closes ----
    static inline BonusType bonusType = BonusType::Normal;
    // The reward of Normal.
    static inline BonusVector normalBonus{};
    // The coin bundle (0 to 5) of NormalGift.
    static inline int bundleIdx = 0;
    // The joker pack (0 to 2) of JokerGift.
    static inline int jokerBonusType = 0;

    // ---- Set in the layout ----
    std::array<engine::Ref<engine::GameObject>, kSlotCount> bonusSlot;
    std::array<engine::Ref<engine::Text>, kSlotCount> bonusSlotText;
    engine::Ref<engine::GameObject> singleSlot;
    engine::Ref<engine::Text> singleGoldText;
    engine::Ref<engine::GameObject> muitSlot;
    engine::Ref<engine::GameObject> objBottomOne;
    engine::Ref<engine::Image> imageBottom;

    // The reward the current inputs stand for. The season gifts draw their random booster anew at
    // each call.
    static BonusVector MakeBonus();
    // Coins alone: entries 1 to 9 all 0 (a lives entry of -1 is not 0).
    static bool IsCoinsOnly(const BonusVector& bonus);

    void OnEnter() override;
    // Builds the reward, shows it and grants it.
    void ShowBonus();
    // The close control; also closes a coins-only opening after 2 s.
    void Exit();
    void ShowPanel();
    void OnExit() override;
    // Makes the timed close of the coins-only card that was covered when its time came.
    void OnResume() override;

private:
    bool closeWhenInFront = false;
    void ShowSlots(const BonusVector& bonus);
    static void Grant(const BonusVector& bonus);
    void ShowCoinsOnly();
};
