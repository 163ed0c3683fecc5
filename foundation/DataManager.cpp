/*
 * Turns the game's saved progress into typed reads and writes over one key-value store, under keys
 * built from names and numbers. Awake first runs DataInitialize, which migrates an old save,
 * writes first-run defaults and applies the daily resets in that order; then it starts the ad
 * configuration request, the delayed version check and the level load. Changes are written before
 * their event is raised, so a listener reads the new value. Waiting times are saved as moments and
 * worked out at each read, so they run on while the game is closed.
 */
#include "foundation/DataManager.h"

#include "board/LevelLoader.h"
#include "rewards/JackpotModle.h"
#include "rewards/SpinIcon.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "economy/SystemPorting.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpGet.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/InvariantNumber.h"
#include "engine/util/LocalClock.h"
#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/Utility.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

// Each call reads the clock anew, so parts that must belong to one moment have to come from a
// single saved result.
engine::LocalTime Now() {
    return engine::DeviceInfo::Default().Clock().Now();
}

// Keys with a number inside: the number in decimal, no separator ("Tool" + 3 is "Tool3").
std::string Key(std::string_view prefix, int number) {
    std::string key(prefix);
    key += std::to_string(number);
    return key;
}

std::string Key(std::string_view prefix, int number, std::string_view suffix) {
    std::string key = Key(prefix, number);
    key += suffix;
    return key;
}

// The text in the middle keeps the two numbers apart: "CollectStar", 12, "Star", 2 gives
// "CollectStar12Star2". With an empty prefix the key starts with the number, as in "2_animal_5".
std::string Key(std::string_view prefix, int first, std::string_view middle, int second) {
    std::string key = Key(prefix, first, middle);
    key += std::to_string(second);
    return key;
}

// Flags are 1 and 0; lock keys hold 1 for unlocked.
bool IsSet(const std::string& key) {
    // An absent key reads 0 and so counts as not set, as does any number other than 1.
    return Store().GetInt(key) == 1;
}
void SetFlag(const std::string& key, bool on) {
    Store().SetInt(key, on ? 1 : 0);
}

// A sum that saturates instead of overflowing, for saved counts changed by any amount.
int Sum(int a, int b) {
    // Widening one operand makes the addition itself 64-bit: 2147483000 + 1000 gives 2147484000,
    // which is then cut to 2147483647 instead of wrapping to a negative count.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// The sum has no limits beyond those of int, so a negative value can take a count below 0; callers
// that need a range clamp for themselves.
void Add(const std::string& key, int value) {
    Store().SetInt(key, Sum(Store().GetInt(key), value));
}

// The whole calendar date as one number, e.g. 20240305.
int DateNumber(const engine::LocalTime& time) {
    // Month and day take two decimal places each, so no two dates share a number and a later date
    // gives a larger one.
    return time.year * 10000 + time.month * 100 + time.day;
}

// The saved language name for what the device reports. Hindi is not chosen from the device, and
// Chinese counts as traditional only when the device says so.
std::string_view LanguageNameFor(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    // Each name returned here must also stand in kAdLanguageCodes, letter for letter, because the
    // promotion code is found by comparing the saved name with that table.
    switch (language) {
        case SystemLanguage::Arabic:
            return "Arabic";
        case SystemLanguage::Dutch:
            return "Dutch";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Greek:
            return "Greek";
        case SystemLanguage::Hungarian:
            return "Hungarian";
        case SystemLanguage::Indonesian:
            return "Indonesian";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Polish:
            return "Polish";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Romanian:
            return "Romanian";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Swedish:
            return "Swedish";
        case SystemLanguage::Turkish:
            return "Turkish";
        case SystemLanguage::ChineseTraditional:
            return "Chinese";
        default:
            return "English";
    }
}

int ShopAmount(int base, float extraCoins) {
    // The bonus is a share of the base, cut to whole coins: 1000 with 0.25 gives 1250, and 5 with
    // 0.5 gives 5 + 2 = 7. A zero or negative share leaves the base as it is.
    if (extraCoins > 0) return base + static_cast<int>(static_cast<float>(base) * extraCoins);
    return base;
}

// A row of a shop table; a row that does not exist is reported and pays nothing.
template <std::size_t N>
int ShopRow(const int (&table)[N], int index, std::string_view name) {
    // N is taken from the array passed in, so the bound follows the table when rows are added or
    // removed.
    if (index >= 0 && static_cast<std::size_t>(index) < N) return table[index];
    engine::Log::Error("DataManager", std::string(name) + " has no row " + std::to_string(index));
    return 0;
}

}  // namespace

