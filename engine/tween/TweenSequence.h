#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween: it can loop, be completed or
// killed, and be nested in another sequence. The tweens added are run by the sequence alone.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// Build it in the frame it is created; it starts on the next frame like any tween.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    // Adds the tween at the current end of the sequence.
    TweenSequence Append(Tween tween);
    // Adds the tween at the start time of the tween added last.
    TweenSequence Join(Tween tween);
    // Adds the tween at the given time from the sequence's start; the sequence grows to hold it.
    TweenSequence Insert(float atTime, Tween tween);
    TweenSequence AppendInterval(float seconds);
    // Shifts everything added so far later by seconds.
    TweenSequence PrependInterval(float seconds);
    TweenSequence AppendCallback(std::function<void()> fn);
    TweenSequence InsertCallback(float atTime, std::function<void()> fn);

private:
    friend class TweenManager;
    using Tween::Tween;
};

}  // namespace engine
