/*
 * Checks the two-group colour test on the add-five-cards button: a group is drawn once, stored,
 * and named in the statistics event of each tap. The tests talk to the component through the
 * harness, with the store holding the flag and the group, and the recorded Android calls showing
 * what was reported. Stored values have to be in place before the button is made, since a group
 * already there is kept instead of drawn. An object without a button gets no component.
 */
#include "boosters/Add5ColorTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "boosters/layouts/GuideLayouts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "foundation/layouts/LayoutKit.h"
#include "tests/support/GameHarness.h"

namespace {

class Add5ColorTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameHarness>();
        canvas = game->scene().CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta(
            engine::RectTransform::ReferenceResolution());
        canvas->AddComponent<engine::Canvas>();
    }

    // A fresh add-five-cards button carrying the test, after its first frame.
    engine::Button* MakeButton() {
        engine::Button* button = LayoutKit::MakeButton(game->scene(), canvas, "AddCardButton", "+5 cards",
                                                       {360, 120}, {}, canvas, [] {});
        // A failed attachment is reported but does not stop the helper, so the caller still gets a
        // button.
        EXPECT_NE(GuideLayouts::AttachAdd5ColorTest(button->gameObject()), nullptr);
        // Callers read the group from the store right after this returns, so the component gets
        // its first frame here.
        game->Frames(1);
        return button;
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        // Keeps the order of the calls and takes the first argument, the event name; a call
        // without a string there would throw and fail the test.
        for (const auto& call : game->android().CallsTo("sendStatistics"))
            events.push_back(std::get<std::string>(call.args.at(0)));
        return events;
    }

    std::unique_ptr<testsupport::GameHarness> game;
    // Belongs to the harness's scene, so it is valid only as long as game is.
    engine::GameObject* canvas = nullptr;
};

TEST_F(Add5ColorTestTest, TheGroupIsDrawnOnceAndKept) {
    std::set<int> groups;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Each seed has to act as a first start; with the store left filled, the group from seed 1
        // would be kept for all 40.
        game->store().DeleteAll();
        engine::Random::Default().Seed(seed);
        MakeButton();
        ASSERT_EQ(game->store().GetInt("add5_test"), 1);
        const int group = game->store().GetInt("add5_color");
        ASSERT_TRUE(group == 1 || group == 2) << group;
        groups.insert(group);

        // Later buttons and later starts keep the group, whatever the draws say.
        for (unsigned again = 100; again < 105; ++again) {
            // Different seeds give a second draw the chance to change the group, so a repeated
            // draw would show up here.
            engine::Random::Default().Seed(again);
            MakeButton();
            ASSERT_EQ(game->store().GetInt("add5_color"), group);
        }
    }
    // Over the 40 seeds both groups must turn up, which a constant choice would fail.
    EXPECT_EQ(groups, (std::set<int>{1, 2}));
}

struct TapCase {
    const char* name;
    int testFlag;
    int color;
    const char* event;
};

class Add5ColorTapTest : public Add5ColorTestTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(Add5ColorTapTest, EveryTapReportsTheGroupsEvent) {
    const TapCase& c = GetParam();
    // A flag of 1 marks the group as already drawn, so the button takes the case's colour as it
    // stands.
    game->store().SetInt("add5_test", c.testFlag);
    game->store().SetInt("add5_color", c.color);
    engine::Button* button = MakeButton();
    // Drops whatever was reported while the button was made, leaving just the taps to count.
    game->android().Clear();
    for (int i = 0; i < 3; ++i) button->Click();
    // Three taps must give three equal events: the report is made per tap, not once per button.
    EXPECT_EQ(Events(), std::vector<std::string>(3, c.event));
    // Also holds for the unknown group 7, which is reported as green but stays 7 in the store.
    EXPECT_EQ(game->store().GetInt("add5_color"), c.color);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, Add5ColorTapTest,
    ::testing::Values(TapCase{"Blue", 1, 1, "add5_button_blue"}, TapCase{"Green", 1, 2, "add5_button_green"},
                      // A group outside the two reports green, as every value but blue does.
                      TapCase{"UnknownGroupReportsGreen", 1, 7, "add5_button_green"}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(Add5ColorTestTest, AnObjectWithoutAButtonGetsNoTest) {
    engine::GameObject* plain = game->scene().CreateObject("Plain", canvas);
    // The refusal must come before anything is added, so the object is also checked for a leftover
    // component; a null object is refused the same way.
    EXPECT_EQ(GuideLayouts::AttachAdd5ColorTest(plain), nullptr);
    EXPECT_EQ(plain->GetComponent<Add5ColorTest>(), nullptr);
    EXPECT_EQ(GuideLayouts::AttachAdd5ColorTest(nullptr), nullptr);
}

}  // namespace
