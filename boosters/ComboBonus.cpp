/*
 * Runs the streak bar from pick to payout. AddCombo counts a pick and starts a sequence that flies
 * a spark to the reward icon, lights a slot and, on the pick that meets the need, pays the reward,
 * advances the saved index and sets up the next reward. Several of these sequences can overlap, so
 * each carries its own pick number, while the need, the amount and the kind are shared members
 * read as it runs. SetRewardContent is the one place that chooses a reward, and it also restarts
 * the count.
 */
#include "boosters/ComboBonus.h"

#include <algorithm>

#include "board/GameManager.h"
#include "economy/SystemPorting.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/MyTool.h"

using engine::Vector3;

namespace {

constexpr float kBackgroundHeight = 44;
constexpr float kSparkFlight = 0.5f;
constexpr double kSlotLights = 0.6666667;
constexpr double kUntilNextReward = 2.3333333;
constexpr double kClearHide = 0.5;
constexpr double kClearInit = 0.1666667;
// The spark's arc: through a point just beside the icon, then into it.
constexpr Vector3 kSparkBend{3, 3, 0};
constexpr int kCurveSmooth = 10;
constexpr float kCurveBend = 0.3f;
// The coin reward: five coins, 0.05 s apart.
constexpr int kCoins = 5;
constexpr double kCoinGap = 0.05;
constexpr double kCoinsLanded = 1.7;
// Outlasts the flight, which ends 0.15 + 1.5166667 = 1.667 s after the coin is made; a shorter
// life would remove the coin before its landing callback.
constexpr float kCoinLife = 1.7f;
constexpr float kGoldEffectLife = 2.5f;
constexpr float kCoinDepth = -1;

void PlayEffect(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

void Trigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

}  // namespace

int ComboBonus::BonusIndex() {
    return engine::Preferences::Store().GetInt(kBonusIndexKey, 0);
}

void ComboBonus::SetBonusIndex(int value) {
    engine::Preferences::Store().SetInt(kBonusIndexKey, value);
}

bool ComboBonus::IsActive() {
    return LevelDataManager::Instance().OpenLevelsCount() > 2;
}

float ComboBonus::BackgroundWidth(int needCount) {
    if (needCount <= 4) return 170;
    if (needCount == 5) return 200;
    return 231;
}

void ComboBonus::OnEnable() {
    if (!IsActive()) {
        if (objContent) objContent->SetActive(false);
        return;
    }
    if (objContent) objContent->SetActive(true);
    SetRewardContent();
}

void ComboBonus::SetRewardContent() {
    // Enabling the bar also comes through here, so a half-filled streak does not survive it.
    currentCombo = 0;
    const int index = BonusIndex();
    if (index >= 0 && index < kFixedCount) {
        const size_t i = static_cast<size_t>(index);
        rewardNeedCount = fixCounts[i];
        bonusCount = fixBonusCounts[i];
        rewardType = fixTypes[i];
    } else {
        // Past the fixed list a reward is drawn anew each time the content is set.
        engine::Random& random = engine::Random::Default();
        // The second draw happens only when the first fails, so the odds are 10% joker, 0.9 x 45%
        // = 40.5% cards and 49.5% coins. The upper bound of Range is left out: 1 to 3 cards, 5 to
        // 12 coins.
        if (random.Range(0, 100) < 10) {
            rewardType = ComboBonusType::Joker;
            rewardNeedCount = 6;
            bonusCount = 1;
        } else if (random.Range(0, 100) < 45) {
            rewardType = ComboBonusType::Cards;
            rewardNeedCount = 5;
            bonusCount = random.Range(1, 4);
        } else {
            rewardType = ComboBonusType::Coins;
            rewardNeedCount = 5;
            bonusCount = random.Range(5, 13);
        }
    }

    const std::string amount = "+" + std::to_string(bonusCount);
    if (textCardCount) textCardCount->SetText(amount);
    if (textCoinsCount) textCoinsCount->SetText(amount);
    if (engine::Image* background = imageBackground.Get())
        if (auto* rect = background->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({BackgroundWidth(rewardNeedCount), kBackgroundHeight});
    // Must keep the order of objBonusContent, since the loop pairs the two by index.
    const std::array<ComboBonusType, 3> pictures = {ComboBonusType::Joker, ComboBonusType::Coins,
                                                    ComboBonusType::Cards};
    for (size_t i = 0; i < pictures.size(); ++i)
        if (engine::GameObject* picture = objBonusContent[i].Get())
            picture->SetActive(pictures[i] == rewardType);

    // The last need-many slots are shown.
    for (size_t i = 0; i < itemAnimators.size(); ++i) {
        engine::Animator* slot = itemAnimators[i].Get();
        if (!slot) continue;
        // With a need of 4, slots 2 to 5 pass the test and slots 0 and 1 are hidden.
        slot->gameObject()->SetActive(kSlotCount - 1 - static_cast<int>(i) < rewardNeedCount);
        slot->SetTrigger(kInit);
    }
    Trigger(bonusAnimator, kShow);
}

void ComboBonus::AddCombo(bool isRed, Vector3 startPos) {
    if (!IsActive()) return;
    ++currentCombo;
    // The count is handed over by value, so picks made while the spark flies do not change which
    // slot this one lights.
    StartSequence(AddComboAni(currentCombo, isRed, startPos));
}

engine::GameObject* ComboBonus::RewardIcon() const {
    engine::Animator* icon = bonusAnimator.Get();
    return icon ? icon->gameObject() : nullptr;
}

// Timeline of one pick: the slot lights at 0.5 s, a completed streak pays at about 1.17 s, and the
// next reward is set at 3.5 s.
engine::Sequence ComboBonus::AddComboAni(int combo, bool isRed, Vector3 startPos) {
    // Picks made after the need is met, while the reward is still being paid, are counted but show
    // nothing; SetRewardContent then drops them.
    if (combo > rewardNeedCount) co_return;
    engine::GameObject* icon = RewardIcon();
    engine::Ref<engine::GameObject> spark;
    if (engine::GameObject* effect = addEffect.Get(); effect && icon) {
        // The spark is a child of the icon, so the local path can end at zero, which is the icon
        // itself.
        spark = scene().Instantiate(*effect, icon);
        spark->SetActive(true);
        engine::Transform& t = spark->transform();
        // Has to come before the path is built, because the curve starts from the local position
        // this produces.
        t.SetPosition(startPos);
        t.SetLocalScale(Vector3::One());
        std::vector<Vector3> path =
            MyTool::GetCurve(t.localPosition(), kSparkBend, kCurveBend, kCurveSmooth, true);
        const std::vector<Vector3> last =
            MyTool::GetCurve(kSparkBend, Vector3::Zero(), kCurveBend, kCurveSmooth, true);
        path.insert(path.end(), last.begin(), last.end());
        engine::Tweens::LocalPath(t, std::move(path), kSparkFlight);
    }
    // Waits even when no spark could be made, so the slot lights at the same moment either way.
    co_await engine::seconds(kSparkFlight);

    if (spark) scene().Destroy(spark.Get());
    Trigger(bonusAnimator, kShake);
    // The need may have changed since the pick when the next reward was set meanwhile; a slot past the
    // sixth does not exist, so such a pick lights nothing.
    const int slot = combo - rewardNeedCount + kSlotCount - 1;
    // With a need of 4, pick 1 gives slot 2 and pick 4 gives slot 5, the same slots
    // SetRewardContent left visible.
    if (slot >= 0 && static_cast<size_t>(slot) < itemAnimators.size())
        Trigger(itemAnimators[static_cast<size_t>(slot)], isRed ? kRedShow : kBlackShow);
    if (combo == rewardNeedCount) PlayEffect("strike_complete");
    co_await engine::seconds(kSlotLights);

    // Only the pick that meets the need goes on to pay; the others end here.
    if (combo != rewardNeedCount) co_return;
    PayReward();
    co_await engine::seconds(kUntilNextReward);

    // The index moves first because SetRewardContent reads it to choose the next reward.
    SetBonusIndex(BonusIndex() + 1);
    SetRewardContent();
}

void ComboBonus::PayReward() {
    const int count = bonusCount;
    engine::GameObject* icon = RewardIcon();
    // The cards or the joker start from the icon, or from the bar itself when no icon is set.
    const Vector3 from = icon ? icon->transform().position() : transform().position();
    GameManager* board = GameManager::instance.Get();
    switch (rewardType) {
        case ComboBonusType::Coins:
            StartSequence(CoinsAni(count));
            break;
        case ComboBonusType::Cards:
            PlayEffect("card_clear");
            if (board) StartSequence(board->DoBonusCards(count, count, from));
            SystemPorting::OnReward(std::string(SystemPorting::kItemComboCards), count);
            break;
        case ComboBonusType::Joker:
            PlayEffect("card_clear");
            // The amount is fixed at 1, which agrees with the text shown: both the listed joker
            // and a drawn one have a bonusCount of 1.
            if (board) StartSequence(board->DoBonusJoker(1, from));
            SystemPorting::OnReward(std::string(SystemPorting::kItemComboJoker), 1);
            break;
    }
}

// The five coins are only a picture of the reward. The whole count is credited once at the end,
// about 1.95 s after the start, and also when no coin could be made.
engine::Sequence ComboBonus::CoinsAni(int count) {
    PlayEffect("coin_appear");
    for (int i = 0; i < kCoins; ++i) {
        engine::GameObject* icon = RewardIcon();
        engine::GameObject* end = transformCoinsEnd.Get();
        engine::GameObject* coin = icon ? scene().CreateFromLayout(kRotateCoin, icon) : nullptr;
        if (coin) {
            engine::Transform& t = coin->transform();
            const Vector3 at = icon->transform().position();
            t.SetLocalScale(Vector3::Zero());
            t.SetPosition({at.x, at.y, kCoinDepth});
            // The two scale tweens follow each other: this one runs from 0.15 to 0.3 s, and the
            // next starts at 0.3 s.
            engine::Tweens::Scale(t, 0.8f, 0.15f).SetDelay(0.15f);
            engine::Tweens::Scale(t, 0.7f, 1.1833333f).SetDelay(0.3f);
            const Vector3 target = end ? end->transform().position() : at;
            engine::Ref<engine::GameObject> destination = end;
            engine::Tweens::Move(t, {target.x, target.y, kCoinDepth}, 1.5166667f)
                .SetDelay(0.15f)
                .SetEase(engine::Ease::InBack)
                .OnComplete([destination] {
                    PlayEffect("coin_bonus");
                    engine::GameObject* place = destination.Get();
                    if (!place) return;
                    // The callback captures only the destination and takes the scene from the
                    // running loop, so it does not depend on this component still existing.
                    engine::Scene& s = engine::Loop::Current()->scene();
                    if (engine::GameObject* sparkle = s.CreateFromLayout(kGoldEffect, place)) {
                        sparkle->transform().SetLocalPosition(Vector3::Zero());
                        s.Destroy(sparkle, kGoldEffectLife);
                    }
                });
            scene().Destroy(coin, kCoinLife);
        }
        co_await engine::seconds(kCoinGap);
    }
    // The last coin starts at 0.2 s and lands at about 1.87 s, so the gold is added after every
    // coin has arrived.
    co_await engine::seconds(kCoinsLanded);
    DataManager::ChangeGoldCount(count);
    SystemPorting::OnReward(std::string(SystemPorting::kItemComboCoins), count);
}

void ComboBonus::ClearCombo() {
    if (!IsActive()) return;
    // Cleared before the animation starts, so a pick made while the slots are still hiding counts
    // as the first of a new streak.
    currentCombo = 0;
    StartSequence(ClearComboAni());
}

engine::Sequence ComboBonus::ClearComboAni() {
    // Slots still in their initial state have nothing to hide and are skipped.
    for (engine::Ref<engine::Animator>& slot : itemAnimators)
        if (engine::Animator* a = slot.Get(); a && a->GetCurrentStateName() != kInit) a->SetTrigger(kHide);
    co_await engine::seconds(kClearHide);
    Trigger(bonusAnimator, kInit);
    co_await engine::seconds(kClearInit);
    // Every slot returns to its initial state, including those skipped above, once the hide has
    // had its time.
    for (engine::Ref<engine::Animator>& slot : itemAnimators) Trigger(slot, kInit);
}
