/*
 * Checks what SystemPorting sends across the Android bridge: the method and arguments of a call,
 * when a call is held back, and what happens when the bridge fails. The fixture installs a
 * recording side and an in-memory preference store, so a test runs an operation and compares the
 * recorded calls. One table of operations and expected calls serves both the exact-call test and
 * the failure test, which reruns it with a missing, a throwing and a failing side. The side and
 * store are set through static calls, so the fixture clears both after each test.
 */
#include "economy/SystemPorting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/android/AndroidSide.h"
#include "engine/android/RecordingAndroidSide.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PanelBase.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"

namespace {

using engine::AndroidArg;
using engine::AndroidCall;

AndroidCall SaveParam(int code) {
    return {"saveParam", {AndroidArg(code)}};
}

class SystemPortingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Member initialisers have already run, so the store exists here. Preferences gets a raw
        // pointer and the fixture stays the owner.
        engine::Preferences::SetStore(store.get());
        // SetCurrent takes ownership and returns the installed side. The unchecked downcast holds
        // because the object passed in is a RecordingAndroidSide. A test that installs another
        // side must stop using this pointer.
        side = static_cast<engine::RecordingAndroidSide*>(
            engine::AndroidSide::SetCurrent(std::make_unique<engine::RecordingAndroidSide>()));
    }
    void TearDown() override {
        engine::AndroidSide::SetCurrent(nullptr);
        // Members are destroyed after TearDown, so Preferences lets go of the store while it still
        // exists.
        engine::Preferences::SetStore(nullptr);
    }

    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    engine::RecordingAndroidSide* side = nullptr;
};

struct CallCase {
    const char* name;
    std::function<void()> operation;
    AndroidCall expected;
};

const std::vector<CallCase>& CallCases() {
    // Built on first use and then shared; a row acts on whichever side is current when its lambda
    // runs. Purchase and stage codes are a base plus the argument: BuyItem(29) gives 50 + 29 = 79,
    // EnterStage(500) gives 20000 + 500 = 20500.
    static const std::vector<CallCase> cases = {
        {"SendMesseageToAndroid int", [] { SystemPorting::SendMesseageToAndroid(9); }, SaveParam(9)},
        {"SendMesseageToAndroid code",
         [] { SystemPorting::SendMesseageToAndroid(AndroidMessageCode::Offerwall); }, SaveParam(10)},
        {"SendStatisticsToAndroid",
         [] { SystemPorting::SendStatisticsToAndroid("Spin"); },
         {"sendStatistics", {AndroidArg(std::string("Spin"))}}},
        {"OnReward",
         [] { SystemPorting::OnReward("coin", 5); },
         {"onReward", {AndroidArg(std::string("coin")), AndroidArg(5)}}},
        {"OnUse of nothing",
         [] { SystemPorting::OnUse("coin", 0); },
         {"onUse", {AndroidArg(std::string("coin")), AndroidArg(0)}}},
        {"OnExchange",
         [] { SystemPorting::OnExchange(SystemPorting::ToolItem(2), 3); },
         {"onExchange", {AndroidArg(std::string("tool3")), AndroidArg(3)}}},
        {"OnEvent",
         [] { SystemPorting::OnEvent(std::string(SystemPorting::kEventTestStart1Reached)); },
         {"onEvent", {AndroidArg(std::string("test_start1_reached"))}}},
        {"SetCurrentLevel",
         [] { SystemPorting::SetCurrentLevel(17); },
         {"setCurrentLevel", {AndroidArg(17)}}},
        {"OpenGood", [] { SystemPorting::OpenGood(); }, SaveParam(0)},
        {"OpenShare", [] { SystemPorting::OpenShare(); }, SaveParam(1)},
        {"OpenExitDialog", [] { SystemPorting::OpenExitDialog(); }, SaveParam(2)},
        {"OpenRateDialog", [] { SystemPorting::OpenRateDialog(); }, SaveParam(6)},
        {"OpenMore", [] { SystemPorting::OpenMore(); }, SaveParam(7)},
        {"OpenVideoAd", [] { SystemPorting::OpenVideoAd(); }, SaveParam(8)},
        {"Open5Star", [] { SystemPorting::Open5Star(); }, SaveParam(30)},
        {"OpenRank", [] { SystemPorting::OpenRank(); }, SaveParam(101)},
        {"BuyItem coin pack 1", [] { SystemPorting::BuyItem(1); }, SaveParam(51)},
        {"BuyItem remove ads", [] { SystemPorting::BuyItem(29); }, SaveParam(79)},
        {"BuyItem last item", [] { SystemPorting::BuyItem(30); }, SaveParam(80)},
        {"EnterStage", [] { SystemPorting::EnterStage(1); }, SaveParam(20001)},
        {"WinStage", [] { SystemPorting::WinStage(1); }, SaveParam(30001)},
        {"LoseStage", [] { SystemPorting::LoseStage(1); }, SaveParam(40001)},
        {"EnterStage 500", [] { SystemPorting::EnterStage(500); }, SaveParam(20500)},
    };
    return cases;
}

