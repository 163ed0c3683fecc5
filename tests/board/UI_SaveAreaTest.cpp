// The save slot's widget: hidden below level 16, its slide-in prepared at the start and played by the
// board, the "+" purchase mark from level 21, and its tap in the tutorial level and beside the mark.
#include "board/UI_SaveArea.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/board/GameUIManagerFixture.h"

namespace boardtest {
namespace {

class UI_SaveAreaTest : public GameUIManagerFixture {
protected:
    // Both variants share the same cards and differ in isUseSave alone, so a difference between
    // two runs comes from that flag.
    static LevelData Level(bool usesSave) {
        LevelData level = MakeLevel(1, 1, 4, {1, 1, 1, 1}, 5, 0);
        level.isUseSave = usesSave ? 1 : 0;
        return level;
    }
    UI_SaveArea* widget() { return hub()->saveArea.Get(); }
    bool Shown() { return widget()->gameObject()->activeSelf(); }
    float X() { return widget()->transform().localPosition().x; }
};

TEST_F(UI_SaveAreaTest, TheWidgetSlidesInOnceTheBoardPlaysItsSlide) {
    // Level 16 is the lowest that has the widget; the test for level 15 covers the other side of
    // the border.
    StartLevel(16, Level(true));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(X(), UI_SaveArea::kHiddenX);
    EXPECT_FALSE(widget()->addMark->activeSelf());

    // Started by hand here, so the test need not wait for the deal; the widget becomes active
    // within two frames and then needs kSlideTime to reach kShownX.
    widget()->PlayAni();
    game->Frames(2);
    EXPECT_TRUE(Shown());
    game->Advance(UI_SaveArea::kSlideTime);
    EXPECT_NEAR(X(), UI_SaveArea::kShownX, 1e-3);
}

TEST_F(UI_SaveAreaTest, TheBoardPlaysTheSlideAfterTheDealOnlyForALevelThatUsesTheSlot) {
    for (const bool usesSave : {true, false}) {
        SCOPED_TRACE(usesSave ? "uses the slot" : "no slot");
        StartLevel(17, Level(usesSave));
        EXPECT_FALSE(Shown());
        // The deal, the covering, then the slide.
        game->Advance(4);
        EXPECT_EQ(Shown(), usesSave);
        EXPECT_NEAR(X(), usesSave ? UI_SaveArea::kShownX : UI_SaveArea::kHiddenX, 1e-3);
        // The level is left before the next pass starts its own, and the 1.1 s give the scene
        // change time to finish.
        SceneMngr::Instance()->GotoSceneLevel();
        game->Advance(1.1);
    }
}

TEST_F(UI_SaveAreaTest, BelowLevelSixteenThereIsNoSlideToPlay) {
    StartLevel(15, Level(true));
    widget()->PlayAni();
    game->Advance(1);
    EXPECT_FALSE(Shown());
}

TEST_F(UI_SaveAreaTest, ThePurchaseMarkShowsAboveLevelTwentyAndItsTapOpensThePurchase) {
    struct Case {
        int level;
        bool mark;
    };
    // 20 and 21 are the two sides of the mark's border: 20 still shows none, 21 is the first with
    // it.
    for (const Case& c : std::vector<Case>{{16, false}, {20, false}, {21, true}}) {
        StartLevel(c.level, Level(true));
        EXPECT_EQ(widget()->addMark->activeSelf(), c.mark) << c.level;
        SceneMngr::Instance()->GotoSceneLevel();
        game->Advance(1.1);
    }
    StartLevel(21, Level(true));
    widget()->PlayAni();
    game->Advance(1);
    widget()->OnButtonTaped();
    EXPECT_TRUE(PanelInFront("SaveArea"));
}

TEST_F(UI_SaveAreaTest, InTheTutorialLevelTheFrameTakesTheTapAndTheButtonDoesNothing) {
    StartLevel(17, Level(true));
    widget()->PlayAni();
    game->Advance(1);
    EXPECT_TRUE(widget()->boxCollider->enabled());
    // Called directly, the button must neither open the purchase nor save a card, because in level
    // 17 the enabled collider is what takes the tap.
    widget()->OnButtonTaped();
    EXPECT_FALSE(PanelInFront("SaveArea"));
    EXPECT_EQ(board()->savedCard.Get(), nullptr);

    SceneMngr::Instance()->GotoSceneLevel();
    game->Advance(1.1);
    // Level 18 shows that the collider is on for the tutorial level and off again right after it.
    StartLevel(18, Level(true));
    widget()->PlayAni();
    game->Advance(1);
    EXPECT_FALSE(widget()->boxCollider->enabled());
}

}  // namespace
}  // namespace boardtest
