/*
 * Runs a wheel whose result is drawn before it starts to move. ShouldShowSpin starts the event for
 * a reached milestone and remembers its row, and PrizeFor reads the odds of that row. Spin takes
 * the price, draws the prize and turns the wheel for show; when the turn ends, EndSpin pays
 * through the shared reward panel and frees the button again. The remembered row is static and
 * shared by all of these steps, while the started events and the announced rows are kept in saved
 * state.
 */
#include "rewards/PanelSpin.h"

#include <algorithm>

#include "economy/BottomAds.h"
#include "economy/PanelBonusGet.h"
#include "economy/SystemPorting.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/Utility.h"
#include "rewards/SpinIcon.h"

namespace {

const engine::Color kDisabledGrey{0.7f, 0.7f, 0.7f, 1};

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
}

template <class T>
void EnableAll(engine::GameObject* root, bool on) {
    for (T* c : root->GetComponentsInChildren<T>(true)) c->SetEnabled(on);
}

template <class T>
void TintAll(engine::GameObject* root, engine::Color color) {
    for (T* c : root->GetComponentsInChildren<T>(true)) c->SetColor(color);
}

}  // namespace

bool PanelSpin::ShouldShowSpin() {
    const int openLevels = LevelDataManager::Instance().OpenLevelsCount();
    for (int row = 0; row < kRowCount; ++row) {
        const int milestone = spinData[row][0];
        // Rows not yet reached and rows already started are passed over. With 30 open levels and
        // nothing started, the first call takes milestone 17, the second takes 26, and the third
        // finds nothing and returns false.
        if (milestone > openLevels || SpinIcon::GetSpinOpen(milestone)) continue;
        SpinIcon::SetSpinOpen(milestone, true);
        SpinIcon::SetSpinEndTime(spinData[row][1]);
        index = row;
        auto& store = engine::Preferences::Store();
        const std::string tipKey = SpinPanelTipKey(row);
        // The event has been started by this point, so false here means just that the wheel does
        // not announce itself again for this row.
        if (store.GetInt(tipKey) == 1) return false;
        store.SetInt(tipKey, 1);
        return true;
    }
    return false;
}

int PanelSpin::PrizeFor(int a) {
    // Keeps the table access in range whatever the static row was set to.
    const int row = std::clamp(index, 0, kRowCount - 1);
    int sum = 0;
    for (int prize = 0; prize < kPrizeCount; ++prize) {
        sum += spinData[row][2 + prize];
        // The comparison is strict, so odds of 15 cover exactly the draws 0 to 14 and a draw of 15
        // goes to prize 1. For a draw of 62 the sums run 15, 30, 45, 60, 70, which gives prize 4.
        if (sum > a) return prize;
    }
    // Odds that sum to less than the draw: the last prize, as a full table would give for 99.
    return kPrizeCount - 1;
}

std::string PanelSpin::SpinPanelTipKey(int row) {
    return kSpinPanelTipKey + std::to_string(row);
}

void PanelSpin::GetData() {
    PanelBase::GetData();
    // Drawn once at once, because the repeating call first fires a second later and the layout's
    // text would show until then.
    ShowTimer();
    InvokeRepeating("ShowTimer", 1, 1, [this] { ShowTimer(); });
}

void PanelSpin::OnEnter() {
    PanelBase::OnEnter();
    bonusIndex = 0;
    if (engine::GameObject* content = panel) {
        if (auto* rect = content->GetComponent<engine::RectTransform>()) {
            // A re-entry during the closing slide must not be hidden by that slide's end.
            engine::Tweens::Kill(rect);
            // Placed above its resting position first, so the slide starts from the same height on
            // each opening, even when the last closing was cut short.
            rect->SetAnchoredPosition({0, kSlideOffsetY});
            engine::Tweens::Anchor(*rect, {0, 0}, kSlideSeconds).SetEase(engine::Ease::OutQuad);
        }
    }
    if (engine::Text* price = priceText) price->SetText(std::to_string(DataManager::spinPrice));
}

