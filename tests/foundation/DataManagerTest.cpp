/*
 * Checks the saved-data accessors one group at a time: the exact key each write uses, defaults on
 * an empty store, limits, change events, coins, stages, the daily video count, timers and shop
 * amounts. Most groups are tables whose loop sets up the store, makes one change through
 * DataManager and then reads the raw store, so an error shared by a setter and its getter still
 * shows. The store and the static events outlast a single table row, so loops clear or overwrite
 * the state they depend on and hold event subscriptions for one pass only. The timer tests move a
 * controlled clock instead of waiting.
 */
#include "foundation/DataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSink.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/core/Loop.h"
#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/TickStamp.h"
#include "tests/foundation/SavedStateFixture.h"

namespace {

using foundationtest::SavedStateFixture;

class DataManagerTest : public SavedStateFixture {};

constexpr std::int64_t kTicksPerSecond = engine::LocalClock::TicksPerSecond;

// ---- Key spelling: each operation writes exactly this key, and its getter reads it back ----

struct KeyCase {
    const char* what;
    std::function<void()> write;
    std::string key;
    // This is the raw number in the store, which for locks and hunger is the reverse of the
    // getter's answer: 1 means unlocked or fed.
    int stored;
    // A null `read` marks a row whose value is checked in the store alone, and the loop then skips
    // the getter.
    std::function<int()> read;  // the getter over the same key, as an int (flags 1/0)
};

TEST_F(DataManagerTest, EachFamilyWritesItsKeyAndReadsItBack) {
    // The "adds" rows show setters that add to the current value instead of replacing it: farm
    // capacity reads 1 when unset, so setting 1 stores 2, while farm level starts from 0 and
    // stores 1.
    const std::vector<KeyCase> cases = {
        {"booster count", [] { DataManager::ChangeToolCount(3, 4); }, "Tool3", 4,
         [] { return DataManager::GetToolCount(3); }},
        {"booster unlocked", [] { DataManager::SetToolStatus(5, false); }, "ToolLock5", 1,
         [] { return DataManager::IsToolLocked(5) ? 0 : 1; }},
        {"booster locked", [] { DataManager::SetToolStatus(6, true); }, "ToolLock6", 0,
         [] { return DataManager::IsToolLocked(6) ? 0 : 1; }},
        {"undo", [] { DataManager::ChangeUnDoCount(3); }, "UnDo", 3,
         [] { return DataManager::GetUnDoCount(); }},
        {"stage lock", [] { DataManager::SetStageStatus(12, false); }, "StageLock12", 1,
         [] { return DataManager::GetStageStatus(12) ? 0 : 1; }},
        {"stage stars", [] { DataManager::SetStageStars(12, 2); }, "Stage12Star", 2,
         [] { return DataManager::GetStageStars(12); }},
        {"stage score", [] { DataManager::SetStageScore(12, 900); }, "Stage12Score", 900, nullptr},
        {"star collected", [] { DataManager::SetStarCollectState(7, 2, true); }, "CollectStar7Star2", 1,
         [] { return DataManager::GetStarCollectState(7, 2) ? 1 : 0; }},
        {"star bonus stars", [] { DataManager::ChangeStarBonusStarCount(3); }, "StarBonusStarCount", 3,
         [] { return DataManager::GetStarBonusStarCount(); }},
        {"star bonus index", [] { DataManager::ChangeStarBonusIndex(4); }, "StarBonusIndex", 4,
         [] { return DataManager::GetStarBonusIndex(); }},
        {"free level box", [] { DataManager::SetOpenLevelBoxFreeCount(1); }, "OpenLevelBoxFreeCount", 1,
         nullptr},
        {"level box index", [] { DataManager::SetLevelBoxIndex(-1); }, "LevelBoxIndex", -1,
         [] { return DataManager::GetLevelBoxIndex(); }},
        {"level box collected", [] { DataManager::SetLevelBoxCollected(3, true); }, "LevelBoxCollected3", 1,
         [] { return DataManager::GetLevelBoxCollected(3) ? 1 : 0; }},
        {"level box init", [] { DataManager::SetLevelBoxInit(10, true); }, "LevelBoxInit10", 1,
         [] { return DataManager::GetLevelBoxInit(10) ? 1 : 0; }},
        {"quest index", [] { DataManager::SetTaskIndex(3); }, "LevelTaskIndex", 3,
         [] { return DataManager::GetTaskIndex(); }},
        {"quest progress", [] { DataManager::ChangetTaskCount(2); }, "LevelTaskCount", 2,
         [] { return DataManager::GetTaskCount(); }},
        {"flower slots", [] { DataManager::ChangeFlowerCount(1); }, "FlowerCount", 1,
         [] { return DataManager::GetFlowerCount(); }},
        {"flower type", [] { DataManager::SetFlowerType(2, 6); }, "FlowerType2", 6,
         [] { return DataManager::GetFlowerType(2); }},
        {"animals", [] { DataManager::ChangeAniCount(3, 2); }, "Animal3Count", 2,
         [] { return DataManager::GetAniCount(3); }},
        {"farm capacity adds", [] { DataManager::SetFarmCapacity(1); }, "FarmCapacity", 2,
         [] { return DataManager::GetFarmCapacity(); }},
        {"farm level adds", [] { DataManager::SetFarmLevel(1); }, "FarmLevel", 1,
         [] { return DataManager::GetFarmLevel(); }},
        {"animal fed", [] { DataManager::SetAnimalHungry(2, 5, false); }, "2Animal5Hungry", 1,
         [] { return DataManager::GetAnimalHungry(2, 5) ? 0 : 1; }},
        {"material", [] { DataManager::ChangeMaterialCount(16, 7); }, "Material16", 7,
         [] { return DataManager::GetMaterialCount(16); }},
        {"dish", [] { DataManager::SetFoodStatus(9, true); }, "Food9", 1,
         [] { return DataManager::GetFoodStatus(9) ? 1 : 0; }},
        {"order", [] { DataManager::SetOrderStatus(11, true); }, "Order11", 1,
         [] { return DataManager::GetOrderStatus(11) ? 1 : 0; }},
        {"piggy bank shown", [] { DataManager::SetShowPiggyBank(true); }, "ShowPiggyBank", 1,
         [] { return DataManager::ShowPiggyBank() ? 1 : 0; }},
        {"videos", [] { DataManager::ChangeVideoCount(2); }, "WatchVideoCount", 2,
         [] { return DataManager::GetVideoCount(); }},
        {"ads closed", [] { DataManager::SetAdsClose(true); }, "AdsClose", 1,
         [] { return DataManager::GetAdsClose() ? 1 : 0; }},
        {"pass counter", [] { DataManager::ChangePassCount(2, 3); }, "PassCount2", 3,
         [] { return DataManager::GetPassCount(2); }},
        {"coin purchases", [] { DataManager::ChangeBuyGoldCount(1); }, "BuyGoldCount", 1,
         [] { return DataManager::GetBuyGoldCount(); }},
        {"coin shop exits", [] { DataManager::ChangeExitGoldCount(2); }, "ExitGoldCount", 2,
         [] { return DataManager::GetExitGoldCount(); }},
        {"coins", [] { DataManager::ChangeGoldCount(40); }, "Gold", 40,
         [] { return DataManager::GetGoldCount(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Many of these writes add to what is stored, so each case needs an empty store for its
        // result to equal the amount passed.
        store().DeleteAll();
        c.write();
        // A failed assertion here leaves the whole test, so the cases after it are not run.
        ASSERT_TRUE(store().HasKey(c.key)) << c.key;
        // The fallback is a number no case stores. A plainer one such as 0 or -1 would hide a
        // missing value, as both are valid results here.
        EXPECT_EQ(store().GetInt(c.key, -12345), c.stored);
        if (c.read) {
            EXPECT_EQ(c.read(), c.stored);
        }
    }
}

TEST_F(DataManagerTest, QuestTypeIsSavedByMemberNameAndUnknownNamesReadAsCardA) {
    DataManager::SetTaskType(TaskType::WinCount);
    EXPECT_EQ(store().GetString("LevelTaskType"), "WinCount");
    EXPECT_EQ(DataManager::GetTaskType(), TaskType::WinCount);
    // Names must match a member exactly: wrong case, a partial name, a number as text or a leading
    // space all read as CardA.
    for (const char* text : {"", "cardq", "Card", "3", " WinCount"}) {
        store().SetString("LevelTaskType", text);
        EXPECT_EQ(DataManager::GetTaskType(), TaskType::CardA) << '"' << text << '"';
    }
    // A key holding an int instead of text takes the same fallback and is not read as the member
    // with that number.
    store().SetInt("LevelTaskType", 8);  // a value of another kind
    EXPECT_EQ(DataManager::GetTaskType(), TaskType::CardA);
}

TEST_F(DataManagerTest, StampKeysHoldTickCountsOfTheDeviceClock) {
    // The test leaves the clock alone until the stamps are written, so they can be compared for
    // equality and not just nearness.
    const std::int64_t now = clock().NowTicks();
    DataManager::ResetAnimalTime(3, 2);
    DataManager::SetTaskTime();
    DataManager::SetLevelBoxTime(60);
    EXPECT_EQ(store().GetString("3_animal_2"), std::to_string(now));
    EXPECT_EQ(store().GetString("quest_start_time"), std::to_string(now));
    // The argument is in minutes and the stamp is the end of the wait: 60 minutes puts it 3600
    // seconds of ticks ahead. The other two stamps hold the starting moment.
    EXPECT_EQ(store().GetString("map_level_chest_time"), std::to_string(now + 3600 * kTicksPerSecond));
}

// ---- Defaults of an empty store ----

TEST_F(DataManagerTest, EmptyStoreReadsAsDefaults) {
    // Boosters are numbered 0 to 6, and one with no key counts as locked and empty.
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(DataManager::IsToolLocked(i)) << i;
        EXPECT_EQ(DataManager::GetToolCount(i), 0) << i;
    }
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_EQ(DataManager::GetUnDoCount(), 0);
    // True means locked here, so a stage the store has never heard of is closed.
    EXPECT_TRUE(DataManager::GetStageStatus(1));
    EXPECT_EQ(DataManager::GetStageStars(1), 0);
    EXPECT_FALSE(DataManager::GetStarCollectState(1, 0));
    EXPECT_EQ(DataManager::GetFarmCapacity(), 1);
    EXPECT_EQ(DataManager::GetFarmLevel(), 0);
    EXPECT_EQ(DataManager::GetAnimalAllCount(), 0);
    // An animal without a record is hungry, since the key is 1 once fed. It still reports 0
    // seconds since feeding because there is no stamp to count from.
    EXPECT_TRUE(DataManager::GetAnimalHungry(0, 0));
    EXPECT_EQ(DataManager::GetAnimalSeconds(0, 0), 0);
    EXPECT_EQ(DataManager::GetTaskType(), TaskType::CardA);
    // Without a start stamp the whole allowance is left: 30 minutes, returned as 1800 seconds.
    EXPECT_EQ(DataManager::GetTaskTime(30), 1800);
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 0);
    // An untouched store reads 0 here, which differs from the -1 that the first-run setup writes.
    EXPECT_EQ(DataManager::GetLevelBoxIndex(), 0);
    EXPECT_FALSE(DataManager::ShowPiggyBank());
    EXPECT_FALSE(DataManager::GetAdsClose());
    EXPECT_TRUE(DataManager::CanShowAD());
    EXPECT_EQ(DataManager::GetVideoCount(), 0);
}

// ---- Clamps ----

struct ClampCase {
    const char* what;
    std::string key;
    int before;
    std::function<void()> change;
    // This is the value left in the store, so a limit applied only when reading would not pass.
    int after;
};

TEST_F(DataManagerTest, CountsStayInTheirRanges) {
    // The largest change starts from 50, where a plain int sum would overflow before a limit could
    // be applied; the result must still be 99. The bonus index wraps instead of stopping: 41 moves
    // to 42, the last row, and 42 moves to 0. Undo and animal counts have no lower limit and do go
    // negative.
    const std::vector<ClampCase> cases = {
        {"booster below 0", "Tool3", 2, [] { DataManager::ChangeToolCount(3, -5); }, 0},
        {"booster above 99", "Tool3", 0, [] { DataManager::ChangeToolCount(3, 150); }, 99},
        {"booster by the largest change", "Tool5", 50, [] { DataManager::ChangeToolCount(5, INT_MAX); }, 99},
        {"booster to 99", "Tool0", 98, [] { DataManager::ChangeToolCount(0, 1); }, 99},
        {"material above 99", "Material4", 0, [] { DataManager::ChangeMaterialCount(4, 200); }, 99},
        {"material below 0", "Material4", 2, [] { DataManager::ChangeMaterialCount(4, -5); }, 0},
        {"material to 99", "Material4", 98, [] { DataManager::ChangeMaterialCount(4, 1); }, 99},
        {"star bonus stars above 20", "StarBonusStarCount", 18,
         [] { DataManager::ChangeStarBonusStarCount(5); }, 20},
        {"star bonus stars below 0", "StarBonusStarCount", 10,
         [] { DataManager::ChangeStarBonusStarCount(-30); }, 0},
        {"star bonus index wraps", "StarBonusIndex", 42, [] { DataManager::ChangeStarBonusIndex(1); }, 0},
        {"star bonus last row", "StarBonusIndex", 41, [] { DataManager::ChangeStarBonusIndex(1); }, 42},
        {"videos at most 5", "WatchVideoCount", 4, [] { DataManager::ChangeVideoCount(3); }, 5},
        {"undo unbounded", "UnDo", 0, [] { DataManager::ChangeUnDoCount(-3); }, -3},
        {"animals unbounded", "Animal1Count", 0, [] { DataManager::ChangeAniCount(1, -2); }, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store().DeleteAll();
        // The video count belongs to today.
        DataManager::GetVideoCount();
        // The count is set after the read above has stamped today's date. Without that stamp the
        // change would start a new day from 0 and store 3, not the expected 5.
        store().SetInt(c.key, c.before);
        c.change();
        EXPECT_EQ(store().GetInt(c.key, -12345), c.after);
    }
}

TEST_F(DataManagerTest, StarBonusRowsComeRoundAgainAfterTheLast) {
    for (int i = 0; i < 43; ++i) DataManager::ChangeStarBonusIndex(1);
    const int row = DataManager::GetStarBonusIndex();
    // An unset index starts at 0, and 43 steps of one pass through row 42 and come back to 0.
    EXPECT_EQ(row, 0);
    // Row 0: 30 coins, one Joker, 20 coins.
    EXPECT_EQ(DataManager::starBonus[row][0][0], 1);
    // The middle subscript picks the line of the row, 0 for the kind of reward and 1 for its
    // amount, and the last one picks the slot. Kind 1 with 30 is thirty coins and kind 2 with 1 is
    // one Joker.
    EXPECT_EQ(DataManager::starBonus[row][1][0], 30);
    EXPECT_EQ(DataManager::starBonus[row][0][1], 2);
    EXPECT_EQ(DataManager::starBonus[row][1][1], 1);
    EXPECT_EQ(DataManager::starBonus[row][1][2], 20);
}

// ---- Events: raised after the write, so a listener reads the new value ----

struct EventCase {
    const char* what;
    // A reference to the static event itself, so the subscription is made on the one that
    // DataManager raises.
    engine::Event<>& event;
    std::function<void()> change;
    std::string key;
    // What the listener must read from the store during the event; the old value would mean it was
    // raised before the write.
    int seen;
};

TEST_F(DataManagerTest, ChangeEventsSeeTheNewValue) {
    const std::vector<EventCase> cases = {
        {"coins", DataManager::OnGoldChange, [] { DataManager::ChangeGoldCount(25); }, "Gold", 25},
        {"booster count", DataManager::OnToolChange, [] { DataManager::ChangeToolCount(1, 3); }, "Tool1", 3},
        {"booster unlock", DataManager::actionToolUnlock, [] { DataManager::SetToolStatus(1, false); },
         "ToolLock1", 1},
        {"animals", DataManager::OnChangeAnimal, [] { DataManager::ChangeAniCount(2, 1); }, "Animal2Count",
         1},
        {"farm capacity", DataManager::OnChangeAnimal, [] { DataManager::SetFarmCapacity(2); },
         "FarmCapacity", 3},
        {"videos", DataManager::OnVideoCountChange, [] { DataManager::ChangeVideoCount(1); },
         "WatchVideoCount", 1},
        {"piggy bank shown", DataManager::OnPiggyBankGoldChange, [] { DataManager::SetShowPiggyBank(true); },
         "ShowPiggyBank", 1},
        {"ads closed", DataManager::OnAdsClose, [] { DataManager::SetAdsClose(true); }, "AdsClose", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store().DeleteAll();
        std::vector<int> seen;
        // The listener writes to `seen` by reference. The subscription is declared after it and is
        // therefore destroyed first at the end of each pass.
        auto subscription = c.event.Subscribe([&] { seen.push_back(store().GetInt(c.key, -12345)); });
        c.change();
        // Comparing with a list of one value also proves that the event came exactly once.
        EXPECT_EQ(seen, std::vector<int>{c.seen});
    }
}

TEST_F(DataManagerTest, StarBonusStarEventCarriesTheChangeAskedFor) {
    store().SetInt("StarBonusStarCount", 18);
    std::vector<std::pair<int, int>> seen;  // (argument, stored)
    auto subscription = DataManager::OnStarBonusStarCountChange.Subscribe(
        [&](int change) { seen.emplace_back(change, store().GetInt("StarBonusStarCount")); });
    DataManager::ChangeStarBonusStarCount(5);
    // 18 + 5 is held at 20, yet the event carries the 5 asked for and not the 2 actually added. A
    // listener that needs the real total has to read the store.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{5, 20}}));
}

TEST_F(DataManagerTest, BoosterEventIsRaisedAlsoWhenTheClampKeepsTheCount) {
    store().SetInt("Tool2", 99);
    int raised = 0;
    auto subscription = DataManager::OnToolChange.Subscribe([&] { ++raised; });
    DataManager::ChangeToolCount(2, 1);
    // 99 + 1 is cut back to 99, so nothing changes in the store, but listeners are still told.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(DataManager::GetToolCount(2), 99);
}

// ---- Coins ----

struct GoldCase {
    const char* what;
    int before, change;
    // Also the expected return value: false means the change was refused as a whole.
    bool written;
    int after;
    // The calls expected on the Android side, in order; an empty list means none at all.
    std::vector<engine::AndroidCall> reports;
    bool spendSound;
};

// The sound manager as the scene sets it up, its named effects on the first child's source.
struct SoundScene {
    SoundScene() {
        // The sink is installed before any audio object exists, so the sounds they play are
        // recorded from the start.
        engine::AudioSink::SetCurrent(&sink);
        engine::GameObject* object = loop.scene().CreateObject("AudioManager");
        // The object stays inactive while its children and the manager are added, so activation
        // finds both sources in place. The effects child has to be created first, because the
        // manager takes its effects source by position.
        object->SetActive(false);
        loop.scene().CreateObject("SoundSource", object)->AddComponent<engine::AudioSource>();
        loop.scene().CreateObject("MusicSource", object)->AddComponent<engine::AudioSource>("Music/BGM");
        object->AddComponent<AudioManager>();
        object->SetActive(true);
    }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while the sink is still alive.
    ~SoundScene() { engine::AudioSink::SetCurrent(nullptr); }
    // A copy would have its own sink while the global pointer still led to the first, and either
    // destructor would clear it.
    SoundScene(const SoundScene&) = delete;
    SoundScene& operator=(const SoundScene&) = delete;

    int Played(const std::string& name) const {
        const auto shots = sink.CallsOf(engine::AudioCall::Kind::OneShot);
        // The name is matched as a part of the recorded one, so a folder in front of the effect's
        // name does not matter.
        return static_cast<int>(std::count_if(shots.begin(), shots.end(), [&](const engine::AudioCall& call) {
            return call.name.find(name) != std::string::npos;
        }));
    }

    // Declared before the loop so that it is destroyed after it: audio objects in the scene may
    // still reach the sink while they go down.
    engine::RecordingAudioSink sink;
    engine::Loop loop;
};

TEST_F(DataManagerTest, CoinChangesAreWrittenReportedAndAnnounced) {
    using engine::AndroidCall;
    // Reports carry the size of the change without its sign, so -20 is reported as a use of 20. A
    // change of 0 counts as a use of 0, still written and announced but silent. Spending 50 out of
    // 30 is refused outright and not cut down to 30.
    const std::vector<GoldCase> cases = {
        {"gain", 30, 25, true, 55, {AndroidCall{"onReward", {std::string("coin"), 25}}}, false},
        {"spend", 30, -20, true, 10, {AndroidCall{"onUse", {std::string("coin"), 20}}}, true},
        {"whole balance", 30, -30, true, 0, {AndroidCall{"onUse", {std::string("coin"), 30}}}, true},
        {"nothing", 30, 0, true, 30, {AndroidCall{"onUse", {std::string("coin"), 0}}}, false},
        // More than the balance: nothing is spent, so nothing is reported, announced or heard.
        {"spend too large", 30, -50, false, 30, {}, false},
    };
    SoundScene sounds;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The balance is written straight to the store, so preparing a case raises no event,
        // report or sound of its own.
        store().SetInt("Gold", c.before);
        // Both recorders keep their calls between cases, so they are emptied before each change.
        android->Clear();
        sounds.sink.Clear();
        std::vector<int> seen;
        auto subscription =
            DataManager::OnGoldChange.Subscribe([&] { seen.push_back(store().GetInt("Gold")); });
        EXPECT_EQ(DataManager::ChangeGoldCount(c.change), c.written);
        EXPECT_EQ(store().GetInt("Gold"), c.after);
        EXPECT_EQ(android->calls(), c.reports);
        // A refused change must leave this list empty; an accepted one adds the new balance
        // exactly once.
        EXPECT_EQ(seen, c.written ? std::vector<int>{c.after} : std::vector<int>{});
        EXPECT_EQ(sounds.Played("UseGold"), c.spendSound ? 1 : 0);
    }
}

// ---- Stages ----

TEST_F(DataManagerTest, UnlockingAStageNeverClosesOpenLevels) {
    auto& levels = LevelDataManager::Instance();
    levels.SetOpenLevelsCount(10);
    // The second argument means locked, so false unlocks. Stage 3 lies below the ten levels
    // already open and must not pull the count down to 3.
    DataManager::SetStageStatus(3, false);
    EXPECT_EQ(store().GetInt("StageLock3"), 1);
    EXPECT_EQ(levels.OpenLevelsCount(), 10);

    DataManager::SetStageStatus(11, false);
    // Stage 11 is one past the open levels, so unlocking it does raise the count.
    EXPECT_EQ(levels.OpenLevelsCount(), 11);

    // The map's unlock animation locks the newest level and unlocks it again.
    DataManager::SetStageStatus(11, true);
    // Locking clears the stage's own key but leaves the count alone, so the two may disagree for a
    // while. Lowering the count here would close the level during the animation.
    EXPECT_EQ(store().GetInt("StageLock11"), 0);
    EXPECT_EQ(levels.OpenLevelsCount(), 11);
    DataManager::SetStageStatus(11, false);
    EXPECT_EQ(levels.OpenLevelsCount(), 11);
}

TEST_F(DataManagerTest, StageStarsKeepTheBest) {
    DataManager::SetStageStars(4, 2);
    // A worse result is ignored: after 2 stars, 1 changes nothing, while 3 replaces it.
    DataManager::SetStageStars(4, 1);
    EXPECT_EQ(DataManager::GetStageStars(4), 2);
    DataManager::SetStageStars(4, 3);
    EXPECT_EQ(DataManager::GetStageStars(4), 3);
    DataManager::SetStageScore(4, 500);
    DataManager::SetStageScore(4, 100);
    // Scores follow another rule than stars: the last one written stands, even when 100 follows
    // 500.
    EXPECT_EQ(store().GetInt("Stage4Score"), 100);
}

// ---- Daily video count ----

struct VideoDayCase {
    const char* what;
    // An empty optional leaves the key out of the store, which is not the same as saving 0.
    std::optional<int> savedDay;   // "WatchVideoDay"
    std::optional<int> savedDate;  // "WatchVideoDate"
    int year, month, day;          // today
    int expected;
};

TEST_F(DataManagerTest, VideoCountStartsAgainOnEveryNewDate) {
    // The full date decides whenever it was saved, so the 5th of March and the 5th of April differ
    // although the day of the month is equal. A save with the day alone falls back to comparing
    // that, and with neither key the count starts again.
    const std::vector<VideoDayCase> cases = {
        {"same date", 5, 20240305, 2024, 3, 5, 3},
        {"next day", 4, 20240304, 2024, 3, 5, 0},
        {"same day of the next month", 5, 20240305, 2024, 4, 5, 0},
        {"same date a year later", 5, 20240305, 2025, 3, 5, 0},
        {"older save, same day of month", 5, std::nullopt, 2024, 3, 5, 3},
        {"older save, other day of month", 4, std::nullopt, 2024, 3, 5, 0},
        {"nothing saved", std::nullopt, std::nullopt, 2024, 3, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store().DeleteAll();
        if (c.savedDay) store().SetInt("WatchVideoDay", *c.savedDay);
        if (c.savedDate) store().SetInt("WatchVideoDate", *c.savedDate);
        // Each case starts from 3, so an expected 3 means the count was kept and 0 that it was
        // restarted.
        store().SetInt("WatchVideoCount", 3);
        SetNow(c.year, c.month, c.day);
        // The read itself does the daily restart and stamps today, which is why the two keys are
        // checked only after it.
        EXPECT_EQ(DataManager::GetVideoCount(), c.expected);
        EXPECT_EQ(store().GetInt("WatchVideoDay"), c.day);
        // The date is packed into one int, so 5 March 2024 becomes 20240000 + 300 + 5 = 20240305.
        EXPECT_EQ(store().GetInt("WatchVideoDate"), c.year * 10000 + c.month * 100 + c.day);
    }
}

TEST_F(DataManagerTest, VideoCountOfYesterdayDoesNotCountTowardsTodaysLimit) {
    SetNow(2024, 3, 4, 22);
    DataManager::ChangeVideoCount(5);
    EXPECT_EQ(DataManager::GetVideoCount(), 5);
    SetNow(2024, 3, 5, 8);
    // The change has to restart the day before adding. Otherwise yesterday's 5 would already be at
    // the limit, and the result would stay 5 instead of 1.
    DataManager::ChangeVideoCount(1);
    EXPECT_EQ(DataManager::GetVideoCount(), 1);
}

// ---- Moments ----

TEST_F(DataManagerTest, QuestTimeCountsDownFromTheStamp) {
    DataManager::SetTaskTime();
    clock().Advance(90.7);
    // Only whole seconds count as passed: 90.7 becomes 90, which leaves 1710.
    EXPECT_EQ(DataManager::GetTaskTime(30), 1800 - 90);
    clock().Advance(31 * 60);
    // The time left is not held at 0. About 1950 seconds have passed of 1800, so the result is
    // near -150 and callers have to expect a negative number.
    EXPECT_LT(DataManager::GetTaskTime(30), 0);
    // A clock set back before the stamp counts nothing as passed.
    clock().Advance(-3600);
    EXPECT_EQ(DataManager::GetTaskTime(30), 1800);
}

TEST_F(DataManagerTest, LevelBoxWaitMovesWithTheStamp) {
    DataManager::SetLevelBoxTime(60);
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 3600);
    clock().Advance(1800);
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 1800);
    // The change is in minutes and moves the end of the wait: 20 minutes off takes 1200 seconds
    // from 1800 and leaves 600.
    DataManager::ChangeLevelBoxTime(-20);
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 600);
    DataManager::ChangeLevelBoxTime(-30);
    // Another 30 minutes puts the end 1200 seconds in the past. This wait stops at 0, unlike the
    // quest time above.
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 0);
}

