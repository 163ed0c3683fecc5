// The farm's mended faults: an endless target draw, coins paid only on landing, reward animals held in
// memory, a feed video before the farm exists, and the expand panel opened over itself.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/VideoBonusType.h"
#include "engine/scene/Transform.h"
#include "farm/PanelFarmCapacity.h"
#include "tests/farm/FarmFixture.h"

namespace {

using farmtest::FarmFixture;

class FarmFaultsTest : public FarmFixture {};

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool InArea(engine::Vector3 p) {
    return p.x >= Animal::kAreaMinX && p.x < Animal::kAreaEndX && p.y >= Animal::kAreaMinY &&
           p.y < Animal::kAreaEndY;
}

TEST_F(FarmFaultsTest, TheWanderTargetDrawEndsEvenWhereNoPointIsFarEnough) {
    OpenFarm();
    Animal* chicken = Figures(0)[0];
    // From the middle of the area no point lies 200 away: the draw gives up and takes the farthest.
    chicken->transform().SetLocalPosition({-15, 75, 0});
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 target = chicken->GetMoveTarget();
        EXPECT_TRUE(InArea(target));
        EXPECT_GT(Distance(target, {-15, 75, 0}), 100.0f);
    }
    // From a corner the draw still finds a point 200 away.
    chicken->transform().SetLocalPosition({-180, -30, 0});
    for (int i = 0; i < 50; ++i) EXPECT_GE(Distance(chicken->GetMoveTarget(), {-180, -30, 0}), 200.0f);
    // And a figure fed in the middle wanders on without hanging the frame.
    game->Advance(10.0);
}

TEST_F(FarmFaultsTest, CollectedCoinsAreSavedBeforeTheCoinFliesAndPaidOnce) {
    OpenFarm();
    farm().Collect();
    EXPECT_EQ(DataManager::GetGoldCount(), 5);
    // Closed mid-flight: the coins stay.
    Restart();
    EXPECT_EQ(DataManager::GetGoldCount(), 5);
    OpenFarm();
    farm().DoFeed(0);
    game->MoveClock(1440 * 60.0);
    farm().Collect();
    EXPECT_EQ(DataManager::GetGoldCount(), 10);
    // The landing pays nothing more.
    game->Advance(5.0);
    EXPECT_EQ(DataManager::GetGoldCount(), 10);
    EXPECT_EQ(game->scene().FindByName(Animal::kCoinLayout, true), nullptr);
}

TEST_F(FarmFaultsTest, RewardAnimalsAreSavedAtOnceAndPlacedWhenTheFarmHasRoom) {
    FeedController::bonus.push_back(1);
    FeedController::bonus.push_back(3);
    Restart();
    EXPECT_EQ(FeedController::bonus.values(), (std::vector<int>{1, 3}));
    // A new farm holds one animal (the free chicken): the rewards keep waiting and the expand panel opens.
    OpenFarm();
    EXPECT_EQ(TopPanel(), "ExpandFarm");
    EXPECT_EQ(FeedController::bonus.size(), 2);
    PanelManager::instance->ExitPanel();
    DataManager::SetFarmCapacity(2);
    LeaveFarm();
    OpenFarm();
    EXPECT_TRUE(FeedController::bonus.empty());
    EXPECT_EQ(DataManager::GetAniCount(0), 2);
    EXPECT_EQ(DataManager::GetAniCount(2), 1);
    // Placed animals get their figures at the next start.
    Restart();
    OpenFarm();
    EXPECT_EQ(Figures(0).size(), 2u);
    EXPECT_EQ(Figures(2).size(), 1u);
}

TEST_F(FarmFaultsTest, AFeedVideoBeforeTheFarmStandsWaitsForTheFarm) {
    // A farm made in an earlier run, with its chicken hungry; the video is granted before this run's
    // farm has woken.
    std::vector<engine::Transform*> roots = game->scene().roots();
    for (engine::Transform* root : roots) game->scene().DestroyImmediate(root->gameObject());
    game->Frames(1);
    ASSERT_EQ(FeedController::instance.Get(), nullptr);
    store().SetInt(FeedController::kEnterFarmKey, 1);
    store().SetInt(FeedController::kAutoFeedKey, 1);
    store().SetInt("Animal0Count", 1);
    DataManager::SetAnimalHungry(0, 0, true);
    FeedController::FeedByVideo(0);
    EXPECT_EQ(FeedController::videoFeed.values(), std::vector<int>{0});
    Restart();
    EXPECT_TRUE(FeedController::videoFeed.empty());
    ASSERT_EQ(Figures(0).size(), 1u);
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Producing);
    EXPECT_EQ(store().GetInt("feed_times0"), 1);
    OpenFarm();
    SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::Feed) + 0;

    // With the farm standing the video feeds at once; with nothing hungry it changes nothing.
    game->MoveClock(1440 * 60.0);
    farm().Collect();
    game->android().SendMessage(SystemNotify::kNotifyVideoWatched, "");
    game->Frames(2);
    EXPECT_EQ(Figures(0)[0]->GetAnimalStatus(), AnimalStatus::Producing);
    game->android().SendMessage(SystemNotify::kNotifyVideoWatched, "");
    game->Frames(2);
    EXPECT_EQ(store().GetInt("feed_times0"), 2);
    EXPECT_TRUE(FeedController::videoFeed.empty());
}

TEST_F(FarmFaultsTest, AnExpansionThatStillLacksRoomKeepsTheOneExpandPanel) {
    OpenFarm();
    for (int i = 0; i < 3; ++i) FeedController::bonus.push_back(1);
    PanelManager::instance->EnterPanel(PanelType::ExpandFarm);
    const int enters = SoundsNamed("PanelEnter");
    auto* panel = PanelManager::instance->TopPanel();
    ASSERT_NE(dynamic_cast<PanelFarmCapacity*>(panel), nullptr);
    static_cast<PanelFarmCapacity*>(panel)->Expand();  // free: capacity 2, four animals wanted
    EXPECT_EQ(PanelsNamed("ExpandFarm"), 1);
    EXPECT_EQ(SoundsNamed("PanelEnter"), enters);
    EXPECT_EQ(FeedController::bonus.size(), 3);
    // Two more places: all three fit and are placed at once.
    DataManager::ChangeGoldCount(120 + 250);
    static_cast<PanelFarmCapacity*>(panel)->Expand();
    EXPECT_EQ(FeedController::bonus.size(), 3);
    static_cast<PanelFarmCapacity*>(panel)->Expand();
    EXPECT_TRUE(FeedController::bonus.empty());
    EXPECT_EQ(DataManager::GetAniCount(0), 4);
}

}  // namespace
