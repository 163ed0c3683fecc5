#pragma once
// Named delayed and repeated calls per owner (a component), on the game clock.
// They keep running while the owner is inactive; they end when cancelled by name or when the
// owner is destroyed. A call never runs in the frame it was scheduled: a delay of 0 means the
// next frame. A repeated call runs at most once a frame and catches up over the next frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Loop;

class DelayedCalls {
public:
    explicit DelayedCalls(Loop& loop) : loop_(loop) {}

    // repeatRate < 0: once.
    void Schedule(ObjectId owner, std::string name, double delay, double repeatRate, std::function<void()> call);
    void Cancel(ObjectId owner, const std::string& name);
    void CancelAll(ObjectId owner);
    bool IsScheduled(ObjectId owner, const std::string& name) const;
    size_t Count() const { return entries_.size(); }

    void RunDue();

private:
    struct Entry {
        ObjectId owner;
        std::string name;
        double due = 0;
        double rate = -1;
        uint64_t order = 0;
        uint64_t frame = 0;
        bool cancelled = false;
        std::function<void()> call;
    };
    Loop& loop_;
    uint64_t nextOrder_ = 1;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
