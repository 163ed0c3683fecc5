#pragma once
// The game's saved economy and feature state: static accessors over the preference store, the change
// events views listen to, the flags shared by the level flow and the built-in rule tables. As a scene
// component it also runs the start-of-launch set-up of the saved state.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "economy/GiftData.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "foundation/TaskType.h"

namespace engine {
class HttpClient;
}

class DataManager : public engine::Component {
public:
    // ---- Change events (raised after the write) ----
    static inline engine::Event<> OnGoldChange;
    static inline engine::Event<> OnToolChange;
    static inline engine::Event<> actionToolUnlock;
    static inline engine::Event<> OnChangeAnimal;
    static inline engine::Event<> OnVideoCountChange;
    static inline engine::Event<> OnPiggyBankGoldChange;
    static inline engine::Event<> OnAdsClose;
    // Carries the change that was asked for, not the stored result.
    static inline engine::Event<int> OnStarBonusStarCountChange;
    // Raised by the ad-configuration download when it ends, whatever it received.
    static inline engine::Event<> OnOnlineDataGet;
    // Kept for the views that listen to it; nothing raises it.
    static inline engine::Event<> OnStrengthChange;

    // ---- Shared state of the run (not saved) ----
    static inline bool isEndGame = false;
    static inline bool isTest = false;
    // Level files downloaded during the run, by level number; the board reads these first.
    static inline std::map<int, std::string> mapData;
    // Ad configuration, replaced by the download.
    static inline bool showFullAd = true;
    static inline int showFullAdRate = 0;
    static inline int showFullAdLevel = 2;
    static inline int showFullAdCount = 0;
    static inline int showDownloadAdRate = 0;
    static inline int showDownloadAdLevel = 0;
    static inline int showDownloadCoun = 0;
    static inline int showAdTime = 0;
    // The pack, gold-piggy and card-bonus settings, read from the "GiftData" resource on the first
    // FixedData() and kept for the run. A damaged resource is logged and leaves the built-in defaults,
    // which keep those features off. Tests reset `giftData` to have the resource read again.
    static inline std::unique_ptr<GiftData> giftData;
    static const GiftData& FixedData();

    // ---- Gold piggy bank, within the limits of FixedData().piggyBankData ----
    // Stores at most the full count, then raises OnPiggyBankGoldChange.
    static void SetPiggyBankGoldCount(int value);
    static bool PiggyBankGoldCanBuy();
    static bool PiggyBankGoldFull();
    // Until the offer is unlocked: unlocks it at the first threshold the open levels have reached
    // whose "PiggyBankTip" mark is unset, marks it and answers true; otherwise false.
    static bool ShowPiggyBankPanel();

    // ---- Start of a launch ----
    // Migration of an older save, first-run defaults and daily resets, once per launch: whichever of
    // the scene manager and this component is created first does it, the other call does nothing.
    static void DataInitialize();
    // Tests only: lets the next DataInitialize run as if the app had been started again.
    static void ResetDataInitializeGuard() { hasInitialized = false; }
    static void ResetTaskData();
    // Stamps the running app version once the save has been initialised.
    void EnterUpdateVersionPanel();
    // The creation step: set-up, the two start-up downloads and the delayed version stamp.
    void Awake() override;

    // ---- Coins ----
    static int GetGoldCount();
    // Adds the change to the coins. A spend larger than the balance is refused: nothing is written,
    // reported or raised, and the result is false so the caller can open the coin shop.
    static bool ChangeGoldCount(int goldChangeCount);

    // ---- Boosters (index 0 to 6) and undos ----
    static int GetToolCount(int toolIndex);
    static void ChangeToolCount(int toolIndex, int toolChangeCount);
    static int GetUnDoCount();
    static void ChangeUnDoCount(int value);
    static bool IsToolLocked(int toolIndex);
    static void SetToolStatus(int toolIndex, bool isLock);

    // ---- Stages, their stars and scores ----
    static bool GetStageStatus(int stage);
    // Unlocking also opens the road up to `stage`; it never closes levels already open.
    static void SetStageStatus(int stage, bool isLock);
    static int GetStageStars(int stage);
    static void SetStageStars(int stage, int starCount);
    static void SetStageScore(int stage, int scoreCount);
    static bool GetStarCollectState(int levelIndex, int starIndex);
    static void SetStarCollectState(int levelIndex, int starIndex, bool isCollect);

