#include "foundation/TimeManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/core/Loop.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "tests/support/LoopbackServer.h"

namespace {

using engine::LocalClock;

constexpr const char* kConfigPath = "/game_config/get_config.php";

std::int64_t At(int year, int month, int day, int hour, int minute, int second) {
    return LocalClock::FromCivil(year, month, day, hour, minute, second)->ticks;
}

// What the loopback server answers, one reply per request in order; the last one repeats.
struct Reply {
    int status;
    std::string body;
};

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::SetStore(store.get());
        clock().SetFixed(At(2024, 3, 5, 12, 0, 0));
        engine::Settings::Instance().Reset();
        engine::Settings::Instance().Set("server.config_host", server.Url(""));
        TimeManager::hasStart = false;
        TimeManager::receivedRateLevels.reset();
        TimeManager::SetHttpClient(&client);
        server.Get(kConfigPath, [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            packages.push_back(request.get_param_value("package"));
            const Reply& reply = replies[std::min(served++, replies.size() - 1)];
            response.status = reply.status;
            response.set_content(reply.body, "text/plain");
        });
    }

    void TearDown() override {
        loop.reset();
        TimeManager::SetHttpClient(nullptr);
        TimeManager::hasStart = false;
        TimeManager::receivedRateLevels.reset();
        engine::Settings::Instance().Reset();
        clock().UseSystemTime();
        engine::Preferences::SetStore(nullptr);
    }

    static LocalClock& clock() { return engine::DeviceInfo::Default().Clock(); }

    void SetReplies(std::vector<Reply> list) {
        std::lock_guard lock(mutex);
        replies = std::move(list);
    }

    // A fresh loop (a new start of the app) with the clock created in it.
    TimeManager& Start() {
        loop.reset();
        loop = std::make_unique<engine::Loop>();
        loop->AddFrameStartHook([this] { client.Poll(); });
        TimeManager::hasStart = false;
        TimeManager::Create();
        EXPECT_NE(TimeManager::Instance(), nullptr);
        return *TimeManager::Instance();
    }

    // Frames of no game time until the request in flight has been answered and handled; only the
    // socket is waited for in real time.
    void AwaitReply() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (client.Pending() > 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no reply from the loopback server";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop->Step(0);
        }
    }

    // Game seconds stepped (in 0.25 s frames) until the clock sends its next request.
    double SecondsUntilNextRequest(double limit) {
        double elapsed = 0;
        while (client.Pending() == 0 && elapsed < limit) {
            loop->Step(0.25f);
            elapsed += 0.25;
        }
        return elapsed;
    }

    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
    testsupport::LoopbackServer server;
    engine::HttpClient client;  // outlives the loop, whose sequences may still hold a request
    std::unique_ptr<engine::Loop> loop;

    std::mutex mutex;
    std::vector<Reply> replies{{200, ""}};
    size_t served = 0;
    std::vector<std::string> packages;
};

TEST_F(TimeManagerTest, FirstReplySetsTheOffsetForGood) {
    // The device runs 2 hours ahead of the server.
    SetReplies({{200, "2024-03-05 10:00:00*a#b*x#15#40#80*c#d"}});
    int got = 0;
    auto subscription = TimeManager::notifyNetworkTimeGot.Subscribe([&] { ++got; });
    TimeManager& first = Start();
    EXPECT_FALSE(first.isNetworkTimeReady);
    EXPECT_EQ(client.Pending(), 1u);
    AwaitReply();

    EXPECT_TRUE(first.isNetworkTimeReady);
    EXPECT_EQ(got, 1);
    EXPECT_DOUBLE_EQ(TimeManager::PhoneTimeNetTimeDelta(), 7200.0);
    EXPECT_EQ(store->GetString("phone_net_time_delta"), "7200");
    EXPECT_EQ(first.dateTime.ticks, At(2024, 3, 5, 12, 0, 0));
    ASSERT_TRUE(TimeManager::receivedRateLevels);
    EXPECT_EQ(*TimeManager::receivedRateLevels, (std::vector<int>{15, 40, 80}));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(packages, std::vector<std::string>{"163"});
    }

    // Once answered, the clock asks nothing more for the rest of the run.
    for (int i = 0; i < 200; ++i) loop->Step(1);
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_EQ(server.Served(kConfigPath), 1);
    EXPECT_EQ(first.dateTime.ticks, At(2024, 3, 5, 12, 3, 20));

    // A later start on a device moved 3 more hours ahead still shows server time + 2 hours.
    clock().Advance(3 * 3600);
    SetReplies({{200, "2024-03-05 10:30:00*a*x#5*c"}});
    TimeManager& second = Start();
    AwaitReply();
    EXPECT_EQ(got, 2);
    EXPECT_DOUBLE_EQ(TimeManager::PhoneTimeNetTimeDelta(), 7200.0);
    EXPECT_EQ(second.dateTime.ticks, At(2024, 3, 5, 12, 30, 0));
    EXPECT_EQ(*TimeManager::receivedRateLevels, (std::vector<int>{5}));
}

