// The sweet gift: its icon for the first levels of each block of twenty, its second door, and its
// offer panel, which closes before the purchase starts and ends a level in play as lost.
#include "economy/PanelBallCatGift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/BallCatGiftIcon.h"
#include "economy/PanelBonusGet.h"
#include "economy/RabbitGiftItem.h"
#include "economy/StoreItem.h"
#include "engine/ui/Button.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneManager.h"
#include "tests/economy/OffersFixture.h"
#include "tests/map/LevelEndFixture.h"

namespace {

class SweetGiftTest : public economytest::OffersFixture {};

TEST_F(SweetGiftTest, TheIconShowsForTheFirstLevelsOfEachBlockOfTwentyFromTheSecondBlockOn) {
    const std::vector<std::pair<int, bool>> cases = {
        {1, false}, {20, false}, {21, true},  {24, true}, {25, false}, {39, false}, {40, true},
        {44, true}, {45, false}, {59, false}, {60, true}, {64, true},  {65, false}, {500, true},
    };
    for (const auto& [levels, shown] : cases) {
        SCOPED_TRACE(levels);
        EXPECT_EQ(RabbitGiftItem::ShowsAt(levels), shown);
    }

    // The icon checks once a second for its whole life, hidden or not.
    SetOpenLevels(20);
    RabbitGiftItem* icon = OfferLayouts::BuildRabbitGiftItem(scene(), canvas, {0, 0});
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    SetOpenLevels(21);
    harness.Advance(0.5);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    harness.Advance(0.6);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    SetOpenLevels(25);
    harness.Advance(1);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    SetOpenLevels(40);
    harness.Advance(1);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
}

TEST_F(SweetGiftTest, BothDoorsSoundAndOpenTheOffer) {
    SetOpenLevels(22);
    RabbitGiftItem* rabbit = OfferLayouts::BuildRabbitGiftItem(scene(), canvas, {-200, 0});
    BallCatGiftIcon* cat = OfferLayouts::BuildBallCatGiftIcon(scene(), canvas, {200, 0});
    harness.Frames(1);
    for (engine::GameObject* door : {rabbit->gameObject(), cat->gameObject()}) {
        SCOPED_TRACE(door->name());
        const int taps = PlayedCount("Sound/button_taped");
        door->GetComponent<engine::Button>()->Click();
        EXPECT_EQ(PlayedCount("Sound/button_taped"), taps + 1);
        EXPECT_EQ(TopName(), "SweetGift");
        panels->ExitPanel();
    }
}

TEST_F(SweetGiftTest, BuyingClosesTheOfferBeforeThePurchaseStartsAndTheGiftComesWithTheDelivery) {
    panels->EnterPanel(PanelType::SweetGift);
    auto* offer = TopAs<PanelBallCatGift>();
    ASSERT_NE(offer, nullptr);
    const int lives = LivesModel::Instance().CurrentLives();
    offer->Buy();
    // The waiting panel stands alone: the offer left the stack first.
    ASSERT_EQ(panels->panelStack.size(), 1u);
    EXPECT_EQ(TopName(), "Wait");
    EXPECT_EQ(SaveParams(), std::vector<int>{50 + StoreItem::kSweetGift});
    EXPECT_FALSE(panels->IsOpen(offer));
    // Nothing is granted by the panel; the store's delivery opens the reward panel with the gift.
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives);
    Deliver(StoreItem::kSweetGift);
    EXPECT_EQ(TopName(), "BonusGet");
    EXPECT_EQ(PanelBonusGet::bonusType, PanelBonusGet::BonusType::SweetGift);
}

// The offer over a level on the board: leaving it, bought or not, ends the level as lost.
class SweetGiftInLevelTest : public maptest::LevelEndFixture {};

TEST_F(SweetGiftInLevelTest, LeavingOrBuyingDuringALevelEndsItAsLost) {
    for (bool buy : {false, true}) {
        SCOPED_TRACE(buy ? "buy" : "exit");
        TearDown();
        SetUp();
        LivesModel::Instance().SetCurrentLives(3);
        StartLevel(6, 6);
        ASSERT_TRUE(PanelBallCatGift::LevelInPlay());
        PanelManager::instance->EnterPanel(PanelType::SweetGift);
        auto* offer = dynamic_cast<PanelBallCatGift*>(PanelManager::instance->TopPanel());
        ASSERT_NE(offer, nullptr);
        if (buy)
            offer->Buy();
        else
            offer->Exit();
        EXPECT_TRUE(board->isGameOver);
        EXPECT_FALSE(PanelBallCatGift::LevelInPlay());
        game->Advance(1);
        EXPECT_TRUE(IsShown("/PopupCanvas/UIPanelViews/UIFailed"));
        EXPECT_EQ(LivesModel::Instance().CurrentLives(), 2);
        EXPECT_EQ(Commands(50 + StoreItem::kSweetGift), buy ? 1 : 0);
    }
}

TEST_F(SweetGiftInLevelTest, LeavingTheOfferOnTheLevelScreenLosesNoLevel) {
    LivesModel::Instance().SetCurrentLives(3);
    GameScene::Build(game->scene());
    game->Advance(1);
    // The scene kind reads Play here too; the board is what tells a level in play.
    ASSERT_EQ(SceneManager::instance->nowScene, SceneType::Play);
    EXPECT_FALSE(PanelBallCatGift::LevelInPlay());
    PanelManager::instance->EnterPanel(PanelType::SweetGift);
    dynamic_cast<PanelBallCatGift*>(PanelManager::instance->TopPanel())->Exit();
    game->Advance(1);
    EXPECT_FALSE(IsShown("/PopupCanvas/UIPanelViews/UIFailed"));
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 3);
}

}  // namespace
