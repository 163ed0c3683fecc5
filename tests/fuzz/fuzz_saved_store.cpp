// Saved values as the game reads them at start: each line of the input is "index kind value", the
// index picking a key the game saves, the kind an integer, float or text. Numbers where text is
// stored, huge and negative values, then the whole scene starts on that store and runs a few frames.
#include <array>
#include <memory>
#include <sstream>
#include <string>

#include "engine/util/InvariantNumber.h"
#include "tests/fuzz/FuzzScene.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr std::array<const char*, 64> kKeys = {
    "Gold", "UnDo", "open_level_count", "game_start_times", "game_failed_times", "First", "Language",
    "lang", "Version", "MyVersion", "current_lives", "max_lives", "lives_last_used_time",
    "lives_unlimited_end_time", "bonus_lives", "UnLimitLife_Day", "UnLimitLife_Hour", "gold_card",
    "CompleteCombo", "DailyTaskDay", "DailyTaskYear", "DailyTaskBonus", "TaskDay", "TaskYear",
    "WatchVideoCount", "WatchVideoDate", "WatchVideoDay", "PiggyBankGold", "piggy_Index", "piggy_gems",
    "new_piggy", "PiggyBankOpen", "star_chest_index", "star_chest_star_count", "star_chest_opened",
    "StarBonusIndex", "StarBonusStarCount", "LevelBoxIndex", "LevelTaskIndex", "LevelTaskCount",
    "LevelTaskType", "JackpotFreeTimes", "JackpotDropCount", "Jackpot_leftTime", "FirstPlayJackpot",
    "daily_login_bonus_index", "daily_bonus_time", "booster_wheel_spin_time", "win_move_spin_time",
    "spin_end", "SpinOpen", "QuestPassLevels", "QuestPassLevelsTime", "phone_net_time_delta",
    "rate_has_popup", "no_ads", "HaveBoughtGold", "FarmCapacity", "FarmLevel", "FlowerCount",
    "booster_count_0", "Music", "Sound", "IsTalk"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    std::istringstream lines{std::string(fuzzsupport::Text(data, size))};
    std::string line;
    for (int count = 0; count < 64 && std::getline(lines, line); ++count) {
        if (line.size() < 2) continue;
        const char* key = kKeys[static_cast<unsigned char>(line[0]) % kKeys.size()];
        const std::string value = line.substr(2);
        switch (static_cast<unsigned char>(line[1]) % 3) {
            case 0:
                store->SetInt(key, engine::InvariantNumber::ParseInt(value).value_or(static_cast<int>(value.size())));
                break;
            case 1:
                store->SetFloat(key, static_cast<float>(engine::InvariantNumber::ParseDouble(value).value_or(0)));
                break;
            default:
                store->SetString(key, value);
        }
    }
    {
        fuzzsupport::FuzzScene scene(*store);
        scene.Frames(20);
    }
    engine::Preferences::SetStore(nullptr);
    return 0;
}
