#pragma once
// The chest opening popup of both level-screen chests: it lands the chest, opens it on a tap, reveals the
// three rewards one by one and, on Claim, closes while a coin shower on the coin anchor pays them.
#include <array>

#include "economy/GameItem.h"
#include "economy/GameItems.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/UIBasePanel.h"
#include "rewards/ChestType.h"

#include "foundation/GemEndPos.h"

class UIChestOpen : public UIBasePanel {
public:
    static constexpr int kSlotCount = 3;
    // Resources made at run time.
    static constexpr const char* kGameItemsLayout = "GameItems";
    static constexpr const char* kCoinLayout = "RotateCoin";
    static constexpr const char* kGoldEffectLayout = "particle_add_gold_effect";
    // Timings, in seconds.
    static constexpr float kLandInit = 0.5f;
    static constexpr float kLandWhereabouts = 1.267f;
    static constexpr float kButtonGrow = 0.3f;
    static constexpr float kChestLandScale = 0.8f;
    static constexpr int kShowerCoins = 8;
    static constexpr float kCoinGrow = 0.1333f;
    static constexpr float kCoinShrinkDelay = 0.15f;
    static constexpr float kCoinShrink = 1.1833f;
    static constexpr float kCoinShrinkScale = 0.7f;
    static constexpr float kCoinMoveDelay = 0.15f;
    static constexpr float kCoinMove = 1.5167f;
    static constexpr float kCoinLife = 1.7f;
    static constexpr float kCoinInterval = 0.05f;
    static constexpr float kShowerEndWait = 1.7f;
    static constexpr float kGoldEffectLife = 2.5f;
    static constexpr float kCoinDepth = -50;

    // Which chest the next showing opens; the chest items set it just before opening the popup.
    static inline ChestType chestType = ChestType::LevelChest;

    // What one showing pays: the kinds and amounts shown on the three cards.
    struct Rewards {
        ChestType chest = ChestType::LevelChest;
        std::array<GameItem, kSlotCount> types{};
        std::array<int, kSlotCount> counts{};
    };

    // Set in the layout.
    engine::Ref<engine::SkeletonAnimation> blueChestSA;
    engine::Ref<engine::SkeletonAnimation> purpleChestSA;
    engine::Ref<engine::GameObject> objButtonOpen;
    engine::Ref<engine::GameObject> objButtonClaim;
    // Each card plays its reveal when its animator is enabled.
    std::array<engine::Ref<engine::Animator>, kSlotCount> animatorCards;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> TransformGameItemParent;
    std::array<engine::Ref<engine::Text>, kSlotCount> textItemCounts;
    // Made once per popup object, on its first showing.
    std::array<engine::Ref<GameItems>, kSlotCount> gameItems;
    // The middle reward's kind, kept with the rest of the showing's rewards.
    GameItem starRandomitemType = GameItem::Gems;
    Rewards rewards;

    void OnEnter() override;
    void OnExit() override;
    void OnButtonOpenTaped();
    void OnButtonClaimTaped();
    // The chest's rewards are paid only on claim: the back key opens or claims, as the button on show.
    void OnBackKey() override;

    // The eight coins flying into the anchor, then the grant and the chest's opening in its model.
    static engine::Sequence CoinShower(engine::Ref<GemEndPos> anchor, Rewards grant);
    // Pays the rewards and marks the chest opened.
    static void Grant(const Rewards& grant);

private:
    engine::SkeletonAnimation* CurrentChest() const;
    void ShowSlot(int k, GameItem type, int count);
    engine::Sequence LandChest();
    engine::Sequence OpenChest();

    // One tap of each button counts per showing: a second Claim would pay the chest twice.
    bool opened_ = false;
    bool claimed_ = false;
};