    // ---- Star bonus ----
    static int GetStarBonusStarCount();
    static void ChangeStarBonusStarCount(int value);
    static int GetStarBonusIndex();
    static void ChangeStarBonusIndex(int value);

    // ---- Level boxes ----
    static void SetOpenLevelBoxFreeCount(int value);
    static int GetLevelBoxIndex();
    static void SetLevelBoxIndex(int value);
    static bool GetLevelBoxCollected(int index);
    static void SetLevelBoxCollected(int index, bool collected);
    static bool GetLevelBoxInit(int index);
    static void SetLevelBoxInit(int index, bool init);
    static int GetLevelBoxTime();
    static void SetLevelBoxTime(int minute);
    static void ChangeLevelBoxTime(int minute);

    // ---- Timed quest ----
    static TaskType GetTaskType();
    static void SetTaskType(TaskType taskType);
    static int GetTaskIndex();
    static void SetTaskIndex(int index);
    static int GetTaskCount();
    static void ChangetTaskCount(int value);
    static void SetTaskTime();
    // Seconds left of a quest that lasts `time` minutes; negative once it is over.
    static int GetTaskTime(int time);

    // ---- Flowers ----
    static int GetFlowerCount();
    static void ChangeFlowerCount(int value);
    static int GetFlowerType(int index);
    static void SetFlowerType(int index, int value);
    static int GetFlowerAniType(int index);

    // ---- Farm (animal type 0 to 6, index within the type) ----
    static int GetAniCount(int animalType);
    static void ChangeAniCount(int animalType, int changeCount);
    static int GetAnimalAllCount();
    static int GetFarmCapacity();
    // Adds `count` to the capacity.
    static void SetFarmCapacity(int count);
    static int GetFarmLevel();
    // Adds `count` to the farm level.
    static void SetFarmLevel(int count);
    static void ResetAnimalTime(int animalType, int animalIndex);
    static int GetAnimalSeconds(int animalType, int animalIndex);
    static int GetAnimalTime(int animalType, int animalIndex);
    static bool GetAnimalHungry(int animalType, int animalIndex);
    static void SetAnimalHungry(int animalType, int animalIndex, bool hungry);

    // ---- Kitchen ----
    static int GetMaterialCount(int index);
    static void ChangeMaterialCount(int index, int changeCount);
    static bool GetFoodStatus(int index);
    static void SetFoodStatus(int index, bool unLock);
    static bool GetOrderStatus(int index);
    static void SetOrderStatus(int index, bool unLock);

    // ---- Piggy bank ----
    static int GetPiggyBankGoldCount();
    static bool ShowPiggyBank();
    static void SetShowPiggyBank(bool show);

    // ---- Rewarded videos and ads ----
    // Videos watched today (the count starts again on every new calendar date).
    static int GetVideoCount();
    static void ChangeVideoCount(int value);
    static bool GetAdsClose();
    static void SetAdsClose(bool close);
    static bool CanShowAD() { return true; }

    // ---- Ad configuration from the promotion server (setting "server.promo_host") ----
    static constexpr const char* kAdConfigPath = "/ad/get_ad_config.php?package=143&lang=";
    // Asks for the ad configuration in the player's language. A failed request, an empty reply and an
    // unset host (offline: no request) all end as a full reply does: the fixed values of the download's
    // end, then OnOnlineDataGet. Only a reply that breaks off before its sixth field ends it early, with
    // the fields read so far kept and no event.
    engine::Sequence LoadUrl();
    // Runs the download once more.
    void GetFullAdData();
    // The code the request names for the saved "Language": "en" for any name not in the table.
    static std::string AdConfigLanguageCode();
    // Stores the reply's fields in field order, each as soon as it is read; false at the first missing
    // or unreadable one, leaving the rest as they were.
    static bool ReadAdConfig(std::string_view text);
    // Tests point the download at their own client; null goes back to the game's client.
    static void SetAdConfigHttpClient(engine::HttpClient* client) { adConfigClient = client; }

    // ---- Counters ----
    static int GetPassCount(int index);
    static void ChangePassCount(int index, int value);
    static int GetBuyGoldCount();
    static void ChangeBuyGoldCount(int value);
    static int GetExitGoldCount();
    static void ChangeExitGoldCount(int value);

