#pragma once
// The streak bar of the board: it counts table picks in a row in its slots and, when the count reaches
// the current reward's need, pays coins, fitted stock cards or a stock joker. A stock draw of the player
// empties it; the saved reward index carries the series of rewards across levels and launches.
#include <array>
#include <string>
#include <vector>

#include "boosters/ComboBonusType.h"
#include "engine/anim/Animator.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MonoSingleton.h"

class ComboBonus : public MonoSingleton<ComboBonus> {
public:
    // Saved int: how many rewards have been paid so far, the index of the current reward.
    static constexpr const char* kBonusIndexKey = "bonus_index";
    static constexpr int kSlotCount = 6;
    static constexpr int kFixedCount = 8;
    // Triggers and states of the slots and of the reward icon.
    static constexpr const char* kInit = "init";
    static constexpr const char* kHide = "hide";
    static constexpr const char* kRedShow = "red_show";
    static constexpr const char* kBlackShow = "black_show";
    static constexpr const char* kShow = "show";
    static constexpr const char* kShake = "shake";
    // What is loaded by name for the coin reward.
    static constexpr const char* kRotateCoin = "RotateCoin";
    static constexpr const char* kGoldEffect = "particle_add_gold_effect";

    // ---- Set in the scene ----
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<engine::Image> imageBackground;
    std::vector<engine::Ref<engine::Animator>> itemAnimators;
    engine::Ref<engine::Animator> bonusAnimator;
    // [0] joker, [1] coins, [2] cards.
    std::array<engine::Ref<engine::GameObject>, 3> objBonusContent{};
    engine::Ref<engine::Text> textCardCount;
    engine::Ref<engine::Text> textCoinsCount;
    // The spark that flies from a taken card to the reward icon.
    engine::Ref<engine::GameObject> addEffect;
    // Where the reward coins fly to.
    engine::Ref<engine::GameObject> transformCoinsEnd;

    // ---- The current reward ----
    ComboBonusType rewardType = ComboBonusType::Coins;
    int rewardNeedCount = 5;
    int bonusCount = 0;
    // The bar's own count of picks in a row (apart from the board's streak; undo leaves it alone).
    int currentCombo = 0;

    // The first eight rewards, by reward index: picks needed, amount, kind.
    std::array<int, kFixedCount> fixCounts{5, 5, 6, 4, 5, 5, 4, 5};
    std::array<int, kFixedCount> fixBonusCounts{20, 13, 1, 15, 3, 2, 20, 3};
    std::array<ComboBonusType, kFixedCount> fixTypes{
        ComboBonusType::Coins, ComboBonusType::Coins, ComboBonusType::Joker, ComboBonusType::Coins,
        ComboBonusType::Cards, ComboBonusType::Cards, ComboBonusType::Coins, ComboBonusType::Cards};

    static int BonusIndex();
    static void SetBonusIndex(int value);

    // The bar counts only once more than two levels are open.
    static bool IsActive();
    // One more pick in a row: isRed for a card of suit 0, startPos its world position now.
    void AddCombo(bool isRed, engine::Vector3 startPos);
    // The streak is broken by the player's stock draw.
    void ClearCombo();
    // Chooses the current reward from the reward index and shows it; the count starts again at 0.
    void SetRewardContent();
    // Width of the background for a need of 4, 5 or 6 picks.
    static float BackgroundWidth(int needCount);

    void OnEnable() override;

private:
    engine::Sequence AddComboAni(int combo, bool isRed, engine::Vector3 startPos);
    engine::Sequence ClearComboAni();
    engine::Sequence CoinsAni(int count);
    void PayReward();
    engine::GameObject* RewardIcon() const;
};
