// The booster shop: what each pack costs and gives, the coin shop when coins are short, the full stock,
// and a shop entered again while open.
#include "boosters/PanelToolShop2.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/boosters/ToolInPlayFixture.h"

namespace {

using boostertest::ToolInPlayFixture;

constexpr const char* kShopPath = "/PopupCanvas/PanelManager/ToolShop2";

class PanelToolShop2Test : public ToolInPlayFixture {
protected:
    void SetUp() override {
        ToolInPlayFixture::SetUp();
        BootOnLevelScreen();
        Stock(0);
    }
    // The booster is handed over through a static field, so it is set before the panel is entered.
    // It also keeps its value after the shop closes, so each opening has to set it again.
    void OpenShop(int tool) {
        PanelToolShop2::toolIndex = tool;
        PanelManager::instance->EnterPanel(PanelType::ToolShop2);
        game->Advance(0.5);
    }
    // Packs are numbered from 0, and the cases below show them holding 1, 3 and 10 boosters.
    bool TapPack(int k) {
        return game->PressButton(std::string(kShopPath) + "/Panel/Pack" + std::to_string(k) + "/BuyButton");
    }
    PanelToolShop2* Shop() {
        engine::GameObject* object = game->scene().Find(kShopPath, true);
        return object ? object->GetComponent<PanelToolShop2>() : nullptr;
    }
    bool ShopOpen() { return PanelManager::instance->IsOpen(Shop()); }
};

TEST_F(PanelToolShop2Test, APackAddsItsBoostersAndTakesItsPrice) {
    struct Case {
        const char* name;
        int tool;
        int held;
        int coins;
        int pack;
        int heldAfter;
        int coinsAfter;
        bool coinShop;
        const char* report;  // null: nothing bought
        int packSize;
    };
    // The price paid is coins minus coinsAfter. Ten Hammers cost 5000 - 4000 = 1000 although 96 +
    // 10 is cut to 99 and only three are added. The Joker and Fireworks rows spend the last coin,
    // so a balance equal to the price is enough, while 79 coins against a price of 80 is one
    // short.
    const Case cases[] = {
        {"ten Hammers from 96 stop at 99, charged in full", 1, 96, 5000, 2, 99, 4000, false, "BuyTool2_10",
         10},
        {"three Jokers", 0, 0, 280, 1, 3, 0, false, "BuyTool1_3", 3},
        {"one Fireworks", 6, 5, 299, 0, 6, 0, false, "BuyTool7_1", 1},
        {"ten RemoveBarrier", 5, 2, 2000, 2, 12, 400, false, "BuyTool6_10", 10},
        {"a full stock only plays the sound", 1, 99, 5000, 0, 99, 5000, false, nullptr, 0},
        {"79 coins for one AllFaceUp open the coin shop", 3, 0, 79, 0, 0, 79, true, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ChangeToolCount takes a difference, so the wanted stock is reached from whatever the
        // previous case left. The full stock case finds the 99 Hammers of the first case and adds
        // 0.
        DataManager::ChangeToolCount(c.tool, c.held - DataManager::GetToolCount(c.tool));
        SetCoins(c.coins);
        OpenShop(c.tool);
        // Cleared after the shop has opened, so the calls compared below come from the tap alone.
        game->android().Clear();
        const int taps = Played("button_taped");
        ASSERT_TRUE(TapPack(c.pack));
        game->Advance(0.5);
        // The tap sounds once whether it sells, is refused for a full stock or leads to the coin
        // shop.
        EXPECT_EQ(Played("button_taped"), taps + 1);
        EXPECT_EQ(DataManager::GetToolCount(c.tool), c.heldAfter);
        EXPECT_EQ(DataManager::GetGoldCount(), c.coinsAfter);
        EXPECT_EQ(PanelInFront("GoldShop"), c.coinShop);
        // A sale closes the shop. After a refusal it stays open, also underneath the coin shop.
        EXPECT_EQ(ShopOpen(), c.report == nullptr);
        if (c.report) {
            // Item names count from 1, so booster 1 is reported as "tool2". The amount reported is
            // the pack's size, not what was added: the first case reports 10 for a gain of three.
            const std::string item = "tool" + std::to_string(c.tool + 1);
            EXPECT_EQ(Calls("sendStatistics"), (std::vector{Statistic(c.report)}));
            EXPECT_EQ(Calls("onExchange"), (std::vector{Call("onExchange", item, c.packSize)}));
        } else {
            EXPECT_TRUE(game->android().calls().empty());
        }
        while (PanelManager::instance->TopPanel()) PanelManager::instance->ExitPanel();
        game->Advance(0.5);
    }
}

TEST_F(PanelToolShop2Test, TheShopShowsTheOfferOfItsBooster) {
    for (int tool = 0; tool < 7; ++tool) {
        SCOPED_TRACE(tool);
        OpenShop(tool);
        PanelToolShop2* shop = Shop();
        ASSERT_NE(shop, nullptr);
        for (int k = 0; k < PanelToolShop2::kPackCount; ++k)
            EXPECT_EQ(shop->priceText[static_cast<size_t>(k)]->text(),
                      std::to_string(PanelToolShop2::toolPrice[tool][k]));
        for (const engine::Ref<engine::Image>& image : shop->toolImage)
            EXPECT_EQ(image->sprite(), shop->toolSprite[static_cast<size_t>(tool)]);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(IsShown(shop->textGo[static_cast<size_t>(i)]), i == tool);
        PanelManager::instance->ExitPanel();
        game->Advance(0.5);
    }
    // The loop compares the shop with its own price table and would pass with a wrong price in it.
    // These two literals tie the table to fixed numbers.
    EXPECT_EQ(PanelToolShop2::toolPrice[1][2], 1000);
    EXPECT_EQ(PanelToolShop2::toolPrice[3][0], 80);
}

TEST_F(PanelToolShop2Test, AShopEnteredAgainWhileOpenSellsOnePackPerTap) {
    SetCoins(1000);
    OpenShop(4);
    PanelManager::instance->EnterPanel(PanelType::ToolShop2);
    game->Advance(0.5);
    ASSERT_TRUE(TapPack(0));
    // One pack at 50 leaves 1000 - 50 = 950. If the second entry made the button act twice, the
    // tap would give two boosters and leave 900.
    EXPECT_EQ(DataManager::GetToolCount(4), 1);
    EXPECT_EQ(DataManager::GetGoldCount(), 950);
}

TEST_F(PanelToolShop2Test, TheCoinShopReturnsToTheBoosterShop) {
    SetCoins(10);
    OpenShop(0);
    // Ten coins are far below the 800 this pack costs, so the tap leads to the coin shop instead
    // of a sale.
    ASSERT_TRUE(TapPack(2));
    ASSERT_TRUE(PanelInFront("GoldShop"));
    PanelManager::instance->ExitPanel();
    game->Advance(0.5);
    EXPECT_TRUE(PanelInFront("ToolShop2"));
    // Coins bought meanwhile: the same pack now sells.
    SetCoins(800);
    // The shop is not opened again and toolIndex is not set again: the panel that was waiting
    // below must still sell booster 0. 800 - 800 leaves 0.
    ASSERT_TRUE(TapPack(2));
    EXPECT_EQ(DataManager::GetToolCount(0), 10);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
}

}  // namespace