void PanelSpin::OnExit() {
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
    PlayExitSound();
    engine::GameObject* self = gameObject();
    // The slide ends half a second later, when the object may be gone, so the callback holds a
    // reference and tests it again.
    engine::Ref<engine::GameObject> selfRef = self;
    auto* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    // Without content to slide there is no tween whose end could hide the panel, so it is hidden
    // right away.
    if (!rect) {
        self->SetActive(false);
        return;
    }
    // Stops an opening slide that is still running, which would otherwise pull the content the
    // other way.
    engine::Tweens::Kill(rect);
    engine::Tweens::Anchor(*rect, {0, kSlideOffsetY}, kSlideSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([selfRef] {
            if (engine::GameObject* go = selfRef) go->SetActive(false);
        });
}

void PanelSpin::ShowTimer() {
    if (engine::Text* text = timer) text->SetText(Utility::GetWatchString(SpinIcon::GetSpinTime()));
}

void PanelSpin::Spin() {
    PlayTap();
    // Checked before anything is changed: a player short of coins is sent to the shop with the
    // button still live and nothing charged.
    if (DataManager::GetGoldCount() < DataManager::spinPrice) {
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    SystemPorting::SendStatisticsToAndroid(std::string(SystemPorting::kStatSpin));
    // Stays off until EndSpin, so further taps during the five-second turn cannot charge again or
    // start a second turn.
    SetSpinButtonEnabled(false);
    DataManager::ChangeGoldCount(-DataManager::spinPrice);

    // The draw runs from 0 to 99, and its result is passed on by value to the payment, so nothing
    // in the animation can alter it.
    const int prize = PrizeFor(engine::Random::Default().Range(0, 100));
    bonusIndex = prize;
    engine::GameObject* wheel = table;
    // The coins are already taken, so a layout without a wheel still pays, just without the turn.
    if (!wheel) {
        EndSpin(prize);
        return;
    }
    engine::Transform& t = wheel->transform();
    engine::Tweens::Kill(t);
    const float turn = -kPrizeAngle * static_cast<float>(prize) - kExtraTurns - t.localEulerAngles().z;
    // The prize is paid when the wheel stops even if the panel was closed meanwhile: the coins are spent.
    engine::Ref<PanelSpin> self = this;
    engine::Tweens::LocalRotate(t, {0, 0, turn}, kTurnSeconds, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, prize] {
            // A live panel also gets its button back. Payment alone is static and needs no panel,
            // so it works after the panel is gone.
            if (PanelSpin* p = self)
                p->EndSpin(prize);
            else
                PayPrize(prize);
        });
}

void PanelSpin::EndSpin(int prize) {
    PayPrize(prize);
    SetSpinButtonEnabled(true);
}

void PanelSpin::PayPrize(int prize) {
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    // Cleared first because other rewards, such as the daily tasks, use the same static vector,
    // and amounts left in it would be paid again. Prize 0 lands in the first booster slot and the
    // others follow in order, so the wheel's prizes must keep the order of those slots.
    PanelBonusGet::normalBonus = {};
    PanelBonusGet::normalBonus[static_cast<std::size_t>(PanelBonusGet::kFirstBooster + prize)] = 1;
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::BonusGet);
}

void PanelSpin::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}

void PanelSpin::SetSpinButtonEnabled(bool on) {
    engine::GameObject* button = spinButton;
    // The helpers below use the object without a test of their own, so a missing button has to
    // stop here.
    if (!button) return;
    const engine::Color color = on ? engine::Color::White() : kDisabledGrey;
    TintAll<engine::Image>(button, color);
    TintAll<engine::Text>(button, color);
    EnableAll<engine::Outline>(button, on);
    EnableAll<engine::Button>(button, on);
    EnableAll<engine::Animator>(button, on);
}