TEST_F(DataManagerTest, MovingAnUnsetLevelBoxStampLeavesNoWait) {
    DataManager::ChangeLevelBoxTime(-30);
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 0);
    // The store is not cleared between the two moves, so this one starts from whatever the first
    // left behind.
    DataManager::ChangeLevelBoxTime(30);
    EXPECT_EQ(DataManager::GetLevelBoxTime(), 0);
}

TEST_F(DataManagerTest, AnimalTimeCountsWholeSecondsAndMinutesSinceFeeding) {
    DataManager::ResetAnimalTime(4, 1);
    clock().Advance(150.9);
    // Fractions are dropped at both steps: 150.9 s gives 150 whole seconds, and those give 2 whole
    // minutes.
    EXPECT_EQ(DataManager::GetAnimalSeconds(4, 1), 150);
    EXPECT_EQ(DataManager::GetAnimalTime(4, 1), 2);
    // Position 2 of the same type was never fed. Its 0 shows that each animal keeps its own stamp.
    EXPECT_EQ(DataManager::GetAnimalSeconds(4, 2), 0);
    clock().Advance(-200);
    // The clock now stands about 49 seconds before the feeding, and the result is 0, not a
    // negative age.
    EXPECT_EQ(DataManager::GetAnimalSeconds(4, 1), 0);
}

