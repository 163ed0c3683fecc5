/*
 * Checks the state machine that plays animation clips on scene objects. A controller describes
 * states, with their length, looping and end event, and the transitions between them; an Animator
 * runs it as the loop steps. Transitions are taken at a step, by a clip's end, a trigger or an
 * integer parameter, and clip ends call the handlers added by name. Most tests step by an eighth
 * of a second, so that clip times can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Loop.h"

using namespace engine;

namespace {

// A panel: opens, idles, and closes on the trigger from any state.
AnimatorController PanelController() {
    AnimatorController c;
    c.AddState("open", 0.5f)
        .AddState("idle", 1, true)
        .AddState("close", 0.5f, false, "OnCloseAnimationFinshied");
    // An empty source name makes the transition open to every state, so Close works during the
    // opening too.
    c.AddEndTransition("open", "idle").AddTriggerTransition("", "close", "Close");
    return c;
}

struct AnimatorTest : ::testing::Test {
    Loop loop;
    Scene& scene = loop.scene();
    // The default step of 0.125 is exact in binary, so four steps make exactly 0.5 s and a clip's
    // end is met without rounding.
    void Steps(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) loop.Step(dt);
    }
};

}  // namespace

TEST_F(AnimatorTest, CloseTriggerPlaysTheCloseClipWhoseEndCallsTheHandlerOnce) {
    GameObject* panel = scene.CreateObject("panel");
    auto* animator =
        panel->AddComponent<Animator>(std::make_shared<const AnimatorController>(PanelController()));
    int closed = 0;
    animator->AddEventHandler("OnCloseAnimationFinshied", panel, [&] {
        ++closed;
        panel->SetActive(false);
    });
    EXPECT_EQ(animator->GetCurrentStateName(), "open");
    Steps(4);  // 0.5 s: the open clip reaches its end
    // Reaching the end does not leave the state in the same step; the end transition is taken by
    // the next one.
    EXPECT_TRUE(animator->IsInState("open"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
    Steps(1);
    EXPECT_TRUE(animator->IsInState("idle"));

    animator->SetTrigger("Close");
    Steps(1);
    EXPECT_TRUE(animator->IsInState("close"));
    // Taking the transition uses the trigger up, so it cannot fire a second time.
    EXPECT_FALSE(animator->IsTriggerSet("Close"));
    Steps(2);
    // The step that entered the state already counts: three steps make 0.375 s of the 0.5 s clip,
    // and the next one reaches its end.
    EXPECT_EQ(closed, 0);
    Steps(2);  // 0.5 s into the close clip
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->activeSelf());
    Steps(8);
    EXPECT_EQ(closed, 1);

    // Opening again starts over from the default state, with no stale trigger.
    animator->SetTrigger("Close");
    panel->SetActive(true);
    EXPECT_TRUE(animator->IsInState("open"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    // A trigger left over from the time the panel was hidden would move it to "close" in this
    // step.
    Steps(1);
    EXPECT_TRUE(animator->IsInState("open"));
}

TEST_F(AnimatorTest, TriggerWithNoTransitionYetWaitsUntilUsedOrReset) {
    AnimatorController c;
    c.AddState("show", 0.25f).AddState("wait", 1, true).AddState("hide", 0.25f);
    c.AddEndTransition("show", "wait").AddTriggerTransition("wait", "hide", "hide");
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "kept");
        GameObject* go = scene.CreateObject("banner");
        auto* animator = go->AddComponent<Animator>(std::make_shared<const AnimatorController>(c));
        animator->SetTrigger("hide");  // "show" has no way out on it
        Steps(1);
        EXPECT_TRUE(animator->IsInState("show"));
        EXPECT_TRUE(animator->IsTriggerSet("hide"));
        if (reset) animator->ResetTrigger("hide");
        Steps(2);  // the show clip ends, then "wait" is entered
        ASSERT_TRUE(animator->IsInState("wait"));
        Steps(1);
        // The kept trigger takes effect one step after "wait" is entered. It is clear afterwards
        // in both runs, used up in one and reset in the other.
        EXPECT_EQ(animator->GetCurrentStateName(), reset ? "wait" : "hide");
        EXPECT_FALSE(animator->IsTriggerSet("hide"));
    }
}

TEST_F(AnimatorTest, IntegerParameterSelectsTheStateWithoutRestartingIt) {
    AnimatorController bar;
    bar.AddState("rest", 0.5f).AddState("show", 0.5f).AddState("away", 0.5f);
    // These conditions hold for as long as the value does, not for one step, so the state already
    // playing must not be entered again. An unset parameter reads 0, which selects "rest" from the
    // start.
    bar.AddIntegerTransition("", "show", "status", 1)
        .AddIntegerTransition("", "away", "status", -1)
        .AddIntegerTransition("", "rest", "status", 0);
    auto* animator =
        scene.CreateObject("bar")->AddComponent<Animator>(std::make_shared<const AnimatorController>(bar));
    EXPECT_EQ(animator->GetInteger("status"), 0);
    Steps(2);
    EXPECT_TRUE(animator->IsInState("rest"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);  // the holding condition did not restart it

    animator->SetInteger("status", 1);
    Steps(3);
    EXPECT_TRUE(animator->IsInState("show"));
    // Three steps, including the one that changed the state, make 0.375 s of a 0.5 s clip: 0.75.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.75f);
    animator->SetInteger("status", -1);
    Steps(1);
    EXPECT_TRUE(animator->IsInState("away"));
    EXPECT_EQ(animator->GetInteger("status"), -1);
}

TEST_F(AnimatorTest, SpeedAndTimeScaleSetThePace) {
    AnimatorController c;
    // The event of a looping state fires at the end of each round, so turns counts finished
    // rounds.
    c.AddState("spin", 0.5f, true, "turn");
    auto* animator =
        scene.CreateObject("spinner")->AddComponent<Animator>(std::make_shared<const AnimatorController>(c));
    int turns = 0;
    animator->AddEventHandler("turn", [&] { ++turns; });
    Steps(8);  // 1 s at speed 1: two loops
    EXPECT_EQ(turns, 2);
    animator->SetSpeed(5);
    Steps(2);  // 0.25 s at speed 5: 1.25 s of clip
    EXPECT_EQ(turns, 4);
    // Normalized time keeps counting over the rounds: 2 from before, plus 1.25 s / 0.5 s = 2.5,
    // gives 4.5. The ends at 3 and 4 were passed within two steps, and both were reported.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 4.5f);
    loop.SetTimeScale(0);
    Steps(10);
    EXPECT_EQ(turns, 4);
    loop.SetTimeScale(0.5f);
    animator->SetSpeed(1);
    Steps(8);  // 0.5 s of game time
    // Half a second is one round, from 4.5 to 5.5, which passes one more end.
    EXPECT_EQ(turns, 5);
    animator->SetEnabled(false);  // a disabled animator stands still
    Steps(8);
    EXPECT_EQ(turns, 5);
}

TEST_F(AnimatorTest, PlayJumpsAndUnknownStatesAreRefused) {
    auto* animator = scene.CreateObject("panel")->AddComponent<Animator>(PanelController());
    animator->Play("close", 0.5f);
    EXPECT_TRUE(animator->IsInState("close"));
    // Play takes effect at once, with no step between, and its second argument is the normalized
    // time to start from.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    animator->Play("nowhere");
    // An unknown name leaves the current state as it was.
    EXPECT_TRUE(animator->IsInState("close"));
}

TEST_F(AnimatorTest, RegisteredControllerIsSharedByNameAndCopiedWithTemplates) {
    AnimatorController::Register("AnimatorTest.Panel", PanelController());
    GameObject* original = scene.CreateObject("template");
    original->SetActive(false);
    auto* animator = original->AddComponent<Animator>("AnimatorTest.Panel");
    animator->SetInteger("status", 3);
    animator->SetSpeed(2);
    int calls = 0;
    animator->AddEventHandler("OnCloseAnimationFinshied", [&] { ++calls; });

    GameObject* copy = scene.Instantiate(*original);
    copy->SetActive(true);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, animator);
    // The copy points to the same controller object, while parameters and speed are values of its
    // own, taken over from the template.
    EXPECT_EQ(copied->controller(), animator->controller());
    EXPECT_EQ(copied->GetInteger("status"), 3);
    EXPECT_FLOAT_EQ(copied->speed(), 2);
    copied->Play("close");
    // Two steps at speed 2 play 0.5 s, the whole close clip, so its end event is due by now.
    Steps(2);             // 0.25 s at speed 2
    EXPECT_EQ(calls, 0);  // the original's handlers stay with the original

    auto* empty = scene.CreateObject("x")->AddComponent<Animator>("AnimatorTest.Missing");
    EXPECT_EQ(empty->controller(), nullptr);
    EXPECT_EQ(empty->GetCurrentStateName(), "");
    // An animator whose controller name is not registered stays in the scene without a state, and
    // a step has to get past it.
    Steps(1);
}