    // ---- Shop amounts ----
    // The base amount plus the extra-coins offer's share: `extraCoins` is the offer's bonus fraction
    // (ExtraCoins.extraCoins), the share cut to a whole number and added only when it is above 0.
    static int GetShopCoinsCount(int index, float extraCoins);
    static int GetShopBundleCoinsCount(int index, float extraCoins);
    static int GetShopFirstCoinsCount(float extraCoins);

    // ---- Constants ----
    static constexpr int stageMax = 500;
    static constexpr float cardHigh = 0.1f;
    static constexpr int toolMax = 99;
    static constexpr int add5Card = 2;
    static constexpr int openBoxFreeCount = 1;
    static constexpr int spinPrice = 50;
    static constexpr int collectInterval = 1440;
    static constexpr int materialMax = 99;
    static constexpr int starBonusStarMax = 20;
    static constexpr int videoCountMax = 5;
    static constexpr int animalTypeCount = 7;

    // ---- Shop tables ----
    static constexpr int coinsCount[7] = {150, 500, 1000, 2500, 5000, 10000, 1000};
    static constexpr float goldShopPrice[6] = {1.99f, 5.99f, 9.99f, 22.99f, 39.99f, 79.99f};
    static constexpr int bundleCoinCount[6] = {200, 500, 1000, 2500, 5000, 10000};
    static constexpr float bubblePrice[6] = {1.99f, 5.99f, 15.99f, 32.99f, 59.99f, 99.99f};
    static constexpr int giftToolValue[6] = {1, 1, 3, 5, 8, 20};
    static constexpr int firstCoinsCount = 150;

    // ---- Level tables ----
    // By booster index: Joker, Hammer, Add5Cards, AllFaceUp, ForeseeACard, RemoveBarrier, Fireworks.
    static constexpr int toolUnlockLevel[7] = {7, 12, 14, 19, 23, 15, 18};
    static constexpr int hardLevel[87] = {
        16,  19,  25,  31,  35,  38,  44,  50,  56,  60,  62,  63,  68,  69,  70,  75,  78,  79,
        85,  88,  92,  95,  100, 105, 109, 111, 118, 119, 126, 132, 135, 136, 138, 141, 146, 148,
        151, 156, 161, 162, 170, 178, 183, 187, 190, 197, 199, 210, 220, 229, 230, 234, 241, 245,
        247, 260, 268, 269, 272, 285, 288, 290, 298, 299, 309, 310, 316, 321, 325, 328, 333, 338,
        343, 353, 363, 365, 369, 376, 381, 384, 389, 392, 394, 403, 411, 413, 414,
    };
    static constexpr int fixedAllTimeStage[6] = {1, 2, 3, 4, 5, 17};

