#pragma once
// What the player can buy with real money: the store item numbers 1 to 30, what each delivers, and
// the delivery itself when the Android side reports an item paid, with the permanent purchase flags
// it writes.
#include <optional>
#include <string>
#include <string_view>

class StoreItem {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 30;
    // Coin packs 0 to 5: items 1 to 6.
    static constexpr int kCoinPack = 1;
    static constexpr int kCoinPackCount = 6;
    static constexpr int kSaleGift = 7;
    // Big gifts (coin bundles) 0 to 5: items 8 to 13.
    static constexpr int kBigGift = 8;
    static constexpr int kBigGiftCount = 6;
    static constexpr int kFirstGo = 14;
    static constexpr int kPiggyBank = 15;
    static constexpr int kSweetGift = 16;
    // Joker packs 0 to 2: items 17 to 19.
    static constexpr int kJokerPack = 17;
    static constexpr int kJokerPackCount = 3;
    static constexpr int kProgressPack = 20;
    // Extra-coins packs 0 to 2: items 21 to 23.
    static constexpr int kExtraCoinsPack = 21;
    static constexpr int kExtraCoinsPackCount = 3;
    static constexpr int kFireworkPack = 24;
    static constexpr int kLivesBundle = 25;
    static constexpr int kSeasonGift1 = 26;
    static constexpr int kSeasonGift2 = 27;
    // One Fireworks booster, sent by the Android side unasked, from two places of its own.
    static constexpr int kFireworksToolPos = 28;
    static constexpr int kRemoveAds = 29;
    static constexpr int kFireworksCardPos = 30;
    // Items up to this one count as coin purchases ("BuyGoldCount").
    static constexpr int kLastCounted = 20;
    // The Fireworks entry of a reward.
    static constexpr int kFireworksEntry = 8;

    // Saved ints a delivery writes; none is ever reset.
    static constexpr const char* kHaveBoughtGoldKey = "HaveBoughtGold";
    static constexpr const char* kNoAdsKey = "no_ads";
    static constexpr const char* kIsFirstGoBoughtKey = "IsFirstGoBought";
    static constexpr const char* kIsBigGiftBoughtKey = "IsBigGiftBought";  // + bundle digit
    // "IsBigGiftBought" followed by the bundle's number.
    static std::string BigGiftBoughtKey(int bundle);
    static bool IsBigGiftBought(int bundle);
    static bool IsFirstGoBought();

    // Whether a delivery raises the coin-purchase count.
    static bool IsCounted(int item) { return item <= kLastCounted; }
    // Unlimited lives a delivery adds on top of its goods, in seconds; 0 for most items.
    static int UnlimitedLivesSeconds(int item);

    // The delivery of a paid item, `result` its number in decimal: closes the waiting panel, writes the
    // purchase flags, grants the goods (as a rule through the reward panel), adds unlimited lives,
    // raises SystemNotify::OnBought and ends a running extra-coins offer. A repeated message delivers
    // again; a text that is no whole number only closes the wait and writes the flags.
    static void Deliver(const std::string& result);

private:
    // The goods of the item; false when the handling ends here (no such coin pack).
    static bool Grant(int item);
};
