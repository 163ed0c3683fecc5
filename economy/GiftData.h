#pragma once
// The settings of the seven gift packs, the gold piggy bank and the card-bonus meter, read once from
// the packaged "GiftData" XML resource and read-only for the rest of the run.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/GiftType.h"

class GiftData {
public:
    // The condition names of a pack's appearance rule, by value.
    enum class TriggerType {
        LuncherCount = 0,
        PassCount = 1,
        FailCount = 2,
        GoldLessThan = 3,
        LifeLessThan = 4,
        UnlockLevel = 5,
        ToolFireworkCount = 6,
        HaveBoughtGold = 7,
        ExitGoldShop = 8,
    };
    static constexpr std::array<std::string_view, 9> kTriggerTypeNames = {
        "LuncherCount", "PassCount",         "FailCount",      "GoldLessThan", "LifeLessThan",
        "UnlockLevel",  "ToolFireworkCount", "HaveBoughtGold", "ExitGoldShop",
    };
    // The member with exactly this name (case counts); empty for any other text.
    static std::optional<TriggerType> TriggerTypeFromName(std::string_view name);

    struct GiftPackData {
        GiftType giftType = GiftType::StarterPack;
        // Display prices as written, items separated by commas; the pack page splits them.
        std::string price;
        int time = 0;
        std::vector<int> bonus;
        // Alternative groups of conditions; condition k of group g is (triggerTypes[g][k],
        // triggerValues[g][k]). Group 0 is the last group of the resource's text.
        std::vector<std::vector<int>> triggerValues;
        std::vector<std::vector<TriggerType>> triggerTypes;
    };

    struct PiggyBankData {
        std::string price;
        int fullCount = 0;
        int canBuyCount = 0;
        // Open-level thresholds at which the offer is announced, in order.
        std::vector<int> trigger;
    };

    struct CollectCardBonus {
        int showLevel = 0;
        int reduceCardCountLevel = 0;
        // Percent of the level's table cards that fills the meter.
        int canBonusCount = 0;
    };

    static constexpr const char* kResourceFile = "GiftData.xml";
    // Entries of a pack's "Bonus" that its purchase grant reads; the resource must hold at least these.
    static int GrantEntryCount(GiftType type);

    // Every setting at its built-in default, which keeps the features the resource drives off: no pack
    // is ever offered, the gold piggy bank never opens, fills or sells, the card-bonus meter never shows.
    GiftData();

    GiftPackData starterPack;
    GiftPackData progressBooster;
    GiftPackData extraCoins;
    GiftPackData fireworkBlast;
    GiftPackData livesBundle;
    GiftPackData seasonGift;
    GiftPackData jokerPack;
    PiggyBankData piggyBankData;
    CollectCardBonus collectCardBonus;

    // The pack of that type; null for a value outside GiftType.
    const GiftPackData* GetPack(GiftType type) const;

    // Reads the packaged resource. A resource that is missing or damaged is logged with what is wrong
    // and leaves every setting at its default; the result says whether the resource was read.
    bool Init();
    bool InitFromFile(const std::filesystem::path& path);
    bool InitFromText(std::string_view text);

    static std::filesystem::path ResourcePath();

    // Reads an appearance rule: groups cut at '%', conditions at '|', name and value at '-'. An unknown
    // name is kept as a condition no player meets (UnlockLevel above the last level). False, with the
    // fault in `error`, when a known name has no value or its value is no whole number.
    static bool ParseTrigger(std::string_view text, std::vector<std::vector<int>>& values,
                             std::vector<std::vector<TriggerType>>& types, std::string* error);

private:
    GiftPackData* MutablePack(GiftType type);
};
