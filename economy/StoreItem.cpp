/*
 * Turns a store's delivery message into granted goods. Deliver closes the wait panel, parses and
 * range-checks the item number, then within one store transaction sets the purchase flags, calls
 * Grant, adds unlimited lives, raises OnBought and commits. Grant picks the goods by item number;
 * for those shown in the bonus panel it fills static fields of PanelBonusGet and then opens the
 * panel. A later delivery overwrites the same fields.
 */
#include "economy/StoreItem.h"

#include <cstddef>

#include "economy/BonusVector.h"
#include "economy/ExtraCoins.h"
#include "economy/LivesModel.h"
#include "economy/PanelBonusGet.h"
#include "economy/PanelWait.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "economy/UIPiggyBank.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/util/InvariantNumber.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

namespace {

constexpr const char* kTag = "StoreItem";

void OpenBonusPanel() {
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::BonusGet);
}

void OpenBonusPanel(PanelBonusGet::BonusType type) {
    // Set before the panel is entered, since EnterPanel is given only the panel to open and
    // nothing about the bonus.
    PanelBonusGet::bonusType = type;
    OpenBonusPanel();
}

void OpenReward(const BonusVector& bonus) {
    PanelBonusGet::normalBonus = bonus;
    OpenBonusPanel(PanelBonusGet::BonusType::Normal);
}

void OpenCoins(int coins) {
    BonusVector bonus{};
    bonus[PanelBonusGet::kCoins] = coins;
    OpenReward(bonus);
}

void OneFireworks(std::string_view statistics) {
    SystemPorting::SendStatisticsToAndroid(std::string(statistics));
    BonusVector bonus{};
    bonus[StoreItem::kFireworksEntry] = 1;
    OpenReward(bonus);
}

// The range is half open: with first 10 and count 3, items 10 to 12 match and 13 doesn't.
bool InRange(int item, int first, int count) {
    return item >= first && item < first + count;
}

}  // namespace

std::string StoreItem::BigGiftBoughtKey(int bundle) {
    return std::string(kIsBigGiftBoughtKey) + std::to_string(bundle);
}

bool StoreItem::IsBigGiftBought(int bundle) {
    return engine::Preferences::Store().GetInt(BigGiftBoughtKey(bundle), 0) != 0;
}

bool StoreItem::IsFirstGoBought() {
    return engine::Preferences::Store().GetInt(kIsFirstGoBoughtKey, 0) != 0;
}

// These seconds come on top of what Grant gives: item kCoinPack + 2 opens its coins and also adds
// 7200 seconds, two hours. Items without unlimited lives get 0, which Deliver skips.
int StoreItem::UnlimitedLivesSeconds(int item) {
    switch (item) {
        case kCoinPack + 2:
        case kCoinPack + 5:
            return 7200;
        case kBigGift + 3:
            return 21600;
        case kBigGift + 4:
            return 43200;
        case kBigGift + 5:
            return 86400;
        default:
            return 0;
    }
}

void StoreItem::Deliver(const std::string& result) {
    // Done before the message is checked, so a refused delivery doesn't leave the player behind
    // the wait panel. When another panel is on top, it stays.
    if (PanelManager* panels = PanelManager::instance)
        if (dynamic_cast<PanelWait*>(panels->TopPanel())) panels->ExitPanel();

    // The message is read before anything is written: a damaged or unknown one buys nothing, so it
    // must not end the ads and offers that only a real purchase ends.
    const std::optional<int> parsed = engine::InvariantNumber::ParseInt(result);
    if (!parsed) {
        engine::Log::Warning(kTag, "a delivery names no item: '" + result + "'");
        return;
    }
    const int item = *parsed;
    if (item < kFirst || item > kLast) {
        engine::Log::Warning(kTag, "a delivery names no store item: '" + result + "'");
        return;
    }
    // The bonus the goods are paid with; the offer ends only after they are granted.
    const float extraCoins = ExtraCoins::extraCoins;

    // The flags, the one-time marks and the goods of one purchase land together: a crash between them
    // must not leave a bought pack hidden without its goods.
    auto& store = engine::Preferences::Store();
    engine::KeyValueStore::Transaction delivery(store);
    store.SetInt(kHaveBoughtGoldKey, 1);
    store.SetInt(kNoAdsKey, 1);
    if (IsCounted(item)) DataManager::ChangeBuyGoldCount(1);
    // Returning here skips Commit, so the flags set above aren't committed.
    if (!Grant(item)) return;
    if (const int seconds = UnlimitedLivesSeconds(item); seconds > 0)
        LivesModel::Instance().AddUnlimitedLivesTime(seconds);
    SystemNotify::OnBought.Raise();
    // Grant reads ExtraCoins::extraCoins itself for the coin packs, so this can't move above it.
    // The copy taken earlier still tells whether there was a bonus, whatever the OnBought
    // listeners changed.
    if (extraCoins > 0) ExtraCoins::SetHasBoughtExtra(true);
    if (!delivery.Commit()) engine::Log::Error(kTag, "the purchase of item " + result + " could not be saved");
}

