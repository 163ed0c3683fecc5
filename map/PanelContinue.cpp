/*
 * Runs the offer from opening to leaving. OnEnter fixes the price, decides whether the video is
 * offered, then starts the countdown and a one-second refresh of the wheel's wait text;
 * EndCountdown reveals one of two end-game buttons when the ring is empty. AddCard and Add3Card
 * both hand the cards to the board through StartAddCards and then close the panel, while
 * ButtonEndGame needs two taps before the board's Fail sequence starts. The paid showings and the
 * level's videos are counted in statics, the day's videos and the button's look in the
 * preferences.
 */
#include "map/PanelContinue.h"

#include <cmath>

#include "board/DoubleSeed.h"
#include "board/GameManager.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "engine/core/Loop.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/BoardTouch.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/UIManager.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"
#include "map/WinMovesWheelModel.h"

namespace {

// The coin price of +5 cards: this much per paid showing, plus a base that is higher on installs that
// ran the first-run defaults.
constexpr int kPriceStep = 30;
constexpr int kBasePrice = 50;
constexpr int kOldBasePrice = 30;
constexpr engine::Vector2 kButtonsFrom{0, -500};
constexpr float kTimerYWithVideo = 265;
constexpr float kTimerYWithoutVideo = 185;
constexpr float kCountdownDelay = 1;
constexpr float kCountdownTime = 3;
constexpr engine::Vector2 kQuitTipFrom{0, 1000};
constexpr engine::Vector2 kQuitTipAt{0, 104};

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

// The board's double-seed offer is switched off while this panel is open; switched on again it
// refreshes itself, so it shows only when it is due.
void ShowDoubleSeed(bool on) {
    if (DoubleSeed* offer = DoubleSeed::Instance()) offer->gameObject()->SetActive(on);
}

}  // namespace

// The date is part of the key, so a new day starts from 0 without any reset. Day 45 of 2024 gives
// "add_by_video202445".
std::string PanelContinue::TodayAddByVideoKey() {
    const engine::LocalTime now = engine::DeviceInfo::Default().Clock().Now();
    return std::string(kAddByVideoKey) + std::to_string(now.year) + std::to_string(now.dayOfYear);
}

int PanelContinue::GetTodayAddByVideoTimes() {
    return Store().GetInt(TodayAddByVideoKey(), 0);
}

void PanelContinue::AddTodayAddByVideoTimes() {
    Store().SetInt(TodayAddByVideoKey(), GetTodayAddByVideoTimes() + 1);
}

// Three conditions must hold together: a video is loaded, none was used in this level, and the
// day's count is at most 14. The 15th video of a day is therefore still offered and the 16th is
// not.
bool PanelContinue::IsVideoOfferShown() const {
    const bool videoReady = SystemNotify::isVideoReady;
    return GetTodayAddByVideoTimes() <= kDailyVideoLimit - 1 && videoReady && levelVideoAddCardsTimes <= 0;
}

