/*
 * Runs the coin shop: it writes amounts and prices into the labels, shows the goods still on offer
 * and passes taps on to the store. OnEnter works in a fixed order: the visit is counted, the
 * badges set the shared extra-coins bonus from it, and only then are the amounts written.
 * Purchases come back as events that repaint the affected parts; those added in GetData outlast a
 * closing, while the one made in OnEnter ends in OnDisable. Each change of the visible goods ends
 * in FitList, which sizes the scrolled content to the rows shown.
 */
#include "economy/PanelGoldShop.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <string>

#include "economy/AndroidMessageCode.h"
#include "economy/BottomAds.h"
#include "economy/ExtraCoins.h"
#include "economy/StoreItem.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "economy/TimerGiftIcon.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

namespace {

void PlaySound(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label) t->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object) o->SetActive(shown);
}

// Labels beyond the end of their table are left as they are.
template <class Table, class Fill>
void FillLabels(const std::vector<engine::Ref<engine::Text>>& labels, const Table& table, Fill fill) {
    const std::size_t n = std::min(labels.size(), std::size(table));
    for (std::size_t i = 0; i < n; ++i) SetText(labels[i], fill(static_cast<int>(i)));
}

}  // namespace

int PanelGoldShop::EnterTimes() {
    return engine::Preferences::Store().GetInt(kEnterTimesKey, 0);
}

void PanelGoldShop::SetEnterTimes(int value) {
    engine::Preferences::Store().SetInt(kEnterTimesKey, value);
}

std::string PanelGoldShop::PriceText(float price) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, price).ptr;
    return "$" + std::string(buffer, end);
}

void PanelGoldShop::Buy(int index) {
    PlaySound(SoundName::button_taped);
    SystemPorting::BuyItem(index);
}

void PanelGoldShop::BuyPiggyBank() {
    // Tested here because ShowPiggyBank only tints the button grey and does not disable it.
    if (!DataManager::PiggyBankGoldCanBuy()) return;
    PlaySound(SoundName::button_taped);
    SystemPorting::BuyItem(StoreItem::kPiggyBank);
}

void PanelGoldShop::PiggyBankTip() {
    PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::PiggyBank);
}

void PanelGoldShop::VideoGold() {
    PlaySound(SoundName::button_taped);
    // The video needs all three: one is ready, ads are allowed and enough levels are open. Failing
    // any of them leads to the notice below.
    if (SystemNotify::isVideoReady && DataManager::CanShowAD() &&
        LevelDataManager::Instance().OpenLevelsCount() >= DataManager::showFullAdLevel) {
        // Written before the ad is requested, so that a type left by another video offer is no
        // longer set when it opens.
        SystemNotify::videoBonusType = 0;
        SystemPorting::OpenVideoAd();
        return;
    }
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::PassVideoNotReady);
}

void PanelGoldShop::ShowMore(bool value) {
    showMore = value;
    Show(moreButton, !showMore);
    Show(lessButton, showMore);
    ShowGoods();
}

void PanelGoldShop::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}

void PanelGoldShop::OnMove() {
    // The height is compared strictly: a particle at 13.9 shows, one at exactly 14 is hidden.
    for (auto& p : particle)
        if (engine::GameObject* go = p) go->SetActive(go->transform().position().y < kParticleMaxY);
}

void PanelGoldShop::ShowGoldValue() {
    // Read once, so all amounts of one repaint carry the same bonus. RefreshBadges must have run
    // before, or they would show the previous bonus. The prices do not depend on it.
    const float extra = ExtraCoins::extraCoins;
    FillLabels(goldValue, DataManager::coinsCount,
               [extra](int i) { return std::to_string(DataManager::GetShopCoinsCount(i, extra)); });
    FillLabels(goldPrice, DataManager::goldShopPrice,
               [](int i) { return PriceText(DataManager::goldShopPrice[i]); });
    FillLabels(textBundlePrices, DataManager::bubblePrice,
               [](int i) { return PriceText(DataManager::bubblePrice[i]); });
    FillLabels(textBundleCoinsCounts, DataManager::bundleCoinCount,
               [extra](int i) { return std::to_string(DataManager::GetShopBundleCoinsCount(i, extra)); });
    SetText(textFirstCoinsCount, std::to_string(DataManager::GetShopFirstCoinsCount(extra)));
}

void PanelGoldShop::ShowPiggyBank() {
    const bool canBuy = DataManager::PiggyBankGoldCanBuy();
    Show(piggyBankGo, canBuy);
    SetText(piggyBankGoldCountText, std::to_string(DataManager::GetPiggyBankGoldCount()));
    if (engine::Image* button = piggyBankButtonImage)
        button->SetColor(canBuy ? engine::Color::White() : grayMaterial);
    // The piggy bank may just have appeared or gone, which changes the number of rows to fit.
    FitList();
}

