#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/android/AbsentAndroidSide.h"
#include "engine/android/AndroidMessageReceiver.h"
#include "engine/android/DesktopAndroidSide.h"
#include "engine/android/RecordingAndroidSide.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

using namespace engine;

namespace {

using Args = std::vector<AndroidArg>;
using Messages = std::vector<std::string>;

class Notify : public Component, public AndroidMessageReceiver {
public:
    Messages got;
    void OnAndroidMessage(const std::string& method, const std::string& message) override {
        got.push_back(method + ":" + message);
    }
};

struct AndroidSideTest : ::testing::Test {
    Loop loop;
    // Made from the loop's scene, so it must stay declared after loop. The object's name is the
    // one messages are addressed to.
    Notify* notify = loop.scene().CreateObject("SystemNotify")->AddComponent<Notify>();
    Messages logLines;
    // Read while the fixture is constructed, before SetUp changes the level, so TearDown can put
    // it back.
    LogLevel oldLevel = Log::GetLevel();

    void SetUp() override {
        // The lowest level lets debug lines through to the sink as well.
        Log::SetLevel(LogLevel::Debug);
        Log::SetSink(
            [this](LogLevel, std::string_view, std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink points into this fixture and must be gone before the fixture is destroyed.
        Log::SetSink({});
        Log::SetLevel(oldLevel);
        // Takes the installed side away, so that the test of the absent side holds in whatever
        // order the tests run.
        AndroidSide::SetCurrent(nullptr);
    }
    bool Logged(const std::string& text) const {
        for (const auto& l : logLines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

// Current still gives an object when nothing is installed, so callers need no null check. The
// failure shows in the results: false, or an empty optional.
TEST_F(AndroidSideTest, WithoutAnAndroidSideEveryCallFails) {
    AndroidSide* side = AndroidSide::Current();
    ASSERT_NE(dynamic_cast<AbsentAndroidSide*>(side), nullptr);
    EXPECT_FALSE(side->Call("saveParam", {8}));
    EXPECT_FALSE(side->CallInt("anything", {}).has_value());
    EXPECT_FALSE(side->CallString("anything", {std::string("x")}).has_value());
}

TEST_F(AndroidSideTest, RecordingSideRecordsAndAnswersFromItsScript) {
    // SetCurrent takes ownership and returns the installed side; the cast gives access to its
    // scripting methods.
    auto* side =
        static_cast<RecordingAndroidSide*>(AndroidSide::SetCurrent(std::make_unique<RecordingAndroidSide>()));
    side->SetResult("onEvent", false);
    side->SetIntReply("version", 7);
    side->SetStringReply("country", "DE");

    // Without a script a plain call succeeds, whereas a call for a value, such as "unscripted"
    // below, answers with nothing.
    EXPECT_TRUE(AndroidSide::Current()->Call("onReward", {std::string("coin"), 5}));
    EXPECT_FALSE(AndroidSide::Current()->Call("onEvent", {std::string("test_start1_reached")}));
    EXPECT_EQ(AndroidSide::Current()->CallInt("version", {}), 7);
    EXPECT_EQ(AndroidSide::Current()->CallString("country", {}), "DE");
    EXPECT_FALSE(AndroidSide::Current()->CallInt("unscripted", {}).has_value());
    // Only the one class exists on the Android side.
    EXPECT_TRUE(AndroidSide::Current()->Call(AndroidSide::kGameClass, "saveParam", {20001}));
    EXPECT_FALSE(AndroidSide::Current()->Call("other.Class", "saveParam", {20001}));

    // Calls are recorded whether they succeed or not, as onEvent and unscripted show. The call to
    // the other class is left out, which is why saveParam appears once although it was sent twice.
    EXPECT_EQ(side->calls(), (std::vector<AndroidCall>{{"onReward", {std::string("coin"), 5}},
                                                       {"onEvent", {std::string("test_start1_reached")}},
                                                       {"version", {}},
                                                       {"country", {}},
                                                       {"unscripted", {}},
                                                       {"saveParam", {20001}}}));
    EXPECT_EQ(side->CallsTo("saveParam").size(), 1u);
    EXPECT_EQ(AndroidSide::Describe("onReward", {std::string("coin"), 5}), "onReward(\"coin\", 5)");
}

TEST_F(AndroidSideTest, RecordingSideAnswersLaterAndNeverThrows) {
    auto* side =
        static_cast<RecordingAndroidSide*>(AndroidSide::SetCurrent(std::make_unique<RecordingAndroidSide>()));
    // Code 8 replies with a message from inside the call, and code 1 throws, so one handler covers
    // both behaviours.
    side->OnCall("saveParam", [side](const AndroidCall& call) {
        if (call.args == Args{8}) side->SendMessage("NotifyVideoWatched", "");
        if (call.args == Args{1}) throw std::runtime_error("share sheet crashed");
    });
    EXPECT_TRUE(side->Call("saveParam", {8}));
    EXPECT_TRUE(notify->got.empty());  // not inside the call
    // The exception stays inside the side: the caller sees a failed call and the text goes to the
    // log.
    EXPECT_FALSE(side->Call("saveParam", {1}));
    EXPECT_TRUE(Logged("share sheet crashed"));
    loop.Step(0.02f);
    EXPECT_EQ(notify->got, (Messages{"NotifyVideoWatched:"}));
}

TEST_F(AndroidSideTest, DesktopStandInDefaultsToAPhoneWithoutStoreOrAds) {
    AndroidSide* side = AndroidSide::SetCurrent(std::make_unique<DesktopAndroidSide>());
    struct Case {
        const char* method;
        Args args;
        bool accepted;
    } cases[] = {
        {"saveParam", {8}, true},   // a video asked for: none to show
        {"saveParam", {51}, true},  // a purchase: refused
        {"saveParam", {1}, true},   // a share: not completed
        {"saveParam", {10}, true},  // the offer wall: not there
        {"sendStatistics", {std::string("jackpot_drop")}, true},
        {"onReward", {std::string("coin"), 5}, true},
        {"onUse", {std::string("tool3"), 1}, true},
        {"onExchange", {std::string("tool8"), 1}, true},
        {"onEvent", {std::string("test_start1_reached")}, true},
        {"setCurrentLevel", {12}, true},
        {"saveParam", {std::string("8")}, false},  // wrong argument type
        {"onReward", {std::string("coin")}, false},
        {"openStore", {}, false},
        {"openURL", {std::string("market://details?id=com.marbleowl.foxtrails")}, true},
        {"openURL", {std::string("a"), std::string("b")}, false},
    };
    // Accepted means that the method exists and the arguments fit it, not that the request was
    // granted: saveParam with the number 8 passes although there is no video, and with the string
    // "8" it fails.
    for (const Case& c : cases) EXPECT_EQ(side->Call(c.method, c.args), c.accepted) << c.method;
    // No store app here: the link is kept and logged, nothing else is run.
    EXPECT_EQ(static_cast<DesktopAndroidSide*>(side)->openedLinks(),
              (std::vector<std::string>{"market://details?id=com.marbleowl.foxtrails"}));
    EXPECT_TRUE(Logged("a phone would open openURL(\"market://details?id=com.marbleowl.foxtrails\")"));
    EXPECT_TRUE(Logged("saveParam(8)"));
    EXPECT_TRUE(Logged("onReward(\"coin\", 5)"));
    EXPECT_TRUE(Logged("no method openStore()"));
    EXPECT_FALSE(side->CallInt("saveParam", {8}).has_value());
    EXPECT_FALSE(side->CallString("getCountry", {}).has_value());
    static_cast<DesktopAndroidSide*>(side)->AnnounceStatus();
    loop.Step(0.02f);
    // The whole list is compared, so this also shows that the video, purchase, share and offer
    // wall requests above left no message behind.
    EXPECT_EQ(notify->got, (Messages{"NotifyVideoReady:0", "NotifyOfferwallStatus:0"}));
}

TEST_F(AndroidSideTest, DesktopStandInAnswersWhatItIsSetToGrant) {
    DesktopAndroidBehaviour generous;
    generous.videoAvailable = true;
    generous.purchasesSucceed = true;
    generous.shareSucceeds = true;
    generous.offerwallAvailable = true;
    generous.offerwallCoins = 40;
    AndroidSide* side = AndroidSide::SetCurrent(std::make_unique<DesktopAndroidSide>(generous));
    // Six codes give five messages, in the order of the calls. The two purchase codes come back
    // less 50: 79 as item 29 and 51 as item 1. Code 3 brings no message.
    for (int code : {8, 79, 51, 1, 10, 3}) side->Call("saveParam", {code});
    EXPECT_TRUE(notify->got.empty());
    loop.Step(0.02f);
    EXPECT_EQ(notify->got, (Messages{"NotifyVideoWatched:", "NotifyItemBought:29", "NotifyItemBought:1",
                                     "NotifyShareCompleted:", "NotifyOfferwallCoinsGot:40"}));
}

// The settings' Exit asks the desktop's exit dialog; without one the request is only logged.
TEST_F(AndroidSideTest, DesktopStandInOpensItsExitDialogOnTheExitCommand) {
    int asked = 0;
    DesktopAndroidBehaviour desktop;
    desktop.exitDialog = [&asked] { ++asked; };
    AndroidSide* side = AndroidSide::SetCurrent(std::make_unique<DesktopAndroidSide>(desktop));
    side->Call("saveParam", {2});
    // The dialog is asked for during the call itself; no step of the loop is needed, unlike for
    // the messages.
    EXPECT_EQ(asked, 1);
    // None of these other codes may open the dialog.
    for (int code : {1, 3, 8}) side->Call("saveParam", {code});
    EXPECT_EQ(asked, 1);
    AndroidSide::SetCurrent(std::make_unique<DesktopAndroidSide>());
    // With no dialog set, the exit command must still be accepted and must not call an empty
    // function.
    EXPECT_TRUE(AndroidSide::Current()->Call("saveParam", {2}));
}

}  // namespace
