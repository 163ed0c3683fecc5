/*
 * Runs the store popup. Entering it counts a visit, folds the rows back to the first, writes the
 * amounts and refreshes the badge and teaser. The visit count and first-purchase flag live in the
 * preferences, while the piggy's coins and whether it can be bought come from PiggyBankModel. From
 * OnEnable to OnDisable a subscription reruns RefreshContent at each change of that model.
 */
#include "economy/UIStore.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "economy/BottomAds.h"
#include "economy/PiggyBankModel.h"
#include "engine/store/Preferences.h"

int UIStore::EnterTimes() {
    return engine::Preferences::Store().GetInt(kEnterTimesKey, 0);
}

void UIStore::SetEnterTimes(int value) {
    engine::Preferences::Store().SetInt(kEnterTimesKey, value);
}

bool UIStore::FirstHaveBought() {
    return engine::Preferences::Store().GetInt(kFirstHaveBoughtKey, 0) == 1;
}

// Writes only the preference; a badge already on screen changes at the next RefreshContent.
void UIStore::SetFirstHaveBought(bool value) {
    engine::Preferences::Store().SetInt(kFirstHaveBoughtKey, value ? 1 : 0);
}

void UIStore::ShowFirstRowOnly() {
    for (std::size_t i = 0; i < storeItems.size(); ++i)
        if (engine::GameObject* row = storeItems[i]) row->SetActive(i == 0);
    if (engine::GameObject* more = buttonMore) more->SetActive(true);
    if (engine::GameObject* less = buttonLess) less->SetActive(false);
}

void UIStore::OnEnter() {
    UIBasePanel::OnEnter();
    if (BottomAds* bar = BottomAds::Instance()) bar->Hide();
    SetEnterTimes(EnterTimes() + 1);
    ShowFirstRowOnly();
    // The shorter list sets the count: 10 labels take the first 10 of the 14 amounts, and a 15th
    // label would keep its layout text.
    const std::size_t labels = std::min(textGemsCount.size(), GemsCount.size());
    for (std::size_t i = 0; i < labels; ++i)
        if (engine::Text* label = textGemsCount[i]) label->SetText(std::to_string(GemsCount[i]));
    RefreshContent();
}

void UIStore::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
}

void UIStore::RefreshContent() {
    if (engine::GameObject* badge = objFirst) badge->SetActive(!FirstHaveBought());
    PiggyBankModel& piggy = PiggyBankModel::Instance();
    if (engine::Text* count = textPiggyCount) count->SetText(std::to_string(piggy.CurrentGems()));
    if (engine::GameObject* teaser = objPiggy) teaser->SetActive(piggy.CanBuy());
}

void UIStore::OnButtonMoreTaped() {
    PlayEffect("button_taped");
    for (auto& ref : storeItems)
        if (engine::GameObject* row = ref) row->SetActive(true);
    if (engine::GameObject* more = buttonMore) more->SetActive(false);
    if (engine::GameObject* less = buttonLess) less->SetActive(true);
}

void UIStore::OnButtonLessTaped() {
    PlayEffect("button_taped");
    ShowFirstRowOnly();
}

void UIStore::OnButtonBuyTaped(int) {
    PlayEffect("button_taped");
}

// Refreshes before subscribing, because changes made while the popup was disabled were not heard.
void UIStore::OnEnable() {
    RefreshContent();
    piggyChanged_ = PiggyBankModel::Instance().changeAction.Subscribe([this] { RefreshContent(); });
}

void UIStore::OnDisable() {
    piggyChanged_.Reset();
}