TEST_F(SystemPortingTest, EachOperationIsOneCallOfTheAndroidClass) {
    for (const CallCase& c : CallCases()) {
        SCOPED_TRACE(c.name);
        side->Clear();
        c.operation();
        // Comparing the whole list, cleared before each row, also catches an extra call.
        EXPECT_EQ(side->calls(), std::vector<AndroidCall>{c.expected});
    }
}

TEST_F(SystemPortingTest, APurchaseOpensTheWaitingPanelAndAsksTheStore) {
    // A stand-in for the waiting panel unless the game's own is registered; it builds only here.
    static bool building = false;
    const std::string name(PanelTypeName(PanelType::Wait));
    // Nothing here unregisters the layout, so the lambda copies the name instead of referring to a
    // local that ends with the test.
    if (!engine::Scene::HasLayout(name))
        engine::Scene::RegisterLayout(name, [name](engine::Scene& scene, engine::GameObject* parent) {
            // The flag is static and needs no capture. The cast gives both returns the type
            // GameObject*, which return type deduction requires.
            if (!building) return static_cast<engine::GameObject*>(nullptr);
            engine::GameObject* root = LayoutKit::FullScreen(scene, parent, name);
            root->AddComponent<PanelBase>();
            return root;
        });
    building = true;
    {
        engine::Loop loop;
        engine::GameObject* canvas = loop.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        PanelManager* panels =
            LayoutKit::FullScreen(loop.scene(), canvas, "PanelManager")->AddComponent<PanelManager>();
        loop.Step(0.01f);
        SystemPorting::BuyItem(3);
        PanelBase* top = panels->TopPanel();
        EXPECT_EQ(top ? top->gameObject()->name() : "", name);
        // Item 3 is sent as 50 + 3 = 53, and opening the panel adds no call of its own.
        EXPECT_EQ(side->calls(), std::vector<AndroidCall>{SaveParam(53)});
    }
    building = false;
}

TEST_F(SystemPortingTest, EveryFailureOfTheAndroidSideIsSwallowed) {
    // A side whose every call throws stands for anything going wrong inside the bridge.
    class ThrowingSide : public engine::AndroidSide {
    public:
        using AndroidSide::Call;
        // This override would hide any other Call overloads of the base class; the
        // using-declaration keeps them visible.
        bool Call(const std::string&, const std::vector<AndroidArg>&) override {
            throw std::runtime_error("bridge down");
        }
        std::optional<int> CallInt(const std::string&, const std::vector<AndroidArg>&) override {
            throw std::runtime_error("bridge down");
        }
        std::optional<std::string> CallString(const std::string&, const std::vector<AndroidArg>&) override {
            throw std::runtime_error("bridge down");
        }
    };
    // With ten open levels and the other gate keys unset, OpenFullScreenAd gets as far as the
    // bridge. Below three it would stop at the gate and never meet the failure.
    store->SetInt("open_level_count", 10);
    std::vector<std::string> statistics;
    // The sink refers to a local vector, so it must be removed before the test returns. Lines are
    // copied because a string_view does not own its text.
    engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view, std::string_view line) { statistics.emplace_back(line); });

    engine::AndroidSide::SetCurrent(nullptr);  // no Android side at all
    for (const CallCase& c : CallCases()) EXPECT_NO_THROW(c.operation()) << c.name;
    EXPECT_NO_THROW(SystemPorting::OpenFullScreenAd());

    engine::AndroidSide::SetCurrent(std::make_unique<ThrowingSide>());
    for (const CallCase& c : CallCases()) EXPECT_NO_THROW(c.operation()) << c.name;
    EXPECT_NO_THROW(SystemPorting::OpenFullScreenAd());

    // A side whose calls report failure, or whose work inside the call fails.
    auto* failing = static_cast<engine::RecordingAndroidSide*>(
        engine::AndroidSide::SetCurrent(std::make_unique<engine::RecordingAndroidSide>()));
    // One method fails by returning false and the other by throwing from the recorder's hook, so
    // one pass meets both kinds of failure.
    failing->SetResult("saveParam", false);
    failing->OnCall("sendStatistics", [](const AndroidCall&) { throw std::runtime_error("no"); });
    for (const CallCase& c : CallCases()) EXPECT_NO_THROW(c.operation()) << c.name;
    // Failed calls are recorded too, so equal sizes mean one attempt per row and no retry. An
    // OpenFullScreenAd call in this pass would add one and break the match.
    EXPECT_EQ(failing->calls().size(), CallCases().size());
    engine::Log::SetSink({});

    // The statistics event reached the log every time, sent or not.
    int logged = 0;
    for (const std::string& line : statistics) logged += line.find("statistics: Spin") != std::string::npos;
    // One row sends Spin, and it runs in three passes: no side, throwing side, failing side. A
    // second Spin row would make this 6.
    EXPECT_EQ(logged, 3);
}