// ---- Start of a launch ----

void DataManager::DataInitialize() {
    // Later calls return at once. The defaults stamp today's TaskYear and TaskDay, so on a first
    // run the resets that follow normally leave the six older counters alone and only start the
    // daily tasks.
    if (hasInitialized) return;
    hasInitialized = true;
    MigrateOldSave();
    WriteFirstRunDefaults();
    RunDailyResets();
}

void DataManager::MigrateOldSave() {
    if (Store().GetInt("old_data2") == 100) return;
    // The marker goes in before the coins are touched, because a second pass would multiply the
    // balance by ten again. On a new save 0 coins stay 0 and the loop below finds no unlocked
    // stage.
    Store().SetInt("old_data2", 100);
    // Coins of the older version were worth ten of today's.
    Store().SetInt("Gold", static_cast<int>(std::clamp<std::int64_t>(std::int64_t{GetGoldCount()} * 10, 0, INT_MAX)));
    // The older version kept only stage locks; its highest unlocked stage is the road so far.
    for (int n = stageMax; n >= 0; --n) {
        // The search runs downwards, so the first nonzero key is the highest unlocked stage: 7
        // gives 7 open levels, and a save with only stage 0 unlocked gives 1. When no stage is
        // unlocked the count is left untouched.
        if (Store().GetInt(Key("StageLock", n)) != 0) {
            LevelDataManager::Instance().SetOpenLevelsCount(n == 0 ? 1 : n);
            break;
        }
    }
}

void DataManager::WriteFirstRunDefaults() {
    if (Store().GetInt("First") != 0) return;
    auto& store = Store();
    // One transaction: a first run cut short leaves none of its defaults, so the next start writes
    // them all once (never the starting items twice, never "First" without them).
    engine::KeyValueStore::Transaction firstRun(store);
    // Helpers such as ChangeToolCount write to the same store and so belong to the open
    // transaction; its event is raised before the commit.
    SetOpenLevelBoxFreeCount(openBoxFreeCount);
    // An absent key would read 0, so the -1 has to be written.
    SetLevelBoxIndex(-1);
    ChangeToolCount(2, add5Card);
    ChangeFlowerCount(1);
    store.SetInt("SaleOffPack", 29);
    store.SetString("Version", engine::DeviceInfo::Default().AppVersion());
    store.SetFloat("MyVersion", 5.0f);
    store.SetInt("First", 1);
    store.SetInt("Sliver", 0);
    {
        // One reading supplies all three parts, so they cannot straddle a change of minute or
        // hour.
        const engine::LocalTime now = Now();
        store.SetInt("SaleHour", now.hour);
        store.SetInt("SaleMinute", now.minute);
        store.SetInt("SaleSecond", now.second);
    }
    store.SetInt("SaleTimerHour", 32);
    store.SetInt("SaleTimerMinute", 0);
    store.SetInt("SaleTimerSecond", 0);
    store.SetInt("UnDo", 5);
    // Through SetStageStatus this also raises the open level count to at least 1; a higher count
    // restored by the migration stays.
    SetStageStatus(1, false);
    store.SetInt("FishPoolCapacity", 1);
    for (const char* key :
         {"TaskLevel", "TaskLevelBonus", "TaskCombo", "TaskComboBonus", "TaskFish", "TaskFishBonus"})
        store.SetInt(key, 0);
    {
        const engine::LocalTime now = Now();
        store.SetInt("TaskYear", now.year);
        store.SetInt("TaskDay", now.dayOfYear);
    }
    store.SetInt("CanSpin", 1);
    for (const char* key :
         {"UnLimitLife_Day", "UnLimitLife_Hour", "UnLimitLife_Minute", "UnLimitLife_Second"})
        store.SetInt(key, 0);
    // Taken from the device only here; once "First" is saved, later starts keep the stored name,
    // which AdConfigLanguageCode reads.
    store.SetString("Language", LanguageNameFor(engine::DeviceInfo::Default().Language()));
    Utility::SaveTime("ads_start_time", Now());
    {
        const engine::LocalTime now = Now();
        store.SetInt("JokerPackTimeDay", now.dayOfYear);
        store.SetInt("JokerPackTimeHour", now.hour);
        store.SetInt("JokerPackTimeMinute", now.minute);
        store.SetInt("JokerPackTimeSecond", now.second);
    }
    {
        const engine::LocalTime now = Now();
        store.SetInt("SpinDay", now.dayOfYear);
        store.SetInt("SpinHour", now.hour);
        store.SetInt("SpinMinute", now.minute);
        store.SetInt("SpinSecond", now.second);
    }
    // No lucky-spin event running: it ends now.
    SpinIcon::SetSpinEndTime(0);
    JackpotModle::Instance().ChangeFreeCount(1);
    if (!firstRun.Commit())
        engine::Log::Error("DataManager", "the first run's defaults could not be saved; the next start writes them again");
}