TEST_F(TimeManagerTest, ErrorsAndUnreadableRepliesAreRetriedEverySixtySeconds) {
    SetReplies({
        {500, "2024-03-05 10:00:00*a*b*c"},  // an error status, whatever the body
        {200, "<html>maintenance</html>"},
        {200, "2024-13-05 10:00:00*a*x#1#2*c"},  // no month 13
        {200, "2024-03-05 10:00:00*a*x#7*c"},
    });
    int got = 0;
    auto subscription = TimeManager::notifyNetworkTimeGot.Subscribe([&] { ++got; });
    TimeManager& manager = Start();
    AwaitReply();
    for (int retry = 1; retry <= 3; ++retry) {
        SCOPED_TRACE(testing::Message() << "retry " << retry);
        EXPECT_FALSE(manager.isNetworkTimeReady);
        EXPECT_EQ(got, 0);
        // A refused reply keeps no offset.
        EXPECT_FALSE(store->HasKey("phone_net_time_delta"));
        const double waited = SecondsUntilNextRequest(120);
        EXPECT_GE(waited, 60.0);
        EXPECT_LE(waited, 60.25);
        AwaitReply();
    }
    EXPECT_TRUE(manager.isNetworkTimeReady);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(server.Served(kConfigPath), 4);
    // The device clock stood still at 12:00 while three minutes of frames ran.
    EXPECT_DOUBLE_EQ(TimeManager::PhoneTimeNetTimeDelta(), 7200.0);
    EXPECT_EQ(manager.dateTime.ticks, At(2024, 3, 5, 12, 0, 0));
    // Only the reply that was applied gave its levels.
    EXPECT_EQ(TimeManager::receivedRateLevels, std::optional<std::vector<int>>(std::vector<int>{7}));

    EXPECT_EQ(SecondsUntilNextRequest(300), 300);
}

TEST_F(TimeManagerTest, UnreachableServerIsRetriedAndTheClockRunsOnDeviceTime) {
    engine::Settings::Instance().Set("server.config_host", "http://127.0.0.1:1");
    TimeManager& manager = Start();
    const std::int64_t start = manager.dateTime.ticks;
    EXPECT_EQ(start, At(2024, 3, 5, 12, 0, 0));
    AwaitReply();
    EXPECT_FALSE(manager.isNetworkTimeReady);
    const double waited = SecondsUntilNextRequest(120);
    EXPECT_GE(waited, 60.0);
    EXPECT_LE(waited, 60.25);
    EXPECT_EQ(manager.dateTime.ticks, start + static_cast<std::int64_t>(waited * 1e7));
    EXPECT_EQ(server.Served(kConfigPath), 0);
}

TEST_F(TimeManagerTest, ServerTimeWithoutRateLevelsStillSetsTheClock) {
    SetReplies({{200, "2024-03-05 11:00:00\n"}});
    TimeManager& manager = Start();
    AwaitReply();
    EXPECT_TRUE(manager.isNetworkTimeReady);
    EXPECT_DOUBLE_EQ(TimeManager::PhoneTimeNetTimeDelta(), 3600.0);
    EXPECT_FALSE(TimeManager::receivedRateLevels);
    // No retry follows a reply whose time was applied.
    EXPECT_EQ(SecondsUntilNextRequest(120), 120);
}

