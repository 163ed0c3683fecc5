#pragma once
// A handle to a tween owned by the loop's TweenManager: cheap to copy, and safe to use (a no-op or a
// neutral answer) once the tween has completed or been killed.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Transform;
class TweenManager;
struct TweenNode;

// What a tween does at the end of each loop but the last: start over, turn back, or go on from where
// the loop ended by the same change again.
enum class LoopType { Restart, Yoyo, Incremental };

// Options return the handle so they chain; set them right after creating the tween, before it starts
// on the next frame.
class Tween {
public:
    Tween() = default;  // refers to no tween

    // Options. The ease defaults to OutQuad (sequences run their timeline linearly and ignore it).
    Tween SetEase(Ease ease);
    // Seconds to wait, once, before the first loop.
    Tween SetDelay(float seconds);
    // Number of loops; -1 loops for ever (inside a sequence, where the timeline must end, it plays once).
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    // The given end value is added to the start value instead of replacing it.
    Tween SetRelative(bool relative = true);
    // Swaps the ends: the target jumps to the given value now and tweens back to its current one.
    Tween From();
    // Unscaled tweens run on real time and ignore the loop's time scale.
    Tween SetUpdate(bool unscaled);
    // A tween created with autoplay off waits paused until Play().
    Tween SetAutoPlay(bool autoPlay);
    // The object this tween is killed and completed with (transform tweens key on the game object,
    // component tweens on the component). When it is destroyed, the tween ends silently.
    Tween SetTarget(Object* target);
    Tween SetTarget(Transform& target);

    // Callbacks. OnStart runs when the tween first starts (after its delay), OnUpdate after every step,
    // OnComplete once when it reaches its end (after the final value), OnKill when it goes away by
    // completing or being killed. None runs when the tween ends because its target was destroyed.
    Tween OnStart(std::function<void()> fn);
    Tween OnUpdate(std::function<void()> fn);
    Tween OnComplete(std::function<void()> fn);
    Tween OnKill(std::function<void()> fn);

    // Control. A tween inside a sequence is run by the sequence: pausing or completing it alone is
    // refused; killing it takes it out of the sequence where it stands.
    void Pause();
    void Play();
    // Stops the tween where it is (OnKill runs), or with complete, jumps it to its end first with its
    // callbacks, as Complete(true).
    void Kill(bool complete = false);
    // Jumps to the end values at once and ends the tween. With callbacks, OnComplete (and the callbacks
    // of a sequence's parts it skips over) and OnKill run; without, none does. A tween that loops for
    // ever completes at the end of its current loop.
    void Complete(bool withCallbacks = true);

    bool IsActive() const;
    // Active, not paused and not waiting inside a sequence.
    bool IsPlaying() const;
    // One loop's length in seconds, or with includeLoops all of them (infinity for endless loops);
    // the delay is never counted.
    float Duration(bool includeLoops = false) const;
    // Seconds played into the current loop, or with includeLoops since the first loop began.
    float Elapsed(bool includeLoops = false) const;

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenManager;
    friend class TweenSequence;
    Tween(uint32_t manager, uint32_t slot, uint32_t generation)
        : manager_(manager), slot_(slot), generation_(generation) {}
    TweenManager* Manager() const;
    TweenNode* Node() const;

    uint32_t manager_ = 0;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
