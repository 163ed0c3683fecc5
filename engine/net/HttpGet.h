#pragma once
// Awaiting a download inside a sequence: `HttpResponse r = co_await HttpGet(request);`
// The response arrives on the main loop when the client is polled (once a frame); a sequence
// stopped while it waits cancels its request, so no callback reaches a destroyed sequence.
#include <memory>

#include "engine/core/Sequence.h"
#include "engine/core/SequenceRunner.h"
#include "engine/net/HttpClient.h"

namespace engine {

class HttpGet {
public:
    explicit HttpGet(HttpRequest request, HttpClient* client = nullptr)
        : request_(std::move(request)), client_(client ? client : &HttpClient::Instance()) {}
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;
    ~HttpGet() {
        if (id_ != 0 && !delivered_) client_->Cancel(id_);
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) {
        std::weak_ptr<SequenceControl> weak = h.promise().control;
        id_ = client_->Get(request_, [this, weak, h](const HttpResponse& r) {
            auto control = weak.lock();
            if (!control || control->stopped) return;
            response_ = r;
            delivered_ = true;
            control->runner->Resume(control, h);
        });
    }
    HttpResponse await_resume() { return std::move(response_); }

private:
    HttpRequest request_;
    HttpClient* client_;
    uint64_t id_ = 0;
    bool delivered_ = false;
    HttpResponse response_;
};

}  // namespace engine