void DataManager::RunDailyResets() {
    auto& store = Store();
    // Both checks below use this one reading, so they agree on the day even around midnight.
    const engine::LocalTime now = Now();
    // The six older task counters start again on a later day of the year or a later year; a clock
    // set back keeps them.
    if (now.year > store.GetInt("TaskYear") || now.dayOfYear > store.GetInt("TaskDay")) {
        for (const char* key :
             {"TaskLevel", "TaskLevelBonus", "TaskCombo", "TaskComboBonus", "TaskFish", "TaskFishBonus"})
            store.SetInt(key, 0);
        store.SetInt("TaskYear", now.year);
        store.SetInt("TaskDay", now.dayOfYear);
    }
    // The daily tasks start again on any other date, also when the clock was set back. The year is
    // kept beside the day of the year, so the same day of the year a year later is another day.
    if (store.GetInt("DailyTaskDay") != now.dayOfYear || store.GetInt("DailyTaskYear") != now.year) {
        // The counters are cleared before the date is stamped: a stop in between leads to another
        // reset at the next start, not to old counts under today's date.
        ResetTaskData();
        store.SetInt("DailyTaskDay", now.dayOfYear);
        store.SetInt("DailyTaskYear", now.year);
    }
}

// These keys are separate from the six older Task counters, which are reset under a date and a
// rule of their own.
void DataManager::ResetTaskData() {
    auto& store = Store();
    store.SetInt("ThougthNewLevel", 0);
    store.SetInt("CompleteCombo", 0);
    store.SetInt("Bonus3Times", 0);
    store.SetInt("FeedFish", 0);
    for (int i = 0; i < 3; ++i) store.SetInt(Key("DailyTaskBonus", i), 0);
}

void DataManager::EnterUpdateVersionPanel() {
    const std::string& version = engine::DeviceInfo::Default().AppVersion();
    // While "First" is missing the defaults have not been saved, so nothing is stamped here and
    // the next start still counts as a first run.
    if (Store().GetInt("First") != 0 && Store().GetString("Version") != version) {
        // An earlier save stamped with another version: this is an update, which the notice thanks for.
        const bool updated = !Store().GetString("Version").empty();
        // Stamped before the panel is asked for, and also when no panel manager exists, so one
        // update is announced at most once.
        Store().SetString("Version", version);
        if (updated && PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::UpdateVersion);
    }
}

void DataManager::Awake() {
    // This has to come first: the ad request reads the saved language and the level load reads the
    // open level count, both of which the migration or the defaults may have just written.
    DataInitialize();
    StartSequence(LoadUrl());
    // Runs after Awake has returned, which leaves time for PanelManager::instance to appear;
    // without it the notice is skipped.
    Invoke("EnterUpdateVersionPanel", 0.5f, [this] { EnterUpdateVersionPanel(); });
    // The level file of the highest open level, from the file server when one is set.
    StartSequence(LevelLoader::LoadMap(LevelDataManager::Instance().OpenLevelsCount()));
}

// ---- Coins ----

int DataManager::GetGoldCount() {
    return Store().GetInt("Gold");
}

bool DataManager::ChangeGoldCount(int goldChangeCount) {
    // The resulting balance decides, and spending down to exactly 0 passes: 100 with -100 gives 0,
    // while 100 with -101 gives -1 and is refused before any sound, save, report or event. Callers
    // must check the result before they hand over what was paid for.
    const int result = Sum(GetGoldCount(), goldChangeCount);
    if (result < 0) return false;
    // The spend sounds only when coins really leave the balance: a refused spend changes nothing.
    if (goldChangeCount < 0)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::UseGold);
    Store().SetInt("Gold", result);
    // The reported amount is positive in both directions; a change of 0 goes out as a use of 0.
    if (goldChangeCount <= 0)
        SystemPorting::OnUse("coin", -goldChangeCount);
    else
        SystemPorting::OnReward("coin", goldChangeCount);
    OnGoldChange.Raise();
    return true;
}

// ---- Boosters and undos ----

