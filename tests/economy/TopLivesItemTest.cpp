// The lives counter of the level screen: what it draws for each state of the lives, and its part as the
// refill's one-second clock.
#include "economy/TopLivesItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/LivesModel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/TickStamp.h"
#include "localization/MultiLanguage.h"
#include "tests/support/GameHarness.h"

namespace {

class TopLivesItemTest : public ::testing::Test {
public:
    // A save of `lives` of `maxLives` whose refill period began `passed` seconds ago; the model is made
    // from it, as at a start of the app.
    LivesModel& Saved(int lives, int maxLives, int passed) {
        harness.store().SetInt(LivesModel::kCurrentLivesKey, lives);
        harness.store().SetInt(LivesModel::kMaxLivesKey, maxLives);
        TickStamp::Write(harness.store(), LivesModel::kLastUsedTimeKey, Now());
        harness.MoveClock(passed);
        LivesModel::ResetInstance();
        return LivesModel::Instance();
    }

protected:
    void SetUp() override { LivesModel::ResetInstance(); }
    void TearDown() override { LivesModel::ResetInstance(); }

    static std::int64_t Now() { return testsupport::GameHarness::clock().NowTicks(); }

    // The counter as the level screen lays it out, created and run through its first frame.
    TopLivesItem& MakeCounter() {
        engine::Scene& scene = harness.scene();
        engine::GameObject* root = scene.CreateObject("Lives");
        root->SetActive(false);
        item = root->AddComponent<TopLivesItem>();
        item->textLivesCount = scene.CreateObject("Count", root)->AddComponent<engine::Text>();
        item->textUnlimited = scene.CreateObject("Unlimited", root);
        item->textCountDown = scene.CreateObject("CountDown", root)->AddComponent<engine::Text>();
        root->SetActive(true);
        counter = root;
        harness.Frames(1);
        return *item;
    }

    std::string Count() const { return item->textLivesCount->text(); }
    std::string CountDown() const { return item->textCountDown->text(); }
    bool CountShown() const { return item->textLivesCount->gameObject()->activeSelf(); }
    bool UnlimitedShown() const { return item->textUnlimited->activeSelf(); }

    testsupport::GameHarness harness;
    engine::Ref<engine::GameObject> counter;
    TopLivesItem* item = nullptr;
};

struct DrawCase {
    const char* name;
    std::function<void(TopLivesItemTest&)> arrange;
    std::string count;      // the count label; unchecked while hidden
    std::string countDown;  // "" for the "Full" row
    bool unlimited;
};

class TopLivesItemDrawTest : public TopLivesItemTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(TopLivesItemDrawTest, TheCounterShowsTheLivesAsTheyStandWhenCreated) {
    const DrawCase& c = GetParam();
    c.arrange(*this);
    MakeCounter();
    const std::string countDown = c.countDown.empty() ? MultiLanguage::GetLanguageStringById(3) : c.countDown;
    ASSERT_FALSE(countDown.empty());
    EXPECT_EQ(CountDown(), countDown);
    EXPECT_EQ(UnlimitedShown(), c.unlimited);
    EXPECT_EQ(CountShown(), !c.unlimited);
    if (!c.unlimited) {
        EXPECT_EQ(Count(), c.count);
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, TopLivesItemDrawTest,
    ::testing::Values(DrawCase{"ThreeOfFiveAHundredSecondsIn",
                               [](TopLivesItemTest& t) { t.Saved(3, 5, 100); }, "3", "28:20", false},
                      DrawCase{"NoLifeOneSecondShortOfTheNext",
                               [](TopLivesItemTest& t) { t.Saved(0, 8, 1799); }, "0", "01", false},
                      DrawCase{"Full", [](TopLivesItemTest&) { LivesModel::Instance(); }, "5", "", false},
                      DrawCase{"UnlimitedForAnHourLessASecond",
                               [](TopLivesItemTest& t) {
                                   t.Saved(2, 5, 0);
                                   LivesModel::Instance().AddUnlimitedLivesTime(3599);
                               },
                               "", "59m 59s", true},
                      DrawCase{"UnlimitedOverFullLives",
                               [](TopLivesItemTest&) { LivesModel::Instance().AddUnlimitedLivesTime(86400); },
                               "", "1d 00s", true}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

TEST_F(TopLivesItemTest, EachSecondShowsTheStateBeforeItsTick) {
    LivesModel& lives = Saved(3, 5, 100);
    MakeCounter();
    // The creation drew 100 s passed, then counted the 101st.
    EXPECT_EQ(CountDown(), "28:20");
    EXPECT_EQ(lives.passedSeconds, 101);
    harness.Advance(0.9);
    EXPECT_EQ(CountDown(), "28:20");
    harness.Advance(0.2);
    EXPECT_EQ(CountDown(), "28:19");
    EXPECT_EQ(lives.passedSeconds, 102);
}

TEST_F(TopLivesItemTest, TheUnlimitedPeriodGivesWayToTheCountWhenItEnds) {
    LivesModel& lives = Saved(2, 5, 0);
    lives.AddUnlimitedLivesTime(90);
    MakeCounter();
    ASSERT_TRUE(UnlimitedShown());
    EXPECT_EQ(CountDown(), "01m 30s");
    harness.MoveClock(90);
    harness.Advance(1.05);
    EXPECT_FALSE(UnlimitedShown());
    EXPECT_TRUE(CountShown());
    EXPECT_EQ(Count(), "2");
}

TEST_F(TopLivesItemTest, TheRefillAdvancesOnceASecondOnlyWhileTheCounterExists) {
    LivesModel& lives = LivesModel::Instance();
    ASSERT_TRUE(lives.SubtracALife());
    ASSERT_EQ(lives.passedSeconds, 0);
    MakeCounter();
    EXPECT_EQ(Count(), "4");
    EXPECT_EQ(CountDown(), "30:00");

    // One tick at creation and one a second after it: the 1800th, and the life, at 1799 s.
    harness.Advance(1798.5);
    EXPECT_EQ(lives.CurrentLives(), 4);
    EXPECT_EQ(lives.passedSeconds, 1799);
    EXPECT_EQ(CountDown(), "02");
    harness.Advance(1.0);
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(lives.passedSeconds, -1);
    EXPECT_EQ(Count(), "4");  // drawn before the tick that brought the life
    harness.Advance(1.0);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(CountDown(), MultiLanguage::GetLanguageStringById(3));

    // Without a counter the refill clock stands still.
    ASSERT_TRUE(lives.SubtracALife());
    harness.scene().Destroy(counter.Get());
    harness.Frames(1);
    ASSERT_FALSE(counter);
    harness.Advance(3600);
    EXPECT_EQ(lives.CurrentLives(), 4);
    EXPECT_EQ(lives.passedSeconds, 0);
}

}  // namespace
