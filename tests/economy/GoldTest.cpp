// The coin counters: every label follows the balance, the main counter's pulse per landing coin, and
// each counter's tap to the coin shop.
#include "economy/Gold.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/CoinItem.h"
#include "economy/GoldFarm.h"
#include "economy/layouts/ShopLayouts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/DataManager.h"
#include "tests/map/PanelStubs.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

// The three counters hang under one bar and read one balance, so a test hides them together
// through `bar` and changes them together with a single ChangeGoldCount. Each test starts one
// frame after building, while the farm's flash of its first showing still stands.
class GoldTest : public rewardstest::RewardPanelFixture {
protected:
    GoldTest() {
        // The stub switch outlives the fixture, which is why the destructor turns it off again for
        // the tests that follow.
        maptest::StubsOn() = true;
        maptest::StubStackPanel(PanelType::GoldShop);
        // The balance goes into the store before the counters are built, so their first showing
        // reads 120; the expected values below are worked out from that number.
        store().SetInt("Gold", 120);
        bar = LayoutKit::Node(scene(), canvas, "Bar", {720, 100});
        gold = ShopLayouts::BuildGold(scene(), bar, {-200, 0});
        farm = ShopLayouts::BuildGoldFarm(scene(), bar, {0, 0});
        item = ShopLayouts::BuildCoinItem(scene(), bar, {200, 0});
        harness.Frames(1);
    }
    ~GoldTest() override { maptest::StubsOn() = false; }

    // Gives an empty string when no panel is open, so a tap that opens nothing fails the name
    // comparison instead of following a null pointer.
    std::string TopName() const { return Top() ? Top()->gameObject()->name() : ""; }
    // The rise effects standing at the farm counter's icon.
    int Flashes() const { return static_cast<int>(farm->icon->transform().childCount()); }
    float Scale() const { return gold->transform().localScale().x; }

    engine::GameObject* bar = nullptr;
    Gold* gold = nullptr;
    GoldFarm* farm = nullptr;
    CoinItem* item = nullptr;
};

// `change` is applied to the starting 120, `shown` is the balance expected on all three labels,
// and `flashes` counts the rise effects present right after the change.
struct ChangeCase {
    const char* name;
    int change;
    int shown;
    int flashes;
};

class GoldChangeTest : public GoldTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(GoldChangeTest, EveryLabelFollowsTheBalanceAndOnlyARiseFlashesTheFarm) {
    const ChangeCase& c = GetParam();
    harness.Advance(1.5);  // the farm's flash of its first showing is over
    // A leftover effect would be added to the count below and make a spend look like a rise.
    ASSERT_EQ(Flashes(), 0);
    DataManager::ChangeGoldCount(c.change);
    const std::string shown = std::to_string(c.shown);
    // No frame runs between the change and these reads, so the labels have to be updated within
    // ChangeGoldCount itself.
    EXPECT_EQ(gold->goldText->text(), shown);
    EXPECT_EQ(farm->goldText->text(), shown);
    EXPECT_EQ(item->TextCount->text(), shown);
    EXPECT_EQ(Flashes(), c.flashes);
    harness.Advance(1.1);
    EXPECT_EQ(Flashes(), 0) << "the rise effect goes after a second";
    EXPECT_FALSE(gold->ani) << "a label change alone does not pulse";
}

