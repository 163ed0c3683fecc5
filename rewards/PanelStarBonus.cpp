/*
 * Opens a box of rewards in fixed stages. OnEnter loads the current row into the cards and lets
 * the box appear, a tap on the box brings the cards out one after another, and the exit button
 * then pays the row once and shrinks the panel away. The closing steps run on the panel manager,
 * because leaving the panel stops its own sequences. Three flags hold the stages together:
 * canOpenBox admits one opening, paid_ admits one payment, and closing_ marks the exit that
 * follows a payment.
 */
#include "rewards/PanelStarBonus.h"

#include <algorithm>

#include "economy/SystemNotify.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "rewards/PanelBoxAgain.h"

namespace {

// Taken from the table itself, so adding a row there moves the limits used below.
constexpr int kRows = static_cast<int>(std::size(DataManager::starBonus));

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

int RowIndex() {
    // Once the saved index runs past the table, the last row is used again for each further box.
    return std::clamp(DataManager::GetStarBonusIndex(), 0, kRows - 1);
}

}  // namespace

// Pays each slot of the row by its kind, moves the saved index on and takes the stars the box
// cost. Returns the coin total for the flight shown later. A row with 50 of kind 1 and 2 of kind 8
// returns 50 and adds 2 undos.
int PanelStarBonus::PayRow(int paidRow) {
    const int r = std::clamp(paidRow, 0, kRows - 1);
    int coins = 0;
    for (int k = 0; k < kSlotCount; ++k) {
        const int kind = DataManager::starBonus[r][0][k];
        const int amount = DataManager::starBonus[r][1][k];
        switch (kind) {
            case 1:
                // Added up first, so several coin slots end in a single change of the balance.
                coins += amount;
                break;
            case 2:
                DataManager::ChangeToolCount(0, amount);
                break;
            case 3:
                DataManager::ChangeToolCount(2, amount);
                break;
            case 4:
                DataManager::ChangeToolCount(3, amount);
                break;
            case 5:
                DataManager::ChangeToolCount(4, amount);
                break;
            case 6:
                DataManager::ChangeToolCount(5, amount);
                break;
            case 7:
                // Kind 7 is tool 1, out of step with kinds 3 to 6, which map to tools 2 to 5; the
                // tool number cannot be worked out from the kind by a fixed offset.
                DataManager::ChangeToolCount(1, amount);
                break;
            case 8:
                DataManager::ChangeUnDoCount(amount);
                break;
            default:
                break;
        }
    }
    if (coins > 0) DataManager::ChangeGoldCount(coins);
    // The row is used up only now that it has paid, so leaving the panel another way keeps it.
    DataManager::ChangeStarBonusIndex(1);
    DataManager::ChangeStarBonusStarCount(-kStarsToOpen);
    return coins;
}

void PanelStarBonus::OnEnter() {
    // ExitAni shrinks these objects to nothing, so a second opening has to restore their size.
    // Their tweens are stopped first, as one still running would shrink them again.
    for (auto& ref : exitSlot)
        if (engine::GameObject* o = ref) {
            engine::Tweens::Kill(o->transform());
            o->transform().SetLocalScale({1, 1, 1});
        }
    Play(SoundName::PanelEnter);
    gameObject()->SetActive(true);
    if (engine::Image* dim = mask) engine::Tweens::Fade(*dim, kMaskAlpha, kMaskFadeIn);
    // Allows one payment for this opening; Exit sets it again.
    paid_ = false;
    SetBonus();
    StartSequence(FallAni());
}

void PanelStarBonus::OnExit() {
    // The tap sound belongs to leaving by other ways; AfterPay sets closing_ around its own exit
    // to keep it silent.
    if (!closing_) Play(SoundName::button_taped);
    StopAllSequences();
    gameObject()->SetActive(false);
}