int DataManager::GetToolCount(int toolIndex) {
    return Store().GetInt(Key("Tool", toolIndex));
}

void DataManager::ChangeToolCount(int toolIndex, int toolChangeCount) {
    const std::string key = Key("Tool", toolIndex);
    // The sum is limited after the addition, so a surplus is dropped: one below toolMax plus 3
    // gives toolMax, and 2 minus 3 leaves 0. The caller is not told what was cut off, so the count
    // has to be checked before a spend.
    Store().SetInt(key, std::clamp(Sum(Store().GetInt(key), toolChangeCount), 0, toolMax));
    OnToolChange.Raise();
}

int DataManager::GetUnDoCount() {
    return Store().GetInt("UnDo");
}

void DataManager::ChangeUnDoCount(int value) {
    Add("UnDo", value);
}

bool DataManager::IsToolLocked(int toolIndex) {
    // The key holds 1 for unlocked, so a tool that was never written is locked; SetToolStatus
    // inverts its argument to match.
    return Store().GetInt(Key("ToolLock", toolIndex)) == 0;
}

void DataManager::SetToolStatus(int toolIndex, bool isLock) {
    SetFlag(Key("ToolLock", toolIndex), !isLock);
    // Raised when a tool is locked as well as when it is unlocked.
    actionToolUnlock.Raise();
}

// ---- Stages ----

bool DataManager::GetStageStatus(int stage) {
    // True means locked, and a stage that was never written is locked.
    return Store().GetInt(Key("StageLock", stage)) == 0;
}

void DataManager::SetStageStatus(int stage, bool isLock) {
    SetFlag(Key("StageLock", stage), !isLock);
    // Locking clears this stage's flag alone; the open level count stays as it was.
    if (isLock) return;
    // Unlocking an earlier stage again (the map's unlock animation does) must not close later levels.
    auto& levels = LevelDataManager::Instance();
    // With 12 levels open, unlocking stage 5 keeps 12, while unlocking stage 13 moves the count to
    // 13.
    levels.SetOpenLevelsCount(std::max(levels.OpenLevelsCount(), stage));
}

int DataManager::GetStageStars(int stage) {
    return Store().GetInt(Key("Stage", stage, "Star"));
}

void DataManager::SetStageStars(int stage, int starCount) {
    const std::string key = Key("Stage", stage, "Star");
    // Only a better result is stored: 3 stars stay when a replay earns 2.
    if (starCount > Store().GetInt(key)) Store().SetInt(key, starCount);
}

void DataManager::SetStageScore(int stage, int scoreCount) {
    // Unlike the stars, the score is replaced even by a lower one.
    Store().SetInt(Key("Stage", stage, "Score"), scoreCount);
}

bool DataManager::GetStarCollectState(int levelIndex, int starIndex) {
    return IsSet(Key("CollectStar", levelIndex, "Star", starIndex));
}

void DataManager::SetStarCollectState(int levelIndex, int starIndex, bool isCollect) {
    SetFlag(Key("CollectStar", levelIndex, "Star", starIndex), isCollect);
}

// ---- Star bonus ----

int DataManager::GetStarBonusStarCount() {
    return Store().GetInt("StarBonusStarCount");
}

void DataManager::ChangeStarBonusStarCount(int value) {
    Store().SetInt("StarBonusStarCount",
                   std::clamp(Sum(GetStarBonusStarCount(), value), 0, starBonusStarMax));
    // The event carries the requested change, which can be larger than what the limits let in; the
    // true count has to be read back with GetStarBonusStarCount.
    OnStarBonusStarCountChange.Raise(value);
}

int DataManager::GetStarBonusIndex() {
    return Store().GetInt("StarBonusIndex");
}

void DataManager::ChangeStarBonusIndex(int value) {
    int index = Sum(GetStarBonusIndex(), value);
    // Any step past the last row goes back to 0, without carrying the overshoot: were there 5
    // rows, 4 + 1 and 4 + 3 would both give 0.
    if (index >= static_cast<int>(std::size(starBonus))) index = 0;
    Store().SetInt("StarBonusIndex", index);
}

// ---- Level boxes ----

void DataManager::SetOpenLevelBoxFreeCount(int value) {
    Store().SetInt("OpenLevelBoxFreeCount", value);
}

int DataManager::GetLevelBoxIndex() {
    return Store().GetInt("LevelBoxIndex");
}

void DataManager::SetLevelBoxIndex(int value) {
    Store().SetInt("LevelBoxIndex", value);
}

