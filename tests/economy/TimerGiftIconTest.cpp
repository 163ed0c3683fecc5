/*
 * Checks the limited-time gift windows and the icon that counts them down, along with the trigger
 * groups that decide when a gift is offered. Windows are stored as end times and compared with the
 * device clock, which the harness can move separately from the game time that drives the label
 * animation. Trigger groups read saved progress such as launches, open levels and coin-shop
 * closings, and a group that fires is marked in the store. The tests therefore set progress or
 * windows first, then move a clock, and only then read the result.
 */
#include "economy/TimerGiftIcon.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "tests/support/GameHarness.h"

namespace {

using TriggerType = GiftData::TriggerType;

class TimerGiftIconTest : public ::testing::Test {
protected:
    testsupport::GameHarness harness;
};

TEST_F(TimerGiftIconTest, NoOpenWindowLeavesTheIconHiddenAtZero) {
    EXPECT_EQ(TimerGiftIcon::ShortestPackTime(), 0);
    EXPECT_EQ(TimerGiftIcon::TimeText(TimerGiftIcon::ShortestPackTime()), "00:00:00");
    // A stored "0" and a window in the past both count as closed.
    harness.store().SetString(std::string(TimerGiftIcon::kEndTimeKeyPrefix) + "JokerPack", "0");
    TimerGiftIcon::SetTimerPackTime(GiftType::StarterPack, 1);
    // The one-minute window ended a second ago, and the remaining time must read as 0, not -1.
    harness.MoveClock(61);
    EXPECT_EQ(TimerGiftIcon::GetTimerPackTime(GiftType::StarterPack), 0);
    EXPECT_EQ(TimerGiftIcon::ShortestPackTime(), 0);
    EXPECT_FALSE(TimerGiftIcon::ShowGiftPanel());
}

TEST_F(TimerGiftIconTest, TheIconCountsDownTheShortestOpenWindow) {
    TimerGiftIcon::SetTimerPackTime(GiftType::SeasonGift, 2);
    TimerGiftIcon::SetTimerPackTime(GiftType::LivesBundle, 62);
    harness.MoveClock(30);
    // Windows are set in minutes and read in seconds: 2 min less 30 s is 90, and 62 min less 30 s
    // is 3690.
    EXPECT_EQ(TimerGiftIcon::GetTimerPackTime(GiftType::SeasonGift), 90);
    EXPECT_EQ(TimerGiftIcon::GetTimerPackTime(GiftType::LivesBundle), 3690);
    EXPECT_EQ(TimerGiftIcon::TimeText(TimerGiftIcon::ShortestPackTime()), "00:01:30");
    // Once the short window passes, the long one takes over.
    harness.MoveClock(100);
    // After 130 s in all, the 120 s window is closed and must not win as the smallest value; the
    // other has 3720 - 130 = 3590 s left.
    EXPECT_EQ(TimerGiftIcon::TimeText(TimerGiftIcon::ShortestPackTime()), "00:59:50");
    // Moving a window replaces its end.
    TimerGiftIcon::SetTimerPackTime(GiftType::LivesBundle, 100 * 60);
    // The new end counts from the current clock, and the hours field runs past 24 without rolling
    // over into days.
    EXPECT_EQ(TimerGiftIcon::TimeText(TimerGiftIcon::ShortestPackTime()), "100:00:00");
}

TEST_F(TimerGiftIconTest, AWindowBeyondTheIntRangeReadsAsTheLongestTimeNotAWrappedOne) {
    // This many minutes times 60 does not fit an int, so the seconds need a wider type and are
    // capped only when returned.
    TimerGiftIcon::SetTimerPackTime(GiftType::JokerPack, std::numeric_limits<int>::max());
    EXPECT_EQ(TimerGiftIcon::GetTimerPackTime(GiftType::JokerPack), std::numeric_limits<int>::max());
    EXPECT_EQ(TimerGiftIcon::ShortestPackTime(), std::numeric_limits<int>::max());
}

TEST_F(TimerGiftIconTest, TheIconShowsWhileAWindowIsOpenAndTheLabelsTakeTurns) {
    engine::GameObject* root = harness.scene().CreateObject("TimerGiftIcon");
    auto* icon = root->AddComponent<TimerGiftIcon>();
    icon->slot = harness.scene().CreateObject("Slot", root);
    icon->timeText = harness.scene().CreateObject("TimeText", root)->AddComponent<engine::Text>();
    icon->offerText = harness.scene().CreateObject("OfferText", root)->AddComponent<engine::Text>();
    engine::Text* offer = icon->offerText;
    engine::Text* time = icon->timeText;
    offer->transform().SetLocalPosition({0, TimerGiftIcon::kLabelBelow, 0});
    harness.Advance(0.1);
    EXPECT_FALSE(static_cast<engine::GameObject*>(icon->slot)->activeSelf());
    EXPECT_EQ(time->text(), "00:00:00");

    TimerGiftIcon::SetTimerPackTime(GiftType::FireworkBlast, 1);
    harness.Advance(1.0);
    EXPECT_TRUE(static_cast<engine::GameObject*>(icon->slot)->activeSelf());
    // The offer slides in 1 s after creation; the countdown leaves and waits below.
    harness.Advance(0.6);
    // About 1.7 s of game time have passed, and the exact positions require both slides to have
    // finished. By 3.7 s the two labels have changed places again.
    EXPECT_FLOAT_EQ(offer->transform().localPosition().y, TimerGiftIcon::kLabelShown);
    EXPECT_FLOAT_EQ(time->transform().localPosition().y, TimerGiftIcon::kLabelBelow);
    harness.Advance(2.0);
    EXPECT_FLOAT_EQ(time->transform().localPosition().y, TimerGiftIcon::kLabelShown);
    EXPECT_FLOAT_EQ(offer->transform().localPosition().y, TimerGiftIcon::kLabelBelow);
    // The device clock, not game time, closes the window.
    harness.MoveClock(61);
    // The icon needs frames after the clock moves to notice the closed window and hide its slot.
    harness.Advance(1.0);
    EXPECT_FALSE(static_cast<engine::GameObject*>(icon->slot)->activeSelf());
}

// The outer index is the trigger group, and the inner index pairs a trigger with its threshold, so
// both arguments must have the same shape.
GiftData::GiftPackData Pack(std::vector<std::vector<TriggerType>> types,
                            std::vector<std::vector<int>> values) {
    GiftData::GiftPackData pack;
    pack.giftType = GiftType::ExtraCoins;
    pack.triggerTypes = std::move(types);
    pack.triggerValues = std::move(values);
    return pack;
}

TEST_F(TimerGiftIconTest, EachTriggerGroupFiresOnceInStoredOrder) {
    // Group 0 needs two coin-shop closings and 5 open levels; group 1 needs one closing.
    const auto pack = Pack(
        {{TriggerType::ExitGoldShop, TriggerType::UnlockLevel}, {TriggerType::ExitGoldShop}}, {{2, 5}, {1}});
    EXPECT_FALSE(TimerGiftIcon::ShowGiftPanel(pack));
    DataManager::ChangeExitGoldCount(2);
    LevelDataManager::Instance().SetOpenLevelsCount(5);
    // Both groups hold by now, but one call fires just the first unfired group, so group 1 stays
    // at 0 until the next call.
    EXPECT_TRUE(TimerGiftIcon::ShowGiftPanel(pack));
    EXPECT_EQ(TimerGiftIcon::GetGiftState(GiftType::ExtraCoins, 0), 1);
    EXPECT_EQ(TimerGiftIcon::GetGiftState(GiftType::ExtraCoins, 1), 0);
    // The mark is saved under the gift's name followed by the group index. With a changed key,
    // groups that had already fired would read as unfired.
    EXPECT_EQ(harness.store().GetInt("GiftIndexExtraCoins0", 0), 1);
    // Group 0 has fired: group 1 still may, and then nothing fires again.
    EXPECT_TRUE(TimerGiftIcon::ShowGiftPanel(pack));
    EXPECT_EQ(TimerGiftIcon::GetGiftState(GiftType::ExtraCoins, 1), 1);
    EXPECT_FALSE(TimerGiftIcon::ShowGiftPanel(pack));
}

// The name becomes part of the generated test's name, so it must be unique and hold only letters,
// digits or underscores.
struct ConditionCase {
    const char* name;
    TriggerType type;
    int value;
    bool holds;
};

class TimerGiftConditionTest : public TimerGiftIconTest,
                               public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(TimerGiftConditionTest, HoldsByTheSavedProgress) {
    // Saved progress: 3 launches, 7 open levels, 2 coin-shop closings, no Fireworks booster.
    LevelDataManager::SetGameStartTimes(3);
    LevelDataManager::Instance().SetOpenLevelsCount(7);
    DataManager::ChangeExitGoldCount(2);
    // Taking away the current count reaches zero whatever the starting stock is.
    DataManager::ChangeToolCount(6, -DataManager::GetToolCount(6));
    const ConditionCase& c = GetParam();
    EXPECT_EQ(TimerGiftIcon::ConditionHolds(c.type, c.value), c.holds);
}

// Launches, levels and closings hold once the saved count is at least the value: 3 launches
// satisfy 3 but not 4. The Fireworks trigger is checked at its empty end, where a count of 0
// satisfies a value of 0.
INSTANTIATE_TEST_SUITE_P(
    Conditions, TimerGiftConditionTest,
    ::testing::Values(ConditionCase{"LaunchesReached", TriggerType::LuncherCount, 3, true},
                      ConditionCase{"LaunchesShort", TriggerType::LuncherCount, 4, false},
                      ConditionCase{"LevelsReached", TriggerType::UnlockLevel, 7, true},
                      ConditionCase{"LevelsShort", TriggerType::UnlockLevel, 8, false},
                      ConditionCase{"ClosingsReached", TriggerType::ExitGoldShop, 2, true},
                      ConditionCase{"ClosingsShort", TriggerType::ExitGoldShop, 3, false},
                      ConditionCase{"NoFireworksAtZero", TriggerType::ToolFireworkCount, 0, true},
                      ConditionCase{"NeverUnlockedLevel", TriggerType::UnlockLevel, 501, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
