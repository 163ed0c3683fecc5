// The ad-configuration download: the request's address and language, the fixed values it ends with
// whatever the server answers, and the reply that breaks off early.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/DataManager.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr const char* kPath = "/ad/get_ad_config.php";

struct AdValues {
    bool showFullAd;
    int showFullAdRate;
    int showFullAdLevel;
    int showDownloadAdRate;
    int showDownloadAdLevel;
    int showAdTime;
    bool operator==(const AdValues&) const = default;
};

// Copies the static fields into one value so that a single comparison covers all six. The order of
// the braces must follow the members of AdValues.
AdValues Current() {
    return {DataManager::showFullAd,         DataManager::showFullAdRate,      DataManager::showFullAdLevel,
            DataManager::showDownloadAdRate, DataManager::showDownloadAdLevel, DataManager::showAdTime};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AdValues. It prints the fields in the order and with the stars of a server reply, so a failed
// comparison reads like one.
void PrintTo(const AdValues& v, std::ostream* os) {
    *os << (v.showFullAd ? "true" : "false") << "*" << v.showFullAdRate << "*" << v.showFullAdLevel << "*"
        << v.showDownloadAdRate << "*" << v.showDownloadAdLevel << "*" << v.showAdTime;
}

// Must match what ResetAdStatics sets, since tests compare against it before any reply has been
// handled.
const AdValues kFirst{true, 0, 2, 0, 0, 0};
const AdValues kFinal{true, 1, 1, 1, 1, 1};

class AdConfigTest : public ::testing::Test {
protected:
    AdConfigTest() {
        // Comes before the handler is added below, because it removes every handler of the event;
        // the other way round, raised would stay at 0.
        ResetAdStatics();
        engine::Settings::Instance().Reset();
        DataManager::ResetDataInitializeGuard();
        DataManager::SetAdConfigHttpClient(&game.http());
        DataManager::OnOnlineDataGet.Add([this] { ++raised; });
    }
    ~AdConfigTest() override {
        // The client belongs to game, which is destroyed after this body has run, so the static
        // pointer to it is cleared first.
        DataManager::SetAdConfigHttpClient(nullptr);
        engine::Settings::Instance().Reset();
        DataManager::ResetDataInitializeGuard();
        ResetAdStatics();
    }

    // These fields are static and outlive a test, so they are put back before and after each one.
    // The event's handlers go too: a test that calls this in a loop has to add its own handler
    // again.
    static void ResetAdStatics() {
        DataManager::showFullAd = true;
        DataManager::showFullAdRate = 0;
        DataManager::showFullAdLevel = 2;
        DataManager::showFullAdCount = 0;
        DataManager::showDownloadAdRate = 0;
        DataManager::showDownloadAdLevel = 0;
        DataManager::showDownloadCoun = 0;
        DataManager::showAdTime = 0;
        DataManager::OnOnlineDataGet.RemoveAll();
    }

    // The promotion server answers every request with this.
    void Serve(int status, std::string body) {
        // The table tests call Serve once per case and count on the newest reply being the one
        // sent.
        engine::Settings::Instance().Set("server.promo_host", game.server().Url("/"));
        game.server().Get(
            kPath, [this, status, body](const httplib::Request& request, httplib::Response& response) {
                // The handler can run on a server thread while the test thread reads the list, so
                // both take the mutex.
                std::lock_guard lock(mutex);
                queries.push_back(request.get_param_value("package") + "&" + request.get_param_value("lang"));
                response.status = status;
                response.set_content(body, "text/plain");
            });
    }

    // The saved-state object appears, as at the start of a run.
    DataManager* Create() {
        engine::GameObject* object = game.scene().CreateObject("DataManager");
        return object->AddComponent<DataManager>();
    }

    // Frames until no download is pending (real network I/O over loopback), then one more.
    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The deadline turns a download that never finishes into failed expectations after 10 s
        // instead of an endless loop.
        while (game.http().Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game.Frames(1);
        }
        game.Frames(1);
    }

    std::vector<std::string> Queries() {
        std::lock_guard lock(mutex);
        return queries;
    }

    testsupport::GameHarness game;
    int raised = 0;
    std::mutex mutex;
    std::vector<std::string> queries;
};

TEST_F(AdConfigTest, TheRequestNamesThePackageAndTheSavedLanguagesCode) {
    struct Case {
        std::optional<std::string> saved;
        std::string code;
    };
    // Names are matched exactly, so "greek" falls back to en just as a missing or empty setting
    // does. The last entry shows that an unknown value is not copied into the address, where its
    // &x=1 would add a parameter.
    const std::vector<Case> cases = {
        {"Indian", "hi"},     {"Greek", "el"}, {"Hungarian", "hu"}, {"Chinese", "zh"},
        {std::nullopt, "en"}, {"", "en"},      {"greek", "en"},     {"Klingon&x=1", "en"},
    };
    Serve(200, "true*1*1*1*1*1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.value_or("(none)"));
        if (c.saved)
            game.store().SetString("Language", *c.saved);
        else
            game.store().DeleteKey("Language");
        EXPECT_EQ(DataManager::AdConfigLanguageCode(), c.code);
    }
    // A returning player: the first run would save the device's language over the setting.
    game.store().SetInt("First", 1);
    game.store().SetString("Language", "Greek");
    Create();
    Settle();
    // Each request adds one entry, so this also proves that just one was sent.
    EXPECT_EQ(Queries(), (std::vector<std::string>{"143&el"}));
}

