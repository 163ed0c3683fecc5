// The order list and the order icon: rows by open level, to-cook orders before done ones, the done and
// ready marks, the icon's count and ready tip, and rows returned to the pool only from a closed list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "farm/CookOrderSlot.h"
#include "farm/Cooking.h"
#include "farm/OrderIcon.h"
#include "farm/PanelOrder.h"
#include "foundation/DataManager.h"
#include "tests/farm/KitchenFixture.h"

namespace {

using M = CookMaterial;

class OrdersTest : public farmtest::KitchenFixture {
protected:
    PanelOrder* OpenList() { return Open<PanelOrder>(PanelType::CookingOrder); }
    // The dish and done flag of each row on show, in list order.
    static std::vector<std::pair<int, bool>> Rows(PanelOrder* list) {
        std::vector<std::pair<int, bool>> rows;
        for (auto& row : list->slot) {
            EXPECT_TRUE(row->gameObject()->activeSelf());
            rows.emplace_back(row->mCookMenuType, row->mIsCooked);
        }
        return rows;
    }
    // Rows active under the list's content, whichever showing they came from.
    static int ActiveRows(PanelOrder* list) {
        int n = 0;
        for (engine::Transform* child : list->transformView->transform().children())
            n += child->gameObject()->activeSelf();
        return n;
    }
    OrderIcon* Icon() { return KitchenLayouts::BuildOrderIcon(scene(), canvas, {0, 0}); }
};

TEST_F(OrdersTest, TheListShowsOrdersToCookFirstThenTheDoneOnes) {
    SetOpenLevels(11);
    PanelOrder* list = OpenList();
    EXPECT_EQ(Rows(list), (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, false}}));
    panels->ExitPanel();

    DataManager::SetOrderStatus(1, true);
    list = OpenList();
    EXPECT_EQ(Rows(list), (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {0, true}}));
    CookOrderSlot* done = list->slot[2];
    EXPECT_TRUE(done->cookedMark->activeSelf());
    EXPECT_FALSE(done->button->gameObject()->activeSelf());
    EXPECT_FALSE(done->readyMark->activeSelf());
}

TEST_F(OrdersTest, AReorderedDishStandsOnceForEachOrder) {
    SetOpenLevels(500);
    for (int key : {1, 54, 108}) DataManager::SetOrderStatus(key, true);
    PanelOrder* list = OpenList();
    const auto rows = Rows(list);
    ASSERT_EQ(rows.size(), 12u);
    for (size_t i = 9; i < 12; ++i) EXPECT_EQ(rows[i], std::make_pair(0, true)) << i;
}

TEST_F(OrdersTest, AnOpenOrderWithItsDishInStockShowsTheReadyMark) {
    SetOpenLevels(1);
    SetStock(M::Potato, 3);
    SetStock(M::Ketchup, 2);
    PanelOrder* list = OpenList();
    ASSERT_EQ(list->slot.size(), 1u);
    EXPECT_TRUE(list->slot[0]->readyMark->activeSelf());
    EXPECT_TRUE(list->slot[0]->button->gameObject()->activeSelf());
    // Done, it is never ready, whatever the stock.
    DataManager::SetOrderStatus(1, true);
    list->slot[0]->ShowInfo(0, true);
    EXPECT_FALSE(list->slot[0]->readyMark->activeSelf());
}

TEST_F(OrdersTest, AListReopenedBeforeTheDelayedReturnKeepsItsRows) {
    SetOpenLevels(11);
    PanelOrder* list = OpenList();
    panels->ExitPanel();
    harness.Advance(0.2);
    list = OpenList();
    EXPECT_EQ(ActiveRows(list), 3);
    harness.Advance(1);
    EXPECT_EQ(ActiveRows(list), 3);
    EXPECT_EQ(Rows(list).size(), 3u);
    // After a close the rows go back to the pool and are reused, never made anew.
    panels->ExitPanel();
    harness.Advance(1);
    EXPECT_EQ(list->slotStack.size(), 3u);
    EXPECT_EQ(ActiveRows(list), 0);
    list = OpenList();
    EXPECT_EQ(list->transformView->transform().childCount(), 3);
}

TEST_F(OrdersTest, TheIconCountsTheOrdersToCookOrTellsOneIsReady) {
    SetOpenLevels(1);
    OrderIcon* icon = Icon();
    EXPECT_FALSE(icon->objContent->activeSelf());

    SetOpenLevels(11);
    DataManager::SetOrderStatus(1, true);
    icon->ShowCount();
    EXPECT_TRUE(icon->objContent->activeSelf());
    EXPECT_TRUE(icon->objCount->activeSelf());
    EXPECT_EQ(icon->countText->text(), "2");
    EXPECT_FALSE(icon->objReadyTip->activeSelf());

    for (auto [m, n] : {std::pair{M::Chicken, 2}, {M::SoySauce, 1}, {M::Salt, 1}, {M::Lemon, 2}})
        SetStock(m, n);
    icon->ShowCount();
    EXPECT_FALSE(icon->objCount->activeSelf());
    EXPECT_TRUE(icon->objReadyTip->activeSelf());

    // Each cooking's end redraws it.
    for (auto [m, n] : {std::pair{M::Chicken, 0}, {M::SoySauce, 0}}) SetStock(m, n);
    PanelCooking::actionCookingFinish.Raise();
    EXPECT_TRUE(icon->objCount->activeSelf());
    EXPECT_FALSE(icon->objReadyTip->activeSelf());
}

}  // namespace
