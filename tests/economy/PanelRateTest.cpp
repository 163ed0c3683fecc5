// The rate prompt and the rate icon: what each answer saves and sends, the exit control, the back key,
// and the icon that retires once the player has answered.
#include "economy/PanelRate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/AndroidMessageCode.h"
#include "economy/GoodIcon.h"
#include "economy/layouts/RateLayouts.h"
#include "engine/ui/Button.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

// Scene path of the prompt; the tests append the child they want to tap.
const std::string kPanel = "/Canvas/PanelManager/UIRateUS";

// The prompt reports through a static event and a static flag, both shared by the whole test
// program. The fixture clears them before and after each test and counts the event in `rated`.
class PanelRateTest : public rewardstest::RewardPanelFixture {
protected:
    PanelRateTest() {
        RateLayouts::Register();
        // The level-start panel the exit may lead to; a plain stand-in unless the game's is registered.
        const std::string playGoal(PanelTypeName(PanelType::UIPlayGoal));
        if (!engine::Scene::HasLayout(playGoal))
            engine::Scene::RegisterLayout(playGoal, [playGoal](engine::Scene& s, engine::GameObject* parent) {
                engine::GameObject* root = LayoutKit::FullScreen(s, parent, playGoal);
                LayoutKit::AddMask(root);
                root->AddComponent<PanelBase>();
                LayoutKit::AddAnimator(LayoutKit::Node(s, root, "Panel", {400, 400}),
                                       LayoutKit::kStackPanelController);
                return root;
            });
        // The reset removes all listeners, so it has to run before the fixture adds its own.
        Reset();
        PanelRate::OnRate.Add([this] { ++rated; });
    }
    // The listener holds a pointer to this fixture. It has to be removed here, or a later event
    // would call into a destroyed object.
    ~PanelRateTest() override { Reset(); }
    static void Reset() {
        PanelRate::shoudPopUpPlay = false;
        PanelRate::OnRate.RemoveAll();
    }

    PanelRate* Open() {
        panels->EnterPanel(PanelType::UIRateUS);
        // Half a second lets the opening play, yet is short enough that the exit control is still
        // hidden.
        harness.Advance(0.5);
        return TopAs<PanelRate>();
    }
    // The codes sent to the Android side, in order. A call without arguments is skipped, and a
    // first argument that is not an integer throws and so fails the test.
    std::vector<int> Commands() {
        std::vector<int> codes;
        for (const auto& call : harness.android().CallsTo("saveParam"))
            if (!call.args.empty()) codes.push_back(std::get<int>(call.args[0]));
        return codes;
    }
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        // Listed from the bottom of the stack to the top; references whose panel has been
        // destroyed are skipped.
        for (const auto& p : panels->panelStack)
            if (PanelBase* live = p) names.push_back(live->gameObject()->name());
        return names;
    }

    // A tap on the active button at path; false when there is none.
    bool Click(const std::string& path) {
        engine::GameObject* object = scene().Find(path);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        // A hidden control counts as missing. Without this check a test could press something the
        // player cannot see.
        if (!button || !object->activeInHierarchy()) return false;
        button->Click();
        return true;
    }

    int rated = 0;
};

