// Where a player meets the offers in the whole game: the sale, the sweet gift and the timed gift packs'
// icon on the level screen, the second sweet-gift door in the lives shop, the store popup by its kind.
#include <gtest/gtest.h>

#include <string>

#include "economy/BallCatGiftIcon.h"
#include "economy/PanelTimerGift.h"
#include "economy/RabbitGiftItem.h"
#include "economy/SaleOff.h"
#include "economy/TimerGiftIcon.h"
#include "economy/UIStore.h"
#include "engine/ui/Button.h"
#include "foundation/PanelManager.h"
#include "foundation/UIManager.h"
#include "map/Menu.h"
#include "tests/composition/GameSceneFixture.h"

namespace {

class OfferPlacesTest : public foundationtest::GameSceneFixture {
protected:
    engine::GameObject* Menu() const { return Find("/Level/LevelCanvas/" + std::string(Menu::kLayoutName)); }
};

TEST_F(OfferPlacesTest, TheLevelScreenCarriesTheSaleTheSweetGiftAndThePacksIcon) {
    game->store().SetInt("open_level_count", 22);
    Boot();
    game->Advance(1.5);
    engine::GameObject* menu = Menu();
    ASSERT_NE(menu, nullptr);
    auto* sale = menu->GetComponentInChildren<SaleOff>(true);
    auto* rabbit = menu->GetComponentInChildren<RabbitGiftItem>(true);
    auto* icon = menu->GetComponentInChildren<TimerGiftIcon>(true);
    ASSERT_NE(sale, nullptr);
    ASSERT_NE(rabbit, nullptr);
    ASSERT_NE(icon, nullptr);
    // A fresh game's 32-hour sale runs; 22 open levels show the sweet gift; no pack window is open.
    EXPECT_TRUE(sale->gameObject()->activeInHierarchy());
    EXPECT_EQ(sale->timer[0]->text().substr(0, 3), "31:");
    EXPECT_TRUE(rabbit->gameObject()->activeInHierarchy());
    EXPECT_FALSE(static_cast<engine::GameObject*>(icon->slot)->activeSelf());

    // A window opened by hand shows the icon, whose tap opens the pack panel with that pack's page.
    TimerGiftIcon::SetTimerPackTime(GiftType::LivesBundle, 30);
    game->Advance(1);
    engine::GameObject* slot = icon->slot;
    ASSERT_TRUE(slot->activeInHierarchy());
    slot->GetComponent<engine::Button>()->Click();
    PanelBase* top = PanelManager::instance->TopPanel();
    auto* packs = dynamic_cast<PanelTimerGift*>(top);
    ASSERT_NE(packs, nullptr);
    EXPECT_EQ(packs->giftIndexMax, 1);
    // The packaged pack settings fill every page.
    for (const auto& page : packs->panelGiftBase) EXPECT_TRUE(page->Fits()) << GiftTypeName(page->giftType);
}

TEST_F(OfferPlacesTest, TheLivesShopHasTheSecondSweetGiftDoor) {
    Boot();
    PanelManager::instance->EnterPanel(PanelType::LivesShop);
    engine::GameObject* shop = PanelManager::instance->TopPanel()->gameObject();
    auto* door = shop->GetComponentInChildren<BallCatGiftIcon>();
    ASSERT_NE(door, nullptr);
    door->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(PanelManager::instance->TopPanel()->gameObject()->name(), "SweetGift");
}

TEST_F(OfferPlacesTest, TheStorePopupOpensByItsKind) {
    Boot();
    UIManager::Instance().OpenPanel(UIPanelType::UIStore);
    auto* store = dynamic_cast<UIStore*>(UIManager::Instance().TopPanel());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(UIStore::Instance(), store);
    EXPECT_TRUE(store->gameObject()->activeInHierarchy());
    EXPECT_EQ(game->store().GetInt(UIStore::kEnterTimesKey, 0), 1);
}

}  // namespace
