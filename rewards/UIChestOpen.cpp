/*
 * Runs the chest popup from landing to payment. OnEnter asks the chest's model for the three
 * rewards once, keeps them in rewards, fills the cards from them and starts LandChest. A tap on
 * Open runs OpenChest, which reveals the cards and brings up Claim. Claim closes the popup and
 * hands a copy of the rewards to CoinShower, which ends in Grant, where the items are added and
 * the model moves on. What is paid is therefore what was shown, even for randomly drawn rewards.
 * The static chestType has to be set before OnEnter runs.
 */
#include "rewards/UIChestOpen.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"
#include "rewards/LevelChestModel.h"
#include "rewards/StarChestModel.h"

namespace {

void Effect(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

// The scale is zeroed before the button is activated, so it never appears at its old size. OutBack
// overshoots full size a little before settling.
void Grow(engine::GameObject* button, float duration) {
    if (!button) return;
    button->transform().SetLocalScale(engine::Vector3::Zero());
    button->SetActive(true);
    engine::Tweens::Scale(button->transform(), 1.0f, duration).SetEase(engine::Ease::OutBack);
}

void Play(engine::SkeletonAnimation* chest, const std::string& name, bool loop) {
    if (chest) chest->SetAnimation(0, name, loop);
}

void Reveal(engine::Animator* card) {
    if (!card) return;
    card->gameObject()->SetActive(true);
    card->SetEnabled(true);
}

// A rect's position can depend on its layout, so the layout is refreshed before the position is
// read. A null object gives the origin.
engine::Vector3 LocalPositionOf(engine::GameObject* object) {
    if (!object) return {};
    if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->RefreshLayout();
    return object->transform().localPosition();
}

}  // namespace

engine::SkeletonAnimation* UIChestOpen::CurrentChest() const {
    return chestType == ChestType::StarChest ? purpleChestSA.Get() : blueChestSA.Get();
}

void UIChestOpen::OnEnter() {
    UIBasePanel::OnEnter();
    opened_ = false;
    claimed_ = false;
    // Both chests are shrunk to nothing, whichever is due, so neither shows until LandChest scales
    // it up.
    for (engine::SkeletonAnimation* chest : {blueChestSA.Get(), purpleChestSA.Get()})
        if (chest) chest->transform().SetLocalScale(engine::Vector3::Zero());
    for (const engine::Ref<engine::Animator>& card : animatorCards) {
        if (engine::Animator* animator = card) {
            animator->gameObject()->SetActive(false);
            animator->SetEnabled(false);
        }
    }

    // The first icon stands for all three: once it exists, later showings reuse the icons and just
    // give them new items.
    if (!gameItems[0]) {
        for (int k = 0; k < kSlotCount; ++k) {
            engine::GameObject* anchor = TransformGameItemParent[static_cast<size_t>(k)];
            if (!anchor) continue;
            engine::GameObject* icon = scene().CreateFromLayout(kGameItemsLayout, anchor);
            if (!icon) continue;
            icon->transform().SetLocalPosition(engine::Vector3::Zero());
            icon->transform().SetLocalScale(engine::Vector3::One());
            gameItems[static_cast<size_t>(k)] = icon->GetComponent<GameItems>();
        }
    }

    rewards = Rewards{};
    // The chest kind is kept with the rewards, so Grant pays and advances the chest that was shown
    // even if chestType is changed for another showing before the shower ends.
    rewards.chest = chestType;
    engine::SkeletonAnimation* shown = CurrentChest();
    engine::SkeletonAnimation* hidden =
        chestType == ChestType::StarChest ? blueChestSA.Get() : purpleChestSA.Get();
    if (hidden) hidden->gameObject()->SetActive(false);
    if (shown) shown->gameObject()->SetActive(true);
    StartSequence(LandChest());

    if (chestType == ChestType::StarChest) {
        StarChestModel& model = StarChestModel::Instance();
        for (int k = 0; k < kSlotCount; ++k) {
            // Each slot is asked for once per showing. A second question to a chest beyond the
            // table would draw different values from those on the card.
            const GameItem type = model.GetItemType(k);
            const int count = model.GetItemCount(k);
            ShowSlot(k, type, count);
        }
        model.isOpening = true;
    } else {
        LevelChestModel& model = LevelChestModel::Instance();
        // DueChest counts from 1 and the reward rows from 0, so chest 1 reads row 0.
        const int row = LevelChestModel::DueChest(LevelDataManager::Instance().CurrentLevel()) - 1;
        for (int k = 0; k < kSlotCount; ++k)
            ShowSlot(k, static_cast<GameItem>(model.GetItemType(row, k)), model.GetItemCount(row, k));
        model.isOpening = true;
    }
    starRandomitemType = rewards.types[1];
}

void UIChestOpen::ShowSlot(int k, GameItem type, int count) {
    const auto slot = static_cast<size_t>(k);
    rewards.types[slot] = type;
    rewards.counts[slot] = count;
    if (GameItems* icon = gameItems[slot]) icon->SetItem(type);
    if (engine::Text* text = textItemCounts[slot]) text->SetText("+" + std::to_string(count));
}

void UIChestOpen::OnExit() {
    UIBasePanel::OnExit();
}

engine::Sequence UIChestOpen::LandChest() {
    // With both buttons hidden the back key has nothing to act on until the chest has landed, 0.5
    // + 1.267 = 1.767 seconds later.
    for (engine::GameObject* button : {objButtonOpen.Get(), objButtonClaim.Get()})
        if (button) button->SetActive(false);
    engine::SkeletonAnimation* chest = CurrentChest();
    if (chest) chest->transform().SetLocalScale(engine::Vector3::Zero());
    Play(chest, "init", false);
    co_await engine::seconds(kLandInit);
    // The chest is fetched again after the wait, since the object behind the reference may have
    // gone in the meantime.
    if ((chest = CurrentChest())) chest->transform().SetLocalScale(engine::Vector3::One() * kChestLandScale);
    Play(chest, "whereabouts", false);
    Effect("chest_land");
    co_await engine::seconds(kLandWhereabouts);
    Grow(objButtonOpen, kButtonGrow);
    Play(CurrentChest(), "standby", true);
}

// Claim is tried first, then Open. While the chest lands or the cards are being revealed neither
// button is active, so the key does nothing.
void UIChestOpen::OnBackKey() {
    if (objButtonClaim && objButtonClaim->activeInHierarchy())
        OnButtonClaimTaped();
    else if (objButtonOpen && objButtonOpen->activeInHierarchy())
        OnButtonOpenTaped();
}

void UIChestOpen::OnButtonOpenTaped() {
    if (opened_) return;
    // The button stays active while it shrinks, for 0.3 seconds, so the flag is what stops a
    // second tap from starting the opening again.
    opened_ = true;
    PlayEffect("button_taped");
    StartSequence(OpenChest());
}

engine::Sequence UIChestOpen::OpenChest() {
    if (engine::GameObject* button = objButtonOpen) {
        // The callback holds a reference object instead of a raw pointer, because the button may
        // be destroyed before the tween completes.
        engine::Ref<engine::GameObject> shrinking(button);
        engine::Tweens::Scale(button->transform(), 0.0f, kButtonGrow).OnComplete([shrinking] {
            if (engine::GameObject* b = shrinking) b->SetActive(false);
        });
    }
    Play(CurrentChest(), "oppen1", false);
    // The waits add up to cards at 0.5, 1.4 and 2.167 seconds after the tap, with Claim growing in
    // at 2.634. They are paced with the chest's animations, so a change to one wait shifts
    // everything after it.
    co_await engine::seconds(0.5f);
    Reveal(animatorCards[0]);
    Effect("chest_open");
    co_await engine::seconds(0.6f);
    Play(CurrentChest(), "oppen2", false);
    co_await engine::seconds(0.3f);
    Effect("chest_open");
    Reveal(animatorCards[1]);
    co_await engine::seconds(0.467f);
    Play(CurrentChest(), "oppen2", false);
    co_await engine::seconds(0.3f);
    Reveal(animatorCards[2]);
    Effect("chest_open");
    co_await engine::seconds(0.467f);
    Play(CurrentChest(), "box", true);
    Grow(objButtonClaim, kButtonGrow);
}

void UIChestOpen::OnButtonClaimTaped() {
    if (claimed_) return;
    claimed_ = true;
    OnCloseButtonTaped();
    // The shower is started on the anchor, not on this popup, which is closing. The rewards go in
    // by value, so the running sequence owns its copy and does not depend on the popup's member.
    if (GemEndPos* anchor = GemEndPos::Instance())
        anchor->StartSequence(CoinShower(engine::Ref<GemEndPos>(anchor), rewards));
    else
        // Without the coin anchor there is no shower to wait for; the rewards are paid at once.
        Grant(rewards);
    // With an anchor this is raised while the coins are still flying, before the model has moved
    // on. For a star chest SetOpened raises the same event again after payment.
    if (rewards.chest == ChestType::StarChest)
        StarChestModel::Instance().actionChestChanged.Raise();
    else
        LevelChestModel::Instance().actionChestOpened.Raise();
}

engine::Sequence UIChestOpen::CoinShower(engine::Ref<GemEndPos> anchor, Rewards grant) {
    for (int i = 0; i < kShowerCoins; ++i) {
        GemEndPos* end = anchor.Get();
        // The anchor is looked up anew for each coin, because it can disappear during any of the
        // waits between them.
        if (!end) co_return;
        engine::Random& random = engine::Random::Default();
        const engine::Vector3 start = LocalPositionOf(end->pos.Get());
        // Each coin starts up to 30 units off the start point on both axes, so the eight do not
        // fly as one.
        const float dx = static_cast<float>(random.Range(-30, 30));
        const float dy = static_cast<float>(random.Range(-30, 30));
        engine::GameObject* coin = end->scene().CreateFromLayout(kCoinLayout, end->gameObject());
        if (coin) {
            engine::Transform& t = coin->transform();
            t.SetLocalPosition({start.x + dx, start.y + dy, kCoinDepth});
            t.SetLocalScale(engine::Vector3::Zero());
            coin->SetActive(true);
            // The two scale tweens do not overlap: growing ends at 0.1333 seconds and shrinking
            // starts at 0.15.
            engine::Tweens::Scale(t, 1.0f, kCoinGrow);
            engine::Tweens::Scale(t, kCoinShrinkScale, kCoinShrink).SetDelay(kCoinShrinkDelay);
            // The target is the anchor's own origin, as the coin is its child. The flight ends
            // 0.15 + 1.5167 = 1.6667 seconds after creation, just inside the coin's life of 1.7,
            // so the landing callback runs before the coin is destroyed.
            engine::Tweens::LocalMove(t, {0, 0, kCoinDepth}, kCoinMove)
                .SetDelay(kCoinMoveDelay)
                .SetEase(engine::Ease::InBack)
                .OnComplete([anchor] {
                    Effect("gold_coin_collect");
                    GemEndPos* target = anchor.Get();
                    if (!target) return;
                    engine::Scene& scene = target->scene();
                    if (engine::GameObject* sparkle =
                            scene.CreateFromLayout(kGoldEffectLayout, target->gameObject())) {
                        sparkle->transform().SetLocalPosition(engine::Vector3::Zero());
                        scene.Destroy(sparkle, kGoldEffectLife);
                    }
                });
            end->scene().Destroy(coin, kCoinLife);
        }
        co_await engine::seconds(kCoinInterval);
    }
    // The last coin is created at about 0.35 seconds and lands at about 2.02; the loop ends at 0.4
    // and this wait at 2.1. The rewards are therefore added after the last coin has landed.
    // Changes to the coin timings have to keep that order.
    co_await engine::seconds(kShowerEndWait);
    Grant(grant);
}

void UIChestOpen::Grant(const Rewards& grant) {
    if (grant.chest != ChestType::StarChest) {
        for (int k = 0; k < kSlotCount; ++k)
            GameItems::AddItem(grant.types[static_cast<size_t>(k)], grant.counts[static_cast<size_t>(k)]);
        LevelChestModel& model = LevelChestModel::Instance();
        // The due chest is worked out again here from the current level, not taken from the
        // showing; the items themselves come from the kept rewards.
        model.SetOpened(LevelChestModel::DueChest(LevelDataManager::Instance().CurrentLevel()));
        model.isOpening = false;
        return;
    }
    for (int k = 0; k < kSlotCount; ++k)
        GameItems::AddItem(grant.types[static_cast<size_t>(k)], grant.counts[static_cast<size_t>(k)]);
    StarChestModel& model = StarChestModel::Instance();
    // SetOpened comes after the items are added, so its listeners find the rewards already in the
    // player's counts.
    model.SetOpened();
    model.isOpening = false;
}