    // ---- Star bonus: [row][0][slot] the kind, [row][1][slot] the amount ----
    // Kinds: 1 coins, 2 Joker, 3 Add5Cards, 4 AllFaceUp, 5 ForeseeACard, 6 RemoveBarrier, 7 Hammer,
    // 8 undo. Slots 0 and 2 are coins, slot 1 one booster or undo.
    static constexpr int starBonus[43][2][3] = {
        {{1, 2, 1}, {30, 1, 20}},  // 0
        {{1, 5, 1}, {30, 1, 25}},  // 1
        {{1, 6, 1}, {18, 1, 8}},   // 2
        {{1, 7, 1}, {9, 1, 13}},   // 3
        {{1, 8, 1}, {15, 1, 6}},   // 4
        {{1, 4, 1}, {13, 1, 10}},  // 5
        {{1, 3, 1}, {17, 1, 7}},   // 6
        {{1, 5, 1}, {13, 1, 26}},  // 7
        {{1, 7, 1}, {8, 1, 11}},   // 8
        {{1, 6, 1}, {9, 1, 17}},   // 9
        {{1, 8, 1}, {15, 1, 12}},  // 10
        {{1, 2, 1}, {13, 1, 15}},  // 11
        {{1, 8, 1}, {16, 1, 12}},  // 12
        {{1, 3, 1}, {8, 1, 9}},    // 13
        {{1, 2, 1}, {12, 1, 17}},  // 14
        {{1, 4, 1}, {13, 1, 15}},  // 15
        {{1, 7, 1}, {16, 1, 12}},  // 16
        {{1, 4, 1}, {11, 1, 16}},  // 17
        {{1, 3, 1}, {20, 1, 18}},  // 18
        {{1, 2, 1}, {10, 1, 7}},   // 19
        {{1, 3, 1}, {18, 1, 18}},  // 20
        {{1, 5, 1}, {16, 1, 18}},  // 21
        {{1, 6, 1}, {8, 1, 9}},    // 22
        {{1, 4, 1}, {10, 1, 8}},   // 23
        {{1, 3, 1}, {10, 1, 10}},  // 24
        {{1, 7, 1}, {14, 1, 16}},  // 25
        {{1, 7, 1}, {8, 1, 8}},    // 26
        {{1, 6, 1}, {16, 1, 18}},  // 27
        {{1, 3, 1}, {12, 1, 8}},   // 28
        {{1, 5, 1}, {20, 1, 16}},  // 29
        {{1, 5, 1}, {10, 1, 6}},   // 30
        {{1, 3, 1}, {16, 1, 13}},  // 31
        {{1, 2, 1}, {12, 1, 16}},  // 32
        {{1, 3, 1}, {11, 1, 16}},  // 33
        {{1, 4, 1}, {13, 1, 16}},  // 34
        {{1, 5, 1}, {8, 1, 8}},    // 35
        {{1, 6, 1}, {16, 1, 10}},  // 36
        {{1, 7, 1}, {8, 1, 9}},    // 37
        {{1, 8, 1}, {11, 1, 7}},   // 38
        {{1, 3, 1}, {16, 1, 18}},  // 39
        {{1, 5, 1}, {8, 1, 9}},    // 40
        {{1, 2, 1}, {7, 1, 9}},    // 41
        {{1, 8, 1}, {18, 1, 16}},  // 42
    };

    // ---- Level boxes: [box][0] wait minutes, [1] minutes a video takes off, [2] coins of a full
    // skip, [3..12] the reward in the ten-entry layout (coins, lives, boosters 0 to 6, undo) ----
    static constexpr int levelBoxData[12][13] = {
        {60, 30, 30, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {60, 30, 30, 150, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {60, 30, 30, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {60, 30, 30, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {60, 30, 30, 110, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {60, 30, 30, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {60, 30, 30, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {60, 30, 30, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {60, 30, 30, 121, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {90, 30, 30, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {60, 30, 30, 130, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {60, 30, 30, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };

    // ---- Rewards doubled by a video, in the ten-entry layout ----
    static constexpr int levelBoxTwiceBonus[12][10] = {
        {90, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {80, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {90, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {110, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {120, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {90, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {121, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {50, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {130, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    static constexpr int starBoxTwiceBonus[24][10] = {
        {50, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 50 coins
        {0, 0, 0, 1, 0, 0, 0, 0, 0, 0},   // Hammer
        {60, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 60 coins
        {0, 0, 0, 0, 1, 0, 0, 0, 0, 0},   // Add5Cards
        {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},   // AllFaceUp
        {60, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 60 coins
        {0, 0, 0, 0, 0, 0, 1, 0, 0, 0},   // ForeseeACard
        {0, 0, 0, 0, 0, 0, 0, 1, 0, 0},   // RemoveBarrier
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},   // undo
        {0, 2, 0, 0, 0, 0, 0, 0, 0, 0},   // 2 lives
        {70, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 70 coins
        {0, 3, 0, 0, 0, 0, 0, 0, 0, 0},   // 3 lives
        {50, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 50 coins
        {35, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 35 coins
        {60, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 60 coins
        {0, 0, 0, 0, 1, 0, 0, 0, 0, 0},   // Add5Cards
        {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},   // AllFaceUp
        {60, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 60 coins
        {0, 0, 0, 0, 0, 0, 1, 0, 0, 0},   // ForeseeACard
        {0, 0, 0, 0, 0, 0, 0, 1, 0, 0},   // RemoveBarrier
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},   // undo
        {0, 2, 0, 0, 0, 0, 0, 0, 0, 0},   // 2 lives
        {70, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 70 coins
        {0, 3, 0, 0, 0, 0, 0, 0, 0, 0},   // 3 lives
    };

private:
    static inline bool hasInitialized = false;
    static inline engine::HttpClient* adConfigClient = nullptr;

    static void MigrateOldSave();
    static void WriteFirstRunDefaults();
    static void RunDailyResets();
};
