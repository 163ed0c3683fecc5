/*
 * Tests the bonus on coin purchases and the badge that advertises it. The fraction depends on
 * saved shop visits, open levels and two purchase flags; evaluating it stores the result in the
 * static ExtraCoins::extraCoins and updates the badge's text and visibility. Evaluation happens
 * when the badge starts, when it is shown again, on RefreshContent and when the offer is used.
 * Between those moments the static value stays as it was, whatever changes in the store.
 */
#include "economy/ExtraCoins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/layouts/StoreLayouts.h"
#include "tests/economy/StoreFixture.h"

namespace {

class ExtraCoinsTest : public economytest::StoreFixture {
protected:
    ExtraCoins* MakeBadge() {
        engine::GameObject* object = scene().CreateFromLayout(StoreLayouts::kExtraCoinsLayout, canvas);
        // Null when the layout could not be created.
        return object ? object->GetComponent<ExtraCoins>() : nullptr;
    }
    // activeInHierarchy also counts content under a hidden parent as not shown.
    static bool Shown(const ExtraCoins* badge) { return badge->objContent->activeInHierarchy(); }
};

struct RuleCase {
    int visits;
    int openLevels;
    bool boughtGold;
    bool boughtExtra;
    float fraction;
    const char* label;
};

// The limits are exclusive and both must hold. More than 5 visits and 30 levels give 25%, more
// than 10 and 50 give 50%, and the full bonus needs more than 100 levels. So 16 visits with 100
// levels stay at 50%, while 101 levels reach 100%. Either purchase flag ends the bonus.
TEST_F(ExtraCoinsTest, TheFirstTierThatHoldsSetsTheBonus) {
    const std::vector<RuleCase> cases = {
        {5, 200, false, false, 0, "+0%"},     {10, 60, false, false, 0.25f, "+25%"},
        {11, 60, false, false, 0.5f, "+50%"}, {16, 100, false, false, 0.5f, "+50%"},
        {16, 101, false, false, 1, "+100%"},  {6, 30, false, false, 0, "+0%"},
        {6, 31, false, false, 0.25f, "+25%"}, {11, 50, false, false, 0.25f, "+25%"},
        {200, 500, true, false, 0, "+0%"},    {200, 500, false, true, 0, "+0%"},
        {0, 1, false, false, 0, "+0%"},
    };
    // One badge serves all rows, so each evaluation also has to overwrite the previous result,
    // such as going from +100% back to +0%.
    ExtraCoins* badge = MakeBadge();
    ASSERT_NE(badge, nullptr);
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.visits) + " visits, " + std::to_string(c.openLevels) + " levels" +
                     (c.boughtGold ? ", bought" : "") + (c.boughtExtra ? ", offer used" : ""));
        store().SetInt(ExtraCoins::kShopEnterTimesKey, c.visits);
        SetOpenLevels(c.openLevels);
        store().SetInt(ExtraCoins::kHaveBoughtGoldKey, c.boughtGold ? 1 : 0);
        store().SetInt(ExtraCoins::kHaveBoughtExtraKey, c.boughtExtra ? 1 : 0);
        // Called by hand, since writing the keys does not trigger an evaluation.
        badge->RefreshContent();
        EXPECT_FLOAT_EQ(ExtraCoins::extraCoins, c.fraction);
        EXPECT_EQ(Shown(badge), c.fraction > 0);
        EXPECT_EQ(badge->text->text(), c.label);
    }
}

TEST_F(ExtraCoinsTest, TheBadgeEvaluatesWhenItStartsAndEachTimeItIsShown) {
    store().SetInt(ExtraCoins::kShopEnterTimesKey, 16);
    SetOpenLevels(101);
    ExtraCoins* badge = MakeBadge();
    harness.Frames(1);
    EXPECT_FLOAT_EQ(ExtraCoins::extraCoins, 1);
    EXPECT_TRUE(Shown(badge));

    badge->gameObject()->SetActive(false);
    store().SetInt(ExtraCoins::kShopEnterTimesKey, 11);
    EXPECT_FLOAT_EQ(ExtraCoins::extraCoins, 1) << "kept until the next evaluation";
    badge->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(ExtraCoins::extraCoins, 0.5f);
    EXPECT_EQ(badge->text->text(), "+50%");
}

TEST_F(ExtraCoinsTest, UsingTheOfferEndsItForGoodAndTheBadgeHides) {
    store().SetInt(ExtraCoins::kShopEnterTimesKey, 12);
    SetOpenLevels(60);
    ExtraCoins* badge = MakeBadge();
    harness.Frames(1);
    ASSERT_FLOAT_EQ(ExtraCoins::extraCoins, 0.5f);

    int raised = 0;
    engine::Subscription counted = ExtraCoins::actiionHaveBought.Subscribe([&] { ++raised; });
    // Passing false is not a way to reset the offer: nothing is saved and no event is raised.
    ExtraCoins::SetHasBoughtExtra(false);
    EXPECT_FALSE(ExtraCoins::HasBoughtExtra());
    EXPECT_EQ(raised, 0) << "false does nothing";
    EXPECT_FLOAT_EQ(ExtraCoins::extraCoins, 0.5f);

    ExtraCoins::SetHasBoughtExtra(true);
    EXPECT_TRUE(ExtraCoins::HasBoughtExtra());
    EXPECT_EQ(Int(ExtraCoins::kHaveBoughtExtraKey), 1);
    EXPECT_EQ(raised, 1);
    // No frame or refresh in between: the badge evaluates again while the event is being raised.
    EXPECT_FLOAT_EQ(ExtraCoins::extraCoins, 0);
    EXPECT_FALSE(Shown(badge));
    EXPECT_EQ(badge->text->text(), "+0%");

    // A destroyed badge leaves the event; raising it later touches nothing.
    scene().DestroyImmediate(badge->gameObject());
    ExtraCoins::SetHasBoughtExtra(true);
    // The test's own subscription is still alive and hears the repeat, so setting true a second
    // time raises the event again.
    EXPECT_EQ(raised, 2);
}

}  // namespace