bool DataManager::GetLevelBoxCollected(int index) {
    return IsSet(Key("LevelBoxCollected", index));
}

void DataManager::SetLevelBoxCollected(int index, bool collected) {
    SetFlag(Key("LevelBoxCollected", index), collected);
}

bool DataManager::GetLevelBoxInit(int index) {
    return IsSet(Key("LevelBoxInit", index));
}

void DataManager::SetLevelBoxInit(int index, bool init) {
    SetFlag(Key("LevelBoxInit", index), init);
}

int DataManager::GetLevelBoxTime() {
    // The saved moment is the end of the wait, set by SetLevelBoxTime and moved by
    // ChangeLevelBoxTime.
    return static_cast<int>(Utility::GetLeftTime("map_level_chest_time"));
}

void DataManager::SetLevelBoxTime(int minute) {
    // Minutes become clock ticks, so 2 minutes are 120 times TicksPerSecond; the 60LL keeps the
    // product in 64 bits.
    const std::int64_t ticks = Now().ticks + minute * 60LL * engine::LocalClock::TicksPerSecond;
    Utility::SaveTime("map_level_chest_time", engine::LocalClock::FromTicks(ticks));
}

void DataManager::ChangeLevelBoxTime(int minute) {
    // Moves the saved end instead of counting from now, so a positive value adds to the wait that
    // is left and a negative one shortens it.
    const std::int64_t ticks =
        Utility::GetTime("map_level_chest_time") + minute * 60LL * engine::LocalClock::TicksPerSecond;
    Utility::SaveTime("map_level_chest_time", engine::LocalClock::FromTicks(ticks));
}

// ---- Timed quest ----

TaskType DataManager::GetTaskType() {
    // The type is saved by name, so reordering the enum does not disturb a save, but a renamed
    // type would no longer be recognised. An absent or unknown name reads as CardA.
    return ParseTaskType(Store().GetString("LevelTaskType")).value_or(TaskType::CardA);
}

void DataManager::SetTaskType(TaskType taskType) {
    Store().SetString("LevelTaskType", TaskTypeName(taskType));
}

int DataManager::GetTaskIndex() {
    return Store().GetInt("LevelTaskIndex");
}

void DataManager::SetTaskIndex(int index) {
    Store().SetInt("LevelTaskIndex", index);
}

int DataManager::GetTaskCount() {
    return Store().GetInt("LevelTaskCount");
}

void DataManager::ChangetTaskCount(int value) {
    Add("LevelTaskCount", value);
}

void DataManager::SetTaskTime() {
    Utility::SaveTime("quest_start_time", Now());
}

int DataManager::GetTaskTime(int time) {
    // The argument is in minutes and the result in seconds: 30 minutes with 600 seconds passed is
    // 1800 - 600 = 1200. Once the time is over the result turns negative, 2000 seconds passed
    // giving -200.
    return static_cast<int>(time * 60LL - Utility::GetPassedTime("quest_start_time"));
}

// ---- Flowers ----

int DataManager::GetFlowerCount() {
    return Store().GetInt("FlowerCount");
}

void DataManager::ChangeFlowerCount(int value) {
    Add("FlowerCount", value);
}

int DataManager::GetFlowerType(int index) {
    return Store().GetInt(Key("FlowerType", index));
}

void DataManager::SetFlowerType(int index, int value) {
    Store().SetInt(Key("FlowerType", index), value);
}

int DataManager::GetFlowerAniType(int index) {
    return Store().GetInt(Key("FlowerAniType", index));
}

// ---- Farm ----

int DataManager::GetAniCount(int animalType) {
    return Store().GetInt(Key("Animal", animalType, "Count"));
}

void DataManager::ChangeAniCount(int animalType, int changeCount) {
    Add(Key("Animal", animalType, "Count"), changeCount);
    OnChangeAnimal.Raise();
}

int DataManager::GetAnimalAllCount() {
    int total = 0;
    // Covers types 0 to animalTypeCount - 1, so a new animal type enters the total only when that
    // constant grows.
    for (int type = 0; type < animalTypeCount; ++type) total += GetAniCount(type);
    return total;
}

int DataManager::GetFarmCapacity() {
    return Store().GetInt("FarmCapacity", 1);
}

void DataManager::SetFarmCapacity(int count) {
    // The argument is an increase, not the new capacity. A farm that was never enlarged reads 1,
    // so a count of 2 stores 3.
    Store().SetInt("FarmCapacity", Sum(GetFarmCapacity(), count));
    OnChangeAnimal.Raise();
}