void PanelStarBonus::SetBonus() {
    // Kept in a member because Exit pays this same row, so what the cards show is what is paid.
    row = RowIndex();
    for (int k = 0; k < kSlotCount; ++k) {
        const auto n = static_cast<std::size_t>(k);
        bonusType[n] = DataManager::starBonus[row][0][k];
        bonusCount[n] = DataManager::starBonus[row][1][k];
        if (engine::GameObject* card = bonusBG[n]) {
            card->SetActive(true);
            // The cards start at no size in the middle, and BonusSlotAni grows them from there.
            card->transform().SetLocalScale({0, 0, 0});
            card->transform().SetLocalPosition({0, 0, 0});
            card->transform().SetLocalEulerAngles({0, 0, 0});
        }
        SetShown(bonusSlot[n], false);
        if (engine::GameObject* light = rotateLight[n]) {
            light->transform().SetLocalScale({0, 0, 0});
            if (auto* image = light->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
        }
        // Keeps the sprite and scale lookups within 0 to 7; kind 3, for example, reads entry 2.
        const int kind = std::clamp(bonusType[n], 1, 8);
        if (engine::Image* image = bonusImage[n]) {
            image->SetSprite(bonusSprite[static_cast<std::size_t>(kind - 1)]);
            const float scale = kPictureScale[kind - 1];
            image->transform().SetLocalScale({scale, scale, 1});
        }
        if (engine::Text* text = bonusCountText[n]) text->SetText("+" + std::to_string(bonusCount[n]));
    }
}

engine::Sequence PanelStarBonus::FallAni() {
    // Taps on the box are ignored until it stands there at full size, 0.6 seconds after opening.
    canOpenBox = false;
    SetShown(exitButton, false);
    if (engine::SkeletonAnimation* box = bonusBox) box->transform().SetLocalScale({0, 0, 0});
    co_await engine::seconds(0.5);
    Play(SoundName::BoxLand);
    if (engine::SkeletonAnimation* box = bonusBox) {
        box->SetAnimation(0, "whereabouts", false);
        // Queued behind the landing animation, so the idle loop takes over when that one ends.
        box->AddAnimation(0, "standby", true, 0);
    }
    co_await engine::seconds(0.1);
    if (engine::SkeletonAnimation* box = bonusBox) box->transform().SetLocalScale({1, 1, 1});
    canOpenBox = true;
}

void PanelStarBonus::ButtonOpen() {
    if (!canOpenBox) return;
    // Cleared at once, so a second tap cannot start another run of cards over the first. FallAni
    // sets it again at the next opening.
    canOpenBox = false;
    StartSequence(OpenBox());
}

engine::Sequence PanelStarBonus::OpenBox() {
    for (int i = 0; i < kSlotCount; ++i) {
        Play(SoundName::BoxOpen);
        if (engine::SkeletonAnimation* box = bonusBox) {
            box->SetAnimation(0, i == 0 ? "oppen1" : "oppen2", false);
            box->AddAnimation(0, "box", true, i == 0 ? 1.0f : 0.85f);
        }
        // Runs alongside this loop. The first card needs 0.5 + 0.4 + 0.15 + 0.15 + 0.2 = 1.4
        // seconds to reach its place, which fits in the 1.5 seconds before the next one starts.
        StartSequence(BonusSlotAni(i));
        co_await engine::seconds(1.5);
    }
    // Shown after the last card's wait, so the row cannot be collected by this button while cards
    // are still coming out. The pulse has no end of its own; ExitAni stops it.
    if (engine::GameObject* button = exitButton) {
        button->SetActive(true);
        engine::Tweens::Scale(button->transform(), {1.05f, 0.95f, 1}, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

engine::Sequence PanelStarBonus::BonusSlotAni(int i) {
    const auto n = static_cast<std::size_t>(i);
    co_await engine::seconds(i == 0 ? 0.5 : 0.25);
    engine::GameObject* card = bonusBG[n];
    if (!card) co_return;
    engine::Transform& t = card->transform();
    t.SetLocalEulerAngles({0, 0, 0});
    engine::Tweens::Scale(t, 0.9f, 0.3f);
    // The first stop is close to the middle: x is 50 for card 0, 0 for card 1 and -50 for card 2.
    engine::Tweens::LocalMove(t, {static_cast<float>(1 - i) * 50, 300, 0}, 0.3f);
    co_await engine::seconds(0.4);
    engine::Tweens::LocalRotate(t, {0, 90, 15}, 0.15f).SetEase(engine::Ease::Linear);
    co_await engine::seconds(0.15);
    // The card stands edge-on at 90 degrees here, so the face appears without a visible jump, and
    // the second half of the turn reveals it.
    SetShown(bonusSlot[n], true);
    engine::Tweens::LocalRotate(t, {0, 180, 0}, 0.15f).SetEase(engine::Ease::Linear);
    co_await engine::seconds(0.15);
    // The face is drawn the right way round once the card has turned over.
    t.SetLocalEulerAngles({0, 0, 0});
    SetShown(starParticle[n], true);
    engine::Tweens::Scale(t, 0.9f, 0.2f).SetEase(engine::Ease::InBack);
    // The final places are 225 apart and centred: -225, 0 and 225 for cards 0, 1 and 2.
    engine::Tweens::LocalMove(t, {225.0f * static_cast<float>(i) - 225, 300, 0}, 0.2f)
        .SetEase(engine::Ease::InQuad);
    co_await engine::seconds(0.2);
    if (engine::GameObject* light = rotateLight[n]) {
        // The light grows for 0.25 seconds, stays, and fades from 0.75 to 1 second after its
        // start.
        engine::Tweens::Scale(light->transform(), 1.2f, 0.25f);
        if (auto* image = light->GetComponent<engine::Image>())
            engine::Tweens::Fade(*image, 0, 0.25f).SetDelay(0.75f);
    }
    engine::Tweens::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1);
}

void PanelStarBonus::Exit() {
    // The button stays tappable while the panel shrinks; without this test a second tap would pay
    // again and use up another row.
    if (paid_) return;
    paid_ = true;
    // Everything is saved before the panel shrinks and the coins fly.
    goldCount = PayRow(row);
    StartSequence(ExitAni());
}

engine::Sequence PanelStarBonus::ExitAni() {
    // The endless pulse works on the same scale as the shrink below and would fight it.
    if (engine::GameObject* button = exitButton) engine::Tweens::Kill(button->transform());
    for (auto& ref : exitSlot) {
        if (engine::GameObject* o = ref)
            engine::Tweens::Scale(o->transform(), 0, 0.3f).SetEase(engine::Ease::InBack);
        co_await engine::seconds(0.1);
    }
    co_await engine::seconds(0.1);
    // Closing this panel stops its sequences, this one too: the rest runs on the panel manager.
    const int coins = goldCount;
    if (PanelManager* panels = PanelManager::instance)
        panels->Invoke("StarBonusPaid", 0, [coins] { PanelStarBonus::AfterPay(coins); });
}

void PanelStarBonus::AfterPay(int coins) {
    PanelManager* panels = PanelManager::instance;
    if (!panels) return;
    // Closes the panel if it is still on top; if another one is there, that one is left alone and
    // the steps below still run.
    if (auto* top = dynamic_cast<PanelStarBonus*>(panels->TopPanel())) {
        top->closing_ = true;
        panels->ExitPanel();
        top->closing_ = false;
    }
    if (SystemNotify* notify = SystemNotify::Instance()) notify->FlyCoins(coins);
    engine::KeyValueStore& store = engine::Preferences::Store();
    // PayRow has already raised the index, so a box paid at index 1 is the first to pass this
    // test. The saved key makes the rating panel appear once, and in that case the offer of
    // another box is skipped.
    if (store.GetInt(kRateKey) == 0 && DataManager::GetStarBonusIndex() >= 2) {
        store.SetInt(kRateKey, 1);
        panels->EnterPanel(PanelType::UIRateUS);
        return;
    }
    // Written on each pass, so an offer left from an earlier box is withdrawn when no video is
    // ready.
    PanelBoxAgain::openBoxAgain = SystemNotify::isVideoReady;
    if (PanelBoxAgain::openBoxAgain) {
        PanelBoxAgain::boxType = 1;
        panels->Invoke("BoxAgainOffer", kOfferDelay, [] { PanelBoxAgain::OpenIfDue(); });
    }
}
