/*
 * Drives coroutines by means of lists of waits. A co_await on a wait type ends in one of the Add
 * functions, which stores the suspended frame; RunDue or RunEndOfFrame later hands it to Resume,
 * which runs it to its next wait or its end. The frames of one started sequence share a
 * SequenceControl, whose flags and resume count decide when the root frame may be destroyed. A
 * stopped sequence can leave waits behind, and these are skipped when their list is next
 * processed.
 */
#include "engine/core/SequenceRunner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace engine {
namespace {

// Needs the control to be set: Start gives it to the root, and a nested sequence gets it from its
// parent when awaited.
SequenceRunner& RunnerOf(Sequence::Handle h) { return *h.promise().control->runner; }

}  // namespace

void WaitSeconds::await_suspend(Sequence::Handle h) const { RunnerOf(h).AddTimed(h, seconds, unscaled); }
void WaitNextFrame::await_suspend(Sequence::Handle h) const { RunnerOf(h).AddNextFrame(h); }
void WaitEndOfFrame::await_suspend(Sequence::Handle h) const { RunnerOf(h).AddEndOfFrame(h); }
void WaitUntil::await_suspend(Sequence::Handle h) const { RunnerOf(h).AddUntil(h, condition); }

SequenceRunner::~SequenceRunner() { StopAll(); }

std::shared_ptr<SequenceControl> SequenceRunner::Start(Sequence sequence, ObjectId owner) {
    if (!sequence.Valid()) return nullptr;
    auto control = std::make_shared<SequenceControl>();
    control->runner = this;
    control->owner = owner;
    control->serial = nextSerial_++;
    // From here on Finish destroys the frame, not the Sequence object.
    Sequence::Handle root = sequence.Release();
    root.promise().control = control;
    control->root = root;
    // Registered before the first resume, because a sequence without waits finishes inside it and
    // Finish must find the entries to remove. The caller then gets a control that is already
    // finished.
    active_[control->serial] = control;
    if (owner.generation != 0) byOwner_[owner.Packed()].push_back(control);
    Resume(control, root);
    return control;
}

// leaf is the innermost suspended frame, which may belong to a nested sequence. When that one
// ends, its parent continues within the same resume, so the end of the whole is read from the
// root.
void SequenceRunner::Resume(const std::shared_ptr<SequenceControl>& control, std::coroutine_handle<> leaf) {
    if (!control || control->stopped || control->finished) return;
    ++control->running;
    leaf.resume();
    --control->running;
    // A frame must not be destroyed while it is executing, so a stop from inside the sequence
    // takes effect here, once the outermost resume has returned.
    if (control->running == 0 && (control->stopped || control->root.done())) Finish(control);
}

void SequenceRunner::Finish(const std::shared_ptr<SequenceControl>& control) {
    if (control->finished) return;
    // Set before the frame is destroyed: destructors of its locals may call Stop, which must then
    // return at once.
    control->finished = true;
    control->stopped = true;
    // Destroying the root frame destroys the frames of the sequences it awaits.
    if (control->root) control->root.destroy();
    control->root = {};
    active_.erase(control->serial);
    if (control->owner.generation != 0) {
        auto it = byOwner_.find(control->owner.Packed());
        if (it != byOwner_.end()) {
            auto& list = it->second;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const std::weak_ptr<SequenceControl>& w) {
                                          auto s = w.lock();
                                          return !s || s == control;
                                      }),
                       list.end());
            if (list.empty()) byOwner_.erase(it);
        }
    }
}

void SequenceRunner::Stop(const std::shared_ptr<SequenceControl>& control) {
    if (!control || control->finished) return;
    control->stopped = true;
    if (control->running == 0) Finish(control);  // else when its current resume returns
}

void SequenceRunner::StopOwnedBy(ObjectId owner) {
    auto it = byOwner_.find(owner.Packed());
    if (it == byOwner_.end()) return;
    auto list = it->second;  // Finish edits the map
    for (auto& w : list)
        if (auto c = w.lock()) Stop(c);
}

void SequenceRunner::StopAll() {
    // Collected first, because Finish erases from active_ and would break the iteration.
    std::vector<std::shared_ptr<SequenceControl>> all;
    for (auto& [serial, c] : active_) all.push_back(c);
    for (auto& c : all) Stop(c);
}

SequenceRunner::Wait SequenceRunner::MakeWait(Sequence::Handle leaf) {
    Wait w;
    w.control = leaf.promise().control;
    w.leaf = leaf;
    w.order = nextOrder_++;
    // RunDue compares this with the current frame, so a wait of 0 seconds still takes until the
    // next frame.
    w.frame = loop_.frameCount();
    return w;
}

void SequenceRunner::AddTimed(Sequence::Handle leaf, double seconds, bool unscaled) {
    Wait w = MakeWait(leaf);
    w.unscaled = unscaled;
    w.due = (unscaled ? loop_.unscaledTime() : loop_.time()) + seconds;
    timed_.push_back(std::move(w));
}

void SequenceRunner::AddNextFrame(Sequence::Handle leaf) { frameWaits_.push_back(MakeWait(leaf)); }

void SequenceRunner::AddEndOfFrame(Sequence::Handle leaf) { endOfFrame_.push_back(MakeWait(leaf)); }

void SequenceRunner::AddUntil(Sequence::Handle leaf, std::function<bool()> condition) {
    Wait w = MakeWait(leaf);
    w.condition = std::move(condition);
    frameWaits_.push_back(std::move(w));
}

void SequenceRunner::RunDue() {
    const uint64_t frame = loop_.frameCount();
    // Timed waits.
    std::vector<Wait> due;
    std::vector<Wait> keep;
    keep.reserve(timed_.size());
    for (auto& w : timed_) {
        if (w.control->stopped) continue;
        double now = w.unscaled ? loop_.unscaledTime() : loop_.time();
        if (w.frame < frame && w.due <= now + kTimeEpsilon)
            due.push_back(std::move(w));
        else
            keep.push_back(std::move(w));
    }
    // Must come before the resumes below, which may add new timed waits to timed_.
    timed_.swap(keep);
    std::stable_sort(due.begin(), due.end(), [](const Wait& a, const Wait& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Resume tests the stopped flag again, since an earlier sequence in this list may have stopped
    // a later one.
    for (auto& w : due) Resume(w.control, w.leaf);

    // Next-frame and condition waits, in the order they began.
    std::vector<Wait> pending;
    pending.swap(frameWaits_);
    std::vector<Wait> later;
    for (auto& w : pending) {
        if (w.control->stopped) continue;
        // Waits begun by the timed resumes above carry this frame's number and are held over.
        if (w.frame >= frame) {
            later.push_back(std::move(w));
            continue;
        }
        if (w.condition) {
            bool ok = false;
            if (!w.control->stopped) ok = w.condition();
            if (!ok) {
                // A condition that is still false keeps its place ahead of newer waits.
                later.push_back(std::move(w));
                continue;
            }
        }
        Resume(w.control, w.leaf);
    }
    // Waits added while resuming went to frameWaits_; keep the older ones first.
    later.insert(later.end(), std::make_move_iterator(frameWaits_.begin()),
                 std::make_move_iterator(frameWaits_.end()));
    frameWaits_.swap(later);
}

void SequenceRunner::RunEndOfFrame() {
    std::vector<Wait> pending;
    // An end-of-frame wait begun during these resumes lands in the emptied list and runs in the
    // next frame, so a sequence that loops on it cannot hold up this one.
    pending.swap(endOfFrame_);
    for (auto& w : pending) Resume(w.control, w.leaf);
}

}  // namespace engine
