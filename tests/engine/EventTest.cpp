/*
 * Pins down what an Event does when its handlers change during a raise, when a handler's owner is
 * destroyed and when a Subscription leaves scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Loop.h"

using namespace engine;

TEST(EventTest, OrderSnapshotAndRemoval) {
    Event<int> ev;
    std::vector<int> calls;
    // Declared ahead of the first handler, which captures it by reference and reads the token
    // assigned later.
    Event<int>::Token second = 0;
    ev.Add([&](int v) {
        calls.push_back(v * 10 + 1);
        ev.Add([&](int w) { calls.push_back(w * 10 + 9); });  // from the next raise on
        ev.Remove(second);                                    // not called any more
    });
    second = ev.Add([&](int v) { calls.push_back(v * 10 + 2); });
    ev.Raise(1);
    // Only 1 * 10 + 1 is recorded: the removed handler would have added 12 and the new one 19.
    EXPECT_EQ(calls, (std::vector<int>{11}));
    calls.clear();
    ev.RemoveAll();
    ev.Add([&](int v) { calls.push_back(v); });
    ev.Raise(5);
    EXPECT_EQ(calls, (std::vector<int>{5}));
}

TEST(EventTest, OwnerBoundHandlerDroppedOnDestroy) {
    Loop loop;
    GameObject* go = loop.scene().CreateObject("label");
    Event<> ev;
    int calls = 0;
    ev.Add(go, [&] { ++calls; });
    ev.Raise();
    loop.scene().DestroyImmediate(go);
    ev.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ev.Count(), 0u);
}

TEST(EventTest, SubscriptionEndsWithScope) {
    Event<> ev;
    int calls = 0;
    {
        Subscription s = ev.Subscribe([&] { ++calls; });
        ev.Raise();
    }
    ev.Raise();
    EXPECT_EQ(calls, 1);
}
