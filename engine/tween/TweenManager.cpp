/*
 * Steps tweens and sequences through time and calls their callbacks. Tick moves each top-level
 * node through Advance to Seek, which places a node at an absolute time and either writes through
 * its driver or walks the sequence's timeline, seeking the children recursively. Callbacks can
 * kill nodes or create new ones at nearly every step, so a killed node is merely flagged and stays
 * allocated until Sweep runs at the end of Tick. Steps that may call back therefore check the dead
 * flag afterwards, and the bool helpers return false to stop the walk.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/tween/TweenNode.h"

namespace engine {
namespace {

// The live managers by serial, so a handle that outlives its loop reads as dead instead of dangling.
struct ManagerTable {
    std::vector<std::pair<uint32_t, TweenManager*>> live;
    // Starts at 1 because FromSerial takes 0 to mean no manager.
    uint32_t nextSerial = 1;
};

// The table is built inside the first manager's constructor at the latest, so it also outlives a
// manager with static storage.
ManagerTable& Managers() {
    static ManagerTable table;
    return table;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7. Infinity for an
// endless tween means the clamp in Advance and the completion test in Seek are never met.
double TweenNode::FullDuration() const {
    if (Endless()) return kInfinity;
    return delay + duration * loops;
}

TweenManager::TweenManager() {
    ManagerTable& t = Managers();
    serial_ = t.nextSerial++;
    t.live.emplace_back(serial_, this);
    active_.reserve(256);
}

TweenManager::~TweenManager() {
    auto& live = Managers().live;
    std::erase_if(live, [this](const auto& e) { return e.second == this; });
    // Tweens still running go without callbacks: what they would touch may be gone already.
}

TweenManager* TweenManager::FromSerial(uint32_t serial) {
    if (serial == 0) return nullptr;
    for (const auto& [s, m] : Managers().live)
        if (s == serial) return m;
    return nullptr;
}

template <class H>
H TweenManager::HandleOf(const TweenNode& node) const {
    return H(serial_, node.slot, node.generation);
}

// A handle is dead if its slot is out of range, emptied, reused under another generation, or holds
// a node already flagged dead but not yet swept. The last case means a handle already reads as
// dead inside its own onKill.
TweenNode* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= slots_.size()) return nullptr;
    TweenNode* n = slots_[slot].get();
    if (!n || n->generation != generation || n->dead) return nullptr;
    return n;
}

uint64_t TweenManager::Frame() {
    // The owner is cached once the current loop turns out to hold this very manager; until then
    // the manager's own counter stands in.
    if (!owner_) {
        Loop* loop = Loop::Current();
        if (loop && &loop->tweens() == this) owner_ = loop;
    }
    return owner_ ? owner_->frameCount() : ownFrames_;
}

TweenNode& TweenManager::NewNode() {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // Nodes live on the heap, so references to them survive growth of slots_ while callbacks
    // create tweens.
    slots_[slot] = std::make_unique<TweenNode>();
    TweenNode& n = *slots_[slot];
    n.slot = slot;
    n.generation = nextGeneration_++;
    // One counter serves all slots; on wrapping it skips 0, the generation of a blank node.
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    n.bornFrame = Frame();
    active_.push_back(&n);
    return n;
}

Tween TweenManager::Create(std::unique_ptr<TweenDriver> driver, float duration, ObjectId target) {
    TweenNode& n = NewNode();
    n.driver = std::move(driver);
    // Written so that NaN, like a negative duration, becomes 0.
    n.duration = duration > 0 ? duration : 0;
    n.target = target;
    return HandleOf<Tween>(n);
}

TweenSequence TweenManager::CreateSequence() {
    // The driver stays null, which is what sends Seek to MoveSequence. The duration starts at 0
    // and grows as parts are added.
    TweenNode& n = NewNode();
    n.isSequence = true;
    n.ease = Ease::Linear;
    return HandleOf<TweenSequence>(n);
}

// ---- per target ----

void TweenManager::Kill(ObjectId target, bool complete) {
    // Generation 0 means no target; without this return every untargeted tween would match.
    if (target.generation == 0) return;
    // Only the tweens running now: ones their callbacks start are left alone.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenNode* n = active_[i];
        // The dead flag is read anew for each entry, since an earlier one's callback may have
        // killed this one. KillNode leaves active_ as it is, so the index stays right.
        if (!n->dead && !n->parent && n->target == target) KillNode(*n, complete);
    }
}

void TweenManager::Complete(ObjectId target, bool withCallbacks) {
    if (target.generation == 0) return;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenNode* n = active_[i];
        if (!n->dead && !n->parent && n->target == target) CompleteNode(*n, withCallbacks);
    }
}

bool TweenManager::IsTweening(ObjectId target) const {
    if (target.generation == 0) return false;
    // A destroyed target is noticed by its tween only at the next Seek, so it is checked here as
    // well.
    for (const TweenNode* n : active_)
        if (!n->dead && !n->parent && n->target == target && TargetAlive(*n)) return true;
    return false;
}

void TweenManager::KillAll(bool complete) {
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenNode* n = active_[i];
        if (!n->dead && !n->parent) KillNode(*n, complete);
    }
}

size_t TweenManager::ActiveCount() const {
    size_t c = 0;
    for (const TweenNode* n : active_)
        if (!n->dead && !n->parent) ++c;
    return c;
}

// ---- handle operations ----

void TweenManager::KillNode(TweenNode& n, bool complete) {
    if (n.dead) return;
    // A tween inside a sequence is just marked dead, even with complete; onKill is held back when
    // the target is gone.
    if (complete && !n.parent)
        CompleteNode(n, true);
    else
        MarkDead(n, TargetAlive(n));
}

void TweenManager::CompleteNode(TweenNode& n, bool withCallbacks) {
    if (n.dead) return;
    if (n.parent) {
        Log::Warning("Tween", "a tween inside a sequence completes with its sequence only");
        return;
    }
    // Inside one of its own callbacks: finish once the step that called back has returned.
    for (const TweenNode* p = &n; p; p = p->parent)
        if (p->busy) {
            // The stronger request wins: 2 followed by 1 stays 2. Advance acts on it after Seek
            // returns.
            n.completeRequest = std::max(n.completeRequest, withCallbacks ? 2 : 1);
            return;
        }
    CompleteNow(n, withCallbacks);
}

bool TweenManager::CanEdit(const TweenNode& seq) const {
    if (seq.dead || !seq.isSequence) return false;
    // begun is set once the delay has passed, so a sequence still waiting out its delay can be
    // changed.
    if (seq.begun) {
        Log::Warning("Tween", "a sequence cannot be changed once it has started");
        return false;
    }
    return true;
}

bool TweenManager::AddToSequence(TweenNode& seq, TweenNode& child, double time) {
    if (!CanEdit(seq)) return false;
    if (child.dead || child.parent || child.begun || &child == &seq) {
        Log::Warning("Tween", "only a fresh tween that is in no sequence can be added to a sequence");
        return false;
    }
    // A cycle would make Seek, MarkDead and Free recurse without end.
    for (const TweenNode* p = seq.parent; p; p = p->parent)
        if (p == &child) {
            Log::Warning("Tween", "a sequence cannot hold one of its own parents");
            return false;
        }
    // An infinite length would make the sequence's own duration infinite.
    if (child.Endless()) {
        Log::Warning("Tween", "an endless tween inside a sequence plays one loop");
        child.loops = 1;
    }
    if (time < 0) time = 0;
    child.parent = &seq;
    child.playing = true;
    sweepNeeded_ = true;  // leaves the list of top-level tweens
    // upper_bound lands after equal times, which keeps ties in the order added: a new 1 among 0,
    // 1, 1, 2 goes to index 3.
    auto at = std::upper_bound(seq.items.begin(), seq.items.end(), time,
                               [](double t, const TweenNode::Item& it) { return t < it.time; });
    seq.items.insert(at, TweenNode::Item{time, &child, {}});
    seq.lastAddTime = time;
    // A child at 1 with delay 0.5 and two loops of 1 ends at 3.5, so a sequence of 2 grows to 3.5.
    seq.duration = std::max(seq.duration, time + child.FullDuration());
    if (!seq.explicitTarget && seq.target.generation == 0) seq.target = child.target;
    return true;
}

bool TweenManager::AddCallback(TweenNode& seq, double time, std::function<void()> fn) {
    if (!CanEdit(seq)) return false;
    if (time < 0) time = 0;
    auto at = std::upper_bound(seq.items.begin(), seq.items.end(), time,
                               [](double t, const TweenNode::Item& it) { return t < it.time; });
    // lastAddTime is left alone, so a Join after a callback still lines up with the last tween
    // added.
    seq.items.insert(at, TweenNode::Item{time, nullptr, std::move(fn)});
    seq.duration = std::max(seq.duration, time);
    return true;
}

void TweenManager::ShiftSequence(TweenNode& seq, double seconds) {
    if (!CanEdit(seq) || seconds <= 0) return;
    // All entries move by the same amount, so their order holds; lastAddTime moves too, so Join
    // keeps pointing at the same tween.
    for (auto& it : seq.items) it.time += seconds;
    seq.lastAddTime += seconds;
    seq.duration += seconds;
}

// ---- stepping ----

void TweenManager::Tick(float deltaTime, float unscaledDeltaTime) {
    if (!owner_) Frame();
    // Counted before stepping: a tween made at count 5 runs when Tick raises it to 6, while one
    // made by a callback during that Tick is born at 6 and waits for 7.
    if (!owner_) ++ownFrames_;
    const uint64_t frame = Frame();
    // Indexing, not iterating: callbacks may add tweens (which wait for the next frame anyway).
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenNode* n = active_[i];
        if (n->dead || n->parent || !n->playing || n->bornFrame == frame) continue;
        Advance(*n, n->unscaled ? unscaledDeltaTime : deltaTime);
    }
    Sweep();
}

void TweenManager::Advance(TweenNode& n, double dt) {
    double e = n.elapsed + dt;
    double full = n.FullDuration();
    if (e > full) e = full;
    // While busy is raised, a Complete from a callback is recorded instead of seeking the node
    // again in the middle of its step.
    ++n.busy;
    Seek(n, e, true);
    --n.busy;
    if (n.dead) return;
    if (n.completeRequest) {
        CompleteNow(n, n.completeRequest == 2);
        return;
    }
    // onComplete has already run inside Seek, so it comes before onKill.
    if (n.completed) MarkDead(n, true);
}

void TweenManager::CompleteNow(TweenNode& n, bool withCallbacks) {
    if (n.dead) return;
    n.completeRequest = 0;
    // Giving the tween a finite loop count gives Seek an end to go to. With duration 2 and no
    // delay, elapsed 5 is in loop 2, so loops becomes 3 and the end is 6. At exactly 4, Locate
    // already says loop 2, but the loop just finished is meant, so loops becomes 2.
    if (n.Endless()) {
        // Finish the loop under way, whichever end it is heading for.
        int64_t loop = n.begun ? Locate(n, n.elapsed).loop : 0;
        if (n.duration > 0 && n.begun) {
            double tin = std::max(0.0, n.elapsed - n.delay);
            if (tin > 0 && std::fmod(tin, n.duration) == 0) loop -= 1;  // exactly at a loop's end
        }
        n.loops = static_cast<int>(std::max<int64_t>(loop, 0) + 1);
    }
    ++n.busy;
    Seek(n, n.FullDuration(), withCallbacks);
    --n.busy;
    if (n.dead) return;
    n.completed = true;
    // Drops a Complete asked for by a callback during the Seek above, as the node is finishing
    // anyway.
    n.completeRequest = 0;
    MarkDead(n, withCallbacks);
}

TweenManager::LoopPos TweenManager::Locate(const TweenNode& n, double e) {
    double tin = std::max(0.0, e - n.delay);
    const double d = n.duration;
    // With no length there is nothing to divide by; a finite tween counts as being in its last
    // loop.
    if (d <= 0) return {n.Endless() ? 0 : n.loops - 1, 0};
    int64_t k;
    double local;
    // The very end belongs to the last loop: duration 2, 3 loops and 6 seconds in give loop 2 at
    // 2, where plain division would give loop 3 at 0, the start value.
    if (!n.Endless() && tin >= d * n.loops) {
        k = n.loops - 1;
        local = d;
    } else {
        k = static_cast<int64_t>(std::floor(tin / d));
        local = std::clamp(tin - static_cast<double>(k) * d, 0.0, d);
    }
    // Odd yoyo loops run back: duration 2, delay 1 and e 4.5 give loop 1, local 1.5 and playhead
    // 0.5.
    bool back = n.loopType == LoopType::Yoyo && (k & 1);
    return {k, back ? d - local : local};
}

bool TweenManager::TargetAlive(const TweenNode& n) {
    return n.target.generation == 0 || Object::IsAlive(n.target);
}

bool TweenManager::Call(TweenNode& n, std::function<void()>& fn) {
    if (fn) {
        // Moved out while it runs, so a callback that replaces itself does not destroy its own code.
        std::function<void()> running = std::move(fn);
        fn = nullptr;
        running();
        // Put back only if the callback did not install a successor. While it runs fn is empty, so
        // a nested Call of the same function does nothing.
        if (!fn) fn = std::move(running);
    }
    return !n.dead;
}

void TweenManager::Seek(TweenNode& n, double e, bool callbacks) {
    if (n.dead) return;
    if (!TargetAlive(n)) {
        MarkDead(n, false);  // its target is gone: no callback may touch it
        return;
    }
    const double old = n.elapsed;
    bool justBegun = false;
    if (!n.begun) {
        n.elapsed = e;
        // During the delay only the time is stored; the driver has not read its start yet.
        if (e < n.delay) return;
        // Stays set when the node is rewound, so Begin and onStart happen once and later loops
        // reuse the start value read here.
        n.begun = true;
        justBegun = true;
        if (n.driver) n.driver->Begin(n.relative);
        if (callbacks && !Call(n, n.onStart)) return;
    } else {
        // A child held at its end by its sequence stops here, so it neither rewrites its value nor
        // calls onUpdate on each step.
        if (e == old) return;
        n.elapsed = e;
    }

    if (n.driver) {
        LoopPos pos = Locate(n, e);
        float p;
        // Without a length the end depends on the last loop's direction: a yoyo of 2 loops ends in
        // loop 1, back at 0.
        if (n.duration > 0)
            p = static_cast<float>(pos.playhead / n.duration);
        else
            p = (n.loopType == LoopType::Yoyo && (pos.loop & 1)) ? 0.0f : 1.0f;
        int incremental = n.loopType == LoopType::Incremental ? static_cast<int>(pos.loop) : 0;
        n.driver->Apply(Evaluate(n.ease, p), incremental);
    } else if (!MoveSequence(n, old, e, justBegun, callbacks)) {
        return;
    }
    if (callbacks && !Call(n, n.onUpdate)) return;

    const double full = n.FullDuration();
    const bool wasDone = n.completed;
    // Recomputed on each move, so seeking back before the end clears it and reaching the end again
    // calls onComplete again.
    n.completed = e >= full;
    if (n.completed && !wasDone && callbacks) Call(n, n.onComplete);
}

bool TweenManager::MoveSequence(TweenNode& n, double old, double e, bool justBegun, bool callbacks) {
    const double d = n.duration;
    const bool yoyo = n.loopType == LoopType::Yoyo;
    auto loopEnd = [&](int64_t k) { return (yoyo && (k & 1)) ? 0.0 : d; };
    auto loopStart = [&](int64_t k) { return (yoyo && (k & 1)) ? d : 0.0; };
    LoopPos a = justBegun ? LoopPos{} : Locate(n, old);
    LoopPos b = Locate(n, e);
    int64_t k = a.loop;
    double ph = a.playhead;
    if (e >= old) {
        // Lets callbacks at time 0 fire on the first step; later steps leave out their start,
        // already covered by the step before.
        bool inclusive = justBegun;
        // A long step over many loops plays only the last two in full.
        if (b.loop - k > 3) {
            // Going from loop 1 to loop 9, k becomes 7: loops 7 and 8 play in full, then the part
            // of 9.
            k = b.loop - 2;
            if (!yoyo && !Play(n, d, 0, false, false)) return false;
            ph = loopStart(k);
            inclusive = true;
        }
        // With duration 2 and Restart, moving from 1.5 to 2.5 plays 1.5 to 2, rewinds silently to
        // 0, then plays 0 to 0.5.
        while (k < b.loop) {
            if (!Play(n, ph, loopEnd(k), inclusive, callbacks)) return false;
            ++k;
            if (yoyo) {
                ph = loopStart(k);
                // The yoyo's turning point was played as the end of the last loop; including it
                // again would fire its callbacks twice.
                inclusive = false;
            } else {
                if (!Play(n, d, 0, false, false)) return false;  // back to the start, silently
                ph = 0;
                inclusive = true;
            }
        }
        return Play(n, ph, b.playhead, inclusive, callbacks);
    }
    // Backward moves, such as a nested sequence on its parent's way back, mirror the loop above.
    while (k > b.loop) {
        if (!Play(n, ph, loopStart(k), false, callbacks)) return false;
        --k;
        if (yoyo) {
            ph = loopEnd(k);
        } else {
            if (!Play(n, 0, d, false, false)) return false;
            ph = d;
        }
    }
    return Play(n, ph, b.playhead, false, callbacks);
}

bool TweenManager::Play(TweenNode& n, double from, double to, bool inclusive, bool callbacks) {
    // Moves in steps that end at each start, end and callback on the way, so everything happens in
    // time order even when one frame passes several of them.
    if (to > from || (to == from && inclusive)) {
        // Also reached by a zero-length inclusive move, so callbacks at time 0 fire when a
        // sequence begins exactly there.
        double x = from;
        bool incl = inclusive;
        for (;;) {
            double y = to;
            // Finds the nearest boundary ahead: with a child over 0 to 1 and a callback at 1.5, a
            // move from 0 to 2 runs as 0 to 1, 1 to 1.5 and 1.5 to 2.
            for (const auto& it : n.items) {
                if (it.time > x && it.time < y) y = it.time;
                if (it.child) {
                    double end = it.time + it.child->FullDuration();
                    if (end > x && end < y) y = end;
                }
            }
            if (!PlayForward(n, x, y, incl, callbacks)) return false;
            if (y >= to) return true;
            x = y;
            incl = false;
        }
    }
    if (to < from) {
        double x = from;
        for (;;) {
            double y = to;
            for (const auto& it : n.items) {
                if (it.time < x && it.time > y) y = it.time;
                if (it.child) {
                    double end = it.time + it.child->FullDuration();
                    if (end < x && end > y) y = end;
                }
            }
            if (!PlayBackward(n, x, y, callbacks)) return false;
            if (y <= to) return true;
            x = y;
        }
    }
    return true;
}

bool TweenManager::PlayForward(TweenNode& n, double x, double y, bool inclusive, bool callbacks) {
    for (size_t i = 0; i < n.items.size(); ++i) {
        // The reference holds across callbacks because CanEdit refuses changes to a begun
        // sequence.
        TweenNode::Item& it = n.items[i];
        if (it.child) {
            TweenNode& c = *it.child;
            if (c.dead || (!c.begun && y < it.time)) continue;
            // Start times are step ends, so a child begins only after earlier entries have reached
            // that moment. The clamp holds it at its end afterwards.
            Seek(c, std::clamp(y - it.time, 0.0, c.FullDuration()), callbacks);
        } else if (callbacks && (it.time > x || (inclusive && it.time == x)) && it.time <= y) {
            Call(n, it.call);
        }
        if (n.dead) return false;
    }
    return true;
}

bool TweenManager::PlayBackward(TweenNode& n, double x, double y, bool callbacks) {
    // Runs in reverse so that, where two children move the same value, the earlier one writes last
    // and its start is restored.
    for (size_t i = n.items.size(); i-- > 0;) {
        TweenNode::Item& it = n.items[i];
        if (it.child) {
            TweenNode& c = *it.child;
            if (c.dead || !c.begun) continue;
            Seek(c, std::clamp(y - it.time, 0.0, c.FullDuration()), callbacks);
        } else if (callbacks && it.time < x && it.time >= y) {
            // The step includes y but not x: going from 3 to 1 fires a callback at 1 and not one
            // at 3, so adjoining steps do not repeat it.
            Call(n, it.call);
        }
        if (n.dead) return false;
    }
    return true;
}

void TweenManager::MarkDead(TweenNode& n, bool notify) {
    if (n.dead) return;
    // Flagged before any onKill runs, so a Kill from inside one returns at once. Children are
    // marked, and notified, before their sequence.
    n.dead = true;
    n.playing = false;
    sweepNeeded_ = true;
    for (auto& it : n.items)
        if (it.child) MarkDead(*it.child, notify && TargetAlive(*it.child));
    if (notify) {
        std::function<void()> fn = std::move(n.onKill);
        n.onKill = nullptr;
        if (fn) fn();
    }
}

void TweenManager::Sweep() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    // Unlink first, free after: a sequence frees the tweens inside it, which may still be listed.
    std::erase_if(active_, [this](TweenNode* n) {
        // A child leaves the list for good; from now on it is freed through its sequence.
        if (n->parent) return true;
        if (n->dead) {
            graveyard_.push_back(n);
            return true;
        }
        return false;
    });
    for (TweenNode* n : graveyard_) Free(*n);
    graveyard_.clear();
}

void TweenManager::Free(TweenNode& n) {
    for (auto& it : n.items)
        if (it.child) Free(*it.child);
    // Copied first because the reset destroys n.
    uint32_t slot = n.slot;
    slots_[slot].reset();
    freeSlots_.push_back(slot);
}

}  // namespace engine