int DataManager::GetFarmLevel() {
    return Store().GetInt("FarmLevel");
}

void DataManager::SetFarmLevel(int count) {
    // Adds levels to the saved one here too; it does not replace it.
    Add("FarmLevel", count);
}

void DataManager::ResetAnimalTime(int animalType, int animalIndex) {
    // Saving the present moment restarts the count at 0. GetAnimalSeconds must build the same key,
    // or it would read another animal's time.
    Utility::SaveTime(Key("", animalType, "_animal_", animalIndex), Now());
}

int DataManager::GetAnimalSeconds(int animalType, int animalIndex) {
    return static_cast<int>(Utility::GetPassedTime(Key("", animalType, "_animal_", animalIndex)));
}

int DataManager::GetAnimalTime(int animalType, int animalIndex) {
    // Whole minutes with the rest cut off: 119 seconds give 1.
    return GetAnimalSeconds(animalType, animalIndex) / 60;
}

bool DataManager::GetAnimalHungry(int animalType, int animalIndex) {
    // The flag holds 1 for not hungry, so an animal that was never written is hungry. Type 2,
    // index 5 is kept under "2Animal5Hungry", and SetAnimalHungry has to invert its argument and
    // form the key in the same way.
    return Store().GetInt(Key("", animalType, "Animal", animalIndex) + "Hungry") == 0;
}

void DataManager::SetAnimalHungry(int animalType, int animalIndex, bool hungry) {
    SetFlag(Key("", animalType, "Animal", animalIndex) + "Hungry", !hungry);
}

// ---- Kitchen ----

int DataManager::GetMaterialCount(int index) {
    return Store().GetInt(Key("Material", index));
}

void DataManager::ChangeMaterialCount(int index, int changeCount) {
    const std::string key = Key("Material", index);
    // Limited at both ends like the tools, but no event follows, so a screen showing materials has
    // to read the count again.
    Store().SetInt(key, std::clamp(Sum(Store().GetInt(key), changeCount), 0, materialMax));
}

bool DataManager::GetFoodStatus(int index) {
    return IsSet(Key("Food", index));
}

void DataManager::SetFoodStatus(int index, bool unLock) {
    SetFlag(Key("Food", index), unLock);
}

bool DataManager::GetOrderStatus(int index) {
    return IsSet(Key("Order", index));
}

void DataManager::SetOrderStatus(int index, bool unLock) {
    SetFlag(Key("Order", index), unLock);
}

// ---- Piggy bank ----

int DataManager::GetPiggyBankGoldCount() {
    return Store().GetInt("PiggyBankGold");
}

bool DataManager::ShowPiggyBank() {
    return IsSet("ShowPiggyBank");
}

void DataManager::SetShowPiggyBank(bool show) {
    SetFlag("ShowPiggyBank", show);
    OnPiggyBankGoldChange.Raise();
}

const GiftData& DataManager::FixedData() {
    // Built on first use and then kept. Init must have run before the piggy bank limits are read,
    // so the methods below go through this function and not through giftData.
    if (!giftData) {
        giftData = std::make_unique<GiftData>();
        giftData->Init();
    }
    return *giftData;
}

void DataManager::SetPiggyBankGoldCount(int value) {
    // The argument is the new total, not an increase, and only its upper end is limited, to
    // fullCount.
    Store().SetInt("PiggyBankGold", std::min(value, FixedData().piggyBankData.fullCount));
    OnPiggyBankGoldChange.Raise();
}

bool DataManager::PiggyBankGoldCanBuy() {
    return GetPiggyBankGoldCount() >= FixedData().piggyBankData.canBuyCount;
}

bool DataManager::PiggyBankGoldFull() {
    return GetPiggyBankGoldCount() >= FixedData().piggyBankData.fullCount;
}

// Announces the first threshold that the open levels have reached and that has no PiggyBankTip
// mark yet. While the bank is already shown nothing is marked, so a threshold reached in the
// meantime can still announce after it is hidden. With thresholds 10 and 30 and 35 levels open,
// two calls made with the bank hidden return true and a third returns false.
bool DataManager::ShowPiggyBankPanel() {
    for (const int threshold : FixedData().piggyBankData.trigger) {
        if (ShowPiggyBank()) continue;
        const std::string tipKey = Key("PiggyBankTip", threshold);
        if (LevelDataManager::Instance().OpenLevelsCount() >= threshold && Store().GetInt(tipKey) == 0) {
            Store().SetInt(tipKey, 1);
            SetShowPiggyBank(true);
            return true;
        }
    }
    return false;
}

