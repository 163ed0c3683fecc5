#pragma once
// A timed sequence: a C++20 coroutine that waits for seconds, frames, the end of a frame, a
// condition or another sequence, run by the loop's SequenceRunner. A sequence starts
// synchronously and runs up to its first wait. Write sequences as member functions or free
// functions taking their arguments by value (never a capturing lambda, never a reference).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Object.h"

namespace engine {

class SequenceRunner;

// Shared by the frames of one started sequence and by the waits it has registered.
struct SequenceControl {
    SequenceRunner* runner = nullptr;
    ObjectId owner{};
    std::coroutine_handle<> root;
    uint64_t serial = 0;
    bool stopped = false;
    bool finished = false;
    int running = 0;  // resumes in progress (a sequence may stop itself)
};

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        std::shared_ptr<SequenceControl> control;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await another sequence: it runs now, and this one goes on when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().control = parent.promise().control;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The waits. None resumes in the frame it began, except EndOfFrame.
struct WaitSeconds {
    double seconds;
    bool unscaled;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Game time (scaled) seconds.
inline WaitSeconds seconds(double s) { return {s, false}; }
// Seconds of the unscaled clock.
inline WaitSeconds realSeconds(double s) { return {s, true}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitEndOfFrame endOfFrame() { return {}; }
// Checked once a frame from the next frame on.
inline WaitUntil until(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace engine
