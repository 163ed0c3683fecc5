// The material bag and "CollectData": element names by level, reading a level's list and stopping at a
// fault, the shipped resource's 500 levels, gathering with the bag's open and close, and the one-step
// add to the stock.
#include "farm/CollectBag.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "tests/farm/KitchenFixture.h"

namespace {

using M = CookMaterial;

// The level number is padded to three digits, so 7 becomes "Level007".
TEST(CollectDataTest, EachLevelReadsTheElementNamedAfterIt) {
    EXPECT_EQ(CollectBag::ElementName(7), "Level007");
    EXPECT_EQ(CollectBag::ElementName(42), "Level042");
    EXPECT_EQ(CollectBag::ElementName(100), "Level100");
    EXPECT_EQ(CollectBag::ElementName(500), "Level500");
}

TEST(CollectDataTest, AListIsReadAsFarAsItIsWellFormed) {
    struct Case {
        const char* text;
        int level;
        bool ok;
        std::vector<int> list;
    };
    // The list keeps what stood before a fault: "4,x,5" fails with {4}. A level without an
    // element, or with an empty one, is no fault and gives an empty list. Of two elements with the
    // same name the first counts. 2147483647 is the largest int, so one more is a fault. Unclosed
    // XML and a foreign root give nothing at all.
    const Case cases[] = {
        {"<CollectData><Level007>3,11,11</Level007></CollectData>", 7, true, {3, 11, 11}},
        {"<CollectData><Level042> 1 , 18 ,0</Level042><Level042>5</Level042></CollectData>",
         42,
         true,
         {1, 18, 0}},
        {"<CollectData><Level500>-4,2147483647</Level500></CollectData>", 500, true, {-4, 2147483647}},
        {"<CollectData><Level001>3</Level001></CollectData>", 2, true, {}},
        {"<CollectData><Level003></Level003></CollectData>", 3, true, {}},
        {"<CollectData><Level003>4,x,5</Level003></CollectData>", 3, false, {4}},
        {"<CollectData><Level003>4,,5</Level003></CollectData>", 3, false, {4}},
        {"<CollectData><Level003>4,2147483648</Level003></CollectData>", 3, false, {4}},
        {"<CollectData><Level003>4,5", 3, false, {}},
        {"<Other><Level003>4</Level003></Other>", 3, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> list;
        std::string error;
        EXPECT_EQ(CollectBag::ReadLevelList(c.text, c.level, list, error), c.ok) << c.text;
        EXPECT_EQ(list, c.list) << c.text;
        // The error text is filled exactly when reading fails, so callers can rely on either sign.
        EXPECT_EQ(error.empty(), c.ok) << c.text;
    }
}

TEST(CollectDataTest, TheShippedResourceListsMaterialsForEveryLevel) {
    std::ifstream in(CollectBag::ResourcePath(), std::ios::binary);
    ASSERT_TRUE(in) << CollectBag::ResourcePath();
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (int level = 1; level <= 500; ++level) {
        std::vector<int> list;
        std::string error;
        // An ASSERT here ends the test at the first unreadable level, with its number and the
        // reason in the message.
        ASSERT_TRUE(CollectBag::ReadLevelList(text, level, list, error)) << level << ": " << error;
        EXPECT_FALSE(list.empty()) << level;
        for (int number : list) EXPECT_TRUE(number >= 0 && number <= 18) << level << ": " << number;
    }
}

class CollectBagTest : public farmtest::KitchenFixture {
protected:
    // The resource path and the log sink are static and outlive the test. They are reset in the
    // destructor, which also runs after a failed ASSERT, so that a later test neither reads this
    // path nor calls a sink that refers to a dead local vector.
    ~CollectBagTest() override {
        CollectBag::resourcePath.clear();
        engine::Log::SetSink({});
    }
    CollectBag* Bag() { return kitchen->gameObject()->GetComponentInChildren<CollectBag>(true); }
    // Shows the bag again, as the kitchen view's next showing does.
    void ShowAgain() {
        // Switching off first makes the next line a real showing, which is when the bag loads its
        // list and clears its record.
        Bag()->gameObject()->SetActive(false);
        Bag()->gameObject()->SetActive(true);
    }
    engine::Vector3 OpenPos() { return Bag()->bagPos->transform().position(); }
    engine::Vector3 BagAt() { return Bag()->bagImage->transform().position(); }
    std::filesystem::path WriteResource(const std::string& text) {
        const auto path = harness.dataFolder() / "CollectData.xml";
        // The stream is a temporary, so the file is flushed and closed before the path is handed
        // out. A second call replaces the first text.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(CollectBagTest, ShowingTheBagLoadsTheCurrentLevelsList) {
    // Level and path have to be set before the bag is shown, because the list is read at that
    // moment.
    LevelDataManager::Instance().SetCurrentLevel(42);
    CollectBag::resourcePath = WriteResource("<CollectData><Level042>3,11,11</Level042></CollectData>");
    ShowAgain();
    EXPECT_EQ(Bag()->collectMaterial, (std::vector<int>{3, 11, 11}));
    // A damaged list gathers what was read before the fault; a missing file leaves the list empty.
    CollectBag::resourcePath = WriteResource("<CollectData><Level042>3,eleven</Level042></CollectData>");
    ShowAgain();
    EXPECT_EQ(Bag()->collectMaterial, (std::vector<int>{3}));
    CollectBag::resourcePath = harness.dataFolder() / "missing.xml";
    ShowAgain();
    EXPECT_TRUE(Bag()->collectMaterial.empty());
}

TEST_F(CollectBagTest, AFaultOfTheResourceIsReportedOnceHoweverOftenTheBagIsShown) {
    std::vector<std::string> errors;
    // Counts just the errors under the bag's own tag, so other log output cannot disturb the
    // result.
    engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view tag, std::string_view) {
        if (level == engine::LogLevel::Error && tag == "CollectData") errors.emplace_back(tag);
    });
    LevelDataManager::Instance().SetCurrentLevel(3);
    // The root element is never closed, so the whole document is refused and not even the 2 before
    // the bad entry is kept.
    CollectBag::resourcePath = WriteResource("<CollectData><Level003>2,two</Level003>");
    for (int i = 0; i < 3; ++i) ShowAgain();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Bag()->collectMaterial.empty());
}

