#pragma once
// Owns and runs every tween of the loop; the loop calls Tick once a frame, after the delayed calls.
// Tweens are made through the Tweens functions (Tweens.h, TransformTweens.h, ComponentTweens.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenSequence.h"
#include "engine/util/Random.h"

namespace engine {

class Loop;
struct TweenNode;

// A tween created during a frame first moves on the next frame's Tick, by that frame's time, so its
// timing matches a wait of the same length begun at the same moment. Tweens run in creation order.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Tick(float deltaTime, float unscaledDeltaTime);

    // A tween of duration seconds moving what the driver writes, keyed by target (generation 0: none).
    Tween Create(std::unique_ptr<TweenDriver> driver, float duration, ObjectId target);
    TweenSequence CreateSequence();

    // Every running tween keyed by target: stopped where it is, or with complete, jumped to its end
    // with its callbacks. Tweens inside a sequence go with their sequence, which is keyed by its own
    // target or else by the first keyed tween added to it.
    void Kill(ObjectId target, bool complete = false);
    void Complete(ObjectId target, bool withCallbacks = true);
    // Whether any tween keyed by target is still active (paused ones included).
    bool IsTweening(ObjectId target) const;
    void KillAll(bool complete = false);
    // Active tweens and sequences, not counting those inside sequences.
    size_t ActiveCount() const;

    // The seeded source of the shakes, so a run with the same inputs shakes the same way.
    Random& random() { return random_; }

    // The manager a handle names; null once it is gone.
    static TweenManager* FromSerial(uint32_t serial);

private:
    friend class Tween;
    friend class TweenSequence;

    struct LoopPos {
        int64_t loop = 0;
        double playhead = 0;  // position in the loop's own time (runs backwards on a yoyo's way back)
    };

    TweenNode* Resolve(uint32_t slot, uint32_t generation) const;
    TweenNode& NewNode();
    uint64_t Frame();
    template <class H>
    H HandleOf(const TweenNode& node) const;

    // Handle operations.
    void KillNode(TweenNode& node, bool complete);
    void CompleteNode(TweenNode& node, bool withCallbacks);
    bool AddToSequence(TweenNode& sequence, TweenNode& child, double time);
    bool AddCallback(TweenNode& sequence, double time, std::function<void()> fn);
    void ShiftSequence(TweenNode& sequence, double seconds);
    bool CanEdit(const TweenNode& sequence) const;

    // Stepping.
    void Advance(TweenNode& node, double dt);
    void CompleteNow(TweenNode& node, bool withCallbacks);
    void Seek(TweenNode& node, double elapsed, bool callbacks);
    bool MoveSequence(TweenNode& node, double from, double to, bool justBegun, bool callbacks);
    bool Play(TweenNode& node, double from, double to, bool inclusive, bool callbacks);
    bool PlayForward(TweenNode& node, double from, double to, bool inclusive, bool callbacks);
    bool PlayBackward(TweenNode& node, double from, double to, bool callbacks);
    static LoopPos Locate(const TweenNode& node, double elapsed);
    static bool TargetAlive(const TweenNode& node);
    static bool Call(TweenNode& node, std::function<void()>& fn);
    void MarkDead(TweenNode& node, bool notify);
    void Sweep();
    void Free(TweenNode& node);

    uint32_t serial_ = 0;
    Loop* owner_ = nullptr;   // found on first use; the loop that owns this manager
    uint64_t ownFrames_ = 0;  // frame count when no loop owns this manager
    uint32_t nextGeneration_ = 1;
    std::vector<std::unique_ptr<TweenNode>> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<TweenNode*> active_;  // top-level tweens in creation order
    std::vector<TweenNode*> graveyard_;
    bool sweepNeeded_ = false;
    Random random_{20240611u};
};

}  // namespace engine