void PanelContinue::OnEnter() {
    // This panel skips the framework's common opening: it plays its own sound and shows itself.
    isActive = true;
    // Its closing gives the board its taps back, so they are off while it is open.
    BoardTouch::SetCanTouch(false);
    if (Avatar* mascot = Avatar::Instance()) mascot->DoFear1(true);

    // 0 means the look has not been drawn yet. The draw is stored as 1 (red) or 2 (orange), so
    // later showings keep the same look and the statistic goes out only with the draw.
    if (Store().GetInt(kEndGameColorKey, 0) == 0) {
        const int r = engine::Random::Default().Range(0, 100);
        Store().SetInt(kEndGameColorKey, r < 50 ? 1 : 2);
        SystemPorting::SendStatisticsToAndroid(std::string(
            r < 50 ? SystemPorting::kStatEndGameColorIsRed : SystemPorting::kStatEndGameColorIsOrange));
    }
    const bool red = Store().GetInt(kEndGameColorKey, 0) == 1;
    if (engine::Image* image = endGameImage) {
        engine::Transform& t = image->transform();
        // Only the outline: the button's label is a child too and must stay in either look.
        for (int i = 0; i < t.childCount(); ++i) {
            engine::GameObject* child = t.GetChild(i)->gameObject();
            if (child->name() == kEndGameOutlineName) child->SetActive(red);
        }
    }
    ShowDoubleSeed(false);

    // The count goes up before the price is worked out below, so the first paid showing already
    // includes one step. A showing with a booster in hand leaves the count alone and does not make
    // later ones dearer.
    const int owned = DataManager::GetToolCount(kAdd5CardsIndex);
    if (owned <= 0) ++count;
    Show(add5Price, owned <= 0);
    if (engine::Text* label = add5Count) {
        label->gameObject()->SetActive(owned > 0);
        // "Free" in the player's language, then the count.
        label->SetText(MultiLanguage::GetLanguageStringById(kFreeRow) + " x" + std::to_string(owned));
        MultiLanguage::SetFont(label);
    }

    Play(SoundName::PanelEnter);
    gameObject()->SetActive(true);
    transform().SetAsLastSibling();

    // Each button starts 500 units below its anchor and slides to offset zero in half a second.
    for (auto& button : buttons)
        if (engine::RectTransform* rect = button) {
            rect->SetAnchoredPosition(kButtonsFrom);
            engine::Tweens::Anchor(*rect, {0, 0}, 0.5f).SetEase(engine::Ease::OutQuad);
        }

    // First paid showing: 1 * 30 + 50 = 80 coins with a stored version above 0, or 1 * 30 + 30 =
    // 60 without; the second costs 110 or 90. The value stays fixed until the next opening, and
    // AddCard charges exactly this amount.
    price = count * kPriceStep + (Store().GetFloat(kMyVersionKey, 0) > 0 ? kBasePrice : kOldBasePrice);
    if (engine::Text* label = peiceText) label->SetText(std::to_string(price));

    if (engine::RectTransform* tip = quitTip) tip->gameObject()->SetActive(false);
    Show(goldcardTip, false);
    Show(ufoTip, false);
    Show(lifeTip, false);
    Show(buttenEndGameSmall, false);
    Show(buttenEndGameBig, false);
    // Each opening starts over with the first tap, so the hint is shown again before the level can
    // be ended.
    isTiped = false;

    const bool video = IsVideoOfferShown();
    Show(objAddByVideo, video);
    if (engine::GameObject* t = timer)
        if (auto* rect = t->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(
                {rect->anchoredPosition().x, video ? kTimerYWithVideo : kTimerYWithoutVideo});

    // This must follow the hiding of both end-game buttons and the setting of the video offer:
    // without a ring image the countdown ends at once, and EndCountdown then reads the offer and
    // shows a button.
    StartCountdown();
    RefreshWinCards();
    InvokeRepeating("RefreshWinCards", 1, 1, [this] { RefreshWinCards(); });
}

// Restarts the ring from full. It holds for one second, then empties over three, so the end-game
// button comes about four seconds after opening.
void PanelContinue::StartCountdown() {
    countdown.Kill();
    Show(timer, true);
    engine::Image* ring = timerImage;
    if (ring) ring->SetFillAmount(1);
    if (engine::Text* digit = timerText) digit->SetText("3");
    if (!ring) {
        EndCountdown();
        return;
    }
    // The callbacks run on later frames, so they hold a Ref to the panel and test it before
    // touching it.
    engine::Ref<PanelContinue> self = this;
    countdown = engine::Tweens::Fill(*ring, 0, kCountdownTime)
                    .SetDelay(kCountdownDelay)
                    .OnUpdate([self] {
                        if (!self || !self->timerImage || !self->timerText) return;
                        // Dividing by 0.3 makes the digit change at about 0.9, 0.6 and 0.3 of the
                        // ring: a fill of 1 gives 3.33 and shows 3, 0.75 shows 2, 0.5 shows 1, and
                        // the last stretch shows 0.
                        const int shown = static_cast<int>(std::floor(self->timerImage->fillAmount() / 0.3f));
                        self->timerText->SetText(std::to_string(shown));
                    })
                    .OnComplete([self] {
                        if (self) self->EndCountdown();
                    });
}

// Does nothing once the panel has been left, so a late completion cannot bring a button up. The
// video offer is read from its object, not worked out again: a video that becomes ready or runs
// out during the countdown cannot make the button disagree with the layout chosen in OnEnter.
void PanelContinue::EndCountdown() {
    if (!isActive) return;
    Show(timer, false);
    const bool video = objAddByVideo && objAddByVideo->activeSelf();
    Show(video ? buttenEndGameSmall : buttenEndGameBig, true);
}

void PanelContinue::OnExit() {
    Play(SoundName::PanelExit);
    // Cleared before the countdown is killed, so EndCountdown ignores a completion from here on.
    isActive = false;
    countdown.Kill();
    CancelInvoke("RefreshWinCards");
    gameObject()->SetActive(false);
    ShowDoubleSeed(true);
}

// Runs once on opening and then each second until OnExit cancels it by name. The waiting time only
// drives the text: the button can be tapped whenever the wheel is valid, even while the next free
// spin is still some way off.
void PanelContinue::RefreshWinCards() {
    WinMovesWheelModel& wheel = WinMovesWheelModel::Instance();
    engine::Text* wait = textNextFreeSpin;
    if (wheel.IsValid()) {
        const int w = wheel.GetNextSpinTime();
        if (wait) {
            wait->gameObject()->SetActive(w > 0);
            if (w > 0)
                wait->SetText(Utility::GetWatchString(w) + " " +
                              MultiLanguage::GetLanguageStringById(kTextNextFreeSpin));
        }
        if (engine::Button* button = buttonWinMoves) button->SetInteractable(true);
    } else {
        if (engine::Button* button = buttonWinMoves) button->SetInteractable(false);
        if (wait) wait->gameObject()->SetActive(false);
    }
}

// The sequence is started on the board, not on this panel, because the callers close the panel
// straight afterwards.
void PanelContinue::StartAddCards(int cards) {
    if (GameManager* board = GameManager::instance) board->StartSequence(board->UseTool3(cards, 0, 0));
}

// The booster count is read again at the tap, and an owned booster goes before coins. Having
// exactly the price is enough; with less, the shop opens, nothing is charged and this offer stays
// open. A paid card pack is reported as an exchange and a use, a booster only as a use.
void PanelContinue::AddCard() {
    Play(SoundName::button_taped);
    const int owned = DataManager::GetToolCount(kAdd5CardsIndex);
    if (owned <= 0) {
        if (DataManager::GetGoldCount() < price) {
            if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
            return;
        }
        DataManager::ChangeGoldCount(-price);
        StartAddCards(5);
        Close();
        SystemPorting::SendStatisticsToAndroid(std::string(SystemPorting::kStatAdd5Card));
        SystemPorting::OnExchange(SystemPorting::ToolItem(kAdd5CardsIndex), 1);
    } else {
        DataManager::ChangeToolCount(kAdd5CardsIndex, -1);
        StartAddCards(5);
        Close();
    }
    SystemPorting::OnUse(SystemPorting::ToolItem(kAdd5CardsIndex), 1);
}

void PanelContinue::OnButtonWatchTaped() {
    Play(SoundName::button_taped);
    // Names the reward before the ad opens. No cards are given here; they come from Add3Card.
    SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::Add3Card);
    SystemPorting::OpenVideoAd();
}

