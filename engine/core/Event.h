#pragma once
// A multicast event. Handlers run in the order added, over a snapshot taken when the event is
// raised: a handler added during a raise runs from the next raise on, and one removed during a
// raise is not called any more. A handler bound to an object is dropped once that object is
// destroyed, so no handler ever runs on a freed object. A Subscription removes its handler when
// it goes out of scope.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
    Subscription(Subscription&& o) noexcept : remove_(std::move(o.remove_)) { o.remove_ = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            remove_ = std::move(o.remove_);
            o.remove_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset() {
        if (remove_) remove_();
        remove_ = nullptr;
    }

private:
    std::function<void()> remove_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler; the token removes it.
    Token Add(Handler h) { return AddEntry(std::move(h), ObjectId{}, false); }
    // Adds a handler that lives as long as owner.
    Token Add(const Object* owner, Handler h) { return AddEntry(std::move(h), owner->id(), true); }
    // Adds a handler removed when the returned subscription ends.
    [[nodiscard]] Subscription Subscribe(Handler h) {
        Token t = Add(std::move(h));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, t] {
            if (auto s = weak.lock()) RemoveFrom(*s, t);
        });
    }
    void Remove(Token token) { RemoveFrom(*state_, token); }
    void RemoveAll() {
        for (auto& e : state_->entries) e->removed = true;
        state_->entries.clear();
    }
    // Removes every handler bound to owner.
    void RemoveOwner(const Object* owner) {
        ObjectId id = owner->id();
        for (auto& e : state_->entries)
            if (e->bound && e->owner == id) e->removed = true;
        Prune(*state_);
    }
    size_t Count() const {
        Prune(*state_);
        return state_->entries.size();
    }

    void Raise(Args... args) const {
        auto snapshot = state_->entries;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            if (e->bound && !Object::IsAlive(e->owner)) {
                e->removed = true;
                continue;
            }
            e->handler(args...);
        }
        Prune(*state_);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        Token token;
        Handler handler;
        ObjectId owner;
        bool bound;
        bool removed = false;
    };
    struct State {
        Token next = 1;
        std::vector<std::shared_ptr<Entry>> entries;
    };
    Token AddEntry(Handler h, ObjectId owner, bool bound) {
        Token t = state_->next++;
        state_->entries.push_back(std::make_shared<Entry>(Entry{t, std::move(h), owner, bound}));
        return t;
    }
    static void RemoveFrom(State& s, Token t) {
        for (auto& e : s.entries)
            if (e->token == t) e->removed = true;
        Prune(s);
    }
    static void Prune(State& s) {
        std::erase_if(s.entries, [](const std::shared_ptr<Entry>& e) {
            return e->removed || (e->bound && !Object::IsAlive(e->owner));
        });
    }
    std::shared_ptr<State> state_;
};

}  // namespace engine
