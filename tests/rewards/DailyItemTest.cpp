// The level screen's daily-login button: its badge while a reward is due, and its tap.
#include "rewards/DailyItem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "foundation/TickStamp.h"
#include "foundation/UIManager.h"
#include "rewards/DailyLoginMode.h"
#include "rewards/UIDailyLogin.h"
#include "rewards/layouts/PopupLayouts.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

// Noon on 5 March 2024 is the fixed moment here. The popups are registered and the clock is set
// before the item is built, so its first showing already sees both.
class DailyItemTest : public rewardstest::RewardPanelFixture {
protected:
    DailyItemTest() {
        PopupLayouts::Register();
        SetGameNow(2024, 3, 5, 12);
        root = PopupLayouts::BuildDailyItem(scene(), canvas, {0, 0});
        item = root->GetComponent<DailyItem>();
    }
    // Hiding and showing again makes the item read the store and the clock anew, so changes made
    // by a test must come before this call.
    void Reshow() {
        root->SetActive(false);
        root->SetActive(true);
    }
    engine::GameObject* root = nullptr;
    DailyItem* item = nullptr;
};

struct BadgeCase {
    const char* what;
    int openLevels;
    bool serverTime;
    bool claimedToday;
    bool badge;
};

TEST_F(DailyItemTest, TheBadgeShowsExactlyWhileARewardIsDue) {
    const std::vector<BadgeCase> cases = {
        {"due", 8, true, false, true},
        {"claimed today", 8, true, true, false},
        {"seven open levels", 7, true, false, false},
        {"before the server time", 8, false, false, false},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetOpenLevels(c.openLevels);
        Clock().isNetworkTimeReady = c.serverTime;
        // The store outlives a case, so the claim left by "claimed today" would otherwise hide the
        // badge in later cases.
        store().DeleteKey(DailyLoginMode::kBonusTimeKey);
        // A claim is saved as its day's midnight, not as the moment of the tap.
        if (c.claimedToday) TickStamp::Write(store(), DailyLoginMode::kBonusTimeKey, At(2024, 3, 5, 0));
        Reshow();
        EXPECT_EQ(item->objContent->activeSelf(), c.badge);
    }
}

TEST_F(DailyItemTest, TheTapOpensTheCalendarAtAnyTime) {
    // Three levels are too few for a badge, yet the tap must still work.
    SetOpenLevels(3);
    Reshow();
    harness.audio().Clear();
    root->GetComponentInChildren<engine::Button>()->Click();
    EXPECT_EQ(PlayedCount("Sound/button_taped"), 1);
    EXPECT_NE(dynamic_cast<UIDailyLogin*>(UIManager::Instance().TopPanel()), nullptr);
}

}  // namespace
