/*
 * Tests reading the gift settings from XML and the piggy bank rules that DataManager derives from
 * them. Resource builds a small valid document, and most tests change one piece of it and check
 * the parsed fields or the logged error. A read either succeeds completely or logs one line and
 * puts back defaults under which no offer can come up. The trigger tests cover the condition
 * syntax separately, and the last group puts its own settings into DataManager::giftData so that
 * the limits are known numbers.
 */
#include "economy/GiftData.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScratchFolder.h"

namespace {

using TriggerType = GiftData::TriggerType;

// Error lines written while it lives.
class ErrorLog {
public:
    // The sink keeps a pointer to this object, so the destructor has to take it out before lines
    // is gone. There is one sink at a time: a second ErrorLog would take over from the first, and
    // destroying it would leave none installed.
    ErrorLog() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view tag, std::string_view line) {
            // Lines of other levels are dropped. The tag is put in front so that tests can look
            // for it in the same string.
            if (level == engine::LogLevel::Error)
                lines.push_back(std::string(tag) + ": " + std::string(line));
        });
    }
    ~ErrorLog() { engine::Log::SetSink({}); }
    // A copy would not be the object the sink writes to, and its destructor would cut off the
    // original.
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> lines;
};

std::string Replaced(std::string text, const std::string& find, const std::string& replace) {
    // Only the first match is replaced. A text that does not occur fails the test, since the case
    // would otherwise run on an unchanged document.
    const auto at = text.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    if (at != std::string::npos) text.replace(at, find.size(), replace);
    return text;
}

// A complete resource in the format, small values, with `replace` swapped in for `find`.
std::string Resource(const std::string& find = "", const std::string& replace = "") {
    std::string text = R"(<GiftData>
  <StarterPack><Price>1.99</Price><Time>60</Time><Bonus>3,500</Bonus><Trigger>UnlockLevel-8</Trigger></StarterPack>
  <ProgressBooster><Price>4.99</Price><Time>60</Time><Bonus>1,2,3,4,5</Bonus><Trigger>PassCount-1203</Trigger></ProgressBooster>
  <ExtraCoins><Price>1.99,4.99,9.99</Price><Time>60</Time><Bonus>300,900,2000</Bonus><Trigger>GoldLessThan-100</Trigger></ExtraCoins>
  <FireworkBlast><Price>2.99</Price><Time>60</Time><Bonus>3,600</Bonus><Trigger>ToolFireworkCount-0</Trigger></FireworkBlast>
  <LivesBundle><Price>2.99</Price><Time>60</Time><Bonus>5,500</Bonus><Trigger>LifeLessThan-1</Trigger></LivesBundle>
  <SeasonGift><Price>3.99,7.99</Price><Time>60</Time><Bonus>1,2,3,4,5,6,7,8,9</Bonus><Trigger>LuncherCount-10</Trigger></SeasonGift>
  <JokerPack><Price>1.99,4.99,9.99</Price><Time>60</Time><Bonus>1,2,3,4,5,6</Bonus><Trigger>HaveBoughtGold-1</Trigger></JokerPack>
  <PiggyBank><Price>2.99</Price><FullCount>300</FullCount><CanBuyCount>150</CanBuyCount><Trigger>10,30</Trigger></PiggyBank>
  <CardBonus><ShowLevel>6</ShowLevel><ReduceCardCountLevel>30</ReduceCardCountLevel><CanBonusCount>60</CanBonusCount></CardBonus>
</GiftData>)";
    // Seven packs share the same Time element, so swapping that alone changes StarterPack, the
    // first one. Choose a longer find text to reach another pack.
    return find.empty() ? text : Replaced(text, find, replace);
}

