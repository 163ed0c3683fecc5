/*
 * Drives the two buttons that lead to the daily task panel: one with a label, a bar and a tip, the
 * other with a tip point and a pulse. Both read the task counters and collected flags from the
 * store when shown, so tests save tasks first and then build or reshow the button. The first also
 * refreshes every second while shown, which is how it follows the number of open levels. A press
 * on either opens the same panel.
 */
#include "rewards/EnterDaily.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "rewards/EnterDailyTask.h"
#include "rewards/PanelDailyTask.h"
#include "rewards/layouts/RewardLayouts.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

class EnterDailyTest : public rewardstest::RewardPanelFixture {
protected:
    // Seven open levels is the least that shows the bar button, so only the test of that limit has
    // to change it.
    EnterDailyTest() { SetOpenLevels(7); }

    // Sets a task's progress and its collected flag directly, which allows pairs such as a full
    // counter that is already collected.
    void SetTask(int task, int count, bool collected = false) {
        store().SetInt(PanelDailyTask::counterKeys[task], count);
        store().SetInt("DailyTaskBonus" + std::to_string(task), collected ? 1 : 0);
    }
    EnterDaily* BuildDaily() {
        return RewardLayouts::BuildEnterDaily(scene(), canvas, {-250, -400})->GetComponent<EnterDaily>();
    }
    EnterDailyTask* BuildTask() {
        return RewardLayouts::BuildEnterDailyTask(scene(), canvas, {250, -400})
            ->GetComponent<EnterDailyTask>();
    }
    // Starts a new showing; for the bar button this also counts up its times field and so swaps
    // its look.
    static void Reshow(engine::Component* c) {
        c->gameObject()->SetActive(false);
        c->gameObject()->SetActive(true);
    }
};

TEST_F(EnterDailyTest, TheBarButtonShowsFromSevenOpenLevelsOn) {
    SetOpenLevels(6);
    EnterDaily* e = BuildDaily();
    EXPECT_FALSE(e->slot->activeSelf());
    SetOpenLevels(7);
    // Slightly more than one second, so the refresh has surely run; it counts from the showing,
    // not from the change of level.
    harness.Advance(1.05);
    EXPECT_TRUE(e->slot->activeSelf()) << "the next refresh, a second after showing";
    SetOpenLevels(3);
    harness.Advance(1);
    EXPECT_FALSE(e->slot->activeSelf());
}

struct TipCase {
    const char* what;
    std::vector<int> counts;
    std::vector<bool> collected;
    bool dailyTip;  // exactly at a target, not collected
    bool taskTip;   // at or above a target, not collected
    // The bar follows the task nearest its target, capped at 1. With targets of 10, 15 and 3,
    // counts of 5, 3 and 1 give 0.5, 0.2 and 0.33, so the bar is 0.5; 6 of 15 gives 0.4. A
    // collected task still fills it until its counter is set back.
    float bar;
};

// The two tips differ past the target: 11 wins of 10 light the tip point but not the bar button's
// tip, which needs an exact match.
TEST_F(EnterDailyTest, BothButtonsSignalATaskReadyToCollect) {
    const std::vector<TipCase> cases = {
        {"nothing done", {0, 0, 0}, {false, false, false}, false, false, 0},
        {"on the way", {5, 3, 1}, {false, false, false}, false, false, 0.5f},
        {"ten wins", {10, 0, 0}, {false, false, false}, true, true, 1},
        {"three boosters", {2, 4, 3}, {false, false, false}, true, true, 1},
        {"eleven wins from the map", {11, 0, 0}, {false, false, false}, false, true, 1},
        {"a streak of 20", {0, 20, 0}, {false, false, false}, false, true, 1},
        {"collected but not yet set back", {10, 0, 0}, {true, false, false}, false, false, 1},
        {"collected and set back", {0, 6, 0}, {true, false, true}, false, false, 0.4f},
    };
    // One pair of buttons serves all the cases, so this also shows that a tip lit by one case goes
    // out in a later one.
    EnterDaily* daily = BuildDaily();
    EnterDailyTask* task = BuildTask();
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < PanelDailyTask::kTaskCount; ++i)
            SetTask(i, c.counts[static_cast<size_t>(i)], c.collected[static_cast<size_t>(i)]);
        Reshow(daily);
        Reshow(task);
        EXPECT_EQ(daily->objTip->activeSelf(), c.dailyTip);
        EXPECT_FLOAT_EQ(daily->imageFill->fillAmount(), c.bar);
        EXPECT_EQ(task->tipPoint->activeSelf(), c.taskTip);
        EXPECT_FALSE(task->slot->activeSelf()) << "hidden at each showing";
    }
}

TEST_F(EnterDailyTest, TheBarButtonAlternatesBetweenItsLabelAndItsBar) {
    EnterDaily* e = BuildDaily();
    // Building the button is showing 1, so odd showings have the label and even ones the bar. The
    // Reshow at the end of a pass starts the showing that the next pass checks.
    for (int showing = 1; showing <= 4; ++showing) {
        SCOPED_TRACE(showing);
        EXPECT_EQ(e->times, showing);
        const bool label = showing % 2 == 1;
        EXPECT_EQ(e->objText->activeSelf(), label);
        EXPECT_EQ(e->objSlider->activeSelf(), !label);
        harness.Advance(1.5);
        EXPECT_EQ(e->objText->activeSelf(), label) << "the refresh keeps this showing's look";
        Reshow(e);
    }
}

TEST_F(EnterDailyTest, TheBarButtonOpensTheTaskPanel) {
    EnterDaily* e = BuildDaily();
    e->slot->GetComponent<engine::Button>()->Click();
    EXPECT_NE(TopAs<PanelDailyTask>(), nullptr);
    EXPECT_EQ(PlayedCount("Sound/button_taped"), 1);
}

TEST_F(EnterDailyTest, TheTipButtonPulsesWhileATaskIsReadyAndStopsWhenPressed) {
    // Saved before the button is built, because the pulse is decided at the showing. Three is
    // exactly this task's target.
    SetTask(2, 3);
    EnterDailyTask* e = BuildTask();
    engine::Transform& slot = e->slot->transform();
    EXPECT_TRUE(engine::Tweens::IsTweening(slot));
    // A pulse takes one second: half up to 1.1, half back to 1. The further quarter second finds
    // the scale rising again, which proves that it repeats.
    harness.Advance(0.5);
    EXPECT_NEAR(slot.localScale().x, 1.1f, 1e-3);
    harness.Advance(0.5);
    EXPECT_NEAR(slot.localScale().x, 1.0f, 1e-3);
    harness.Advance(0.25);
    EXPECT_GT(slot.localScale().x, 1.0f);

    // Pressed in mid-pulse, with the scale above 1, so the checks below show that the press resets
    // the scale as well as ending the tween.
    e->gameObject()->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(engine::Tweens::IsTweening(slot));
    EXPECT_FLOAT_EQ(slot.localScale().x, 1);
    EXPECT_FALSE(e->tipPoint->activeSelf());
    EXPECT_NE(TopAs<PanelDailyTask>(), nullptr);
    EXPECT_EQ(PlayedCount("Sound/button_taped"), 1);
}

TEST_F(EnterDailyTest, TheTipButtonDoesNotPulseWithNothingToCollect) {
    // Nine wins is one short of the target of 10.
    SetTask(0, 9);
    EnterDailyTask* e = BuildTask();
    EXPECT_FALSE(engine::Tweens::IsTweening(e->slot->transform()));
    EXPECT_FALSE(e->tipPoint->activeSelf());
}

}  // namespace
