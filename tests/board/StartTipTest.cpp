// The goal banner: it starts at the end of the level-start sequence, names the goal, plays faster after a
// tap, and its end makes the level playable (board taps and display taps on).
#include "board/StartTip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Preferences.h"
#include "tests/board/GameUIManagerFixture.h"

namespace boardtest {
namespace {

class StartTipTest : public GameUIManagerFixture {
protected:
    void SetUp() override {
        GameUIManagerFixture::SetUp();
        tip = Ui("StartTip")->GetComponent<StartTip>();
        GameManager::onShowStartTip.Add([this](int) { shownAt = game->loop().time(); });
    }

    static LevelData Level() { return MakeLevel(1, 1, 4, {1, 1, 1, 1}, 5, 0); }

    // Steps until the banner has started; false when it did not within the deal's time.
    bool UntilTheBannerStarts() {
        for (int i = 0; i < 400 && shownAt < 0; ++i) game->Frames(1);
        return shownAt >= 0;
    }
    // Seconds from the banner's start until the board takes taps (at most `limit`).
    double UntilPlayable(double limit) {
        while (!board()->canTouch && game->loop().time() - shownAt < limit) game->Frames(1);
        return game->loop().time() - shownAt;
    }
    float Height() const { return tip->transform().localPosition().y; }

    StartTip* tip = nullptr;
    double shownAt = -1;
};

TEST_F(StartTipTest, TheBannersEndMakesTheLevelPlayable) {
    StartLevel(8, Level());
    EXPECT_GE(Height(), StartTip::kRestHeight);
    ASSERT_TRUE(UntilTheBannerStarts());
    EXPECT_FALSE(board()->canTouch);
    EXPECT_FALSE(game->loop().uiEvents().enabled());

    game->Advance(1.0);
    EXPECT_EQ(Height(), 0);  // over the board
    const double playable = UntilPlayable(5);
    EXPECT_NEAR(playable, StartTip::kShowLength, 0.03);
    EXPECT_TRUE(board()->canTouch);
    EXPECT_TRUE(game->loop().uiEvents().enabled());
    // The first stock card is turned at that moment.
    EXPECT_EQ(board()->handCardList.size(), 4u);
    game->Frames(2);
    EXPECT_GE(Height(), StartTip::kRestHeight);
}

TEST_F(StartTipTest, ATapWhileTheBannerShowsPlaysItFiveTimesFaster) {
    StartLevel(8, Level());
    ASSERT_TRUE(UntilTheBannerStarts());
    game->Advance(0.5);
    ASSERT_LT(Height(), StartTip::kRestHeight);
    game->TapScreen({100, 100});
    EXPECT_EQ(tip->animator->speed(), StartTip::kFastSpeed);
    const double expected = 0.5 + (StartTip::kShowLength - 0.5) / StartTip::kFastSpeed;
    EXPECT_NEAR(UntilPlayable(5), expected, 0.04);
}

TEST_F(StartTipTest, ATapWhileTheBannerRestsChangesNothing) {
    StartLevel(8, Level());
    game->TapScreen({100, 100});  // during the deal the banner rests above the screen
    ASSERT_TRUE(UntilTheBannerStarts());
    EXPECT_EQ(tip->animator->speed(), 1);
    EXPECT_NEAR(UntilPlayable(5), StartTip::kShowLength, 0.03);
}

TEST_F(StartTipTest, TheBannerShowsOneGoalLineChosenByTheLevelsGoals) {
    struct Case {
        int blue, combo;
        bool blueLine, comboLine, normalLine;
    };
    const std::vector<Case> cases = {
        {1, 8, true, false, false},    // blue cards win over a streak goal
        {0, 8, false, true, false},    // the streak goal alone
        {0, 0, false, false, true},    // neither: the plain line
        {-1, 5, false, false, false},  // no line at all
        {-1, 0, false, false, true},
    };
    for (const Case& c : cases) {
        board()->blueCardCount = c.blue;
        board()->targetCombo = c.combo;
        tip->ShowStartTip(0);
        const std::string at = std::to_string(c.blue) + "/" + std::to_string(c.combo);
        EXPECT_EQ(tip->blueSlot->activeSelf(), c.blueLine) << at;
        EXPECT_EQ(tip->comboSlot->activeSelf(), c.comboLine) << at;
        EXPECT_EQ(tip->normalSlot->activeSelf(), c.normalLine) << at;
        // The streak line is written whichever line shows.
        EXPECT_EQ(TextAt("StartTip/ComboSlot/Text"),
                  "Collect " + std::to_string(c.combo) + " cards in a row.");
    }
}

TEST_F(StartTipTest, TheStreakLineIsWrittenInTheLanguageOfTheMoment) {
    board()->blueCardCount = 0;
    board()->targetCombo = 8;
    engine::Preferences::Store().SetString("Language", "Spanish");
    tip->ShowStartTip(3);
    EXPECT_EQ(TextAt("StartTip/ComboSlot/Text"), "Consigue 8 cartas seguidas.");
    engine::Preferences::Store().SetString("Language", "English");
    EXPECT_EQ(StartTip::ComboLine(8), "Collect 8 cards in a row.");
}

TEST(StartTipClipTest, TheBannerDropsInHoldsAndLeavesDownwards) {
    EXPECT_EQ(StartTip::HeightAt(0), StartTip::kRestHeight);
    EXPECT_EQ(StartTip::HeightAt(0.5f), 0);
    EXPECT_EQ(StartTip::HeightAt(1), -StartTip::kRestHeight);
    for (float t = 0.01f; t < 1; t += 0.01f) EXPECT_LT(StartTip::HeightAt(t), StartTip::kRestHeight) << t;
}

}  // namespace
}  // namespace boardtest
