#pragma once
// Everything the game asks of the app's Android side and reports to it: one fire-and-forget static call
// of the Android class per operation. Every failure of a call is swallowed, so the game runs the same
// where no Android side exists; answers come back later as messages to "SystemNotify".
#include <string>
#include <string_view>

#include "economy/AndroidMessageCode.h"
#include "engine/core/Event.h"

class SystemPorting {
public:
    // The app's own package; promotion lists never offer it.
    static constexpr std::string_view package = "quillarbo";
    // The Android class every call goes to.
    static inline std::string androidPkg = "quillarbo.Game";
    // Raised after the more-games command and by the more-games views.
    static inline engine::Event<> onOpenMore;

    // Names of the Android side's static methods.
    static constexpr std::string_view kSaveParam = "saveParam";
    static constexpr std::string_view kSendStatistics = "sendStatistics";
    static constexpr std::string_view kOnReward = "onReward";
    static constexpr std::string_view kOnUse = "onUse";
    static constexpr std::string_view kOnExchange = "onExchange";
    static constexpr std::string_view kOnEvent = "onEvent";
    static constexpr std::string_view kSetCurrentLevel = "setCurrentLevel";
    static constexpr std::string_view kOpenUrl = "openURL";

    // Items reported with OnReward, OnUse and OnExchange. A name ending in '_' is followed by a number
    // or a member name.
    static constexpr std::string_view kItemCoin = "coin";
    static constexpr std::string_view kItemChestCoin = "chest_coin";
    static constexpr std::string_view kItemChestLives = "chest_lives";
    static constexpr std::string_view kItemChestBooster = "chest_booster_";  // + GameItem member name
    static constexpr std::string_view kItemChestJackpotDrop = "chest_jackpot_drop";
    static constexpr std::string_view kItemChestLivesUnlimited = "chest_lives_unlimited";
    static constexpr std::string_view kItemVideoCoins = "video1_coins";
    static constexpr std::string_view kItemVideoJoker = "video1_joker";
    static constexpr std::string_view kItemDailyCoin = "daily_coin_";    // + task index
    static constexpr std::string_view kItemAnimalCoin = "animal_coin_";  // + animal type
    static constexpr std::string_view kItemComboCoins = "combo_coins";
    static constexpr std::string_view kItemComboCards = "combo_cards";
    static constexpr std::string_view kItemComboJoker = "combo_joker";
    static constexpr std::string_view kItemJackpotBall = "jackpot_ball";
    static constexpr std::string_view kItemJackpotLives = "jackpot_lives";
    static constexpr std::string_view kItemJackpotBoosterJoker = "jackpot_booster_joker";
    static constexpr std::string_view kItemJackpotCoins = "jackpot_coins";
    static constexpr std::string_view kItemJackpotBooster = "jackpot_booster_";  // + BoosterType member name
    // The undo's booster index in item and statistics names ("tool8").
    static constexpr int kUndoToolIndex = 7;
    // "tool" + (boosterIndex + 1): "tool1" for the Joker up to "tool7" for Fireworks, "tool8" the undo.
    static std::string ToolItem(int boosterIndex);

    // Statistics events sent with SendStatisticsToAndroid.
    static constexpr std::string_view kStatVideoWatched = "video_watched_";  // + VideoBonusType value
    static constexpr std::string_view kStatBuyFireworksToolPos = "BuyTool7_1_ToolPos";
    static constexpr std::string_view kStatBuyFireworksCardPos = "BuyTool7_1_CardPos";
    static constexpr std::string_view kStatBuyJokerUfo = "BuyTool1_1_UFO";
    static constexpr std::string_view kStatAdd5Card = "Add5Card";
    static constexpr std::string_view kStatEndGameColorIsRed = "EndGameColorIsRed";
    static constexpr std::string_view kStatEndGameColorIsOrange = "EndGameColorIsOrange";
    static constexpr std::string_view kStatEndGameRed = "EndGameRed";
    static constexpr std::string_view kStatEndGameOrange = "EndGameOrange";
    static constexpr std::string_view kStatRefillLife = "RefillLife";
    static constexpr std::string_view kStatBuyUnlimitedLife = "BuyUnlimitedLife";
    static constexpr std::string_view kStatSpin = "Spin";
    static constexpr std::string_view kStatAdd5ButtonBlue = "add5_button_blue";
    static constexpr std::string_view kStatAdd5ButtonGreen = "add5_button_green";
    static constexpr std::string_view kStatUnDo = "UnDo";
    static constexpr std::string_view kStatJackpotDrop = "jackpot_drop";
    static constexpr std::string_view kStatAdIconTaped = "_ad_icon_taped";
    static constexpr std::string_view kStatAdLeftTaped = "_ad_left_taped";
    static constexpr std::string_view kStatAdStartTaped = "_ad_start_taped";
    static constexpr std::string_view kStatAdMoreTaped = "_ad_more_taped";
    static constexpr std::string_view kStatAdBigTaped = "_ad_big_taped";
    // "video_watched_" + the video's purpose.
    static std::string VideoWatchedEvent(int videoBonusType);
    // "BuyTool" + (boosterIndex + 1) + "_" + count: "BuyTool3_1" for one Add5Cards.
    static std::string BuyToolEvent(int boosterIndex, int count);

    // The one event sent with OnEvent.
    static constexpr std::string_view kEventTestStart1Reached = "test_start1_reached";

    // "saveParam" with the command.
    static void SendMesseageToAndroid(int msg);
    static void SendMesseageToAndroid(AndroidMessageCode msg) {
        SendMesseageToAndroid(static_cast<int>(msg));
    }
    // Writes the event to the log first, so it is kept even where the call fails.
    static void SendStatisticsToAndroid(const std::string& msg);
    static void OnReward(const std::string& item, int count);
    static void OnUse(const std::string& item, int count);
    static void OnExchange(const std::string& item, int count);
    static void OnEvent(const std::string& content);
    static void SetCurrentLevel(int msg);

    static void OpenGood();
    static void OpenShare();
    static void OpenExitDialog();
    static void OpenRateDialog();
    static void Open5Star();
    static void OpenRank();
    // Then raises onOpenMore.
    static void OpenMore();
    // An interstitial, only while ads were not removed, more than 2 levels are open and nothing was
    // ever bought ("HaveBoughtGold" 0).
    static void OpenFullScreenAd();
    static void OpenBigAd() { OpenFullScreenAd(); }
    static void EnterStage(int stage);
    static void WinStage(int stage);
    static void LoseStage(int stage);
    // A rewarded video; its purpose travels in SystemNotify::videoBonusType, set by the caller.
    static void OpenVideoAd();
    // Opens a promoted game's store page with the device: only a link of exactly the form
    // "market://details?id=<package>" goes out, as the call's one argument; false for any other.
    static bool OpenMarketUrl(const std::string& link);
    // Starts the purchase of StoreItem `itemIndex` (1 to 30): command 50 + item.
    static void BuyItem(int itemIndex);
};
