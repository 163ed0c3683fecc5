/*
 * Buys every farm expansion in turn and checks the price label, the coins, the farm level and the
 * capacity labels after each one. FarmFixture supplies the running game, so a purchase made on the
 * panel is read back through DataManager and from the farm's top bar. The long test is a single
 * chain in which each row starts with the level and the zero coins left by the row before it, so
 * rows cannot be reordered or dropped.
 */
#include "farm/PanelFarmCapacity.h"

#include <gtest/gtest.h>

#include "farm/Capacity.h"
#include "localization/MultiLanguage.h"
#include "tests/farm/FarmFixture.h"

namespace {

using farmtest::FarmFixture;

class FarmCapacityTest : public FarmFixture {
protected:
    PanelFarmCapacity* OpenExpand() {
        PanelManager::instance->EnterPanel(PanelType::ExpandFarm);
        // The cast gives null when some other panel is on top, which is why the long test asserts
        // the result before using it.
        return dynamic_cast<PanelFarmCapacity*>(PanelManager::instance->TopPanel());
    }
    std::string CapacityLabel() {
        return game->scene()
            .Find("/Level/LevelCanvas/FarmView/FarmScene/TopBar/Capacity", true)
            ->GetComponent<Capacity>()
            ->capacityText->text();
    }
};

TEST_F(FarmCapacityTest, ExpansionPricesByFarmLevel) {
    struct Case {
        int level;
        int price;
        const char* label;
    };
    // A null label marks the free first step, whose wording comes from the text table instead of a
    // number.
    const Case cases[] = {{0, 0, nullptr},   {1, 120, "120"},   {2, 250, "250"},
                          {3, 500, "500"},   {4, 1000, "1000"}, {5, 1500, "1500"},
                          {6, 2000, "2000"}, {7, 3000, "3000"}, {8, 5000, "5000"}};
    OpenFarm();
    PanelFarmCapacity* panel = OpenExpand();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_EQ(DataManager::GetFarmLevel(), c.level);
        panel->ShowPrice();
        EXPECT_EQ(panel->priceText->text(), c.label ? c.label : MultiLanguage::GetLanguageStringById(19));
        // One coin short opens the coin shop and pays nothing.
        if (c.price > 0) {
            // Coins stand at 0 here and the call adds to them: at level 1 the panel sees 119,
            // refuses, and the later single coin makes exactly 120.
            DataManager::ChangeGoldCount(c.price - 1);
            panel->Expand();
            EXPECT_EQ(TopPanel(), "GoldShop");
            EXPECT_EQ(DataManager::GetFarmLevel(), c.level);
            EXPECT_EQ(DataManager::GetGoldCount(), c.price - 1);
            // Closes the coin shop so that the expand panel is on top again for the paid attempt.
            PanelManager::instance->ExitPanel();
            DataManager::ChangeGoldCount(1);
        }
        panel->Expand();
        EXPECT_EQ(DataManager::GetGoldCount(), 0);
        EXPECT_EQ(DataManager::GetFarmLevel(), c.level + 1);
        EXPECT_EQ(DataManager::GetFarmCapacity(), c.level + 2);
        EXPECT_EQ(panel->capacityText[0]->text(), std::to_string(c.level + 2));
        EXPECT_EQ(panel->capacityText[1]->text(), std::to_string(c.level + 3));
        // The 1 is the free chicken; no animal is bought here, so only the capacity moves, from
        // 1/2 to 1/10.
        EXPECT_EQ(CapacityLabel(), "1/" + std::to_string(c.level + 2));
    }
    // The last level: no price and no expansion, two stars from capacity 10.
    DataManager::ChangeGoldCount(100000);
    panel->Expand();
    EXPECT_EQ(panel->priceText->text(), "????");
    EXPECT_EQ(DataManager::GetFarmCapacity(), 10);
    EXPECT_EQ(DataManager::GetGoldCount(), 100000);
    // The second star stays off on the open panel even at capacity 10 and appears only once the
    // panel is entered again.
    EXPECT_TRUE(panel->star[1]->activeSelf() == false);
    PanelManager::instance->ExitPanel();
    panel = OpenExpand();
    EXPECT_TRUE(panel->star[0]->activeSelf());
    EXPECT_TRUE(panel->star[1]->activeSelf());
}

TEST_F(FarmCapacityTest, ANewFarmShowsOneOfOneAndAFreeFirstExpansion) {
    OpenFarm();
    EXPECT_EQ(CapacityLabel(), "1/1");
    PanelFarmCapacity* panel = OpenExpand();
    EXPECT_EQ(panel->priceText->text(), MultiLanguage::GetLanguageStringById(19));
    EXPECT_TRUE(panel->star[0]->activeSelf());
    EXPECT_FALSE(panel->star[1]->activeSelf());
    panel->Expand();
    EXPECT_EQ(CapacityLabel(), "1/2");
    EXPECT_EQ(panel->priceText->text(), "120");
    // The capacity is saved.
    Restart();
    // Restart rebuilds the game on the reopened store, so these values come from the saved file.
    EXPECT_EQ(DataManager::GetFarmCapacity(), 2);
    EXPECT_EQ(DataManager::GetFarmLevel(), 1);
}

TEST_F(FarmCapacityTest, ThePlusButtonOpensTheExpandPanel) {
    OpenFarm();
    ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/FarmView/FarmScene/TopBar/Capacity/AddButton"));
    EXPECT_EQ(TopPanel(), "ExpandFarm");
}

}  // namespace