void PanelContinue::OnButtonWinCardsTaped() {
    Play(SoundName::button_taped);
    UIManager::Instance().OpenPanel(UIPanelType::UIWinMovesWheel);
}

// The two counters feed IsVideoOfferShown: the level's count hides the offer for the rest of the
// level, the stored one works towards the daily limit.
void PanelContinue::Add3Card() {
    Play(SoundName::button_taped);
    StartAddCards(3);
    Close();
    ++levelVideoAddCardsTimes;
    AddTodayAddByVideoTimes();
}

void PanelContinue::ButtonEndGame() {
    const bool red = Store().GetInt(kEndGameColorKey, 0) == 1;
    SystemPorting::SendStatisticsToAndroid(
        std::string(red ? SystemPorting::kStatEndGameRed : SystemPorting::kStatEndGameOrange));
    int gold = 0;
    int tableCards = 0;
    GameManager* board = GameManager::instance;
    if (board)
        for (engine::Ref<Card>& card : board->tableCardList)
            if (Card* c = card) {
                ++tableCards;
                if (c->isGold) ++gold;
            }

    // Second tap: the hint has been seen, so the panel is left and the board's Fail sequence
    // starts.
    if (isTiped) {
        Play(SoundName::button_taped);
        OnCloseAnimationFinshied();
        if (board) board->StartSequence(board->Fail());
        return;
    }
    // The gold card hint comes first and needs exactly one gold card among at most four on the
    // table. With five cards left, one of them gold, the choice falls to the UFO hint if its flag
    // is 1, else to the life hint.
    engine::GameObject* hint = lifeTip;
    if (gold == 1 && tableCards <= 4)
        hint = goldcardTip;
    else if (Store().GetInt(kUfoKey, 0) == 1)
        hint = ufoTip;
    isTiped = true;
    Show(hint, true);
    if (engine::RectTransform* tip = quitTip) {
        // Placed above the screen before it is switched on, so it does not flash at its old
        // position; OutBack carries it slightly past its resting place and back.
        tip->SetAnchoredPosition(kQuitTipFrom);
        tip->gameObject()->SetActive(true);
        engine::Tweens::Anchor(*tip, kQuitTipAt, 0.5f).SetEase(engine::Ease::OutBack);
    }
}