TEST_F(DataManagerTest, AllAnimalsSumsTheSevenTypes) {
    for (int type = 0; type < 7; ++type) DataManager::ChangeAniCount(type, type + 1);
    DataManager::ChangeAniCount(7, 100);  // not an animal type
    // Types 0 to 6 hold 1 to 7 animals, 28 in all. Including type 7 would give 128.
    EXPECT_EQ(DataManager::GetAnimalAllCount(), 28);
}

// ---- Shop amounts ----

struct ShopCase {
    // A share of the base amount, so 0.5 adds half of it again.
    float extraCoins;
    int index;
    // `coins` and `bundle` depend on the row, while `first` depends on the share alone.
    int coins, bundle, first;
};

TEST_F(DataManagerTest, ShopAmountsAddTheExtraCoinsShareCutToWholeCoins) {
    // The base of `first` is 150, as the row with no extra shows. A share of 0.25 makes it 187.5,
    // which is cut to 187 and not rounded up. A negative share adds nothing and takes nothing
    // away, so -0.5 still gives 150.
    const std::vector<ShopCase> cases = {
        {0.0f, 1, 500, 500, 150},      {0.5f, 1, 750, 750, 225}, {0.33f, 0, 199, 266, 199},
        {0.25f, 5, 12500, 12500, 187}, {1.0f, 6, 2000, 0, 300},  {-0.5f, 2, 1000, 1000, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extraCoins << " / " << c.index);
        EXPECT_EQ(DataManager::GetShopCoinsCount(c.index, c.extraCoins), c.coins);
        // Bundles have rows 0 to 5 and coins one more, so the 0 given as the bundle of row 6 is
        // not compared here.
        if (c.index < 6) {
            EXPECT_EQ(DataManager::GetShopBundleCoinsCount(c.index, c.extraCoins), c.bundle);
        }
        EXPECT_EQ(DataManager::GetShopFirstCoinsCount(c.extraCoins), c.first);
    }
}

TEST_F(DataManagerTest, ShopRowThatDoesNotExistPaysNothing) {
    // Coin rows run from 0 to 6, so 7 and -1 lie just outside either end. Both pay 0, and an extra
    // share cannot turn that into coins.
    EXPECT_EQ(DataManager::GetShopCoinsCount(7, 0.5f), 0);
    EXPECT_EQ(DataManager::GetShopCoinsCount(-1, 0.0f), 0);
    EXPECT_EQ(DataManager::GetShopBundleCoinsCount(6, 0.0f), 0);
}

}  // namespace
