/*
 * Keeps pending calls as shared entries in one list and runs the due ones once per step.
 * Cancelling marks an entry before erasing it, because RunDue works through its own list of shared
 * pointers and looks at the mark before each call. A running call may therefore schedule or cancel
 * others without disturbing the pass.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Loop.h"

namespace engine {

void DelayedCalls::Schedule(ObjectId owner, std::string name, double delay, double repeatRate,
                            std::function<void()> call) {
    auto e = std::make_shared<Entry>();
    e->owner = owner;
    e->name = std::move(name);
    e->due = loop_.time() + std::max(0.0, delay);
    e->rate = repeatRate;
    e->order = nextOrder_++;
    e->frame = loop_.frameCount();
    e->call = std::move(call);
    entries_.push_back(std::move(e));
}

void DelayedCalls::Cancel(ObjectId owner, const std::string& name) {
    for (auto& e : entries_)
        if (e->owner == owner && e->name == name) e->cancelled = true;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->cancelled; });
}

void DelayedCalls::CancelAll(ObjectId owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->cancelled = true;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->cancelled; });
}

bool DelayedCalls::IsScheduled(ObjectId owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const std::shared_ptr<Entry>& e) {
        return !e->cancelled && e->owner == owner && e->name == name;
    });
}

void DelayedCalls::RunDue() {
    const double now = loop_.time();
    const uint64_t frame = loop_.frameCount();
    std::vector<std::shared_ptr<Entry>> due;
    for (auto& e : entries_)
        if (!e->cancelled && e->frame < frame && e->due <= now + kTimeEpsilon) due.push_back(e);
    // Calls due at the same time run in the order they were scheduled.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    for (auto& e : due) {
        if (e->cancelled) continue;
        // Entries with generation 0 skip the liveness check, so only a cancel ends a repeating
        // one.
        if (e->owner.generation != 0 && !Object::IsAlive(e->owner)) {
            e->cancelled = true;
            continue;
        }
        if (e->rate < 0) {
            e->cancelled = true;
        } else {
            // Counts from the old due time, not from now, so late frames cause no drift: due 1.0
            // at rate 0.5, run at 1.2, is next due at 1.5.
            e->due += std::max(e->rate, 0.0);
            e->frame = frame;
        }
        auto call = e->call;  // the call may cancel itself
        call();
    }
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->cancelled; });
}

}  // namespace engine