bool StoreItem::Grant(int item) {
    using Type = PanelBonusGet::BonusType;
    if (item < kFirst) {
        engine::Log::Warning(kTag, "no coin pack for item " + std::to_string(item));
        return false;
    }
    if (InRange(item, kCoinPack, kCoinPackCount)) {
        // The offset from kCoinPack is the pack's index, so item kCoinPack + 2 asks for the coins
        // of pack 2 with the extra bonus now in force.
        OpenCoins(DataManager::GetShopCoinsCount(item - kCoinPack, ExtraCoins::extraCoins));
    } else if (InRange(item, kBigGift, kBigGiftCount)) {
        const int bundle = item - kBigGift;
        // Item kBigGift + 3 is bundle 3: its own mark is saved, bundleIdx names it for the panel,
        // and Deliver adds 21600 seconds, six hours, of unlimited lives.
        engine::Preferences::Store().SetInt(BigGiftBoughtKey(bundle), 1);
        PanelBonusGet::bundleIdx = bundle;
        OpenBonusPanel(Type::NormalGift);
    } else if (InRange(item, kJokerPack, kJokerPackCount)) {
        PanelBonusGet::jokerBonusType = item - kJokerPack;
        OpenBonusPanel(Type::JokerGift);
    } else if (InRange(item, kExtraCoinsPack, kExtraCoinsPackCount)) {
        const auto& coins = DataManager::FixedData().extraCoins.bonus;
        const auto entry = static_cast<std::size_t>(item - kExtraCoinsPack);
        // The table's length comes from the fixed data and needn't match kExtraCoinsPackCount, so
        // the entry is checked before it is read.
        if (entry < coins.size())
            OpenCoins(coins[entry]);
        else
            engine::Log::Error(kTag, "the extra-coins pack has no coins for item " + std::to_string(item));
    } else {
        switch (item) {
            case kSaleGift:
                OpenBonusPanel(Type::SaleGift);
                break;
            case kFirstGo:
                engine::Preferences::Store().SetInt(kIsFirstGoBoughtKey, 1);
                OpenBonusPanel(Type::FirstGift);
                break;
            case kPiggyBank:
                // No bonus panel is opened from here; UIPiggyBank is told of the purchase instead.
                UIPiggyBank::NotifyUserHaveBought();
                break;
            case kSweetGift:
                OpenBonusPanel(Type::SweetGift);
                break;
            case kProgressPack:
                OpenBonusPanel(Type::ProgressGift);
                break;
            case kFireworkPack:
                OpenBonusPanel(Type::ToolGift);
                break;
            case kLivesBundle:
                OpenBonusPanel(Type::LifeGift);
                break;
            case kSeasonGift1:
                OpenBonusPanel(Type::SeasonGift1);
                break;
            case kSeasonGift2:
                OpenBonusPanel(Type::SeasonGift2);
                break;
            case kFireworksToolPos:
                // Both fireworks items grant the same single firework and differ only in the
                // statistics name sent.
                OneFireworks(SystemPorting::kStatBuyFireworksToolPos);
                break;
            case kRemoveAds:
                // Sets DataManager's own ad switch, besides the no-ads flag that Deliver sets for
                // every item.
                DataManager::SetAdsClose(true);
                break;
            case kFireworksCardPos:
                OneFireworks(SystemPorting::kStatBuyFireworksCardPos);
                break;
            default:
                engine::Log::Warning(kTag, "no store item " + std::to_string(item));
                break;
        }
    }
    return true;
}