// The state after a failed read: well-formed enough for readers to index, but with nothing on
// offer. Each pack waits for a level one beyond the last.
void ExpectDefaults(const GiftData& data) {
    for (int value = 1; value <= kGiftTypeCount; ++value) {
        const auto type = static_cast<GiftType>(value);
        const GiftData::GiftPackData* pack = data.GetPack(type);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->giftType, type);
        EXPECT_EQ(pack->price, "");
        // The bonus list has the full length the grant reads, filled with zeros, so reading an
        // entry by position stays in range.
        EXPECT_EQ(pack->bonus,
                  std::vector<int>(static_cast<std::size_t>(GiftData::GrantEntryCount(type)), 0));
        EXPECT_EQ(pack->triggerTypes, (std::vector<std::vector<TriggerType>>{{TriggerType::UnlockLevel}}));
        EXPECT_EQ(pack->triggerValues, (std::vector<std::vector<int>>{{DataManager::stageMax + 1}}));
    }
    // With both limits at INT_MAX, a stored count of 5000 neither allows buying nor counts as
    // full.
    EXPECT_EQ(data.piggyBankData.fullCount, INT_MAX);
    EXPECT_EQ(data.piggyBankData.canBuyCount, INT_MAX);
    EXPECT_TRUE(data.piggyBankData.trigger.empty());
    // Beyond the last level, so the card bonus does not appear either.
    EXPECT_GT(data.collectCardBonus.showLevel, DataManager::stageMax);
}

std::size_t ItemCount(const std::string& price) {
    // One more than the number of commas: "1.99,4.99,9.99" has two and gives 3. An empty price
    // counts as one item.
    std::size_t items = 1;
    for (char c : price) items += c == ',' ? 1 : 0;
    return items;
}

TEST(GiftDataTest, ThePackagedResourceIsCompleteAndFitsThePagesAndGrants) {
    // Installed before Init, so that errors from the read are caught.
    ErrorLog log;
    GiftData data;
    ASSERT_TRUE(data.Init());
    EXPECT_TRUE(log.lines.empty());

    // Price items the pack pages show, by GiftType.
    const std::size_t priceLabels[] = {1, 1, 3, 1, 1, 2, 3};
    // GiftType starts at 1, hence the value - 1 when indexing priceLabels.
    for (int value = 1; value <= kGiftTypeCount; ++value) {
        const auto type = static_cast<GiftType>(value);
        SCOPED_TRACE(std::string(GiftTypeName(type)));
        const GiftData::GiftPackData& pack = *data.GetPack(type);
        EXPECT_EQ(pack.giftType, type);
        EXPECT_EQ(ItemCount(pack.price), priceLabels[value - 1]);
        // A longer list is accepted; a shorter one would leave the grant without an amount.
        EXPECT_GE(pack.bonus.size(), static_cast<std::size_t>(GiftData::GrantEntryCount(type)));
        for (int amount : pack.bonus) EXPECT_GT(amount, 0);
        // Types and values are parallel nested lists, matched by group and position. The sizes are
        // asserted because the loops below index both.
        ASSERT_EQ(pack.triggerTypes.size(), pack.triggerValues.size());
        for (std::size_t g = 0; g < pack.triggerTypes.size(); ++g) {
            ASSERT_EQ(pack.triggerTypes[g].size(), pack.triggerValues[g].size());
            // Every condition names a real rule: none fell back to the never-met one.
            for (std::size_t k = 0; k < pack.triggerTypes[g].size(); ++k)
                EXPECT_FALSE(pack.triggerTypes[g][k] == TriggerType::UnlockLevel &&
                             pack.triggerValues[g][k] > DataManager::stageMax);
        }
    }
    const auto& piggy = data.piggyBankData;
    EXPECT_GT(piggy.canBuyCount, 0);
    // The count is capped at fullCount, so a buying limit above it could not be reached.
    EXPECT_GE(piggy.fullCount, piggy.canBuyCount);
    ASSERT_FALSE(piggy.trigger.empty());
    // Strictly rising, because the offer goes by the first threshold reached that is not yet
    // marked.
    for (std::size_t i = 1; i < piggy.trigger.size(); ++i) EXPECT_LT(piggy.trigger[i - 1], piggy.trigger[i]);
    const auto& cardBonus = data.collectCardBonus;
    EXPECT_GE(cardBonus.showLevel, 1);
    EXPECT_LE(cardBonus.showLevel, DataManager::stageMax);
    // The smallest layouts (about 20 table cards) still give the meter a capacity of at least one.
    EXPECT_GE(20 * cardBonus.canBonusCount / 100, 1);
    // The value is a percentage of the table cards. In integer arithmetic 20 cards at 60 give 12,
    // while 4 would give 80 / 100 = 0.
    EXPECT_LE(cardBonus.canBonusCount, 100);
}

