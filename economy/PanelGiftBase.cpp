/*
 * Fills a gift page from its pack's settings and decides whether the page may be seen. InitPage
 * runs first and stores the gift type, because the fit check, the labels and the countdown all
 * look the pack up by it. EnterPage then runs at each entry, restarts the exit button's delay and
 * shows or hides the page by the stored fit result and the time left. Unset layout references are
 * skipped.
 */
#include "economy/PanelGiftBase.h"

#include <algorithm>

#include "economy/SystemPorting.h"
#include "economy/TimerGiftIcon.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"

namespace {
constexpr const char* kTag = "PanelGiftBase";

// Text of nothing but blanks gives an empty string; the early return also keeps npos out of
// substr, which would throw.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

void PanelGiftBase::Init() {
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void PanelGiftBase::OnEnter() {
    gameObject()->SetActive(true);
}

void PanelGiftBase::OnExit() {
    if (engine::Animator* a = animator) a->SetTrigger(kCloseTrigger);
}

// The item count is the number of commas plus one: "1.99, 4.99" gives "1.99" and "4.99", and an
// empty text gives one empty item.
std::vector<std::string> PanelGiftBase::SplitPrice(const std::string& price) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = price.find(',', start);
        items.push_back(
            Trimmed(price.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

const GiftData::GiftPackData* PanelGiftBase::Pack() const {
    return DataManager::FixedData().GetPack(giftType);
}

// Surplus entries pass; only a shortage hides the page. Both lists are checked, so one run logs
// both shortages.
void PanelGiftBase::CheckFit() {
    const GiftData::GiftPackData* pack = Pack();
    const std::string name(GiftTypeName(giftType));
    if (!pack) {
        engine::Log::Error(kTag, "no pack settings for the page of " + name + ": the page is hidden");
        fits_ = false;
        return;
    }
    const std::size_t prices = SplitPrice(pack->price).size();
    fits_ = true;
    if (prices < priceText.size()) {
        engine::Log::Error(kTag, "the Price of " + name + " has " + std::to_string(prices) + " items for " +
                                     std::to_string(priceText.size()) + " price labels: the page is hidden");
        fits_ = false;
    }
    if (pack->bonus.size() < bonusText.size()) {
        engine::Log::Error(kTag, "the Bonus of " + name + " has " + std::to_string(pack->bonus.size()) +
                                     " entries for " + std::to_string(bonusText.size()) +
                                     " content labels: the page is hidden");
        fits_ = false;
    }
}

void PanelGiftBase::ShowPrice() {
    const GiftData::GiftPackData* pack = Pack();
    if (!pack) return;
    const std::vector<std::string> items = SplitPrice(pack->price);
    // InitPage fills the labels even when CheckFit refused the page, so the shorter list must
    // bound the loop.
    const std::size_t n = std::min(items.size(), priceText.size());
    for (std::size_t i = 0; i < n; ++i)
        if (engine::Text* label = priceText[i]) label->SetText("$" + items[i]);
}

bool PanelGiftBase::BonusWithX(std::size_t) const {
    return true;
}

void PanelGiftBase::ShowBonus() {
    const GiftData::GiftPackData* pack = Pack();
    if (!pack) return;
    const std::size_t n = std::min(pack->bonus.size(), bonusText.size());
    for (std::size_t i = 0; i < n; ++i)
        if (engine::Text* label = bonusText[i])
            label->SetText((BonusWithX(i) ? "x" : "") + std::to_string(pack->bonus[i]));
}

void PanelGiftBase::ShowTime() {
    if (engine::Text* label = timeText)
        label->SetText(TimerGiftIcon::TimeText(TimerGiftIcon::GetTimerPackTime(giftType)));
}

void PanelGiftBase::ShowExit() {
    if (engine::GameObject* exit = exitButton) exit->SetActive(true);
}

bool PanelGiftBase::IsOffered() const {
    return fits_ && TimerGiftIcon::GetTimerPackTime(giftType) > 0;
}

void PanelGiftBase::InitPage(GiftType type, bool countdown) {
    // Named with its class because a page's own Init calls InitPage: a virtual call would recurse
    // without end.
    PanelGiftBase::Init();
    giftType = type;
    CheckFit();
    if (countdown) {
        // Written once directly, since the first repeat comes a second later.
        ShowTime();
        InvokeRepeating(kShowTimeCall, 1, 1, [this] { ShowTime(); });
    }
    ShowPrice();
    ShowBonus();
}

void PanelGiftBase::EnterPage() {
    PanelGiftBase::OnEnter();
    if (engine::GameObject* exit = exitButton) exit->SetActive(false);
    // Drops a call still pending from an earlier entry, which would show the exit before the new
    // delay is over.
    CancelInvoke(kShowExitCall);
    Invoke(kShowExitCall, kExitDelay, [this] { ShowExit(); });
    // Comes last, as the base OnEnter has just switched the page on.
    gameObject()->SetActive(IsOffered());
}

void PanelGiftBase::BuyStoreItem(int storeItem) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    SystemPorting::BuyItem(storeItem);
}