TEST_F(TimeManagerTest, OfflineMakesNoRequestAndRunsOnTheDeviceClock) {
    engine::Settings::Instance().Reset();  // no configuration host: the shipped default
    int got = 0;
    auto subscription = TimeManager::notifyNetworkTimeGot.Subscribe([&] { ++got; });
    TimeManager& manager = Start();
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_TRUE(manager.isNetworkTimeReady);
    EXPECT_EQ(got, 1);
    for (int i = 0; i < 130; ++i) loop->Step(1);
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_EQ(server.Served(), 0);
    EXPECT_EQ(got, 1);
    EXPECT_FALSE(store->HasKey("phone_net_time_delta"));
    EXPECT_EQ(manager.dateTime.ticks, At(2024, 3, 5, 12, 2, 10));
}

TEST_F(TimeManagerTest, CreateMakesOneClockAndTheRequestIsMadeOncePerProcess) {
    SetReplies({{500, ""}});
    TimeManager& manager = Start();
    TimeManager::Create();
    EXPECT_EQ(TimeManager::Instance(), &manager);
    EXPECT_EQ(manager.gameObject()->name(), "TimeManager");
    EXPECT_EQ(loop->scene().objectCount(), 1u);
    AwaitReply();

    // A second clock in the same process (the first one destroyed) does not ask again.
    loop->scene().DestroyImmediate(manager.gameObject());
    EXPECT_EQ(TimeManager::Instance(), nullptr);
    TimeManager::Create();
    ASSERT_NE(TimeManager::Instance(), nullptr);
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_EQ(SecondsUntilNextRequest(120), 120);
    EXPECT_EQ(server.Served(kConfigPath), 1);
}

TEST_F(TimeManagerTest, TicksOncePerWholeSecondAndAtMostOncePerFrame) {
    engine::Settings::Instance().Reset();
    int ticks = 0;
    auto subscription = TimeManager::notifyOneSecondPassed.Subscribe([&] { ++ticks; });
    TimeManager& manager = Start();
    struct Frame {
        float dt;
        int ticksAfter;
    };
    // 0.4, 0.8, 1.2 (tick), 1.6, 2.0 (tick), then a 2.5 s frame to 4.5 (one tick), 4.9, 5.3 (tick).
    const std::vector<Frame> frames = {{0.4f, 0}, {0.4f, 0}, {0.4f, 1}, {0.4f, 1},
                                       {0.4f, 2}, {2.5f, 3}, {0.4f, 3}, {0.4f, 4}};
    for (const Frame& frame : frames) {
        loop->Step(frame.dt);
        EXPECT_EQ(ticks, frame.ticksAfter) << "at " << manager.startTime;
    }
    EXPECT_EQ(manager.lastSeconds, 5);
}

}  // namespace

// A reply far outside the years the game runs in must not reach the clock or the saved offset: saved
// once, such an offset would clamp every later start's clock to the year 1, where every saved moment
// reads as "never".
TEST_F(TimeManagerTest, ImplausibleServerTimesAreRefusedAndADamagedOffsetIsMeasuredAnew) {
    struct Case {
        const char* name;
        std::string savedDelta;
        std::string reply;
        bool ready;
        std::string deltaAfter;
        std::int64_t clockAfter;
    };
    const std::int64_t device = At(2024, 3, 5, 12, 0, 0);
    const std::vector<Case> cases = {
        {"year 9999", "0", "9999-12-31 23:59:59*a*b", false, "0", device},
        {"year 1", "0", "0001-01-01 00:00:00*a*b", false, "0", device},
        {"year 9999 with a good offset saved", "7200", "9999-01-01 00:00:00*a*b", false, "7200", device},
        // The offset a year-9999 reply once left behind; a good reply measures it anew.
        {"damaged offset", "-251596656000", "2024-03-05 10:00:00*a*b", true, "7200", device},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->SetString("phone_net_time_delta", c.savedDelta);
        SetReplies({{200, c.reply}});
        TimeManager& manager = Start();
        AwaitReply();
        EXPECT_EQ(manager.isNetworkTimeReady, c.ready);
        EXPECT_EQ(store->GetString("phone_net_time_delta"), c.deltaAfter);
        EXPECT_EQ(manager.dateTime.ticks, c.clockAfter);
        EXPECT_GE(manager.dateTime.year, TimeManager::kFirstPlausibleYear);
    }
}
