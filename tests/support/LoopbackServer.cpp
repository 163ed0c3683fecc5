#include "tests/support/LoopbackServer.h"

#include <chrono>
#include <stdexcept>

namespace testsupport {

LoopbackServer::LoopbackServer() {
    // One catch-all route, so handlers can be added after the server has started without racing its threads.
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Dispatch(request, response);
    });
    // Headers and body go out in separate writes; without this, Nagle and delayed acks add ~40 ms a request.
    server_.set_tcp_nodelay(true);
    // One request per connection: an idle kept-alive connection would hold the server's stop for the
    // keep-alive time (seconds of real time at the end of a test).
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("LoopbackServer: no free port on 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // The socket already accepts connections into its backlog; wait for the accept loop all the same.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_.is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            server_.stop();
            thread_.join();
            throw std::runtime_error("LoopbackServer: the server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stoppingChanged_.notify_all();
    server_.stop();
    thread_.join();
}

void LoopbackServer::Get(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LoopbackServer::Served(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = servedByPath_.find(path);
    return it == servedByPath_.end() ? 0 : it->second;
}

void LoopbackServer::SleepUnlessStopping(double seconds) {
    std::unique_lock lock(mutex_);
    stoppingChanged_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

void LoopbackServer::Dispatch(const httplib::Request& request, httplib::Response& response) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        auto it = handlers_.find(request.path);
        if (it != handlers_.end()) {
            handler = it->second;
            ++servedByPath_[request.path];
        }
    }
    if (!handler) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
    }
    ++served_;
    handler(request, response);
}

}  // namespace testsupport
