/*
 * Checks calls that a component schedules by name to run later, once or repeatedly, as the loop
 * steps. Time moves only through the fixture's frames, so each test can count exactly how many
 * calls are due. Cancelling is tried by name, by destroying the owner and from inside a running
 * call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Loop.h"

using namespace engine;

namespace {

struct DelayedCallsTest : ::testing::Test {
    Loop loop;
    Component* owner = loop.scene().CreateObject("owner")->AddComponent<Component>();
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) loop.Step(dt);
    }
};

TEST_F(DelayedCallsTest, RunsOnceAfterDelayAndSurvivesDeactivation) {
    int calls = 0;
    owner->Invoke("Fire", 0.35f, [&] { ++calls; });
    owner->gameObject()->SetActive(false);
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(owner->IsInvoking("Fire"));
    // Three frames reach 0.3, short of the 0.35 delay; the fourth reaches 0.4 and the call runs,
    // although its owner is inactive.
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(owner->IsInvoking("Fire"));
    Frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallsTest, RepeatingAtOnceStartsNextFrame) {
    std::vector<uint64_t> frames;
    owner->InvokeRepeating("Tick", 0, 1.0f, [&] { frames.push_back(loop.frameCount()); });
    // A delay of 0 still waits for a step: nothing runs inside InvokeRepeating itself.
    EXPECT_TRUE(frames.empty());
    Frames(1, 0.5f);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], 1u);
    Frames(4, 0.5f);  // t = 2.5: calls at 0, 1, 2
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(DelayedCallsTest, CancelByNameAndOnDestroy) {
    int a = 0, b = 0;
    owner->InvokeRepeating("A", 0.1f, 0.1f, [&] { ++a; });
    owner->InvokeRepeating("B", 0.1f, 0.1f, [&] { ++b; });
    Frames(2);
    owner->CancelInvoke("A");
    Frames(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    loop.scene().DestroyImmediate(owner->gameObject());
    Frames(3);
    EXPECT_EQ(b, 4);
    // Destroying the owner removes its entries from the loop's list, rather than leaving them
    // there to be skipped.
    EXPECT_EQ(loop.calls().Count(), 0u);
}

TEST_F(DelayedCallsTest, CallCancellingItselfAndOthers) {
    int a = 0, b = 0;
    owner->InvokeRepeating("A", 0.1f, 0.1f, [&] {
        ++a;
        // Without a name this cancels all the owner's calls, including the one now running and
        // "B", which is due in the same frame. The loop must cope with its list changing under it
        // and must not run "B" afterwards.
        owner->CancelInvoke();
    });
    owner->InvokeRepeating("B", 0.1f, 0.1f, [&] { ++b; });
    Frames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

}  // namespace