void PanelGoldShop::ShowGoods() {
    if (engine::ScrollView* list = scroll) list->SetEnabled(true);
    Show(firstGo, !StoreItem::IsFirstGoBought());
    // All rows are hidden first, so the early break below leaves the later ones hidden. With gift
    // 0 bought and 1 and 2 not, the collapsed list shows row 1 and the expanded one rows 1 and 2.
    for (auto& row : gift) Show(row, false);
    for (std::size_t j = 0; j < gift.size(); ++j) {
        if (StoreItem::IsBigGiftBought(static_cast<int>(j))) continue;
        Show(gift[j], true);
        // Collapsed, the list offers only the first big gift not yet bought.
        if (!showMore) break;
    }
    FitList();
}

void PanelGoldShop::GetData() {
    PanelBase::GetData();
    // For the panel's whole life, so a purchase delivered while the shop is hidden updates it too.
    DataManager::OnPiggyBankGoldChange.Add(this, [this] {
        ShowPiggyBank();
        ShowGoods();
    });
    SystemNotify::OnBought.Add(this, [this] { ShowGoods(); });
}

void PanelGoldShop::OnEnter() {
    SetEnterTimes(EnterTimes() + 1);
    // The shop never shows the promotion bar: it goes to rest.
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
    PlaySound(SoundName::OpenGoldShop);
    gameObject()->SetActive(true);
    // The badge evaluates the bonus with this visit counted, before the amounts are written from it
    // (it also does so when it is first shown, but the panel may have been created already active).
    RefreshBadges();
    if (engine::Image* m = mask) {
        // Ends a fade still running from an earlier opening, so that two do not drive the same
        // mask.
        engine::Tweens::Kill(m);
        engine::Tweens::Fade(*m, kMaskAlpha, kMaskFadeIn);
    }
    ShowGoldValue();
    ShowPiggyBank();
    // Applies the kept state to the two buttons and, through ShowGoods, paints the rows and fits
    // the list.
    ShowMore(showMore);
    // The badge re-evaluates first, whichever of the two subscribed first, so the amounts drop to the
    // base values at once.
    haveBought_ = ExtraCoins::actiionHaveBought.Subscribe([this] {
        RefreshBadges();
        ShowGoldValue();
    });
}

void PanelGoldShop::OnExit() {
    if (engine::ScrollView* list = scroll) list->SetEnabled(false);
    HideParticles();
    PanelBase::OnExit();
    DataManager::ChangeExitGoldCount(1);
    TimerGiftIcon::ShowGiftPanel();
    // Read after this closing has been added, so the fourth closing itself gives 4 and asks for
    // the offer wall, then 8, 12 and so on. The test above zero is needed because 0 % 4 is 0 as
    // well.
    const int closings = DataManager::GetExitGoldCount();
    if (closings > 0 && closings % kOfferwallEvery == 0)
        SystemPorting::SendMesseageToAndroid(AndroidMessageCode::Offerwall);
}

void PanelGoldShop::OnPause() {
    HideParticles();
}

void PanelGoldShop::OnResume() {
    // Judges each particle by its present height instead of showing all, so those scrolled out of
    // the window stay hidden.
    OnMove();
}

void PanelGoldShop::OnDisable() {
    // A closed shop needs no repaint of its amounts, as OnEnter writes them again and subscribes
    // anew.
    haveBought_.Reset();
}

void PanelGoldShop::FitList() {
    engine::ScrollView* list = scroll;
    engine::RectTransform* content = list ? list->content() : nullptr;
    // A pitch of 0 or less means the layout's own height is kept.
    if (!content || listRowPitch <= 0) return;
    int shown = 0;
    for (engine::Transform* row : content->transform().children())
        shown += row->gameObject()->activeSelf() ? 1 : 0;
    const engine::Vector2 size = content->sizeDelta();
    // Only the height changes: a pitch of 120 with 5 shown rows gives 600.
    content->SetSizeDelta({size.x, listRowPitch * static_cast<float>(shown)});
}

void PanelGoldShop::RefreshBadges() {
    for (ExtraCoins* badge : gameObject()->GetComponentsInChildren<ExtraCoins>()) badge->RefreshContent();
}

void PanelGoldShop::HideParticles() {
    for (auto& p : particle)
        if (engine::GameObject* go = p) go->SetActive(false);
}
