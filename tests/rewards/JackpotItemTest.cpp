/*
 * Checks the jackpot's hub item and its free-drop badge on hand-built objects. When shown, the
 * item asks the model whether the jackpot is open, hides itself if not, and otherwise refreshes:
 * it starts or ends the refill cycle and updates the tips and the countdown. Later refreshes are
 * called by the tests after moving the game clock. The badge instead follows the model's event,
 * with no refresh call.
 */
#include "rewards/JackpotItem.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "rewards/JackpotModle.h"
#include "rewards/JackpotTip.h"
#include "tests/rewards/GameClockFixture.h"

namespace {

class JackpotItemTest : public rewardstest::GameClockFixture {
protected:
    // The countdown text lies under its frame, so hiding the frame hides the text too. The item
    // itself is added later by MakeItem, once a test has set its open levels.
    JackpotItemTest() {
        engine::Scene& scene = harness.scene();
        root = scene.CreateObject("JackpotHub");
        tips = scene.CreateObject("Tips", root);
        frame = scene.CreateObject("LeftTimeFrame", root);
        text = scene.CreateObject("LeftTime", frame)->AddComponent<engine::Text>();
        SetGameNow(2025, 6, 1, 8, 0, 0);
    }

    // The root is inactive while the component is added, so its showing code first runs when both
    // references are set. That run already refreshes the item, so the store must be ready before
    // this call.
    JackpotItem* MakeItem() {
        root->SetActive(false);
        auto* item = root->AddComponent<JackpotItem>();
        item->objTips = engine::Ref<engine::GameObject>(tips);
        item->textLeftTime = engine::Ref<engine::Text>(text);
        root->SetActive(true);
        return item;
    }
    static JackpotModle& Model() { return JackpotModle::Instance(); }

    engine::GameObject* root = nullptr;
    engine::GameObject* tips = nullptr;
    engine::GameObject* frame = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(JackpotItemTest, BelowTenOpenLevelsTheItemHidesItself) {
    harness.store().SetInt("JackpotFreeTimes", 1);
    SetOpenLevels(5);
    MakeItem();
    EXPECT_FALSE(root->activeSelf());
    // The held drop is untouched: the opening gift is not given below ten levels.
    EXPECT_EQ(Model().GetFreeCount(), 1);
}

TEST_F(JackpotItemTest, TheFirstRefreshGivesTheGiftAndStartsACycleThenCountsDown) {
    harness.store().SetInt("JackpotFreeTimes", 1);
    SetOpenLevels(10);
    JackpotItem* item = MakeItem();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(Model().GetFreeCount(), 3);
    EXPECT_TRUE(tips->activeSelf());
    // At the very moment a cycle starts the model reports no countdown, so the frame stays hidden.
    // One second later 48 h less 1 s are left, shown as 47:59:59.
    EXPECT_FALSE(frame->activeSelf());
    MoveGameClock(1);
    item->RefreshContent();
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(text->text(), "47:59:59");
}

// Free drops before and after the end of a cycle.
struct RefillCase {
    int held;
    int after;
};

class JackpotRefillTest : public JackpotItemTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(JackpotRefillTest, AnEndedCycleRefillsOnlyAPlayerHoldingNone) {
    SetOpenLevels(10);
    JackpotItem* item = MakeItem();
    // Set after MakeItem, whose first refresh gives the opening gift and would change the count.
    harness.store().SetInt("JackpotFreeTimes", GetParam().held);
    // Exactly 48 h after the cycle began it counts as ended. The refresh stamps a new cycle even
    // when the player holds two drops and gets none.
    MoveGameClock(48 * 3600.0);
    item->RefreshContent();
    EXPECT_EQ(Model().GetFreeCount(), GetParam().after);
    EXPECT_EQ(harness.store().GetString("Jackpot_leftTime"), std::to_string(GameNow()));
    EXPECT_EQ(tips->activeSelf(), GetParam().after > 0);
}

INSTANTIATE_TEST_SUITE_P(Held, JackpotRefillTest, ::testing::Values(RefillCase{0, 1}, RefillCase{2, 2}));

TEST_F(JackpotItemTest, TheBadgeFollowsTheFreeDrops) {
    engine::GameObject* holder = harness.scene().CreateObject("Button");
    engine::GameObject* badge = harness.scene().CreateObject("Badge", holder);
    // Same order as in MakeItem: inactive first, so that the badge reference is set before the
    // component is shown.
    holder->SetActive(false);
    auto* tip = holder->AddComponent<JackpotTip>();
    tip->objTip = engine::Ref<engine::GameObject>(badge);
    holder->SetActive(true);
    EXPECT_FALSE(badge->activeSelf());
    Model().ChangeFreeCount(1);
    EXPECT_TRUE(badge->activeSelf());
    Model().ChangeFreeCount(-1);
    EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
