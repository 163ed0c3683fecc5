/*
 * Checks how messages from the Android side reach components in the scene. Send puts a message in
 * a queue, and the next step of the loop hands it to the receivers on the active object named
 * SystemNotify. Messages keep their order, and one sent during a delivery waits for the following
 * step. With no receiver to take it, a message is dropped with a warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/android/AndroidMessageReceiver.h"
#include "engine/android/AndroidMessages.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

using namespace engine;

namespace {

using Messages = std::vector<std::string>;

// Writes what it hears to a log owned by the test, with its object's name in front, so several
// receivers can share one log and their order shows. The entry is written before onMessage runs,
// so the hook can count on it.
class Notify : public Component, public AndroidMessageReceiver {
public:
    explicit Notify(Messages* log) : log_(log) {}
    std::function<void()> onMessage;
    void OnAndroidMessage(const std::string& method, const std::string& message) override {
        log_->push_back(gameObject()->name() + " " + method + ":" + message);
        if (onMessage) onMessage();
    }

private:
    Messages* log_;
};

// Collects warnings and worse while it lives. The sink holds a pointer to this object, so the
// destructor has to remove it.
struct CapturedWarnings {
    Messages lines;
    CapturedWarnings() {
        Log::SetSink([this](LogLevel level, std::string_view, std::string_view line) {
            if (level >= LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~CapturedWarnings() { Log::SetSink({}); }
};

struct AndroidMessagesTest : ::testing::Test {
    Loop loop;
    Scene& scene = loop.scene();
    Messages got;
};

TEST_F(AndroidMessagesTest, DeliveredAtTheStartOfTheNextFrameInOrder) {
    GameObject* manager = scene.CreateObject("Manager");
    GameObject* target = scene.CreateObject("SystemNotify", manager);
    target->AddComponent<Notify>(&got);
    target->AddComponent<Notify>(&got);  // every receiver on the object hears it
    scene.CreateObject("Other")->AddComponent<Notify>(&got);
    AndroidMessages::Send("NotifyVideoReady", "1");
    AndroidMessages::Send("NotifyItemBought", "29");
    EXPECT_TRUE(got.empty());
    loop.Step(0.02f);
    // Two messages to two receivers make four entries: both receivers hear the first message
    // before either hears the second. The object named Other gets none.
    EXPECT_EQ(got, (Messages{"SystemNotify NotifyVideoReady:1", "SystemNotify NotifyVideoReady:1",
                             "SystemNotify NotifyItemBought:29", "SystemNotify NotifyItemBought:29"}));
}

TEST_F(AndroidMessagesTest, MessageSentWhileDeliveringWaitsForTheFrameAfter) {
    auto* notify = scene.CreateObject("SystemNotify")->AddComponent<Notify>(&got);
    notify->onMessage = [&] {
        // The first delivery has already been logged, so the size is 1 and one message is sent. At
        // the second delivery it is 2, which ends the chain.
        if (got.size() == 1) AndroidMessages::Send("NotifyOfferwallStatus", "1");
    };
    AndroidMessages::Send("NotifyVideoReady", "0");
    loop.Step(0.02f);
    EXPECT_EQ(got, (Messages{"SystemNotify NotifyVideoReady:0"}));
    loop.Step(0.02f);
    EXPECT_EQ(got.back(), "SystemNotify NotifyOfferwallStatus:1");
}

TEST_F(AndroidMessagesTest, WithoutReceiverTheMessageIsLoggedAndDropped) {
    CapturedWarnings log;
    GameObject* target = scene.CreateObject("SystemNotify");
    target->AddComponent<Notify>(&got);
    target->SetActive(false);  // only an active object is addressed
    AndroidMessages::Send("NotifyShareCompleted", "");
    loop.Step(0.02f);
    // The hidden object of the same name is still in the scene; this active one has nothing that
    // could receive.
    scene.CreateObject("SystemNotify");  // an object without a receiver component
    AndroidMessages::Send("NotifyVideoWatched", "");
    loop.Step(0.02f);
    EXPECT_TRUE(got.empty());
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("NotifyShareCompleted"), std::string::npos);
    EXPECT_NE(log.lines[1].find("NotifyVideoWatched"), std::string::npos);
    // Not kept for later either.
    target->SetActive(true);
    loop.Step(0.02f);
    EXPECT_TRUE(got.empty());
}

TEST_F(AndroidMessagesTest, ReceiverDestroyingItsObjectStopsTheRest) {
    GameObject* target = scene.CreateObject("SystemNotify");
    auto* first = target->AddComponent<Notify>(&got);
    target->AddComponent<Notify>(&got);
    // Destroys the object in the middle of the delivery, together with the second receiver, so one
    // entry is expected instead of two.
    first->onMessage = [&] { scene.DestroyImmediate(target); };
    AndroidMessages::Send("NotifyVideoWatched", "");
    loop.Step(0.02f);
    EXPECT_EQ(got, (Messages{"SystemNotify NotifyVideoWatched:"}));
}

}  // namespace
