#pragma once
// Runs the loop's timed sequences: starts them, resumes their waits in a fixed order and stops
// those whose owner is deactivated or destroyed.
//
// Order: timed waits due this frame resume by due time, and waits due at the same time in the
// order they began (so equal waits begun in one frame keep their order); then next-frame and
// condition waits in the order they began. End-of-frame waits resume in a later phase.
#include <coroutine>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Loop;

class SequenceRunner {
public:
    explicit SequenceRunner(Loop& loop) : loop_(loop) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Runs the sequence at once up to its first wait. owner may be empty (the loop owns it).
    std::shared_ptr<SequenceControl> Start(Sequence sequence, ObjectId owner);
    void Stop(const std::shared_ptr<SequenceControl>& control);
    void StopOwnedBy(ObjectId owner);
    void StopAll();
    size_t ActiveCount() const { return active_.size(); }

    // Frame phases.
    void RunDue();
    void RunEndOfFrame();

    // Used by the waits and by outside completions (downloads) that resume a sequence.
    void AddTimed(Sequence::Handle leaf, double seconds, bool unscaled);
    void AddNextFrame(Sequence::Handle leaf);
    void AddEndOfFrame(Sequence::Handle leaf);
    void AddUntil(Sequence::Handle leaf, std::function<bool()> condition);
    void Resume(const std::shared_ptr<SequenceControl>& control, std::coroutine_handle<> leaf);

private:
    struct Wait {
        std::shared_ptr<SequenceControl> control;
        std::coroutine_handle<> leaf;
        double due = 0;
        uint64_t order = 0;
        uint64_t frame = 0;
        bool unscaled = false;
        std::function<bool()> condition;
    };
    void Finish(const std::shared_ptr<SequenceControl>& control);
    Wait MakeWait(Sequence::Handle leaf);

    Loop& loop_;
    uint64_t nextOrder_ = 1;
    uint64_t nextSerial_ = 1;
    std::unordered_map<uint64_t, std::shared_ptr<SequenceControl>> active_;  // by serial
    std::unordered_map<uint64_t, std::vector<std::weak_ptr<SequenceControl>>> byOwner_;
    std::vector<Wait> timed_;
    std::vector<Wait> frameWaits_;  // next frame and conditions
    std::vector<Wait> endOfFrame_;
};

}  // namespace engine
