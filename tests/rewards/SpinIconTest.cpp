/*
 * Covers the timed wheel event, first its stored values and then the icon that shows them.
 * SetSpinEndTime stores an end the given minutes after the device clock's present time,
 * GetSpinTime turns it into whole seconds left, and the icon shows its slot and timer from that as
 * time advances. Separate flags record which milestones have started an event.
 */
#include "rewards/SpinIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "rewards/layouts/PopupLayouts.h"
#include "tests/rewards/RewardPanelFixture.h"
#include "tests/support/GameHarness.h"

namespace {

class SpinIconTest : public ::testing::Test {
protected:
    testsupport::GameHarness harness;
};

TEST_F(SpinIconTest, TheEventWindowRunsOnTheDeviceClock) {
    EXPECT_EQ(SpinIcon::GetSpinTime(), 0) << "no event ever started";
    SpinIcon::SetSpinEndTime(30);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 1800);
    harness.MoveClock(1799.5);
    // Half a second remains, which is cut to 0. Moving the clock back 600 s then leaves 600.5 s,
    // read as 600.
    EXPECT_EQ(SpinIcon::GetSpinTime(), 0) << "less than a whole second left";
    harness.MoveClock(-600);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 600) << "a clock moved back lengthens the window";
    harness.MoveClock(3600);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 0);
}

TEST_F(SpinIconTest, AFirstRunWindowEndingNowRunsNoEvent) {
    SpinIcon::SetSpinEndTime(0);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 0);
    // GetSpinTime gives 0 both for no event and for one that is over; the stored end is what tells
    // them apart.
    EXPECT_NE(harness.store().GetString(SpinIcon::kSpinEndKey, "0"), "0");
}

TEST_F(SpinIconTest, EachMilestoneHasItsOwnStartedFlag) {
    SpinIcon::SetSpinOpen(17, true);
    EXPECT_EQ(harness.store().GetInt("SpinOpen17"), 1);
    EXPECT_TRUE(SpinIcon::GetSpinOpen(17));
    EXPECT_FALSE(SpinIcon::GetSpinOpen(26));
    harness.store().SetInt("SpinOpen26", 2);
    EXPECT_FALSE(SpinIcon::GetSpinOpen(26)) << "only 1 means started";
    SpinIcon::SetSpinOpen(17, false);
    // Clearing writes a 0 and keeps the key, as the default of -1 shows.
    EXPECT_EQ(harness.store().GetInt("SpinOpen17", -1), 0);
}

}  // namespace

namespace {

class SpinIconViewTest : public rewardstest::RewardPanelFixture {
protected:
    SpinIconViewTest() {
        PopupLayouts::Register();
        icon = PopupLayouts::BuildSpinIcon(scene(), canvas, {0, 0})->GetComponent<SpinIcon>();
    }
    SpinIcon* icon = nullptr;
};

TEST_F(SpinIconViewTest, TheIconShowsWhileAnEventRunsWithItsTimeLeft) {
    struct Case {
        double secondsLeft;
        bool shown;
        const char* text;
    };
    // Hours are not wrapped into days: 360000 / 3600 gives "100:00:00". An end already in the past
    // reads as zero and hides the slot.
    const std::vector<Case> cases = {
        {1800, true, "00:30:00"}, {3725, true, "01:02:05"}, {1, true, "00:00:01"},
        {0, false, "00:00:00"},   {-60, false, "00:00:00"}, {360000, true, "100:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SpinIcon::SetSpinEndTime(0);
        // Places the end at an exact second: the clock moves to the wanted end, a window of zero
        // minutes is saved there, and the clock moves back. With 3725 this leaves 01:02:05.
        harness.MoveClock(c.secondsLeft);
        SpinIcon::SetSpinEndTime(0);
        harness.MoveClock(-c.secondsLeft);
        harness.Advance(1);
        EXPECT_EQ(icon->slot->activeSelf(), c.shown);
        EXPECT_EQ(icon->timer->text(), c.text);
    }
}

TEST_F(SpinIconViewTest, TheIconsButtonOpensTheWheel) {
    SpinIcon::SetSpinEndTime(30);
    harness.Advance(1);
    // Drops earlier sounds, so the count of 1 below belongs to this click.
    harness.audio().Clear();
    icon->slot->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(PlayedCount("Sound/button_taped"), 1);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->gameObject()->name(), "UISpin");
}

}  // namespace
