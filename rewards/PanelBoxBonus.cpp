/*
 * Runs one level box from countdown to payout. OnEnter resets the view and starts a tick that
 * redraws clock, price and buttons each second; ButtonGold, once the skip succeeds, starts
 * OpenAni, which ends by showing the claim button; Claim then pays. The opening_ flag links these
 * steps: it blocks a second opening, keeps the tick from undoing the animation's button changes,
 * and lets Claim run once.
 */
#include "rewards/PanelBoxBonus.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "economy/PanelBonusGet.h"
#include "economy/SystemNotify.h"
#include "economy/BottomAds.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "rewards/LevelBox.h"
#include "rewards/PanelBoxAgain.h"

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Clamped for display, so an index past the last box shows the last row instead of reading outside
// the table. Claim uses the raw index and refuses it when it is out of range.
int CurrentRow() {
    return std::clamp(DataManager::GetLevelBoxIndex(), 0, LevelBox::kBoxCount - 1);
}

void Play(engine::SkeletonAnimation* animation, const char* name, bool loop) {
    if (animation) animation->SetAnimation(0, name, loop);
}

}  // namespace

void PanelBoxBonus::OnEnter() {
    PanelBase::OnEnter();
    if (BottomAds* bar = BottomAds::Instance()) bar->Hide();
    opening_ = false;
    ShowTime();
    // The first tick comes after one second, hence the direct call just before it. OnExit cancels
    // it by the same name.
    InvokeRepeating("ShowTime", 1, 1, [this] { ShowTime(); });
    if (engine::SkeletonAnimation* box = skeletonGraphic) {
        box->gameObject()->SetActive(true);
        Play(box, "close", true);
    }
    if (engine::SkeletonAnimation* layer = skeletonGraphic1) {
        Play(layer, "close", true);
        layer->gameObject()->SetActive(false);
    }
    SetShown(slot, false);
    SetShown(exitButton, true);
    SetShown(goldButton, true);
    SetShown(videoButton, true);
    SetShown(claimButton, false);
    if (engine::Text* text = videoText)
        text->SetText(std::to_string(DataManager::levelBoxData[CurrentRow()][1]) + "M");
}

void PanelBoxBonus::OnExit() {
    PanelBase::OnExit();
    CancelInvoke("ShowTime");
    StopAllSequences();
    opening_ = false;
}

void PanelBoxBonus::ShowTime() {
    const int t = LevelBox::TimeLeft();
    char clock[32];
    // 3725 seconds left gives 1 hour, 2 minutes and 5 seconds, shown as "01:02:05".
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", t / 3600, t % 3600 / 60, t % 60);
    if (engine::Text* text = timeText) text->SetText(clock);
    price = LevelBox::CurrentSkipPrice();
    if (engine::Text* text = priceText) text->SetText(std::to_string(price));
    const bool waiting = t > 0;
    SetShown(timeGo, waiting);
    SetShown(priceGo, waiting);
    // The tick goes on during the opening, so without this test it would bring back the video
    // button that OpenAni has just hidden.
    if (!opening_) SetShown(videoButton, waiting);
    SetShown(freeGo, !waiting);
}

void PanelBoxBonus::ButtonGold() {
    if (opening_) return;
    if (LevelBox::SkipByCoins() != LevelBox::SkipResult::Opened) return;
    // Set before the sequence starts, so a second tap cannot buy or open again.
    opening_ = true;
    StartSequence(OpenAni());
}

void PanelBoxBonus::ButtonVideo() {
    LevelBox::SkipByVideo();
}

engine::Sequence PanelBoxBonus::OpenAni() {
    SetShown(exitButton, false);
    SetShown(goldButton, false);
    SetShown(videoButton, false);
    if (engine::SkeletonAnimation* box = skeletonGraphic) {
        Play(box, "oppen1", true);
        box->AddAnimation(0, "oppen2", true, -0.1f);
    }
    if (engine::SkeletonAnimation* layer = skeletonGraphic1) {
        layer->gameObject()->SetActive(true);
        Play(layer, "oppen3", true);
        layer->AddAnimation(0, "oppen4", true, -0.1f);
    }
    co_await engine::seconds(1.6);
    const int* row = DataManager::levelBoxData[CurrentRow()];
    for (int i = 0; i < kSlotCount; ++i) {
        // Slot i shows column 3 + i of the row: slot 0 reads column 3 and slot 9 column 12. Slots
        // with an amount of zero are hidden.
        const int amount = row[3 + i];
        if (engine::Text* text = bonusText[static_cast<std::size_t>(i)])
            text->SetText("x" + std::to_string(amount));
        SetShown(bonusSlot[static_cast<std::size_t>(i)], amount > 0);
    }
    if (engine::GameObject* group = slot) {
        group->SetActive(true);
        group->transform().SetLocalScale({0, 0, 0});
        group->transform().SetLocalPosition({0, -50, 0});
        engine::Tweens::Scale(group->transform(), 1, 0.5f);
        engine::Tweens::LocalMove(group->transform(), {0, 300, 0}, 0.5f);
    }
    co_await engine::seconds(0.5);
    SetShown(claimButton, true);
}

void PanelBoxBonus::Claim() {
    if (!opening_) return;
    opening_ = false;
    // The index is kept from before OpenCurrentBox, so the row copied below is the claimed box's
    // whatever that call does to the index.
    const int box = DataManager::GetLevelBoxIndex();
    if (box < 0 || box >= LevelBox::kBoxCount || DataManager::GetLevelBoxCollected(box)) return;
    // The box is marked opened and paid in one step: the shower credits its coins before they fly.
    LevelBox::OpenCurrentBox();
    BonusVector bonus{};
    // The end is exclusive: columns 3 to 12, the same ten amounts that OpenAni showed.
    std::copy(DataManager::levelBoxData[box] + 3, DataManager::levelBoxData[box] + 13, bonus.begin());
    PanelBonusGet::normalBonus = bonus;
    PanelBoxAgain::boxType = 0;
    PanelBoxAgain::openBoxAgain = SystemNotify::isVideoReady;
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
    LevelBox::OnOpenBox.Raise();
    if (SystemNotify* notify = SystemNotify::Instance()) notify->PayBonus();
    // The delayed call is placed on the panel manager because this panel has already been closed.
    if (PanelBoxAgain::openBoxAgain)
        if (PanelManager* panels = PanelManager::instance)
            panels->Invoke("BoxAgainOffer", kOfferDelay, [] { PanelBoxAgain::OpenIfDue(); });
}

void PanelBoxBonus::ExitPanel() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