TEST_F(CollectBagTest, GatheringRecordsEachMaterialAndNothingForZero) {
    CollectBag* bag = Bag();
    bag->Collect({0, 0, 0}, 0);
    EXPECT_TRUE(bag->materialCollect.empty());
    bag->Collect({0, 0, 0}, 1);
    bag->Collect({0, 0, 0}, 17);
    // Numbers from 18 upwards still record one material each. Which one is left open here; the
    // loop below checks that it is in range. Together with Beef and Salt that makes 22 entries.
    for (int i = 0; i < 20; ++i) bag->Collect({0, 0, 0}, 18 + i);
    ASSERT_EQ(bag->materialCollect.size(), 22u);
    EXPECT_EQ(bag->materialCollect[0], static_cast<int>(M::Beef));
    EXPECT_EQ(bag->materialCollect[1], static_cast<int>(M::Salt));
    for (int m : bag->materialCollect) EXPECT_TRUE(m >= 0 && m < kCookMaterialCount) << m;
    // Showing the bag starts a new gathering.
    ShowAgain();
    EXPECT_TRUE(bag->materialCollect.empty());
}

TEST_F(CollectBagTest, TheBagStaysOpenWhileMaterialsKeepComingAndClosesAfterTheLast) {
    CollectBag* bag = Bag();
    bag->Collect({0, 0, 0}, 3);
    EXPECT_EQ(bag->bagImage->sprite(), bag->bagSprite[1]);
    // After 0.6 seconds the bag has finished sliding in.
    harness.Advance(0.6);
    EXPECT_NEAR(BagAt().x, OpenPos().x, 0.01f);
    harness.Advance(0.4);
    bag->Collect({0, 0, 0}, 4);
    // That is 2.4 seconds after the first material but 1.4 after the second. The bag is still
    // open, so the second one must have restarted the wait.
    harness.Advance(1.4);
    EXPECT_EQ(bag->bagImage->sprite(), bag->bagSprite[1]);
    EXPECT_NEAR(BagAt().x, OpenPos().x, 0.01f);
    // Now 1.6 seconds after the last material, the bag has closed; it then needs up to 0.6 seconds
    // more to slide away by kBagAway.
    harness.Advance(0.2);
    EXPECT_EQ(bag->bagImage->sprite(), bag->bagSprite[0]);
    harness.Advance(0.6);
    EXPECT_NEAR(BagAt().x, OpenPos().x + CollectBag::kBagAway, 0.01f);
}

TEST_F(CollectBagTest, TheGatheringIsAddedToTheStockInOneStepEachTimeItIsAsked) {
    LevelDataManager::Instance().SetCurrentLevel(7);
    CollectBag* bag = Bag();
    // Three Beef on top of 97 would make 100, so this start shows the stock being capped at 99.
    SetStock(M::Beef, 97);
    for (int number : {1, 1, 1, 11, 17}) bag->Collect({0, 0, 0}, number);
    bag->AddMaterialToKeyValueStore();
    EXPECT_EQ(Stock(M::Beef), 99);
    EXPECT_EQ(Stock(M::Potato), 1);
    EXPECT_EQ(Stock(M::Salt), 1);
    // The key carries the level number and is set along with the stock.
    EXPECT_EQ(store().GetInt("CollectMaterial7"), 1);
    // Adding does not clear the record, so a second call adds the same gathering again: Potato and
    // Salt go from 1 to 2. Callers have to ask once per gathering.
    bag->AddMaterialToKeyValueStore();
    EXPECT_EQ(Stock(M::Potato), 2);
    EXPECT_EQ(Stock(M::Salt), 2);
}

}  // namespace
