// The offer-wall icon: shown exactly while the Android side reports the offer wall ready, following
// each status report, and its tap asks for the offer wall.
#include "economy/IconGold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/AndroidMessageCode.h"
#include "economy/SystemNotify.h"
#include "economy/layouts/ShopLayouts.h"
#include "engine/android/AndroidSide.h"
#include "engine/ui/Button.h"
#include "foundation/layouts/LayoutKit.h"
#include "tests/support/GameHarness.h"

namespace {

class IconGoldTest : public ::testing::Test {
protected:
    IconGoldTest() { SystemNotify::isOfferwallsReady = false; }
    ~IconGoldTest() override { SystemNotify::isOfferwallsReady = false; }

    IconGold* Make() {
        engine::GameObject* bar = LayoutKit::Node(harness.scene(), nullptr, "Bar", {200, 100});
        IconGold* icon = ShopLayouts::BuildIconGold(harness.scene(), bar, {});
        harness.Frames(1);
        return icon;
    }
    // The status report as the Android side's message handler leaves it.
    static void Report(bool ready) {
        SystemNotify::isOfferwallsReady = ready;
        SystemNotify::OnOfferWall.Raise();
    }
    static bool Shown(IconGold* icon) { return icon->slot->activeSelf(); }

    testsupport::GameHarness harness;
};

TEST_F(IconGoldTest, FollowsEachStatusReport) {
    IconGold* icon = Make();
    EXPECT_FALSE(Shown(icon)) << "not ready until the first report";
    Report(true);
    EXPECT_TRUE(Shown(icon));
    Report(false);
    EXPECT_FALSE(Shown(icon)) << "hidden at once";
    Report(true);
    EXPECT_TRUE(Shown(icon));
}

TEST_F(IconGoldTest, ShowingTheIconReadsTheStatusAgain) {
    IconGold* icon = Make();
    icon->gameObject()->SetActive(false);
    SystemNotify::isOfferwallsReady = true;  // changed without a report while hidden
    icon->gameObject()->SetActive(true);
    EXPECT_TRUE(Shown(icon));
}

TEST_F(IconGoldTest, ATapAsksForTheOfferWallWithoutTestingReadiness) {
    IconGold* icon = Make();
    Report(true);
    icon->slot->GetComponent<engine::Button>()->Click();
    Report(false);
    icon->ButtonGold();
    const std::vector<engine::AndroidArg> offerWall{
        engine::AndroidArg(static_cast<int>(AndroidMessageCode::Offerwall))};
    const auto calls = harness.android().CallsTo("saveParam");
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) EXPECT_EQ(call.args, offerWall);
}

}  // namespace
