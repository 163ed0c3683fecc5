/*
 * Runs each drop through the states of the shared JackpotModle: Loading accepts a tap, Playing has
 * the ball on its way, End pays the slot it landed in, and Loading opens the board again.
 * OnButtonDropTaped takes the price and starts PlayGame, which releases the ball and watches the
 * state. The model's type event leads through EndJacpot to Payout, while a ball that never lands
 * goes to EndWedgedDrop. OnEnter has to attach that listener before a landing can pay. The like
 * meter and the previous winner run beside the drop, both redrawn through ShowSlider.
 */
#include "rewards/UIJackpot.h"

#include <cmath>
#include <cstddef>

#include "boosters/BoosterModel.h"
#include "boosters/BoosterType.h"
#include "economy/BottomAds.h"
#include "economy/LivesModel.h"
#include "economy/SystemPorting.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/UIManager.h"
#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"

namespace {

const std::string& Row(int row) {
    return MultiLanguage::GetLanguageStringById(row);
}

void Effect(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

void PlayParticles(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleEmitter>()) particles->Play();
}

void Tint(engine::Image* image, engine::Color color) {
    if (image) image->SetColor(color);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

JackpotModle& Model() {
    return JackpotModle::Instance();
}

}  // namespace

// These two subscriptions last until OnDestroy, while the landing listener is attached in OnEnter
// and removed in OnExit. The two shapes turn endlessly: -1 sets no limit on the loops and Yoyo
// plays each one back, so the box makes three full turns (1080 / 360) and then unwinds them.
void UIJackpot::Awake() {
    goldChanged_ = DataManager::OnGoldChange.Subscribe([this] { ShowGemsText(); });
    freeTimesChanged_ = Model().OnChangeFreeTimes.Subscribe([this] { BtnCropState(); });
    if (engine::GameObject* shape = box)
        engine::Tweens::LocalRotate(shape->transform(), {0, 0, -1080}, 5, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    if (engine::GameObject* shape = triangle)
        engine::Tweens::LocalRotate(shape->transform(), {0, 0, 180}, 3, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIJackpot::OnDestroy() {
    goldChanged_.Reset();
    freeTimesChanged_.Reset();
    // Covers a destroy with no OnExit before it; the flag keeps a token that was already removed
    // from being removed again.
    if (listeningToType_) Model().OnChnageJackpotType.Remove(jackpotTypeToken_);
    listeningToType_ = false;
}

void UIJackpot::OnEnter() {
    UIBasePanel::OnEnter();
    if (BottomAds* bar = BottomAds::Instance()) bar->Show();
    for (std::size_t i = 0; i < Bonuses.size(); ++i) {
        // Slots 0 to 5 get types 1 to 6 in order. Later slots count down in fives: slot 6 gives 5
        // - 1 = 4, slot 9 gives 5 - 4 = 1, and slot 10 starts over at 5. The order of Bonuses in
        // the layout therefore decides which slot pays what.
        const int t = i <= kJackpotSlot ? static_cast<int>(i) + 1 : 5 - static_cast<int>(i % 5);
        if (Bonus* slot = Bonuses[i]) slot->Init(static_cast<BonusType>(t));
    }
    BtnCropState();
    Model().SetJackpotType(JackpotType::Loading);
    shownGold_ = static_cast<float>(DataManager::GetGoldCount());
    SetText(goldCount, std::to_string(DataManager::GetGoldCount()));
    if (UIPinball* ball = uIPinball) ball->Init();
    ShowSlider();
    // Clears the event before adding, so that entering twice without an exit cannot leave two
    // EndJacpot listeners and pay one landing twice. It also drops listeners that others put on
    // this event.
    Model().OnChnageJackpotType.RemoveAll();
    jackpotTypeToken_ = Model().OnChnageJackpotType.Add(this, [this] { EndJacpot(); });
    listeningToType_ = true;
}

void UIJackpot::OnExit() {
    UIBasePanel::OnExit();
    if (listeningToType_) Model().OnChnageJackpotType.Remove(jackpotTypeToken_);
    listeningToType_ = false;
    if (BottomAds* bar = BottomAds::Instance()) bar->Hide();
}

// Exactly one of the two looks is on: at 0 drops the paid one, from 1 upwards the free one. Both
// labels are written either way, so the hidden one is current when it appears.
void UIJackpot::BtnCropState() {
    const int drops = Model().GetFreeCount();
    if (engine::GameObject* paid = crop) paid->SetActive(drops <= 0);
    if (engine::GameObject* gift = free) gift->SetActive(drops > 0);
    SetText(freeCount, std::to_string(drops));
    SetText(dropCount, std::to_string(Model().dropGold));
}

// Counts the label down to the new balance from one drop price above it. With a price of 100 and
// 900 coins left, it jumps to 1000 and runs to 900. The balance itself has already changed; only
// the label lags.
void UIJackpot::ShowGemsText() {
    engine::Text* label = goldCount;
    if (!label) return;
    const int balance = DataManager::GetGoldCount();
    shownGold_ = static_cast<float>(balance + Model().dropGold);
    label->SetText(std::to_string(balance + Model().dropGold));
    engine::Tweens::To<float>(
        label, [this] { return shownGold_; },
        [this, label](float value) {
            shownGold_ = value;
            label->SetText(std::to_string(static_cast<int>(std::floor(value))));
        },
        static_cast<float>(balance), kCoinCountSeconds);
}

void UIJackpot::OnButtonDropTaped() {
    JackpotModle& model = Model();
    // Any state but Loading means a drop is still running or paying, so a second tap costs
    // nothing.
    if (model.GetJackpotType() != JackpotType::Loading) return;
    Effect("button_taped");
    if (model.GetFreeCount() <= 0) {
        // A balance equal to the price is enough and leaves 0. One coin less opens the shop with
        // nothing spent and the state still Loading, so the player can tap again afterwards.
        if (DataManager::GetGoldCount() < model.dropGold) {
            if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
            return;
        }
        model.SetJackpotDropCount(1);
        DataManager::ChangeGoldCount(-model.dropGold);
    } else {
        model.SetJackpotDropCount(1);
        model.ChangeFreeCount(-1);
    }
    Tint(cropBtn, kGrey);
    // Playing is set before the sequence starts: it shuts out further taps during the release
    // delay, and the ball ignores prize slots in any other state.
    model.SetJackpotType(JackpotType::Playing);
    StartSequence(PlayGame());
    SystemPorting::SendStatisticsToAndroid(std::string(SystemPorting::kStatJackpotDrop));
}

void UIJackpot::SetPlayingLook(bool playing) {
    const engine::Color look = playing ? kGrey : engine::Color::White();
    Tint(exitButtonImg, look);
    engine::Image* button = dropButton;
    Tint(button, look);
    if (button)
        if (auto* animator = button->gameObject()->GetComponent<engine::Animator>())
            animator->SetEnabled(!playing);
}

// Puts out the pins of the last drop, waits out the release delay, frees the ball, then checks the
// state once a frame. The sequence ends by itself when the state leaves Playing; the payout is
// started by EndJacpot, not from here.
engine::Sequence UIJackpot::PlayGame() {
    Effect("JackpotDrop");
    SetPlayingLook(true);
    for (const engine::Ref<UIIconball>& pin : uIIconballs)
        if (UIIconball* p = pin) p->OnClick(false);
    UIPinball* ball = uIPinball;
    engine::GameObject* effect = ball ? ball->playGameEffect.Get() : nullptr;
    PlayParticles(effect);
    co_await engine::seconds(kReleaseDelay);
    if (engine::GameObject* e = ball ? ball->playGameEffect.Get() : nullptr) e->SetActive(false);
    if (UIPinball* b = uIPinball) b->PinballState(true);
    // The limit counts from the release, not the tap, so a stuck ball is given up about 10.5 s
    // after the tap.
    const double released = loop().time();
    while (Model().GetJackpotType() == JackpotType::Playing) {
        if (loop().time() - released >= kWedgedSeconds) {
            EndWedgedDrop();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void UIJackpot::EndWedgedDrop() {
    // The ball rests where no slot can take it. The drop ends without a prize and the player gets it
    // back as a free drop, so nothing spent is lost; the board is ready for the next drop.
    engine::Log::Warning("UIJackpot", "the ball came to rest without landing; the drop is given back");
    SetPlayingLook(false);
    Tint(cropBtn, engine::Color::White());
    if (UIPinball* ball = uIPinball) ball->PinballState(false);
    Model().ChangeFreeCount(1);
    // Loading comes last, when the ball is back at rest and the free drop is booked, because it
    // lets the next tap through.
    Model().SetJackpotType(JackpotType::Loading);
}

// The listener gets no argument, so it reads the state itself and lets only End pay. The exit and
// drop buttons regain their look here, but their handlers still refuse taps until Payout sets
// Loading.
void UIJackpot::EndJacpot() {
    if (Model().GetJackpotType() != JackpotType::End) return;
    SetPlayingLook(false);
    StartSequence(Payout(Model().bonusType));
}

engine::Sequence UIJackpot::Payout(BonusType type) {
    PlayParticles(collisionEffect);
    PlayParticles(collisionEffect1);
    if (Bonuses.size() > kJackpotSlot)
        if (Bonus* jackpot = Bonuses[kJackpotSlot]) jackpot->ResetSpeed();
    // The prize is saved as the ball lands; the 2 s before the popup only show it. A quit or a closed
    // board in between keeps what the drop won.
    Model().ChangeJackpotBonusType(type);
    // The returned Prize carries the picture and text over the wait, so the popup shows what was
    // granted, including the booster drawn at random.
    const Prize prize = PayPrize(type);
    co_await engine::seconds(kPayoutDelay);
    Effect("JackpotReward");
    Tint(cropBtn, engine::Color::White());
    if (UIPinball* ball = uIPinball) ball->PinballState(false);
    UISuccessful::SetType(prize.picture, Row(kCongratulationsRow), prize.content);
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    // Until this line the state is still End, which blocks dropping, leaving, the shop and the
    // like button for the whole wait.
    Model().SetJackpotType(JackpotType::Loading);
}

// Grants the prize at once and returns what the popup needs. The amount table starts at type 1, so
// type t reads entry t - 1; Null would fall before the table and never asks for an amount. Both
// Uncommon types pay one life without reading the table.
UIJackpot::Prize UIJackpot::PayPrize(BonusType type) {
    const auto amount = [](BonusType t) {
        return JackpotModle::bonusCount[static_cast<std::size_t>(static_cast<int>(t) - 1)];
    };
    const std::string got = Row(kYouHaveGotRow) + " ";
    Prize prize;
    switch (type) {
        case BonusType::Common: {
            const int drops = amount(BonusType::Common);
            Model().ChangeFreeCount(drops);
            prize = {UISuccessfullType::JackpotBall, got + std::to_string(drops) + " " + Row(kFreeDropRow)};
            SystemPorting::OnReward(std::string(SystemPorting::kItemJackpotBall), drops);
            break;
        }
        case BonusType::Uncommon:
        case BonusType::Uncommon2: {
            LivesModel& lives = LivesModel::Instance();
            lives.SetBonusLives(lives.BonusLives() + 1);
            prize = {UISuccessfullType::Lives, got + "1 " + Row(kLifeRow)};
            SystemPorting::OnReward(std::string(SystemPorting::kItemJackpotLives), 1);
            break;
        }
        case BonusType::Unusual:
        case BonusType::Jackpot: {
            // The Jackpot slot pays as the coin slot does: its table amount is read by nothing.
            const int coins = amount(BonusType::Unusual);
            DataManager::ChangeGoldCount(coins);
            prize = {UISuccessfullType::Coins, got + std::to_string(coins) + " " + Row(kCoinsRow)};
            SystemPorting::OnReward(std::string(SystemPorting::kItemJackpotCoins), coins);
            break;
        }
        case BonusType::Rare: {
            const int count = amount(BonusType::Rare);
            // The upper bound is exclusive, so the draw is 0, 1 or 2: AllFaceUp or one of the two
            // boosters after it.
            const auto booster = static_cast<BoosterType>(static_cast<int>(BoosterType::AllFaceUp) +
                                                          engine::Random::Default().Range(0, 3));
            BoosterModel::Instance().ChangeCount(booster, count, true);
            // The picture is the booster's number plus one, so the two enums must keep the same
            // order; a value inserted into just one of them would show the wrong booster.
            prize = {static_cast<UISuccessfullType>(static_cast<int>(booster) + 1),
                     got + std::to_string(count) + " " + Row(kBoosterRow)};
            SystemPorting::OnReward(
                std::string(SystemPorting::kItemJackpotBooster) + std::string(BoosterTypeName(booster)),
                count);
            break;
        }
        case BonusType::Legendary: {
            const int count = amount(BonusType::Legendary);
            BoosterModel::Instance().ChangeCount(BoosterType::Joker, count, true);
            prize = {UISuccessfullType::Joker, got + std::to_string(count) + " " + Row(kBoosterRow)};
            SystemPorting::OnReward(std::string(SystemPorting::kItemJackpotBoosterJoker), count);
            break;
        }
        case BonusType::Null:
            break;
    }
    return prize;
}

void UIJackpot::OnExitButton() {
    if (Model().GetJackpotType() != JackpotType::Loading) return;
    OnCloseButtonTaped();
}

void UIJackpot::ButtonEnterGemsShop() {
    if (Model().GetJackpotType() != JackpotType::Loading) return;
    Effect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIStore);
}

// Likes are accepted while the ball falls, but not during a payout. Clearing the information flag
// makes the next ShowSlider that finds the wait over pick a new winner.
void UIJackpot::ButtonGood() {
    JackpotModle& model = Model();
    if (model.GetJackpotType() == JackpotType::End) return;
    Effect("button_taped");
    model.ChangeJackpotGoodCount(1);
    model.ChangeJacpotGoodTime(engine::Random::Default().Range(2, 6));
    model.ChangeInformation(false);
    // The count returns to 0 before ShowSlider runs, so the meter is drawn empty once the free
    // drop is given.
    if (model.GetJackpotGoodCount() >= model.JackpotFulllGoodCount) {
        model.SetJackpotGoodCount(0);
        model.ChangeFreeCount(1);
        UISuccessful::SetType(UISuccessfullType::JackpotBall, Row(kCongratulationsRow),
                              Row(kActiveBoostersRow) + " 1 " + Row(kFreeDropRow));
        UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    }
    ShowSlider();
}

void UIJackpot::ChoosePreviousWinner() {
    JackpotModle& model = Model();
    engine::Random& random = engine::Random::Default();
    // With no pictures the index is 0, which ShowWinnerInformation then rejects by its range
    // check, leaving the picture as it was. The name is drawn separately, so a picture and a name
    // do not belong together.
    const int icon = userIcons.empty() ? 0 : random.Range(0, static_cast<int>(userIcons.size()));
    const int name = random.Range(0, static_cast<int>(JackpotModle::winnerName.size()));
    model.ChangeJackpotPreviousWinner(icon, JackpotModle::winnerName[static_cast<std::size_t>(name)]);
}

void UIJackpot::ShowSlider() {
    JackpotModle& model = Model();
    const bool rested = model.GetJackpotGoodTime() <= 0;
    // The flag lets one finished wait choose one winner: redrawing again keeps the same person
    // until ButtonGood clears it.
    if (rested && !model.GetChangeInformation()) {
        model.SetJackpotWinnerTime();
        model.ChangeInformation(true);
        ChoosePreviousWinner();
    }
    if (engine::Button* like = goodBtn) {
        like->SetInteractable(rested);
        Tint(like->gameObject()->GetComponent<engine::Image>(), rested ? engine::Color::White() : kGrey);
    }
    if (engine::Image* meter = slider) {
        // Both counts become floats first, since whole-number division would give 0 for every
        // partly filled meter. Half full gives 0.5 - 0.015 = 0.485.
        const float fill = static_cast<float>(model.GetJackpotGoodCount()) /
                               static_cast<float>(model.JackpotFulllGoodCount) -
                           kSliderShort;
        engine::Tweens::Fill(*meter, fill, kSliderSeconds);
    }
    ShowWinnerInformation();
}

void UIJackpot::ShowWinnerInformation() {
    JackpotModle& model = Model();
    // An icon of -1 means no winner was chosen yet. This fills the gap when the like wait is still
    // running and ShowSlider therefore picked nobody.
    if (model.GetJackpotWinnerIcon() == -1 && !model.GetChangeInformation()) {
        ChoosePreviousWinner();
        model.ChangeInformation(true);
    }
    const int icon = model.GetJackpotWinnerIcon();
    if (engine::Image* picture = winnerIcon;
        picture && icon >= 0 && icon < static_cast<int>(userIcons.size()))
        picture->SetSprite(userIcons[static_cast<std::size_t>(icon)]);
    SetText(winnerName, model.GetJackpotWinnerName());
    SetText(time, model.GetJackpotWinnerTime());
}
