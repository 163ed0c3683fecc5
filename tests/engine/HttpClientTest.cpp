/*
 * Exercises HttpClient against loopback servers running in the same process, so no outside network
 * is needed. A request goes out through Get, a background worker carries it, and its callback
 * waits until the test's thread calls Poll or PollUntilIdle. The fixture owns one server and one
 * client, and its Fetch helper wraps a whole round trip into one call. Timing is real rather than
 * game time, so tests wait for a handler to be entered before they cancel, destroy or poll.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/net/HttpGet.h"
#include "tests/support/LoopbackServer.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testsupport::LoopbackServer;

// Real seconds a loopback request may take before a test gives up on it.
constexpr double kPatience = 10;

void RealWait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A port on 127.0.0.1 bound but not listening: connecting to it is refused, and nothing else can take the
// port while the test holds it.
class RefusingPort {
public:
    // The port in the address stays 0, which lets the system choose a free one, and getsockname
    // then reads back which it was. If a step fails the test is marked as failed and port_ stays
    // 0.
    RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "could not bind a loopback port";
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    // The descriptor is negative if the socket could not be created, and then there is nothing to
    // close.
    ~RefusingPort() {
        if (fd_ >= 0) close(fd_);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int fd_;
    int port_ = 0;
};

// Captures every log line (Debug included) while alive.
class LogCapture {
public:
    // The previous level is saved before Debug is set, because the logger is global and the
    // destructor has to put it back.
    LogCapture() : previousLevel_(engine::Log::GetLevel()) {
        engine::Log::SetLevel(engine::LogLevel::Debug);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view, std::string_view line) {
            // Lines can come from the client's worker as well as the test's thread, so the list is
            // guarded here and in Lines().
            std::lock_guard lock(mutex_);
            lines_.emplace_back(level, std::string(line));
        });
    }
    ~LogCapture() {
        // The sink captures this object, so it has to be detached before the members it writes to
        // are destroyed.
        engine::Log::SetSink({});
        engine::Log::SetLevel(previousLevel_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns a copy taken under the lock, so the caller can walk it while further lines are still
    // being logged.
    std::vector<std::pair<engine::LogLevel, std::string>> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    engine::LogLevel previousLevel_;
    std::mutex mutex_;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        server.Get("/greeting", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello, quillarbo\n", "text/plain");
        });
        server.Get("/quick", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("quick", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            server.SleepUnlessStopping(5);
            response.set_content("late", "text/plain");
        });
    }

    // Sets only the address; the timeout and the size limit keep the defaults of HttpRequest
    // unless a test changes them afterwards.
    static HttpRequest Request(std::string url) {
        HttpRequest request;
        request.url = std::move(url);
        return request;
    }

    // Makes the request and waits (in real time) for its one callback.
    HttpResponse Fetch(HttpRequest request) {
        int calls = 0;
        HttpResponse received;
        client.Get(std::move(request), [&](const HttpResponse& response) {
            ++calls;
            received = response;
        });
        EXPECT_TRUE(client.PollUntilIdle(kPatience));
        // Exactly one call is expected, which catches a lost callback as well as a repeated one.
        EXPECT_EQ(calls, 1);
        return received;
    }
    HttpResponse Fetch(std::string url) { return Fetch(Request(std::move(url))); }

    // Waits until the handler for `path` has been entered `count` times.
    void WaitUntilServed(const std::string& path, int count) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
        while (server.Served(path) < count && std::chrono::steady_clock::now() < deadline) RealWait(0.001);
        // A fatal assertion leaves only this helper, so the calling test continues after a failure
        // here.
        ASSERT_GE(server.Served(path), count);
    }

    // Declared first so it outlives the client.
    LoopbackServer server;
    HttpClient client;
};

TEST(HttpClientIdleTest, AClientAskedNothingAnswersAtOnceAndStillServesItsFirstRequest) {
    LoopbackServer server;
    server.Get("/first", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("first", "text/plain");
    });
    // libcurl and the worker start with the first request; until then every call answers "nothing".
    {
        HttpClient unused;
        EXPECT_EQ(unused.Poll(), 0u);
        EXPECT_EQ(unused.Pending(), 0u);
        // No request has been made, so no id is known and the cancel reports false.
        EXPECT_FALSE(unused.Cancel(1));
        // A wait of zero seconds still succeeds, because a client with nothing pending is already
        // idle.
        EXPECT_TRUE(unused.PollUntilIdle(0));
    }
    HttpClient client;
    // Polling before the first request must not spoil the start that the following Get triggers.
    EXPECT_EQ(client.Poll(), 0u);
    std::string body;
    client.Get(HttpRequest{server.Url("/first")}, [&body](const HttpResponse& r) { body = r.body; });
    EXPECT_EQ(client.Pending(), 1u);
    EXPECT_TRUE(client.PollUntilIdle(kPatience));
    EXPECT_EQ(body, "first");
}

TEST_F(HttpClientTest, TextBodyArrivesWithStatus200) {
    std::string userAgent;
    // The handler runs on the server's side and overwrites the string on each request, so the
    // check after the loop sees the header of the last one.
    server.Get("/text", [&userAgent](const httplib::Request& request, httplib::Response& response) {
        userAgent = request.get_header_value("User-Agent");
        response.set_content("three peaks\nand a draw pile\n", "text/plain; charset=utf-8");
    });
    std::string upperScheme = server.Url("/text");
    upperScheme.replace(0, 4, "HTTP");

    for (const std::string& url : {server.Url("/text"), server.Url("/text?lang=fr&v=2"), upperScheme}) {
        SCOPED_TRACE(url);
        HttpResponse response = Fetch(url);
        EXPECT_TRUE(response.ok);
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "three peaks\nand a draw pile\n");
        EXPECT_EQ(response.error, "");
    }
    EXPECT_EQ(userAgent, "quillarbo/0.1");
}

TEST_F(HttpClientTest, BinaryBodyArrivesByteForByte) {
    std::string image;
    // Four rounds of all 256 byte values give 1024 bytes, including zeros and line breaks, so a
    // body treated as a C string or as text would come back short or altered.
    for (int round = 0; round < 4; ++round) {
        for (int byte = 0; byte < 256; ++byte) image.push_back(static_cast<char>(byte));
    }
    server.Get("/avatar.png", [&image](const httplib::Request&, httplib::Response& response) {
        response.set_content(image, "image/png");
    });

    HttpResponse response = Fetch(server.Url("/avatar.png"));

    EXPECT_TRUE(response.ok);
    ASSERT_EQ(response.body.size(), image.size());
    // Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure message.
    EXPECT_TRUE(response.body == image);
}

TEST_F(HttpClientTest, FailuresReportStatusAndReason) {
    server.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("oops", "text/plain");
    });
    RefusingPort refusing;
    struct Case {
        const char* name;
        std::string url;
        double timeoutSeconds;
        int status;
        std::string error;  // empty: any non-empty reason
    };
    // Status stays 0 when no HTTP reply came back, as with a refused connection or a timeout, and
    // otherwise carries the server's code. The slow handler takes 5 seconds against a limit of
    // 0.3, so the timeout ends it first.
    const Case cases[] = {
        {"page not found", server.Url("/missing"), 10, 404, "HTTP 404"},
        {"server error", server.Url("/broken"), 10, 500, "HTTP 500"},
        {"connection refused", refusing.Url("/greeting"), 10, 0, ""},
        {"slower than the timeout", server.Url("/slow"), 0.3, 0, "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = Request(c.url);
        request.timeoutSeconds = c.timeoutSeconds;
        HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.ok);
        EXPECT_EQ(response.status, c.status);
        EXPECT_FALSE(response.error.empty());
        if (!c.error.empty()) {
            EXPECT_EQ(response.error, c.error);
        }
    }
}

TEST_F(HttpClientTest, BodyOverTheLimitFailsAsTooLarge) {
    struct Case {
        size_t bodySize;
        size_t maxBytes;
        bool chunked;  // no Content-Length: the limit has to be caught while the body streams in
        bool ok;
    };
    // The limit is inclusive: 100 bytes fit a limit of 100 and 101 do not, with or without an
    // announced length. A limit of 0 admits only an empty body instead of meaning unlimited. The
    // last case streams 300000 bytes in 74 writes of at most 4096, so the limit has to count the
    // sum of the pieces.
    const Case cases[] = {
        {100, 100, false, true},     {101, 100, false, false},
        {100, 100, true, true},      {101, 100, true, false},
        {300000, 1000, true, false}, {0, 0, false, true},
        {1, 0, false, false},        {3 * 100000, 3 * 100000, true, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("body " + std::to_string(c.bodySize) + ", limit " + std::to_string(c.maxBytes) +
                     (c.chunked ? ", chunked" : ""));
        // The running index gives each case a path of its own, so a handler registered for an
        // earlier case cannot answer a later one.
        std::string path = "/sized/" + std::to_string(index++);
        std::string body(c.bodySize, 'x');
        server.Get(path, [body, chunked = c.chunked](const httplib::Request&, httplib::Response& response) {
            if (!chunked) {
                response.set_content(body, "application/octet-stream");
                return;
            }
            // The provider is called after this handler has returned, so it captures its own copy
            // of the body.
            response.set_chunked_content_provider(
                "application/octet-stream", [body](size_t, httplib::DataSink& sink) {
                    for (size_t at = 0; at < body.size(); at += 4096) {
                        // A failed write means the client has gone, as happens once it gives up
                        // over the limit, so the provider stops.
                        if (!sink.write(body.data() + at, std::min<size_t>(4096, body.size() - at))) {
                            return false;
                        }
                    }
                    sink.done();
                    return true;
                });
        });
        HttpRequest request = Request(server.Url(path));
        request.maxBytes = c.maxBytes;

        HttpResponse response = Fetch(request);

        EXPECT_EQ(response.ok, c.ok) << response.error;
        if (c.ok) {
            EXPECT_EQ(response.body, body);
        } else {
            EXPECT_EQ(response.error, "too large");
            // Bytes received before the limit was hit are not handed over, so a caller does not
            // mistake a partial body for a whole one.
            EXPECT_EQ(response.body, "");
        }
    }
}

TEST_F(HttpClientTest, FollowsAtMostThreeRedirects) {
    server.Get("/hop/0", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("landed", "text/plain");
    });
    // Each path redirects to the next lower number, so the number in the path equals the redirects
    // needed to reach /hop/0. /hop/3 uses up the three that are allowed, and /hop/4 fails on its
    // fourth.
    for (int hop = 1; hop <= 4; ++hop) {
        server.Get("/hop/" + std::to_string(hop),
                   [this, hop](const httplib::Request&, httplib::Response& response) {
                       response.set_redirect(server.Url("/hop/" + std::to_string(hop - 1)));
                   });
    }
    const std::pair<int, bool> cases[] = {{1, true}, {3, true}, {4, false}};
    for (auto [hops, ok] : cases) {
        SCOPED_TRACE(std::to_string(hops) + " redirects");
        HttpResponse response = Fetch(server.Url("/hop/" + std::to_string(hops)));
        EXPECT_EQ(response.ok, ok);
        if (ok) {
            EXPECT_EQ(response.body, "landed");
        } else {
            EXPECT_FALSE(response.error.empty());
        }
    }
}

// Servers that misbehave on purpose: each request ends in a failure within its time and size limits,
// and while it is out the main thread's poll never waits for it.
TEST_F(HttpClientTest, HostileRepliesFailWithinTheLimitsWithoutHoldingThePoll) {
    server.Get("/never", [this](const httplib::Request&, httplib::Response& response) {
        server.SleepUnlessStopping(30);
        response.set_content("too late", "text/plain");
    });
    // One byte every 0.1 seconds keeps the connection busy for about 30 seconds. Only a limit on
    // the whole transfer ends this within 0.6 seconds; a limit on the silence between bytes would
    // keep being reset.
    server.Get("/drip", [this](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
            for (int i = 0; i < 300; ++i) {
                if (!sink.write("x", 1)) return false;
                server.SleepUnlessStopping(0.1);
            }
            sink.done();
            return true;
        });
    });
    // Announces 100 MiB but produces it from one shared 64 KiB block, so the test does not hold
    // the full body in memory.
    server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(100u * 1024 * 1024, "application/octet-stream",
                                      [](size_t offset, size_t length, httplib::DataSink& sink) {
                                          static const std::string block(64 * 1024, 'z');
                                          (void)offset;
                                          // The remaining length can be shorter than the block,
                                          // and writing past it would exceed the announced size.
                                          return sink.write(block.data(), std::min(length, block.size()));
                                      });
    });
    server.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
        // Announces 1000 bytes, sends half and hangs up.
        response.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            // The provider is asked again with offset 500 after the first write, and returning
            // false there breaks the connection off.
            if (offset >= 500) return false;
            return sink.write(std::string(500, 'h').data(), 500);
        });
    });
    const struct {
        const char* path;
        const char* error;  // empty: any reason
        bool slow;          // still held by the server when the first poll returns
    } cases[] = {{"/never", "timed out", true},
                 {"/drip", "timed out", true},
                 {"/huge", "too large", false},
                 {"/cut", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        HttpRequest request = Request(server.Url(c.path));
        request.timeoutSeconds = 0.6;
        request.maxBytes = 64 * 1024;
        int calls = 0;
        HttpResponse received;
        client.Get(std::move(request), [&](const HttpResponse& response) {
            ++calls;
            received = response;
        });
        // The frame's poll hands back with nothing while the server still holds the reply.
        client.Poll();
        // The other two replies may or may not have finished by the first poll, so only the slow
        // ones allow a firm statement here.
        if (c.slow) {
            EXPECT_EQ(calls, 0);
        }
        ASSERT_TRUE(client.PollUntilIdle(kPatience));
        ASSERT_EQ(calls, 1);
        EXPECT_FALSE(received.ok);
        EXPECT_TRUE(received.body.empty());
        EXPECT_FALSE(received.error.empty());
        if (*c.error) {
            EXPECT_EQ(received.error, c.error);
        }
    }
}

// A reply may move the request along its own server, never to a host nobody configured: a relative
// redirect, one to the same address and one to another name or port of this machine.
TEST_F(HttpClientTest, RedirectsAreFollowedOnlyOnTheSameHost) {
    LoopbackServer other;
    other.Get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("elsewhere", "text/plain");
    });
    server.Get("/here", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("here", "text/plain");
    });
    server.Get("/relative", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/here");
    });
    server.Get("/same", [this](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(server.Url("/here"));
    });
    // The address is the same and only the port differs, which is enough for the redirect to be
    // refused.
    server.Get("/other-port", [&other](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(other.Url("/elsewhere"));
    });
    server.Get("/other-name", [this](const httplib::Request&, httplib::Response& response) {
        std::string url = server.Url("/here");
        url.replace(url.find("127.0.0.1"), 9, "localhost");
        response.set_redirect(url);
    });
    const struct {
        const char* path;
        bool ok;
    } cases[] = {{"/relative", true}, {"/same", true}, {"/other-port", false}, {"/other-name", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        HttpResponse response = Fetch(server.Url(c.path));
        EXPECT_EQ(response.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(response.body, "here");
        } else {
            EXPECT_EQ(response.error, "redirect refused");
        }
    }
    // The refusal has to come before the other server is contacted, not after its reply has been
    // fetched and thrown away.
    EXPECT_EQ(other.Served("/elsewhere"), 0);
}

TEST_F(HttpClientTest, RefusedAddressReportsOnTheNextPollWithoutNetwork) {
    const std::string port = std::to_string(server.Port());
    // The list covers blank addresses, schemes other than http and https in both letter cases,
    // addresses with no host, and a path with a raw space. Several use the live port and an
    // existing route, so a request that slipped through could reach the server and be counted.
    const std::string urls[] = {
        "",
        "   ",
        "file:///etc/passwd",
        "FILE:///etc/passwd",
        "file:/etc/passwd",
        "ftp://127.0.0.1:" + port + "/greeting",
        "gopher://127.0.0.1:" + port + "/greeting",
        "mailto:someone@example.com",
        "http://",
        "https://:" + port + "/greeting",
        "http://127.0.0.1:" + port + "/a b",
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE("'" + url + "'");
        bool called = false;
        HttpResponse received;
        client.Get(Request(url), [&](const HttpResponse& response) {
            called = true;
            received = response;
        });
        // A refusal is not reported from inside Get. It waits as a pending request, so callers get
        // their answer through Poll just as they do for a real transfer.
        EXPECT_FALSE(called);
        EXPECT_EQ(client.Pending(), 1u);

        // Refused before any transfer starts, so the very next poll has the answer.
        EXPECT_EQ(client.Poll(), 1u);

        EXPECT_TRUE(called);
        EXPECT_FALSE(received.ok);
        EXPECT_EQ(received.status, 0);
        EXPECT_FALSE(received.error.empty());
        EXPECT_EQ(client.Pending(), 0u);
    }
    EXPECT_EQ(server.Served(), 0);
}

TEST_F(HttpClientTest, AddressWithoutSchemeIsFetchedOverHttps) {
    // The loopback server speaks plain http only, so a TLS handshake is all it can get and it never serves.
    HttpResponse response = Fetch("127.0.0.1:" + std::to_string(server.Port()) + "/greeting");

    EXPECT_FALSE(response.ok);
    // The route exists, so a client that had fallen back to plain http would have raised this
    // count.
    EXPECT_EQ(server.Served("/greeting"), 0);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    struct Case {
        const char* name;
        const char* path;
        bool waitUntilServed;
        double thenWaitSeconds;
    };
    // A path of its own for each case, so a late arrival of one cannot satisfy another's wait.
    const Case cases[] = {
        {"still queued", "/greeting", false, 0},
        {"in flight", "/slow", true, 0},
        {"finished but not yet polled", "/quick", true, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool called = false;
        uint64_t id =
            client.Get(Request(server.Url(c.path)), [&called](const HttpResponse&) { called = true; });
        if (c.waitUntilServed) WaitUntilServed(c.path, 1);
        // Being served only proves that the handler was entered; the extra 0.3 seconds let the
        // quick reply travel back to the client.
        RealWait(c.thenWaitSeconds);

        // The first cancel finds the request and forgets it, so the second one with the same id
        // reports false.
        EXPECT_TRUE(client.Cancel(id));
        EXPECT_FALSE(client.Cancel(id));
        EXPECT_EQ(client.Pending(), 0u);
        client.Poll();
        // A pause between two polls gives a completion that was already on its way time to arrive
        // and be noticed.
        RealWait(0.05);
        client.Poll();

        EXPECT_FALSE(called);
    }
    // The client is still in working order after every kind of cancel.
    EXPECT_TRUE(Fetch(server.Url("/greeting")).ok);
}

TEST_F(HttpClientTest, CallbackCanCancelARequestFinishedInTheSameBatch) {
    server.Get("/soon", [this](const httplib::Request&, httplib::Response& response) {
        server.SleepUnlessStopping(0.1);
        response.set_content("soon", "text/plain");
    });
    bool laterCalled = false;
    // Declared before both requests because the first callback captures it by reference. That
    // callback runs only during a poll, by which time the second Get has stored the id.
    uint64_t later = 0;
    bool cancelled = false;
    client.Get(Request(server.Url("/greeting")),
               [&](const HttpResponse&) { cancelled = client.Cancel(later); });
    later = client.Get(Request(server.Url("/soon")), [&](const HttpResponse&) { laterCalled = true; });
    WaitUntilServed("/greeting", 1);
    WaitUntilServed("/soon", 1);
    // The second handler sleeps 0.1 seconds, so after 0.4 both replies should be waiting and the
    // first poll finds them together.
    RealWait(0.4);

    EXPECT_TRUE(client.PollUntilIdle(kPatience));

    // A request that has finished but not been delivered still counts as cancellable, so its
    // callback is skipped even in the middle of a batch.
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(laterCalled);
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePollOnThePollingThread) {
    std::mutex mutex;
    std::vector<std::thread::id> callers;
    // The lock is there for the case being tested against: a callback run by the worker would
    // otherwise race with the checks below.
    auto record = [&](const HttpResponse&) {
        std::lock_guard lock(mutex);
        callers.push_back(std::this_thread::get_id());
    };
    client.Get(Request(server.Url("/greeting")), record);
    // The second request is made from another thread, yet its callback is still expected on the
    // thread that polls.
    std::thread other([&] { client.Get(Request(server.Url("/greeting")), record); });
    other.join();
    WaitUntilServed("/greeting", 2);
    RealWait(0.2);
    {
        // The lock is released at the end of this block, because the callbacks run by the
        // following poll take the same mutex and would deadlock on it.
        std::lock_guard lock(mutex);
        EXPECT_TRUE(callers.empty());
    }

    EXPECT_TRUE(client.PollUntilIdle(kPatience));

    std::lock_guard lock(mutex);
    ASSERT_EQ(callers.size(), 2u);
    for (std::thread::id caller : callers) EXPECT_EQ(caller, std::this_thread::get_id());
}

TEST_F(HttpClientTest, DestroyingTheClientDropsUndeliveredCallbacks) {
    struct Case {
        const char* name;
        const char* path;
        double thenWaitSeconds;
    };
    const Case cases[] = {
        {"in flight", "/slow", 0},
        {"finished but not yet polled", "/quick", 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool called = false;
        {
            // The client lives only inside this block, so its destructor runs with the request
            // unfinished or undelivered, while the flag outside remains readable.
            HttpClient local;
            local.Get(Request(server.Url(c.path)), [&called](const HttpResponse&) { called = true; });
            WaitUntilServed(c.path, 1);
            RealWait(c.thenWaitSeconds);
        }
        EXPECT_FALSE(called);
    }
}

TEST_F(HttpClientTest, LogsShowHostAndPathButNeverTheQuery) {
    LogCapture capture;
    const std::string secret = "s3cr3t-k3y";

    EXPECT_TRUE(Fetch(server.Url("/greeting?key=" + secret)).ok);
    // The text appears both in the query and after the '#', so a log line that cut off only one of
    // the two would still be caught.
    EXPECT_EQ(Fetch(server.Url("/missing?key=" + secret + "#" + secret)).status, 404);

    bool warned = false;
    const std::string target = "127.0.0.1:" + std::to_string(server.Port()) + "/missing";
    for (const auto& [level, line] : capture.Lines()) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        // Hiding the query must not hide the rest: the failed request still has to produce a
        // warning with host, port and path.
        if (level == engine::LogLevel::Warning && line.find(target) != std::string::npos) warned = true;
    }
    EXPECT_TRUE(warned);
}

}  // namespace

namespace {

// A sequence awaiting a download resumes on the main loop with the response, and a sequence
// stopped while waiting never hears of it.
class Downloader : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    // The address is taken by value because the coroutine keeps its parameters across the wait,
    // whereas a reference to the caller's temporary would dangle. The client is only pointed to
    // and has to outlive the sequence.
    engine::Sequence Fetch(std::string url, engine::HttpClient* client) {
        log->push_back("start");
        engine::HttpRequest req;
        req.url = url;
        // The sequence is suspended here until a poll delivers the response, so the second log
        // entry appears only after the download has ended.
        engine::HttpResponse r = co_await engine::HttpGet(req, client);
        log->push_back(r.ok ? "ok:" + r.body : "fail:" + r.error);
    }
};

TEST(HttpGetAwaitTest, SequenceResumesWithResponseAndStopCancels) {
    testsupport::LoopbackServer server;
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    engine::HttpClient client;
    engine::Loop loop;
    // Polling at the start of each frame is what delivers the response inside Step. The hook
    // refers to the client, which is declared before the loop and so is destroyed after it.
    loop.AddFrameStartHook([&] { client.Poll(); });
    std::vector<std::string> log;
    auto* d = loop.scene().CreateObject("d")->AddComponent<Downloader>();
    d->log = &log;
    d->StartSequence(d->Fetch(server.Url("/hello"), &client));
    // Two entries mean that the sequence has finished. The bound gives the download at least two
    // seconds of real time, since each pass sleeps for a millisecond or more.
    for (int i = 0; i < 2000 && log.size() < 2; ++i) {
        loop.Step(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // real network I/O, not game time
    }
    EXPECT_EQ(log, (std::vector<std::string>{"start", "ok:hi"}));

    log.clear();
    d->StartSequence(d->Fetch(server.Url("/hello"), &client));
    // Deactivating the object stops its sequence, and that cancels the download at once: nothing
    // is pending even before the next frame.
    d->gameObject()->SetActive(false);
    EXPECT_EQ(client.Pending(), 0u);
    loop.Step(0.01f);
    // The sequence was stopped before any frame ran, so "start" shows that StartSequence itself
    // runs it up to the first wait.
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
}

}  // namespace
