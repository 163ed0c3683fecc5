// The level buttons of the endless map: what a button shows for its level, the tap, and the star
// collection.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "tests/map/MapFixture.h"

namespace {

using maptest::MapFixture;

class LevelButtonTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        QuietArrival();
        OpenMap(20);
        button = map().mapSlice[0]->levelButton[0];
    }
    void Show(int level) {
        button->levelIndex = level;
        button->ShowButtonState();
    }
    LevelButton* button = nullptr;
};

TEST_F(LevelButtonTest, ALevelOutsideTheMapHidesItsButton) {
    for (const int level : {0, -3, 501, 900}) {
        Show(level);
        EXPECT_FALSE(button->gameObject()->activeSelf()) << level;
    }
    Show(500);
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

// Open and locked, normal and hard: picture, grey, outline colour, tag and whether a tap answers.
TEST_F(LevelButtonTest, TheLookFollowsTheLevel) {
    struct Case {
        int level;
        bool open;
        bool hard;
    };
    DataManager::SetStageStars(19, 2);
    for (const Case c :
         {Case{19, true, true}, Case{20, true, false}, Case{21, false, false}, Case{25, false, true}}) {
        SCOPED_TRACE(c.level);
        Show(c.level);
        EXPECT_EQ(button->IsOpen(), c.open);
        EXPECT_EQ(button->levelIndexText->text(), std::to_string(c.level));
        EXPECT_EQ(button->levelButtonImage->sprite(), button->levelButtonSprite[c.hard ? 1 : 0]);
        EXPECT_EQ(button->levelButtonImage->color() == button->materialGray, !c.open);
        EXPECT_EQ(button->hardTag->activeSelf(), c.hard);
        const auto* outline = button->levelIndexText->GetComponent<engine::Outline>();
        EXPECT_EQ(outline->effectColor(), button->color[(c.open ? 1 : 0) + 2 * (c.hard ? 1 : 0)]);
        EXPECT_EQ(button->GetComponent<engine::Button>()->listenerCount(), c.open ? 1u : 0u);
    }
    Show(19);
    EXPECT_TRUE(button->levelButtonStar[1]->activeSelf());
    EXPECT_FALSE(button->levelButtonStar[2]->activeSelf());
}

TEST_F(LevelButtonTest, AnOpenButtonOpensTheLevelStartPanelForItsLevel) {
    Show(21);
    button->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(TopStackPanel(), "");
    Show(19);
    button->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(TopStackPanel(), "UIPlayGoal");
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 19);
    EXPECT_TRUE(PanelLevel::isHard);
}

// Three stars, star 1 already collected: stars 2 and 0 fly 0.3 s apart, each counted for the star bonus
// as it leaves, and the collection ends 1 s after the last.
TEST_F(LevelButtonTest, TheStarCollectionCountsOnlyUncollectedStars) {
    DataManager::SetStageStars(15, 3);
    DataManager::SetStarCollectState(15, 1, true);
    Show(15);
    const int before = DataManager::GetStarBonusStarCount();
    button->StartSequence(button->CollectStar({0, 0, 0}));
    game->Advance(0.2 + 0.1 + 0.9 + 0.05);  // the drop-in, star 2 leaves
    EXPECT_TRUE(DataManager::GetStarCollectState(15, 2));
    EXPECT_FALSE(DataManager::GetStarCollectState(15, 0));
    EXPECT_EQ(DataManager::GetStarBonusStarCount(), before + 1);
    // Leaving now keeps what has been counted.
    game->ReopenStore();
    EXPECT_EQ(DataManager::GetStarBonusStarCount(), before + 1);
    game->Advance(0.3);
    EXPECT_TRUE(DataManager::GetStarCollectState(15, 0));
    EXPECT_EQ(DataManager::GetStarBonusStarCount(), before + 2);
}

}  // namespace