TEST_F(PanelRateTest, FiveStarsSaveTheRatingSendTheRatingCommandOnceAndClose) {
    ASSERT_NE(Open(), nullptr);
    harness.android().Clear();
    const int taps = PlayedCount("Sound/button_taped");
    ASSERT_TRUE(Click(kPanel + "/Panel/Star5"));
    EXPECT_EQ(Commands(), (std::vector<int>{static_cast<int>(AndroidMessageCode::FiveStar)}));
    EXPECT_EQ(store().GetInt("Rate"), 1);
    EXPECT_EQ(store().GetInt("RateIcon"), 1);
    EXPECT_EQ(rated, 1);
    EXPECT_EQ(PlayedCount("Sound/button_taped") - taps, 1);
    // Checked without advancing any time: the panel leaves the stack at once, even though its
    // closing may still be playing.
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(PanelRateTest, OneToFourStarsRetireTheIconAndSendNothing) {
    for (int star = 1; star <= 4; ++star) {
        SCOPED_TRACE(star);
        // The saved mark and the counter are cleared in each round, so the answers of one star
        // cannot pass for those of the next.
        store().SetInt("RateIcon", 0);
        rated = 0;
        ASSERT_NE(Open(), nullptr);
        harness.android().Clear();
        ASSERT_TRUE(Click(kPanel + "/Panel/Star" + std::to_string(star)));
        EXPECT_TRUE(harness.android().calls().empty());
        EXPECT_EQ(store().GetInt("Rate"), 0);
        EXPECT_EQ(store().GetInt("RateIcon"), 1);
        EXPECT_EQ(rated, 1);
        EXPECT_TRUE(StackNames().empty());
        // Lets the closing finish before the loop opens the same prompt again.
        harness.Advance(1);
    }
}

TEST_F(PanelRateTest, TheBackKeyLeavesThePromptOpen) {
    panels->EnterPanel(PanelType::UIPlayGoal);
    PanelRate* p = Open();
    ASSERT_NE(p, nullptr);
    harness.PressBack();
    harness.Frames(2);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"UIPlayGoal", "UIRateUS"}));
    // The same key closes the panel underneath once the prompt has gone.
    p->Exit();
    harness.PressBack();
    harness.Frames(2);
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(PanelRateTest, TheExitAppearsAfterTheOpeningAndEachOpeningHidesItAgain) {
    PanelRate* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->exitButton);
    EXPECT_FALSE(p->exitButton->activeSelf());
    harness.Advance(PanelRate::kShowExitDelay);
    EXPECT_TRUE(p->exitButton->activeSelf());
    ASSERT_TRUE(Click(kPanel + "/Panel/ExitButton"));
    EXPECT_TRUE(StackNames().empty());
    EXPECT_EQ(rated, 0);
    EXPECT_EQ(store().GetInt("RateIcon"), 0) << "leaving without an answer keeps the icon";
    harness.Advance(1);
    // The same panel object is entered again, so `p` still refers to it and shows whether the exit
    // was hidden anew.
    Open();
    EXPECT_FALSE(p->exitButton->activeSelf());
}

// Three openings in a row: an answer closes the prompt and keeps the flag, the exit then uses the
// flag up and opens the level start, and the last exit finds it cleared and leads nowhere.
TEST_F(PanelRateTest, TheExitGoesOnToTheLevelStartOnlyWhenTheScheduleOpenedThePrompt) {
    PanelRate::shoudPopUpPlay = true;
    PanelRate* p = Open();
    ASSERT_NE(p, nullptr);
    p->Star1_4();
    EXPECT_TRUE(PanelRate::shoudPopUpPlay) << "an answer leaves the flag";
    harness.Advance(1);
    p = Open();
    p->Exit();
    EXPECT_FALSE(PanelRate::shoudPopUpPlay);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"UIPlayGoal"}));
    panels->ExitPanel();
    harness.Advance(1);
    Open()->Exit();
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(PanelRateTest, TheIconShowsFromTheSixthLevelUntilTheFirstAnswer) {
    SetOpenLevels(5);
    engine::GameObject* icon = RateLayouts::BuildGoodIcon(scene(), canvas, {0, 0});
    engine::GameObject* slot = icon->GetComponent<GoodIcon>()->slot;
    EXPECT_FALSE(slot->activeSelf());

    SetOpenLevels(6);
    // Switching the icon off and on makes it decide afresh; it was built when five levels were
    // open and would otherwise still show that decision.
    icon->SetActive(false);
    icon->SetActive(true);
    EXPECT_TRUE(slot->activeSelf());

    ASSERT_TRUE(Click("/Canvas/GoodIcon/Slot"));
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"UIRateUS"}));
    harness.Advance(0.5);
    ASSERT_TRUE(Click(kPanel + "/Panel/Star1"));
    EXPECT_FALSE(slot->activeSelf()) << "hidden at once by the answer";

    // Raising the event after the icon is destroyed checks that a dead icon is no longer reached
    // by it. The icon built next has only the saved mark to go by and must start out hidden.
    scene().DestroyImmediate(icon);
    PanelRate::OnRate.Raise();
    engine::GameObject* again = RateLayouts::BuildGoodIcon(scene(), canvas, {0, 0});
    EXPECT_FALSE(again->GetComponent<GoodIcon>()->slot->activeSelf());
}

TEST_F(PanelRateTest, TheIconStaysHiddenForAPlayerWhoRatedFiveStars) {
    SetOpenLevels(30);
    // Only the five-star mark is written, not the icon's own, so this mark alone has to be enough
    // even with 30 levels open.
    store().SetInt("Rate", 1);
    engine::GameObject* icon = RateLayouts::BuildGoodIcon(scene(), canvas, {0, 0});
    EXPECT_FALSE(icon->GetComponent<GoodIcon>()->slot->activeSelf());
}

}  // namespace