TEST(GiftDataTest, ReadsEveryElementWhateverItsOrderAndIgnoresTheRest) {
    // Packs in another order, an extra element and attributes, white space around the numbers.
    std::string text = Resource("<StarterPack>", "<Unknown a=\"1\">x</Unknown><StarterPack kind=\"first\">");
    // Puts Bonus before Time and adds spaces and a plus sign; " 3 , +500 " must still read as 3
    // and 500.
    text =
        Replaced(text, "<Time>60</Time><Bonus>3,500</Bonus>", "<Bonus> 3 , +500 </Bonus><Time> 60 </Time>");
    GiftData data;
    ASSERT_TRUE(data.InitFromText(text));
    EXPECT_EQ(data.starterPack.bonus, (std::vector<int>{3, 500}));
    EXPECT_EQ(data.starterPack.time, 60);
    EXPECT_EQ(data.extraCoins.price, "1.99,4.99,9.99");
    EXPECT_EQ(data.progressBooster.triggerTypes,
              (std::vector<std::vector<TriggerType>>{{TriggerType::PassCount}}));
    EXPECT_EQ(data.progressBooster.triggerValues, (std::vector<std::vector<int>>{{1203}}));
    EXPECT_EQ(data.piggyBankData.price, "2.99");
    EXPECT_EQ(data.piggyBankData.fullCount, 300);
    EXPECT_EQ(data.piggyBankData.canBuyCount, 150);
    EXPECT_EQ(data.piggyBankData.trigger, (std::vector<int>{10, 30}));
    EXPECT_EQ(data.collectCardBonus.showLevel, 6);
    EXPECT_EQ(data.collectCardBonus.reduceCardCountLevel, 30);
    EXPECT_EQ(data.collectCardBonus.canBonusCount, 60);

    std::string reordered =
        Resource("<CardBonus><ShowLevel>6</ShowLevel><ReduceCardCountLevel>30</ReduceCardCountLevel>",
                 "<CardBonus><ReduceCardCountLevel>30</ReduceCardCountLevel><ShowLevel>6</ShowLevel>");
    reordered = "<?xml version=\"1.0\"?>\n<!-- settings -->\n" + reordered;
    // The same object is read a second time, now with an XML declaration and a comment ahead of
    // the root element.
    ASSERT_TRUE(data.InitFromText(reordered));
    EXPECT_EQ(data.collectCardBonus.showLevel, 6);
}

TEST(GiftDataTest, PricesAreKeptExactlyAsWritten) {
    GiftData data;
    // Prices are text for display, so the spaces stay, whereas the numbers of a bonus list are
    // trimmed.
    ASSERT_TRUE(data.InitFromText(Resource("<Price>3.99,7.99</Price>", "<Price> 3.99 ,7.99</Price>")));
    EXPECT_EQ(data.seasonGift.price, " 3.99 ,7.99");
}

struct TriggerCase {
    const char* name;
    const char* text;
    // Outer list per group, inner list per condition; values has the same shape.
    std::vector<std::vector<TriggerType>> types;
    std::vector<std::vector<int>> values;
};

class GiftDataTriggerTest : public ::testing::TestWithParam<TriggerCase> {};

// One past the last level, so an UnlockLevel condition with this value cannot be met.
constexpr int kNever = DataManager::stageMax + 1;

TEST_P(GiftDataTriggerTest, ParsesGroupsInReverseAndConditionsInOrder) {
    const TriggerCase& c = GetParam();
    std::vector<std::vector<int>> values;
    std::vector<std::vector<TriggerType>> types;
    std::string error;
    // The values list comes before the types list in the arguments.
    ASSERT_TRUE(GiftData::ParseTrigger(c.text, values, types, &error)) << error;
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(values, c.values);
}