TEST_F(SystemPortingTest, InterstitialGate) {
    struct Case {
        int adsClose;
        int openLevels;
        int haveBoughtGold;
        bool sent;
    };
    // An ad needs AdsClose 0, HaveBoughtGold 0 and at least three open levels: 2 is refused and 3
    // accepted. Either flag at 1 blocks it even when the level count is high enough.
    const std::vector<Case> cases = {
        {0, 1, 0, false}, {0, 2, 0, false}, {0, 3, 0, true},   {0, 500, 0, true},
        {1, 3, 0, false}, {0, 3, 1, false}, {1, 50, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "AdsClose " << c.adsClose << ", open levels " << c.openLevels
                                        << ", HaveBoughtGold " << c.haveBoughtGold);
        store->SetInt("AdsClose", c.adsClose);
        store->SetInt("open_level_count", c.openLevels);
        store->SetInt("HaveBoughtGold", c.haveBoughtGold);
        const std::vector<AndroidCall> expected =
            c.sent ? std::vector<AndroidCall>{SaveParam(3)} : std::vector<AndroidCall>{};
        side->Clear();
        SystemPorting::OpenFullScreenAd();
        EXPECT_EQ(side->calls(), expected);
        // Cleared again so that OpenBigAd is judged by its own calls; it passes the same gate and
        // sends the same code.
        side->Clear();
        SystemPorting::OpenBigAd();
        EXPECT_EQ(side->calls(), expected);
    }
}

TEST_F(SystemPortingTest, NoPurchaseEverDeliveredIsTheDefault) {
    // Only the level count is written, at the lowest value that passes. AdsClose and
    // HaveBoughtGold are absent from the new store, and absent keys must leave the gate open.
    store->SetInt("open_level_count", 3);
    SystemPorting::OpenFullScreenAd();
    EXPECT_EQ(side->calls(), std::vector<AndroidCall>{SaveParam(3)});
}

TEST_F(SystemPortingTest, MoreGamesRaisesItsActionAfterTheCommand) {
    std::vector<AndroidCall> callsWhenRaised;
    // The handler copies the calls recorded at the moment it runs. If the action came before the
    // command, or not at all, the copy would be empty and the comparison would fail.
    auto subscription = SystemPorting::onOpenMore.Subscribe([&] { callsWhenRaised = side->calls(); });
    SystemPorting::OpenMore();
    EXPECT_EQ(callsWhenRaised, std::vector<AndroidCall>{SaveParam(7)});
}

TEST(SystemPortingNamesTest, CodesItemsAndEvents) {
    const std::vector<std::pair<AndroidMessageCode, int>> codes = {
        {AndroidMessageCode::Good, 0},           {AndroidMessageCode::Share, 1},
        {AndroidMessageCode::ExitDialog, 2},     {AndroidMessageCode::FullScreenAd, 3},
        {AndroidMessageCode::RateDialog, 6},     {AndroidMessageCode::More, 7},
        {AndroidMessageCode::VideoAd, 8},        {AndroidMessageCode::CardBonus, 9},
        {AndroidMessageCode::Offerwall, 10},     {AndroidMessageCode::FiveStar, 30},
        {AndroidMessageCode::Buy, 50},           {AndroidMessageCode::Rank, 101},
        {AndroidMessageCode::EnterStage, 20000}, {AndroidMessageCode::WinStage, 30000},
        {AndroidMessageCode::LoseStage, 40000},
    };
    // These numbers cross the bridge, so renumbering an enumerator changes the message sent. Buy
    // and the three stage codes are bases to which an item or level number is added.
    for (const auto& [code, value] : codes) EXPECT_EQ(static_cast<int>(code), value);

    EXPECT_EQ(SystemPorting::ToolItem(0), "tool1");
    EXPECT_EQ(SystemPorting::ToolItem(6), "tool7");
    EXPECT_EQ(SystemPorting::ToolItem(SystemPorting::kUndoToolIndex), "tool8");
    // The tool index is shifted to count from one, but the second argument is used as given: (2,
    // 1) becomes BuyTool3_1.
    EXPECT_EQ(SystemPorting::BuyToolEvent(2, 1), "BuyTool3_1");
    EXPECT_EQ(SystemPorting::BuyToolEvent(6, 5), "BuyTool7_5");
    EXPECT_EQ(SystemPorting::VideoWatchedEvent(20), "video_watched_20");
    EXPECT_EQ(SystemPorting::package, "quillarbo");
    EXPECT_EQ(SystemPorting::androidPkg, engine::AndroidSide::kGameClass);
}

}  // namespace
