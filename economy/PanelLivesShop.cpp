/*
 * Shows the state of the player's lives and trades coins, bonus lives or a watched video for more.
 * The labels and buttons are painted in RefreshContent, which runs on entry, each second while the
 * panel is enabled and after the handlers that change lives directly. The coin offers compare the
 * balance with the price, charge, and then grant through the lives model, the reward panel or
 * both. With too few coins they open the coin shop and change nothing. Reward and success panels
 * take their content from shared static fields, which are filled before the panel opens.
 */
#include "economy/PanelLivesShop.h"

#include <string>

#include "economy/PanelBonusGet.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "economy/VideoBonusType.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/SoundName.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/UISuccessful.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"

namespace {

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

void Enter(PanelType type) {
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(type);
}

const std::string& Row(int row) {
    return MultiLanguage::GetLanguageStringById(row);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label) t->SetText(text);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button) b->SetInteractable(on);
}

// The reward panel with these lives and nothing else; it grants them when it opens.
void OpenLivesReward(int lives) {
    BonusVector bonus{};
    bonus[PanelBonusGet::kLives] = lives;
    // Both shared fields must be set before Enter, since the panel grants on opening and would
    // otherwise pay out an earlier bonus.
    PanelBonusGet::normalBonus = bonus;
    PanelBonusGet::bonusType = PanelBonusGet::BonusType::Normal;
    Enter(PanelType::BonusGet);
}

void OpenLivesSuccess() {
    UISuccessful::type = UISuccessfullType::Lives;
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

}  // namespace

LivesModel& PanelLivesShop::Model() {
    // Fetched on first use, because the timer started in OnEnable can ask for the model before
    // OnEnter has set it.
    if (!model) model = &LivesModel::Instance();
    return *model;
}

void PanelLivesShop::OnEnter() {
    PanelBase::OnEnter();
    model = &LivesModel::Instance();
    RefreshContent();
}

void PanelLivesShop::OnEnable() {
    InvokeRepeating(kTimerCall, 1, 1, [this] { TimeOneSecondPassed(); });
}

void PanelLivesShop::OnDisable() {
    // Pairs with OnEnable under the same call name, so the repaint stops while the panel is
    // disabled.
    CancelInvoke(kTimerCall);
}

void PanelLivesShop::TimeOneSecondPassed() {
    RefreshContent();
}

void PanelLivesShop::RefreshContent() {
    LivesModel& lives = Model();
    SetText(textRefillPrice, std::to_string(prices[0]));
    SetText(textMaxAddPrice, std::to_string(prices[1]));
    SetText(textUnlimitedPrice, std::to_string(prices[2]));
    // On by default; the unlimited and full cases below switch it off, and the last case leaves it
    // on.
    SetInteractable(buttonWatch, true);

    const int left = lives.GetUnlimitedLeftTime();
    // Set apart from the cases below, as the maximum can be raised in any lives state until it
    // reaches its limit.
    SetInteractable(buttonMax, lives.MaxLives() != lives.maxLivesLimited);
    // Unlimited time is tested first, so its countdown shows even when the lives are also full.
    if (left > 0) {
        SetText(textTimeLeft, Row(kUnlimitedEndRow) + " " + Utility::GetFullTimeSting(left));
        SetInteractable(buttonWatch, false);
        SetInteractable(buttonRefill, false);
        SetText(textJackpotButton, Row(kGetRow));
    } else if (lives.MaxLives() == lives.CurrentLives()) {
        SetText(textTimeLeft, Row(kLivesFullRow));
        SetInteractable(buttonWatch, false);
        SetInteractable(buttonRefill, false);
        SetText(textJackpotButton, Row(kGetRow));
    } else {
        // The clock counts up, so the wait is the remainder: after 100 passed seconds,
        // kRefillSeconds - 100 is shown.
        SetText(textTimeLeft,
                Row(kNextLifeRow) + " " +
                    Utility::GetTimeShortSting(LivesModel::kRefillSeconds - lives.passedSeconds));
        SetInteractable(buttonRefill, true);
        SetText(textJackpotButton, Row(lives.BonusLives() > 0 ? kUseRow : kGetRow));
    }
    SetText(textJackpotLeft, std::to_string(lives.BonusLives()) + " " + Row(kLeftRow));
}

