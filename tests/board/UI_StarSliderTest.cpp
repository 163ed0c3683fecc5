// The star bar: its bands on single-precision fills, the fill's timing, the stars' entrances with their
// sound and record, and the stars hidden again when the score drops.
#include "board/UI_StarSlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "tests/board/GameUIManagerFixture.h"

namespace boardtest {
namespace {

TEST(UI_StarSliderBandsTest, TheBandsAreTakenOnSinglePrecisionFills) {
    struct Case {
        int target;
        int score;
        int stars;
    };
    const std::vector<Case> cases = {
        {3000, 0, 0},
        {3000, 2999, 0},
        {3000, 3000, 1},
        {3000, 5399, 1},
        {3000, 5400, 2},
        {3000, 7799, 2},
        {3000, 7800, 3},
        {3000, 10000, 3},
        {3000, 20000, 3},
        // 100 / 333.33334 is 0.29999998 in single precision: no star yet.
        {100, 100, 0},
        {100, 101, 1},
        {100, 180, 1},
        {100, 181, 2},
        {100, 259, 2},
        {100, 260, 3},
        {1200, 1200, 1},
        {7, 7, 0},
        // A target of 0 gives an endless fill: three stars for any point.
        {0, 1, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI_StarSlider::Band(UI_StarSlider::Fill(static_cast<float>(c.score), c.target)), c.stars)
            << c.score << " of " << c.target;
    EXPECT_EQ(UI_StarSlider::Fill(3000, 3000), 0.3f);
    EXPECT_EQ(UI_StarSlider::Fill(100, 100), 0.29999998f);
}

class UI_StarSliderTest : public GameUIManagerFixture {
protected:
    void SetUp() override {
        GameUIManagerFixture::SetUp();
        LevelData level = MakeLevel(1, 1, 4, {1, 1, 1, 1}, 5, 0);
        level.targetScore = 3000;  // the bar is full at 10000
        StartLevel(12, level);
        slider = hub()->starSlider.Get();
    }

    float Fill() const { return slider->slider->fillAmount(); }
    bool Star(int i) const { return slider->star[static_cast<size_t>(i)]->activeSelf(); }
    int Recorded() { return LevelDataManager::Instance().GetLevelStarCount(12); }

    UI_StarSlider* slider = nullptr;
};

TEST_F(UI_StarSliderTest, AStarPopsWithItsSoundAndIsRecordedAfterItsEntrance) {
    board()->currentScore = 3500;
    hub()->ChangeScore(3500);
    EXPECT_EQ(board()->currentStarCount, 1);
    game->Advance(0.6 + 0.02);
    EXPECT_NEAR(Fill(), 0.35f, 1e-5);
    EXPECT_TRUE(Star(0));
    EXPECT_TRUE(slider->trial[0]->activeSelf());
    EXPECT_FALSE(slider->effect[0]->activeSelf());
    EXPECT_EQ(Played("PlayStar"), 0);
    EXPECT_EQ(Recorded(), 0);

    game->Advance(1.1);
    EXPECT_EQ(Played("PlayStar"), 1);
    EXPECT_TRUE(slider->effect[0]->activeSelf());
    EXPECT_FALSE(slider->trial[0]->activeSelf());
    EXPECT_EQ(Recorded(), 1);
    EXPECT_FALSE(Star(1));
}

TEST_F(UI_StarSliderTest, AJumpIntoAHigherBandShowsTheLowerStarsAtOnce) {
    // The fill goes from 0 to 0.8 in 0.6 s; at 100 frames a second some steps fall in every band.
    hub()->ChangeScore(8000);
    EXPECT_EQ(board()->currentStarCount, 3);
    game->Advance(0.62);
    EXPECT_TRUE(Star(0) && Star(1) && Star(2));
    game->Advance(1.2);
    EXPECT_EQ(Recorded(), 3);

    // Straight into band 2 from 0 in one step: star 1 appears without its own entrance.
    SceneMngr::Instance()->GotoSceneLevel();
    game->Advance(1.1);
    LevelData level = MakeLevel(1, 1, 4, {1, 1, 1, 1}, 5, 0);
    level.targetScore = 3000;
    StartLevel(13, level);
    game->audio().Clear();
    slider->slider->SetFillAmount(0.6f);  // as if the fill had just landed in band 2
    hub()->ChangeScore(6000);             // the same fill: one step in band 2
    game->Frames(2);
    EXPECT_TRUE(Star(0));
    EXPECT_TRUE(Star(1));
    EXPECT_FALSE(slider->effect[0]->activeSelf());
    game->Advance(1.2);
    EXPECT_EQ(Played("PlayStar"), 1);  // star 2's entrance only
    EXPECT_EQ(LevelDataManager::Instance().GetLevelStarCount(13), 2);
}

TEST_F(UI_StarSliderTest, TheFillTakesTenTimesItsChangeAndAtMostSixTenths) {
    struct Case {
        int score;
        float seconds;
    };
    // Each change starts from the fill the one before left.
    for (const Case& c : std::vector<Case>{{100, 0.1f}, {300, 0.2f}, {900, 0.6f}, {5000, 0.6f}}) {
        hub()->ChangeScore(c.score);
        const float target = static_cast<float>(c.score) / 10000.0f;
        game->Advance(c.seconds - 0.03);
        EXPECT_LT(Fill(), target - 1e-4) << c.score;
        game->Advance(0.05);
        EXPECT_NEAR(Fill(), target, 1e-5) << c.score;
    }
}

TEST_F(UI_StarSliderTest, AScoreDroppingBelowABandHidesItsStarAndRaisingItAgainPopsItAgain) {
    hub()->ChangeScore(3500);
    game->Advance(2);
    ASSERT_TRUE(Star(0));
    hub()->ChangeScore(2900);  // an undo took points back
    EXPECT_EQ(board()->currentStarCount, 0);
    game->Advance(0.62);
    EXPECT_FALSE(Star(0));
    EXPECT_EQ(Recorded(), 1);  // a hidden star does not lower the record

    hub()->ChangeScore(3100);
    game->Advance(2);
    EXPECT_TRUE(Star(0));
    EXPECT_EQ(Played("PlayStar"), 2);
}

TEST_F(UI_StarSliderTest, TheGlintRidesTheFillsEdgeInsideTheBar) {
    EXPECT_FALSE(slider->sliderLight->activeSelf());
    hub()->ChangeScore(5000);
    game->Advance(0.62);
    EXPECT_TRUE(slider->sliderLight->activeSelf());
    const engine::Vector3 from = slider->startPos->transform().localPosition();
    const engine::Vector3 to = slider->endPos->transform().localPosition();
    EXPECT_NEAR(slider->sliderLight->transform().localPosition().x, from.x + (to.x - from.x) * 0.5f, 1e-3);
    hub()->ChangeScore(10000);  // the full bar
    game->Advance(0.62);
    EXPECT_FALSE(slider->sliderLight->activeSelf());
}

TEST_F(UI_StarSliderTest, NoScoreAgainstNoTargetLeavesTheBarAsItIs) {
    hub()->ChangeScore(3500);
    game->Advance(2);
    board()->targetScore = 0;
    hub()->ChangeScore(0);
    EXPECT_EQ(board()->currentStarCount, 1);
    game->Advance(0.7);
    EXPECT_NEAR(Fill(), 0.35f, 1e-5);
}

}  // namespace
}  // namespace boardtest