// The last two cases sit on either side of the limit: 120 - 120 leaves 0 and is accepted, while
// 120 - 121 would leave -1, so the balance stays at 120 and nothing flashes.
INSTANTIATE_TEST_SUITE_P(Changes, GoldChangeTest,
                         ::testing::Values(ChangeCase{"Rise", 30, 150, 1}, ChangeCase{"Spend", -20, 100, 0},
                                           ChangeCase{"SpendToZero", -120, 0, 0},
                                           ChangeCase{"RefusedSpend", -121, 120, 0}),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST_F(GoldTest, TheFirstShowingWithCoinsFlashesTheFarmOnce) {
    EXPECT_EQ(farm->goldCount, 120);
    EXPECT_EQ(farm->goldText->text(), "120");
    EXPECT_EQ(Flashes(), 1);
    harness.Advance(1.1);
    EXPECT_EQ(Flashes(), 0);
}

TEST_F(GoldTest, HiddenCountersCatchUpWhenShownAndTheFarmFollowsWhileHidden) {
    // Lets the flash of the first showing end, so the single flash counted later belongs to the
    // rise of 80.
    harness.Advance(1.5);
    bar->SetActive(false);
    DataManager::ChangeGoldCount(80);
    EXPECT_EQ(gold->goldText->text(), "120");
    EXPECT_EQ(item->TextCount->text(), "120");
    EXPECT_EQ(farm->goldText->text(), "200") << "the farm counter listens while hidden";
    EXPECT_EQ(Flashes(), 1);
    bar->SetActive(true);
    // Read straight after SetActive with no frame between, so the catch-up must happen as part of
    // the showing.
    EXPECT_EQ(gold->goldText->text(), "200");
    EXPECT_EQ(item->TextCount->text(), "200");
}

TEST_F(GoldTest, ABalanceOfZeroShowsZero) {
    // Written straight to the store rather than through ChangeGoldCount, so this test looks at
    // counters built afterwards and not at the labels of the fixture's own.
    store().SetInt("Gold", 0);
    engine::GameObject* other = LayoutKit::Node(scene(), canvas, "Other", {720, 100});
    Gold* fresh = ShopLayouts::BuildGold(scene(), other, {});
    CoinItem* plain = ShopLayouts::BuildCoinItem(scene(), other, {});
    harness.Frames(1);
    EXPECT_EQ(fresh->goldText->text(), "0");
    EXPECT_EQ(plain->TextCount->text(), "0");
    EXPECT_EQ(Gold::Instance(), fresh) << "the counter made last is the instance";
}

// The steps add up to one timeline: near the peak at 0.1 s, back to scale 1 with `ani` cleared at
// 0.22 s, and still at rest at 0.52 s. A request that restarted or queued a pulse at 0.1 s would
// break the checks at 0.22 s.
TEST_F(GoldTest, PulsesOncePerRequestThatFindsNoPulseRunning) {
    gold->ShowAni();
    harness.Advance(0.1);
    EXPECT_NEAR(Scale(), Gold::kPulseScale, 0.02f);
    gold->ShowAni();  // a second coin lands mid-pulse: dropped
    DataManager::ChangeGoldCount(5);
    EXPECT_EQ(gold->goldText->text(), "125");
    harness.Advance(0.12);
    EXPECT_NEAR(Scale(), 1.0f, 1e-3);
    EXPECT_FALSE(gold->ani);
    harness.Advance(0.3);
    EXPECT_NEAR(Scale(), 1.0f, 1e-3) << "the dropped request started no second pulse";

    // With `ani` cleared, a new request is accepted again, so the drop lasts no longer than the
    // running pulse.
    gold->ShowAni();
    EXPECT_TRUE(gold->ani);
    harness.Advance(0.05);
    EXPECT_GT(Scale(), 1.0f);
}

TEST_F(GoldTest, APulseStoppedEarlyLetsTheNextOneRun) {
    gold->ShowAni();
    harness.Advance(0.05);
    // Killing the tween has to clear `ani` as well; if it stayed set, ShowAni would drop each
    // later request.
    engine::Tweens::Kill(gold->transform());
    EXPECT_FALSE(gold->ani);
    // The tween was stopped part-way, so the scale is put back to 1 before the next pulse is
    // measured from rest.
    gold->transform().SetLocalScale({1, 1, 1});
    gold->ShowAni();
    harness.Advance(0.1);
    EXPECT_NEAR(Scale(), Gold::kPulseScale, 0.02f);
}

// `sounds` is the number of extra plays of the button sound that one tap causes; among the cases
// below, the coin item's tap is the one that plays it.
struct TapCase {
    const char* name;
    int counter;  // 0 Gold, 1 GoldFarm, 2 CoinItem
    int sounds;
};

class GoldTapTest : public GoldTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(GoldTapTest, EachCounterOpensTheCoinShop) {
    const TapCase& c = GetParam();
    // The order must match the numbers in TapCase::counter. The three types differ, so they are
    // held through their common base, which is enough to reach the Button beside them.
    const engine::Component* counters[] = {gold, farm, item};
    // Taking the difference keeps plays from before the tap out of the count.
    const int before = PlayedCount("Sound/button_taped");
    counters[c.counter]->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(TopName(), "GoldShop");
    EXPECT_EQ(PlayedCount("Sound/button_taped") - before, c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Taps, GoldTapTest,
                         ::testing::Values(TapCase{"Gold", 0, 0}, TapCase{"GoldFarm", 1, 0},
                                           TapCase{"CoinItem", 2, 1}),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return info.param.name; });

}  // namespace