TEST_F(AdConfigTest, AWellFormedReplyIsOverriddenByTheFixedValuesAndTheEventComesOnce) {
    Serve(200, "false*3*9*4*5*6");
    // The two counters are not part of the reply; odd starting values show that neither the reply
    // nor the fixed values overwrite them.
    DataManager::showFullAdCount = 7;
    DataManager::showDownloadCoun = 8;
    Create();
    // No frame has run since Create, so the reply cannot have been applied yet.
    EXPECT_EQ(Current(), kFirst) << "before the reply the first values hold";
    EXPECT_EQ(raised, 0);
    Settle();
    EXPECT_EQ(Current(), kFinal);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(DataManager::showFullAdCount, 7);
    EXPECT_EQ(DataManager::showDownloadCoun, 8);
    game.Frames(10);
    EXPECT_EQ(raised, 1);
}

TEST_F(AdConfigTest, FailuresAndEmptyRepliesEndWithTheFixedValuesAndTheEvent) {
    struct Case {
        const char* what;
        int status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"white space only", 200, " \r\n\t "},
        {"empty", 200, ""},
        {"server error with a body", 500, "false*0*9*0*0*0"},
        {"not found", 404, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAdStatics();
        raised = 0;
        // ResetAdStatics has just removed the handler that the constructor added.
        DataManager::OnOnlineDataGet.Add([this] { ++raised; });
        Serve(c.status, c.body);
        DataManager::ResetDataInitializeGuard();
        engine::GameObject* object = Create()->gameObject();
        Settle();
        EXPECT_EQ(Current(), kFinal);
        EXPECT_EQ(raised, 1);
        game.scene().DestroyImmediate(object);
    }
}

TEST_F(AdConfigTest, AnUnreachableServerCountsAsAFailedRequest) {
    int port = 0;
    {
        // The server lives only long enough to give a port number; after this scope nothing is
        // expected to listen there.
        testsupport::LoopbackServer closed;
        port = closed.Port();
    }
    engine::Settings::Instance().Set("server.promo_host", "http://127.0.0.1:" + std::to_string(port));
    Create();
    Settle();
    EXPECT_EQ(Current(), kFinal);
    EXPECT_EQ(raised, 1);
}

TEST_F(AdConfigTest, WithoutAPromotionServerNothingIsAskedAndTheRunGoesOnAsAfterAFailure) {
    game.server();
    Create();
    // There is no Settle here: without a host the failure path runs within Create, so values and
    // event are there before any frame.
    EXPECT_EQ(game.http().Pending(), 0u);
    EXPECT_EQ(Current(), kFinal);
    EXPECT_EQ(raised, 1);
}

TEST_F(AdConfigTest, AReplyThatBreaksOffKeepsWhatWasReadAndRaisesNothing) {
    struct Case {
        const char* reply;
        AdValues after;
    };
    // Fields are stored one by one until one cannot be read. In "true*1*x*4*5*6" the x stops the
    // reading, so the level keeps its first value 2 and the 4, 5 and 6 are never reached.
    // "nonsense" still sets the flag to false, since it is not the word true, and then lacks a
    // second field.
    const std::vector<Case> cases = {
        {"false*3*5", {false, 3, 5, 0, 0, 0}},
        {"true*1*x*4*5*6", {true, 1, 2, 0, 0, 0}},
        {"nonsense", {false, 0, 2, 0, 0, 0}},
        {"true*2*3*4*5*", {true, 2, 3, 4, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ResetAdStatics();
        raised = 0;
        DataManager::OnOnlineDataGet.Add([this] { ++raised; });
        Serve(200, c.reply);
        DataManager::ResetDataInitializeGuard();
        engine::GameObject* object = Create()->gameObject();
        Settle();
        EXPECT_EQ(Current(), c.after);
        // The fixed values and the event follow only a complete reading or a failed request, not a
        // reply that breaks off.
        EXPECT_EQ(raised, 0);
        game.scene().DestroyImmediate(object);
    }
}

TEST_F(AdConfigTest, FieldsAreReadWithSignsAndWhiteSpaceAndThoseAfterTheSixthAreIgnored) {
    EXPECT_TRUE(DataManager::ReadAdConfig(" true \t* -3 *\n12* +4*0*48*junk*more"));
    EXPECT_EQ(Current(), (AdValues{true, -3, 12, 4, 0, 48}));
    // The result says whether all six fields could be read, not what the flag became, so this
    // succeeds although the flag turns false.
    EXPECT_TRUE(DataManager::ReadAdConfig("TRUE*1*1*1*1*1"));
    EXPECT_FALSE(DataManager::showFullAd) << "only the word true in lower case counts";
    // The last field exceeds the largest 32-bit int, 2147483647, so showAdTime keeps the 1 from
    // the reading before.
    EXPECT_FALSE(DataManager::ReadAdConfig("true*1*1*1*1*99999999999"));
    EXPECT_EQ(DataManager::showAdTime, 1) << "a number out of range is unreadable";
}

TEST_F(AdConfigTest, AskingAgainEndsWithTheSameValuesAndRaisesTheEventAgain) {
    Serve(200, "false*0*7*0*0*0");
    DataManager* data = Create();
    Settle();
    ASSERT_EQ(raised, 1);
    // Asks through the same manager, without a new object or a reset of the guard.
    data->GetFullAdData();
    Settle();
    EXPECT_EQ(Current(), kFinal);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(game.server().Served(kPath), 2);
}

TEST_F(AdConfigTest, AHostWithAnotherSchemeIsRefusedAndCountsAsAFailure) {
    engine::Settings::Instance().Set("server.promo_host", "file:///etc");
    Create();
    Settle();
    EXPECT_EQ(Current(), kFinal);
    EXPECT_EQ(raised, 1);
}

}  // namespace
