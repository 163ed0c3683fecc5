#pragma once
// A real HTTP server on 127.0.0.1 and a free port for tests: register GET handlers by path, build URLs to it.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace testsupport {

class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Listening when the constructor returns; throws if no port could be bound.
    LoopbackServer();
    // Wakes handlers waiting in SleepUnlessStopping, then stops and joins the server.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Serves GET requests for exactly `path` (no query); may be called while the server runs. Unknown paths
    // get a 404.
    void Get(const std::string& path, Handler handler);
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path) const;
    int Port() const { return port_; }
    // GET requests that reached a registered handler so far, in all or for one path.
    int Served() const { return served_.load(); }
    int Served(std::string_view path) const;

    // For deliberately slow handlers: waits up to `seconds` of real time but returns as soon as the server
    // starts stopping, so a test's end never waits for a delay the client gave up on long ago.
    void SleepUnlessStopping(double seconds);

private:
    void Dispatch(const httplib::Request& request, httplib::Response& response);

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::atomic<int> served_{0};

    mutable std::mutex mutex_;
    std::condition_variable stoppingChanged_;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::map<std::string, int, std::less<>> servedByPath_;
    bool stopping_ = false;
};

}  // namespace testsupport
