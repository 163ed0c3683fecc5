#pragma once
// HTTP GET of text and binary bodies on a worker thread; results are handed back on the main loop by Poll(),
// never on the worker, so callers (and sequences awaiting a download) stay single-threaded.
#include <cstddef>
#include <cstdint>
#include <atomic>
#include <functional>
#include <mutex>
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Stops the worker, aborting transfers in flight; callbacks not yet delivered are dropped, never called.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The game's one client. Tests make their own.
    static HttpClient& Instance();

    // Starts a GET and returns its id (never 0). onDone runs exactly once, inside a later Poll(), unless the
    // request is cancelled first. A request refused before it starts (empty or malformed address, a scheme
    // other than http or https) also reports through onDone on the next Poll(), never inside Get(). May be
    // called from any thread; the callback still runs on the thread that polls.
    uint64_t Get(HttpRequest request, Callback onDone);
    // After this the request's callback will not run, whatever state the transfer is in. Returns false when
    // the id is not pending (unknown, already delivered or already cancelled).
    bool Cancel(uint64_t id);
    // Runs the callbacks of the requests that finished; called by the main loop once per frame. Responses
    // that arrive while it runs wait for the next call. Returns the number of callbacks run.
    size_t Poll();
    // Requests whose callback has neither run nor been cancelled.
    size_t Pending() const;

    // For tests and tools only (the game polls once per frame instead): polls, waiting briefly in real time
    // between polls, until nothing is pending. Returns false if that took longer than realSecondsMax.
    bool PollUntilIdle(double realSecondsMax);

private:
    struct Impl;
    // libcurl and the worker start with the first request: a game that asks nothing of the network does
    // not pay for them on its way to the first frame.
    Impl* Started();
    std::once_flag startOnce_;
    std::atomic<Impl*> started_{nullptr};
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
