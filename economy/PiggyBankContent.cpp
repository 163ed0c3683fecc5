/*
 * Shows the piggy's state and animates coins into it. TryAddCoinsToPiggy only starts a coin's
 * jump; the model gains the gems in OnCoinLanded, so the count rises when the coin arrives.
 * Landing compares the status before and after the gain to decide whether the popup opens.
 */
#include "economy/PiggyBankContent.h"

#include <string>

#include "economy/PiggyBankModel.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/UIManager.h"
#include "localization/MultiLanguage.h"

namespace {

void PlayEffect(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

// True for CanNotBuy, ReadyToBuy and Full, so a full piggy still gets coins thrown at it.
bool IsSaving(PiggyStatus status) {
    return status != PiggyStatus::NotReady && status != PiggyStatus::NewPiggy;
}

engine::Vector3 LocalPositionOf(engine::GameObject* object) {
    // The layout is brought up to date first, so the position read below is not a stale one.
    if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->RefreshLayout();
    return object->transform().localPosition();
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void PiggyBankContent::OnEnable() {
    RefreshContent();
}

void PiggyBankContent::RefreshContent() {
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    if (engine::Text* text = textCount) text->SetText(std::to_string(piggy.CurrentGems()));
    const PiggyStatus status = piggy.GetStatus();
    if (!IsSaving(status)) {
        Show(objPiggy, false);
        Show(objOther, true);
        return;
    }
    const bool full = status == PiggyStatus::Full;
    if (engine::Text* text = textDescription)
        text->SetText(MultiLanguage::GetLanguageStringById(full ? kFullRow : kTotalRow));
    Show(objPiggy, true);
    Show(objOther, false);
    // Without loaded skeleton data there is no animation to start, so the view is left as it is.
    if (engine::SkeletonAnimation* piggyView = sgPiggy; piggyView && piggyView->skeletonData())
        piggyView->SetAnimation(0, full ? "animation" : "standy", true);
}

void PiggyBankContent::TryAddCoinsToPiggy(int index) {
    // A negative position has no start point either; it is refused like one past the third star.
    if (index < 0 || index > 2 || !IsSaving(PiggyBankModel::Instance().GetStatus())) return;
    engine::GameObject* start = transformGoldStarts[static_cast<size_t>(index)];
    engine::GameObject* end = transformGoldEnds[static_cast<size_t>(index)];
    if (!start || !end) return;
    engine::GameObject* coin = scene().CreateFromLayout(kCoinLayout, start);
    if (!coin) return;
    engine::Transform& t = coin->transform();
    t.SetLocalPosition({0, 0, kCoinDepth});
    t.SetLocalScale(engine::Vector3{kCoinScale, kCoinScale, kCoinScale});
    coin->SetActive(true);

    // The block or the coin may be destroyed during the 0.6 seconds of flight. A lost block drops
    // the landing, while a lost coin arrives as null and its gems are still added.
    engine::Ref<PiggyBankContent> self(this);
    engine::Ref<engine::GameObject> flying(coin);
    engine::Tweens::LocalJump(t, LocalPositionOf(end), kJumpHeight, 1, kJumpTime)
        .OnComplete([self, flying, index] {
            if (PiggyBankContent* content = self.Get()) content->OnCoinLanded(flying.Get(), index);
        });
}

void PiggyBankContent::OnCoinLanded(engine::GameObject* coin, int index) {
    PlayEffect("piggy_add_gems");
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    // Taken before any gems are added, as it selects the branch and is compared again at the end.
    const PiggyStatus before = piggy.GetStatus();
    engine::SkeletonAnimation* piggyView = sgPiggy;
    if (before == PiggyStatus::Full) {
        if (coin) {
            engine::GameObject* end = transformGoldEnds[static_cast<size_t>(index)];
            const engine::Vector3 landing = end ? LocalPositionOf(end) : coin->transform().localPosition();
            // A random sideways shift of up to 80 keeps several bouncing coins from following the
            // same path.
            const float r = static_cast<float>(engine::Random::Default().Range(-80, 80));
            engine::Tweens::LocalJump(coin->transform(), {landing.x + r, landing.y - kBounceDrop, kCoinDepth},
                                      kBounceHeight, 1, kBounceTime);
            // Destruction waits as long as the bounce lasts, so the coin is seen falling away.
            scene().Destroy(coin, kBounceTime);
        }
        if (piggyView) {
            piggyView->SetAnimation(0, "animation2", false);
            // Queued behind the single hit animation, so the piggy returns to its idle loop.
            piggyView->AddAnimation(0, "standy", true, kStandyDelay);
        }
    } else {
        // The index was checked to be 0 to 2 before the jump started, so it is not checked again
        // here.
        piggy.AddGems(PiggyBankModel::starGems[index]);
        if (engine::Text* text = textCount) text->SetText(std::to_string(piggy.CurrentGems()));
        if (piggyView) piggyView->SetAnimation(0, "animation2", false);
        if (coin) scene().Destroy(coin);
    }
    const PiggyStatus after = piggy.GetStatus();
    // Only the coin that crosses a threshold opens the popup. If the piggy was already full,
    // neither pair matches and later coins do not open it again.
    if ((before == PiggyStatus::CanNotBuy && after == PiggyStatus::ReadyToBuy) ||
        (before == PiggyStatus::ReadyToBuy && after == PiggyStatus::Full)) {
        piggy.SetNewReaded();
        UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
    }
}

void PiggyBankContent::OnButtonPiggyTaped() {
    PlayEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
}