// ---- Rewarded videos and ads ----

int DataManager::GetVideoCount() {
    // "WatchVideoDay" keeps the day of the month as saves always have; "WatchVideoDate" the whole
    // date, so the same day of a later month starts a new count too. A save of an older version has
    // no date: it is compared by the day once and carries today's date from then on.
    auto& store = Store();
    const engine::LocalTime now = Now();
    const int today = DateNumber(now);
    bool sameDay = false;
    if (store.HasKey("WatchVideoDate")) {
        sameDay = store.GetInt("WatchVideoDate") == today;
    } else {
        sameDay = store.GetInt("WatchVideoDay") == now.day;
        store.SetInt("WatchVideoDate", today);
    }
    if (!sameDay) {
        // The date is stored together with the cleared count; otherwise the next read would see
        // another day again and wipe the videos counted since.
        store.SetInt("WatchVideoDay", now.day);
        store.SetInt("WatchVideoDate", today);
        store.SetInt("WatchVideoCount", 0);
    }
    return store.GetInt("WatchVideoCount");
}

void DataManager::ChangeVideoCount(int value) {
    // GetVideoCount runs first and starts a new day where needed, so an earlier day's count does
    // not enter the sum: 3 yesterday and 1 more today gives 1.
    Store().SetInt("WatchVideoCount", std::min(videoCountMax, Sum(GetVideoCount(), value)));
    OnVideoCountChange.Raise();
}

bool DataManager::GetAdsClose() {
    return IsSet("AdsClose");
}

void DataManager::SetAdsClose(bool close) {
    SetFlag("AdsClose", close);
    OnAdsClose.Raise();
}

// ---- Ad configuration ----

namespace {

constexpr const char* kAdTag = "DataManager";
constexpr std::string_view kBlank = " \t\r\n\v\f";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlank);
    // Text made only of blanks comes back empty. Without this return npos would become the start
    // position, and substr throws for a start beyond the end.
    if (first == std::string_view::npos) return {};
    // Both positions are inclusive, hence the + 1: in two blanks, "ab" and a blank, first is 2 and
    // last is 3, which gives length 2.
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// The saved language's English name and the code the promotion server knows it by.
constexpr std::pair<std::string_view, std::string_view> kAdLanguageCodes[] = {
    {"English", "en"},  {"Spanish", "es"}, {"Portuguese", "pt"}, {"Arabic", "ar"},     {"French", "fr"},
    {"Japanese", "ja"}, {"German", "de"},  {"Korean", "ko"},     {"Chinese", "zh"},    {"Greek", "el"},
    {"Indian", "hi"},   {"Russian", "ru"}, {"Italian", "it"},    {"Indonesian", "id"}, {"Turkish", "tr"},
    {"Dutch", "nl"},    {"Swedish", "sv"}, {"Romanian", "ro"},   {"Polish", "pl"},     {"Hungarian", "hu"},
};

}  // namespace

std::string DataManager::AdConfigLanguageCode() {
    const std::string saved = Store().GetString("Language");
    // The comparison is exact, including case; a missing language or a name outside the table ends
    // at "en".
    for (const auto& [name, code] : kAdLanguageCodes)
        if (saved == name) return std::string(code);
    return "en";
}

// The text "true*3*5*2*4*10" sets showFullAd, then showFullAdRate 3, showFullAdLevel 5,
// showDownloadAdRate 2, showDownloadAdLevel 4 and showAdTime 10. The first number that is missing
// or cannot be parsed ends the reading with false, and the fields before it keep their new values.
bool DataManager::ReadAdConfig(std::string_view text) {
    // Fields separated by '*'; the first is a flag, the next five whole numbers. Fields past the sixth
    // are not read.
    int* const numbers[] = {&showFullAdRate, &showFullAdLevel, &showDownloadAdRate, &showDownloadAdLevel,
                            &showAdTime};
    std::size_t start = 0;
    auto next = [&text, &start]() -> std::optional<std::string_view> {
        // After the last field start is size + 1, which ends the supply. A text ending in '*'
        // leaves start equal to size and still yields one empty field, so "a*" has two fields and
        // "a" has one.
        if (start > text.size()) return std::nullopt;
        // When no separator is left, find returns npos, and the minimum turns that into the end of
        // the text.
        const std::size_t end = std::min(text.find('*', start), text.size());
        const std::string_view field = text.substr(start, end - start);
        start = end + 1;
        return field;
    };
    // The first call yields a field even for empty text, since start 0 is not beyond size 0, so
    // the result can be dereferenced without a test. Any word other than a lower-case "true" reads
    // as false.
    showFullAd = Trimmed(*next()) == "true";
    for (int* number : numbers) {
        const std::optional<std::string_view> field = next();
        const std::optional<int> value =
            field ? engine::InvariantNumber::ParseInt(*field) : std::optional<int>();
        if (!value) return false;
        *number = *value;
    }
    return true;
}