void PanelLivesShop::Buy() {
    PlayTap();
    LivesModel& lives = Model();
    // Leaves before any charge when there is nothing to refill.
    if (lives.CurrentLives() >= lives.MaxLives()) return;
    // The exact price is enough: at 99 coins the refill is bought, at 98 the coin shop opens.
    if (DataManager::GetGoldCount() < prices[0]) {
        Enter(PanelType::GoldShop);
        return;
    }
    SystemPorting::SendStatisticsToAndroid(kRefillEvent);
    DataManager::ChangeGoldCount(-prices[0]);
    // The reward panel adds the lives, capped at the maximum, which also idles the refill clock.
    OpenLivesReward(lives.MaxLives());
}

void PanelLivesShop::ButAddMaxStrength() {
    LivesModel& lives = Model();
    // At the limit no coins are taken, since AddMaxLives is reached only after the charge.
    if (lives.MaxLives() >= lives.maxLivesLimited) return;
    if (DataManager::GetGoldCount() < prices[1]) {
        Enter(PanelType::GoldShop);
        return;
    }
    DataManager::ChangeGoldCount(-prices[1]);
    lives.AddMaxLives();
    UISuccessful::title = Row(kCongratulationsRow);
    UISuccessful::content = Row(kMaxAddedRow);
    OpenLivesSuccess();
}

void PanelLivesShop::BuyUnLimitLife() {
    if (DataManager::GetGoldCount() < prices[2]) {
        Enter(PanelType::GoldShop);
        return;
    }
    SystemPorting::SendStatisticsToAndroid(kUnlimitedEvent);
    DataManager::ChangeGoldCount(-prices[2]);
    // The lives slot only labels the unlimited time; the time itself is granted here.
    OpenLivesReward(PanelBonusGet::kUnlimitedLives);
    // 86400 seconds are 24 hours of 3600 each.
    Model().AddUnlimitedLivesTime(kUnlimitedSeconds);
}

void PanelLivesShop::Video() {
    PlayTap();
    // Needs a ready video, permission to show ads and enough opened levels; otherwise the
    // not-ready notice opens.
    if (SystemNotify::isVideoReady && DataManager::CanShowAD() &&
        LevelDataManager::Instance().OpenLevelsCount() >= DataManager::showFullAdLevel) {
        SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::Life);
        SystemPorting::OpenVideoAd();
        return;
    }
    Enter(PanelType::PassVideoNotReady);
}

void PanelLivesShop::OnButtonJackpotTaped() {
    LivesModel& lives = Model();
    // With the lives full a bonus life would be capped away at once, unlimited period or not, so it
    // is kept and the player is sent to the free videos instead.
    if (lives.MaxLives() == lives.CurrentLives() || lives.BonusLives() <= 0) {
        Enter(PanelType::FreeCoinsAndBoosters);
        return;
    }
    // The test above guarantees at least one bonus life, so the count cannot fall below zero: 3
    // becomes 2 and one life is added.
    lives.SetBonusLives(lives.BonusLives() - 1);
    lives.AddLives(1);
    RefreshContent();
    UISuccessful::content = Row(kLifeAddedRow);
    OpenLivesSuccess();
}

void PanelLivesShop::Share() {
    PlayTap();
    SystemPorting::OpenShare();
}

void PanelLivesShop::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}

void PanelLivesShop::OnButtonWatchTaped() {
    PlayTap();
}

void PanelLivesShop::OnButtonBuyRefillTaped() {
    PlayTap();
    // Adding a whole maximum is enough to fill the lives from any count, even from zero.
    Model().AddLives(Model().MaxLives());
    RefreshContent();
}

void PanelLivesShop::OnButtonBuyMaxAddTaped() {
    PlayTap();
    Model().AddMaxLives();
    RefreshContent();
}

void PanelLivesShop::OnButtonBuyUnlimitedTaped() {
    PlayTap();
    Model().AddUnlimitedLivesTime(kUnlimitedSeconds);
    RefreshContent();
}