// '%' separates groups and '|' the conditions inside one.
// "UnlockLevel-5|PassCount-1203%FailCount-1510" gives the FailCount group first, then UnlockLevel
// 5 with PassCount 1203. Names are case-sensitive but trimmed, and anything after a second '-' is
// ignored. An unknown or empty condition becomes UnlockLevel with kNever, so the text
// "UnlockLevel-5%" yields a never-met group ahead of the real one.
INSTANTIATE_TEST_SUITE_P(
    Rules, GiftDataTriggerTest,
    ::testing::Values(
        TriggerCase{"TwoGroups",
                    "UnlockLevel-5|PassCount-1203%FailCount-1510",
                    {{TriggerType::FailCount}, {TriggerType::UnlockLevel, TriggerType::PassCount}},
                    {{1510}, {5, 1203}}},
        TriggerCase{"Empty", "", {{TriggerType::UnlockLevel}}, {{kNever}}},
        TriggerCase{"NameInLowerCase", "unlocklevel-5", {{TriggerType::UnlockLevel}}, {{kNever}}},
        TriggerCase{"SpacesAroundNameAndValue", "  UnlockLevel  - 5 ", {{TriggerType::UnlockLevel}}, {{5}}},
        TriggerCase{"UnknownNameWithoutValue", "Birthday", {{TriggerType::UnlockLevel}}, {{kNever}}},
        TriggerCase{"PiecesAfterTheValue", "GoldLessThan-100-7", {{TriggerType::GoldLessThan}}, {{100}}},
        TriggerCase{"EmptyLastGroup",
                    "UnlockLevel-5%",
                    {{TriggerType::UnlockLevel}, {TriggerType::UnlockLevel}},
                    {{kNever}, {5}}},
        TriggerCase{
            "EveryName",
            "LuncherCount-1|PassCount-2|FailCount-3|GoldLessThan-4|LifeLessThan-5|UnlockLevel-6|"
            "ToolFireworkCount-7|HaveBoughtGold-8|ExitGoldShop-9",
            {{TriggerType::LuncherCount, TriggerType::PassCount, TriggerType::FailCount,
              TriggerType::GoldLessThan, TriggerType::LifeLessThan, TriggerType::UnlockLevel,
              TriggerType::ToolFireworkCount, TriggerType::HaveBoughtGold, TriggerType::ExitGoldShop}},
            {{1, 2, 3, 4, 5, 6, 7, 8, 9}}}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

TEST(GiftDataTest, AKnownConditionNeedsAWholeNumber) {
    // A known name is treated more strictly than an unknown one, which merely falls back to the
    // never-met rule. One bad value fails the whole text, even when the condition after it is
    // fine, as in the last example.
    for (const char* text :
         {"UnlockLevel", "UnlockLevel-", "UnlockLevel-five", "PassCount-12.5|UnlockLevel-1"}) {
        std::vector<std::vector<int>> values;
        std::vector<std::vector<TriggerType>> types;
        std::string error;
        EXPECT_FALSE(GiftData::ParseTrigger(text, values, types, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

struct DamageCase {
    const char* name;
    // A std::string, not a literal pointer like the others, because most cases are assembled by
    // Resource and Replaced.
    std::string text;
    const char* named;  // what the log line must point at
};

class GiftDataDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(GiftDataDamageTest, IsLoggedClearlyAndLeavesTheDefaults) {
    const DamageCase& c = GetParam();
    GiftData data;
    ASSERT_TRUE(data.InitFromText(Resource()));  // a good read first: nothing of it may stay
    // Installed after the good read, so the line counted below belongs to the damaged one.
    ErrorLog log;
    EXPECT_FALSE(data.InitFromText(c.text));
    // Asserted, since the next checks read lines[0]. One line also means that reading stops at the
    // first problem instead of listing several.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("GiftData"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(c.named), std::string::npos) << log.lines[0];
    ExpectDefaults(data);
}

// Each case damages one spot and names the path expected in the log. To remove an element, both
// its tags are renamed, so that the document stays well-formed and does not end up as "not an XML
// document". The short JokerPack bonus has valid numbers and fails only for having three entries,
// fewer than the grant needs.
INSTANTIATE_TEST_SUITE_P(
    Resources, GiftDataDamageTest,
    ::testing::Values(
        DamageCase{"NotXml", "<GiftData><StarterPack>", "not an XML document"},
        DamageCase{"Empty", "", "not an XML document"},
        DamageCase{"OtherRoot", "<Gifts/>", "document element"},
        DamageCase{
            "PackMissing",
            Replaced(Resource("<LivesBundle>", "<LivesBundleOld>"), "</LivesBundle>", "</LivesBundleOld>"),
            "GiftData/LivesBundle is missing"},
        DamageCase{"PriceMissing", Resource("<Price>4.99</Price>", ""), "GiftData/ProgressBooster/Price"},
        DamageCase{"TimeNotANumber", Resource("<Time>60</Time>", "<Time>an hour</Time>"), "StarterPack/Time"},
        DamageCase{"EmptyBonusItem", Resource("<Bonus>3,600</Bonus>", "<Bonus>3,,600</Bonus>"),
                   "FireworkBlast/Bonus"},
        DamageCase{"BonusTooShortForTheGrant", Resource("<Bonus>1,2,3,4,5,6</Bonus>", "<Bonus>1,2,3</Bonus>"),
                   "JokerPack/Bonus"},
        DamageCase{"TriggerWithoutValue",
                   Resource("<Trigger>LuncherCount-10</Trigger>", "<Trigger>LuncherCount</Trigger>"),
                   "SeasonGift/Trigger"},
        DamageCase{"PiggyBankMissing",
                   Replaced(Resource("<PiggyBank>", "<Piggy>"), "</PiggyBank>", "</Piggy>"),
                   "GiftData/PiggyBank is missing"},
        DamageCase{"FullCountNotANumber",
                   Resource("<FullCount>300</FullCount>", "<FullCount>lots</FullCount>"),
                   "PiggyBank/FullCount"},
        DamageCase{"PiggyTriggerEmptyItem", Resource("<Trigger>10,30</Trigger>", "<Trigger>10,</Trigger>"),
                   "PiggyBank/Trigger"},
        DamageCase{"ShowLevelMissing", Resource("<ShowLevel>6</ShowLevel>", ""), "CardBonus/ShowLevel"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(GiftDataTest, AMissingResourceFileIsLoggedAndLeavesTheDefaults) {
    enginetest::ScratchFolder folder;
    ErrorLog log;
    GiftData data;
    // The scratch folder holds no such file, so this fails on opening it, with a message distinct
    // from the one for bad XML.
    EXPECT_FALSE(data.InitFromFile(folder / "GiftData.xml"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot be read"), std::string::npos) << log.lines[0];
    ExpectDefaults(data);
}

// The gold piggy bank's limits, kept by DataManager from FixedData.
class GiftDataGoldPiggyBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        // DataManager keeps its settings in a static pointer. Filling it beforehand makes the
        // tests independent of the packaged numbers, and TearDown empties it so that the next user
        // loads them anew.
        DataManager::giftData = std::make_unique<GiftData>();
        ASSERT_TRUE(
            DataManager::giftData->InitFromText(Resource()));  // full 300, buy from 150, tips 10 and 30
    }
    void TearDown() override { DataManager::giftData.reset(); }

    testsupport::GameHarness harness;
};

TEST_F(GiftDataGoldPiggyBankTest, FixedDataReadsThePackagedResourceOnce) {
    // Drops the settings from SetUp; with the pointer empty, FixedData has to load the packaged
    // ones.
    DataManager::giftData.reset();
    const GiftData& first = DataManager::FixedData();
    // The same address twice shows that the second call did not load again.
    EXPECT_EQ(&first, &DataManager::FixedData());
    GiftData packaged;
    ASSERT_TRUE(packaged.Init());
    EXPECT_EQ(first.piggyBankData.trigger, packaged.piggyBankData.trigger);
    EXPECT_EQ(first.collectCardBonus.showLevel, packaged.collectCardBonus.showLevel);
    EXPECT_EQ(first.jokerPack.bonus, packaged.jokerPack.bonus);
}

TEST_F(GiftDataGoldPiggyBankTest, TheCountIsCappedAtTheFullCount) {
    int raised = 0;
    auto subscription = DataManager::OnPiggyBankGoldChange.Subscribe([&] { ++raised; });
    DataManager::SetPiggyBankGoldCount(450);
    // 450 is cut to 300 rather than rejected, and the change is announced once.
    EXPECT_EQ(DataManager::GetPiggyBankGoldCount(), 300);
    EXPECT_EQ(raised, 1);
    DataManager::SetPiggyBankGoldCount(120);
    EXPECT_EQ(DataManager::GetPiggyBankGoldCount(), 120);
}

TEST_F(GiftDataGoldPiggyBankTest, CanBuyAndFullFollowTheLimits) {
    struct Row {
        int coins;
        bool canBuy;
        bool full;
    };
    // The rows sit on both sides of each limit: buying starts at exactly 150, and the bank is full
    // at exactly 300. A full bank can still be bought.
    for (const Row row : {Row{0, false, false}, Row{149, false, false}, Row{150, true, false},
                          Row{299, true, false}, Row{300, true, true}}) {
        DataManager::SetPiggyBankGoldCount(row.coins);
        EXPECT_EQ(DataManager::PiggyBankGoldCanBuy(), row.canBuy) << row.coins;
        EXPECT_EQ(DataManager::PiggyBankGoldFull(), row.full) << row.coins;
    }
}

TEST_F(GiftDataGoldPiggyBankTest, TheOfferIsAnnouncedOnceAtTheFirstThresholdReached) {
    auto& levels = LevelDataManager::Instance();
    // One level short of the first threshold, 10.
    levels.SetOpenLevelsCount(9);
    EXPECT_FALSE(DataManager::ShowPiggyBankPanel());
    EXPECT_FALSE(DataManager::ShowPiggyBank());

    levels.SetOpenLevelsCount(10);
    // This call is more than a query: it also stores the mark PiggyBankTip10, so calling it twice
    // gives different answers.
    EXPECT_TRUE(DataManager::ShowPiggyBankPanel());
    EXPECT_TRUE(DataManager::ShowPiggyBank());
    EXPECT_EQ(harness.store().GetInt("PiggyBankTip10"), 1);

    // Level 40 is past both thresholds, yet after the announcement above, 30 is neither announced
    // nor marked. The next test begins with the mark for 10 already stored and no announcement
    // made, and there 30 does get its turn.
    levels.SetOpenLevelsCount(40);
    EXPECT_FALSE(DataManager::ShowPiggyBankPanel());
    EXPECT_EQ(harness.store().GetInt("PiggyBankTip30"), 0);
}

TEST_F(GiftDataGoldPiggyBankTest, AMarkedThresholdGivesWayToTheNext) {
    harness.store().SetInt("PiggyBankTip10", 1);
    LevelDataManager::Instance().SetOpenLevelsCount(35);
    EXPECT_TRUE(DataManager::ShowPiggyBankPanel());
    EXPECT_EQ(harness.store().GetInt("PiggyBankTip30"), 1);
}

TEST_F(GiftDataGoldPiggyBankTest, ADamagedResourceKeepsTheGoldPiggyBankShut) {
    // Replaces the good settings from SetUp with a new object, so that only the defaults of the
    // failed read apply.
    DataManager::giftData = std::make_unique<GiftData>();
    {
        // Takes in the expected error line; the braces end its life before the rest of the test.
        ErrorLog log;
        EXPECT_FALSE(DataManager::giftData->InitFromText("<GiftData/>"));
    }
    // Far past the thresholds used elsewhere, but the default list is empty, so there is none to
    // reach.
    LevelDataManager::Instance().SetOpenLevelsCount(200);
    EXPECT_FALSE(DataManager::ShowPiggyBankPanel());
    DataManager::SetPiggyBankGoldCount(5000);
    EXPECT_FALSE(DataManager::PiggyBankGoldCanBuy());
    EXPECT_FALSE(DataManager::PiggyBankGoldFull());
}

}  // namespace
