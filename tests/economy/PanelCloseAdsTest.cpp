// The remove-ads offer: opened by the settings panel's "No Ads", its exit shown only after a moment, its
// buy control starting the purchase that the store's delivery completes.
#include "economy/PanelCloseAds.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/StoreItem.h"
#include "engine/ui/Button.h"
#include "foundation/DataManager.h"
#include "tests/economy/OffersFixture.h"

namespace {

class PanelCloseAdsTest : public economytest::OffersFixture {
protected:
    PanelCloseAds* OpenFromSettings() {
        panels->EnterPanel(PanelType::UISetting);
        engine::GameObject* noAds = scene().Find("/Canvas/PanelManager/UISetting/Panel/AdsButton", true);
        EXPECT_NE(noAds, nullptr);
        if (!noAds) return nullptr;
        noAds->GetComponent<engine::Button>()->Click();
        return TopAs<PanelCloseAds>();
    }
};

TEST_F(PanelCloseAdsTest, NoAdsInTheSettingsOpensTheOfferWhoseExitAppearsTwoSecondsLater) {
    PanelCloseAds* offer = OpenFromSettings();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(TopName(), "CloseAds");
    EXPECT_FALSE(Shown(offer->exitButton));
    harness.Advance(1.9);
    EXPECT_FALSE(Shown(offer->exitButton));
    harness.Advance(0.2);
    EXPECT_TRUE(Shown(offer->exitButton));

    // Every opening waits afresh, also one soon after the last.
    offer->Exit();
    harness.Advance(1.5);
    panels->EnterPanel(PanelType::CloseAds);
    harness.Advance(1.5);
    EXPECT_FALSE(Shown(offer->exitButton));
    harness.Advance(0.6);
    EXPECT_TRUE(Shown(offer->exitButton));
    offer->Exit();
    EXPECT_EQ(TopName(), "UISetting");
}

TEST_F(PanelCloseAdsTest, BuyingStartsThePurchaseAndOnlyTheDeliveryRemovesTheAds) {
    PanelCloseAds* offer = OpenFromSettings();
    ASSERT_NE(offer, nullptr);
    harness.android().Clear();
    const int taps = PlayedCount("Sound/button_taped");
    offer->CloseAds();
    EXPECT_EQ(PlayedCount("Sound/button_taped"), taps + 1);
    EXPECT_EQ(SaveParams(), std::vector<int>{50 + StoreItem::kRemoveAds});
    EXPECT_EQ(TopName(), "Wait");
    EXPECT_FALSE(DataManager::GetAdsClose());
    Deliver(StoreItem::kRemoveAds);
    EXPECT_TRUE(DataManager::GetAdsClose());
    // No reward panel: the offer is in front again once the wait has closed.
    EXPECT_EQ(TopName(), "CloseAds");
}

}  // namespace
