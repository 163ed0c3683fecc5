/*
 * Checks the farm's animal figures: their drawing order, the bar and markers that show their
 * state, the meal, the walking, and the tap that opens their panel. The tests drive the whole farm
 * through the fixture, feeding and collecting as a player would, and let time pass in two ways.
 * Advance and Frames run the game, while MoveClock shifts the clock that the feeding time is
 * measured against.
 */
#include "farm/Animal.h"

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/farm/FarmFixture.h"

namespace {

using farmtest::FarmFixture;

class AnimalTest : public FarmFixture {};

TEST(AnimalOrderTest, LowerFiguresDrawInFront) {
    // The order is 200 minus the height with its fraction dropped: 200 - 179 = 21, 200 + 30 = 230,
    // and 10.7 counts as 10, giving 190.
    EXPECT_EQ(Animal::SortingOrderFor(179), 21);
    EXPECT_EQ(Animal::SortingOrderFor(-30), 230);
    EXPECT_EQ(Animal::SortingOrderFor(10.7f), 190);
}

TEST_F(AnimalTest, StateBarAndMarkersFollowTheFeedStamp) {
    OpenFarm();
    // Collecting the waiting product leaves the chicken hungry, the state the following checks and
    // the feeding need.
    farm().Collect();
    Animal* chicken = Figures(0)[0];
    game->Advance(1.1);
    EXPECT_TRUE(chicken->hungryTip->activeSelf());
    EXPECT_FALSE(chicken->textCountDown->gameObject()->activeSelf());

    farm().DoFeed(0);
    game->Frames(1);
    EXPECT_FLOAT_EQ(chicken->slider->fillAmount(), 1.0f);
    EXPECT_TRUE(chicken->hungerSlider->activeSelf());
    EXPECT_FALSE(chicken->hungryTip->activeSelf());
    EXPECT_TRUE(chicken->textCountDown->gameObject()->activeSelf());
    EXPECT_EQ(chicken->textCountDown->text(), "1d 00s");

    // 1439 minutes is one short of the 24 hours that production takes, so the animal is still
    // producing; the further 60 seconds complete the day.
    game->MoveClock(1439 * 60.0);
    game->Advance(1.1);
    EXPECT_EQ(chicken->GetAnimalStatus(), AnimalStatus::Producing);
    game->MoveClock(60);
    game->Advance(1.1);
    EXPECT_EQ(chicken->GetAnimalStatus(), AnimalStatus::Collect);
    EXPECT_FLOAT_EQ(chicken->slider->fillAmount(), 0.0f);
    EXPECT_TRUE(chicken->collectTip->activeSelf());
    EXPECT_FALSE(chicken->hungerSlider->activeSelf());
}

TEST_F(AnimalTest, EachKindEatsForItsOwnTimeThenWandersOn) {
    struct Case {
        int type;
        float meal;
        const char* eating;
    };
    // The meal is in seconds of game time: the chicken eats for 5.5, the others for 2.5.
    const Case cases[] = {{0, 5.5f, "chicken_stand_up"},
                          {1, 2.5f, "sheepStandEat"},
                          {3, 2.5f, "cowsStandEat"},
                          {6, 2.5f, "panda_hungry3"}};
    SetOpenLevels(150);
    OpenFarm();
    DataManager::SetFarmCapacity(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        if (c.type != 0) {
            // Gives exactly the price, so the purchase goes through for every kind.
            CardGold::SetCount(FeedController::animalPriceValue[static_cast<size_t>(c.type)]);
            farm().BuyAnimal(c.type);
        } else {
            farm().Collect();
        }
        // The last figure is the one just bought.
        Animal* figure = Figures(c.type).back();
        ASSERT_EQ(figure->GetAnimalStatus(), AnimalStatus::Hungry);
        farm().DoFeed(c.type);
        EXPECT_EQ(figure->sg->CurrentAnimationName(), c.eating);
        EXPECT_TRUE(figure->feedGo->activeSelf());
        EXPECT_FLOAT_EQ(figure->sg->timeScale(), Animal::kEatSpeed);
        // The two steps straddle the end of the meal: 0.1 seconds before it the food is still
        // there, 0.1 seconds after it is gone and the speed is back to normal.
        game->Advance(c.meal - 0.1);
        EXPECT_TRUE(figure->feedGo->activeSelf());
        game->Advance(0.2);
        EXPECT_FALSE(figure->feedGo->activeSelf());
        EXPECT_FLOAT_EQ(figure->sg->timeScale(), 1.0f);
    }
}

TEST_F(AnimalTest, AFedAnimalHoldsStillWhileItEats) {
    OpenFarm();
    farm().Collect();
    Animal* chicken = Figures(0)[0];
    // Marks the animal as fed and restarts its time, which puts it into production without playing
    // a meal.
    DataManager::SetAnimalHungry(0, 0, false);
    DataManager::ResetAnimalTime(0, 0);
    // Producing, so the next steps may walk; wait for a walk to begin.
    for (int i = 0; i < 5000 && !engine::Tweens::IsTweening(chicken->transform()); ++i) game->Frames(1);
    ASSERT_TRUE(engine::Tweens::IsTweening(chicken->transform()));
    // Makes it hungry again in the middle of the walk, so that the feeding has a running movement
    // to stop.
    DataManager::SetAnimalHungry(0, 0, true);
    farm().DoFeed(0);
    const engine::Vector3 at = chicken->transform().localPosition();
    // Stays within the chicken's 5.5 second meal, after which it may walk again.
    game->Advance(5.0);
    EXPECT_EQ(chicken->transform().localPosition(), at);
}

TEST_F(AnimalTest, TappingAFigureOpensItsPanel) {
    OpenFarm();
    Figures(0)[0]->EnterPanel();
    EXPECT_EQ(TopPanel(), "Animal");
    EXPECT_EQ(PanelAnimal::animalType, 0);
}

}  // namespace