engine::Sequence DataManager::LoadUrl() {
    const std::string code = AdConfigLanguageCode();
    // Trailing slashes are dropped below, so the address is joined the same way whether or not the
    // setting ends in one.
    std::string host = engine::Settings::Instance().GetString("server.promo_host");
    while (!host.empty() && host.back() == '/') host.pop_back();
    // Without a promotion server there is nothing to ask; the run goes on as after a failed request.
    if (!host.empty()) {
        engine::HttpRequest request;
        request.url = host + kAdConfigPath + code;
        request.timeoutSeconds = engine::Settings::Instance().HttpTimeoutSeconds();
        // Connecting may not be allowed longer than the whole request: a connect limit of 15
        // seconds with 10 in total becomes 10.
        request.connectTimeoutSeconds = std::min(request.connectTimeoutSeconds, request.timeoutSeconds);
        // The reply is a short line of numbers; anything much larger is not an ad configuration.
        request.maxBytes = 64 * 1024;
        // The sequence pauses here until the reply arrives. Meanwhile the rest of the game runs
        // on, and whoever reads the ad fields sees their earlier values.
        const engine::HttpResponse response = co_await engine::HttpGet(std::move(request), adConfigClient);
        // A failed request, a blank reply and a complete reply all go on to the fixed values and
        // the event at the end; only a reply that breaks off early takes another way out.
        if (!response.ok) {
            engine::Log::Info(
                kAdTag,
                "ad configuration request failed (" +
                    (response.error.empty() ? "status " + std::to_string(response.status) : response.error) +
                    ")");
        } else if (!Trimmed(response.body).empty() && !ReadAdConfig(response.body)) {
            engine::Log::Warning(kAdTag, "the ad configuration reply (" +
                                             std::to_string(response.body.size()) +
                                             " bytes) breaks off before its last field");
            // Leaves without the fixed values and without OnOnlineDataGet, so code waiting for
            // that event hears nothing from this request.
            co_return;
        }
    }
    // Whatever the server said, the run goes on with these.
    showFullAd = true;
    showFullAdRate = 1;
    showFullAdLevel = 1;
    showDownloadAdRate = 1;
    showDownloadAdLevel = 1;
    showAdTime = 1;
    // Raised after all six fields are set, so a listener does not see a mixture of old and new
    // values.
    OnOnlineDataGet.Raise();
}

void DataManager::GetFullAdData() {
    // Repeats the whole sequence, including the return to the fixed values and another
    // OnOnlineDataGet.
    StartSequence(LoadUrl());
}

// ---- Counters ----

int DataManager::GetPassCount(int index) {
    return Store().GetInt(Key("PassCount", index));
}

void DataManager::ChangePassCount(int index, int value) {
    Add(Key("PassCount", index), value);
}

int DataManager::GetBuyGoldCount() {
    return Store().GetInt("BuyGoldCount");
}

void DataManager::ChangeBuyGoldCount(int value) {
    Add("BuyGoldCount", value);
}

int DataManager::GetExitGoldCount() {
    return Store().GetInt("ExitGoldCount");
}

void DataManager::ChangeExitGoldCount(int value) {
    Add("ExitGoldCount", value);
}

// ---- Shop amounts ----

int DataManager::GetShopCoinsCount(int index, float extraCoins) {
    // An index outside the table is logged by ShopRow and gives 0, and a share of 0 is 0 too, so
    // no bonus can turn a wrong index into coins.
    return ShopAmount(ShopRow(coinsCount, index, "coinsCount"), extraCoins);
}

int DataManager::GetShopBundleCoinsCount(int index, float extraCoins) {
    return ShopAmount(ShopRow(bundleCoinCount, index, "bundleCoinCount"), extraCoins);
}

int DataManager::GetShopFirstCoinsCount(float extraCoins) {
    // One fixed amount instead of a table, so there is no index to check; the bonus is worked out
    // as for the other offers.
    return ShopAmount(firstCoinsCount, extraCoins);
}
