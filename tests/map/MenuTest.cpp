#include "map/Menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "foundation/LevelDataManager.h"
#include "rewards/StarChestModel.h"
#include "tests/support/GameHarness.h"

namespace {

class MenuTest : public ::testing::Test {
protected:
    engine::KeyValueStore& store() { return harness.store(); }
    static void SetOpenLevels(int count) { LevelDataManager::Instance().SetOpenLevelsCount(count); }

    testsupport::GameHarness harness;
};

struct FarmCase {
    std::optional<int> openLevels;  // absent: a fresh save (1 open level)
    int chickenHasOpen;
    bool due;
};

TEST_F(MenuTest, TheFarmNoticeIsDueFromSevenOpenLevelsUntilShownOnce) {
    const std::vector<FarmCase> cases = {
        {std::nullopt, 0, false}, {6, 0, false}, {7, 0, true},   {8, 0, true},
        {300, 0, true},           {7, 1, false}, {40, 1, false},
    };
    for (const FarmCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.openLevels.value_or(0) << " open, shown " << c.chickenHasOpen);
        store().DeleteAll();
        if (c.openLevels) SetOpenLevels(*c.openLevels);
        store().SetInt(Menu::kChickenHasOpenKey, c.chickenHasOpen);
        EXPECT_EQ(Menu::IsFarmNoticeDue(), c.due);
    }
}

struct PiggyCase {
    const char* what;
    int openLevels, piggyIndex, gems;
    bool announced;
    bool due;
};

TEST_F(MenuTest, ANewPiggyBankIsDueWhenOnOfferEmptyAndNotYetAnnounced) {
    const std::vector<PiggyCase> cases = {
        {"first piggy not reached", 24, 0, 0, false, false},
        {"first piggy reached", 25, 0, 0, false, true},
        {"first piggy announced", 25, 0, 0, true, false},
        {"first piggy saving", 30, 0, 10, false, false},
        {"second piggy reached", 50, 1, 0, false, true},
        {"second piggy not reached", 49, 1, 0, false, false},
        {"all six bought", 400, 6, 0, false, false},
    };
    for (const PiggyCase& c : cases) {
        SCOPED_TRACE(c.what);
        store().DeleteAll();
        SetOpenLevels(c.openLevels);
        store().SetInt("piggy_Index", c.piggyIndex);
        store().SetInt("piggy_gems", c.gems);
        if (c.announced) store().SetInt("new_piggy" + std::to_string(c.piggyIndex), 1);
        EXPECT_EQ(Menu::IsNewPiggyDue(), c.due);
    }
}

struct StarCase {
    bool collected;
    int chestStars;
    bool fly;
};

TEST_F(MenuTest, TheLastLevelsStarsFlyOnceAndOnlyIntoAChestWithRoom) {
    const std::vector<StarCase> cases = {
        {false, 0, true},   {false, 19, true}, {false, 20, false},
        {false, 23, false}, {true, 0, false},  {true, 20, false},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "collected " << c.collected << ", chest " << c.chestStars);
        store().DeleteAll();
        if (c.collected) LevelDataManager::Instance().SetStarCollected(6);
        store().SetInt(StarChestModel::kStarCountKey, c.chestStars);
        EXPECT_EQ(Menu::CanStarsFly(6), c.fly);
        EXPECT_EQ(Menu::CanStarsFly(5), c.chestStars < StarChestModel::MAX_STARS);
    }
}

}  // namespace
