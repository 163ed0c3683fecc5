/*
 * Implements the tween handle as a lookup: its numbers are resolved to a TweenNode on each call,
 * and nothing happens if that fails. Options and callbacks write straight into the node, while
 * Kill and Complete go through the manager. Some options are accepted only until the node has
 * begun, and others are refused for a tween inside a sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {

TweenManager* Tween::Manager() const {
    return TweenManager::FromSerial(manager_);
}

TweenNode* Tween::Node() const {
    TweenManager* m = Manager();
    return m ? m->Resolve(slot_, generation_) : nullptr;
}

Tween Tween::SetEase(Ease ease) {
    if (TweenNode* n = Node(); n && !n->isSequence) n->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    // Negative delays become 0.
    if (TweenNode* n = Node(); n && !n->begun) n->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    if (TweenNode* n = Node()) {
        if (count == 0) count = 1;
        // Whether the tween has a parent is checked at the time of this call.
        if (count < 0) count = n->parent ? 1 : -1;
        n->loops = count;
        n->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) {
    TweenNode* n = Node();
    if (!n || n->begun || !n->driver || n->relative == relative) return *this;
    n->relative = relative;
    // From has already moved the target using the old setting, so the driver must place it again.
    if (n->fromApplied && TweenManager::TargetAlive(*n)) n->driver->From(relative);
    return *this;
}

Tween Tween::From() {
    TweenNode* n = Node();
    if (!n || !n->driver) return *this;
    if (n->begun) {
        Log::Warning("Tween", "From() on a tween that has already started is ignored");
        return *this;
    }
    // The driver writes to the target at once, so the target has to be alive.
    if (!TweenManager::TargetAlive(*n)) return *this;
    if (n->driver->From(n->relative))
        n->fromApplied = true;
    else
        Log::Warning("Tween", "this kind of tween cannot run From()");
    return *this;
}

Tween Tween::SetUpdate(bool unscaled) {
    if (TweenNode* n = Node()) n->unscaled = unscaled;
    return *this;
}

Tween Tween::SetAutoPlay(bool autoPlay) {
    if (TweenNode* n = Node(); n && !n->parent) n->playing = autoPlay;
    return *this;
}

Tween Tween::SetTarget(Object* target) {
    if (TweenNode* n = Node()) {
        n->target = target ? target->id() : ObjectId{};
        // Set for null too, which marks having no target as a deliberate choice.
        n->explicitTarget = true;
    }
    return *this;
}

Tween Tween::SetTarget(Transform& target) {
    return SetTarget(target.gameObject());
}

Tween Tween::OnStart(std::function<void()> fn) {
    if (TweenNode* n = Node()) n->onStart = std::move(fn);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> fn) {
    if (TweenNode* n = Node()) n->onUpdate = std::move(fn);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) {
    if (TweenNode* n = Node()) n->onComplete = std::move(fn);
    return *this;
}

Tween Tween::OnKill(std::function<void()> fn) {
    if (TweenNode* n = Node()) n->onKill = std::move(fn);
    return *this;
}

void Tween::Pause() {
    if (TweenNode* n = Node(); n && !n->parent) n->playing = false;
}

void Tween::Play() {
    if (TweenNode* n = Node(); n && !n->parent) n->playing = true;
}

void Tween::Kill(bool complete) {
    // A resolved node implies that its manager was found, so the second lookup needs no check.
    if (TweenNode* n = Node()) Manager()->KillNode(*n, complete);
}

void Tween::Complete(bool withCallbacks) {
    if (TweenNode* n = Node()) Manager()->CompleteNode(*n, withCallbacks);
}

bool Tween::IsActive() const {
    return Node() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenNode* n = Node();
    return n && !n->parent && n->playing && !n->completed;
}

float Tween::Duration(bool includeLoops) const {
    const TweenNode* n = Node();
    if (!n) return 0;
    if (!includeLoops) return static_cast<float>(n->duration);
    if (n->Endless()) return std::numeric_limits<float>::infinity();
    // Three loops of 2 seconds give 6.
    return static_cast<float>(n->duration * n->loops);
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenNode* n = Node();
    if (!n) return 0;
    // Held at zero while the delay is still running.
    double tin = std::max(0.0, n->elapsed - n->delay);
    // A zero duration returns here, since fmod by zero would give NaN.
    if (includeLoops || n->duration <= 0) return static_cast<float>(tin);
    // At the very end fmod would give 0: with 3 loops of 2 seconds, 6 elapsed must report 2.
    if (!n->Endless() && tin >= n->duration * n->loops) return static_cast<float>(n->duration);
    return static_cast<float>(std::fmod(tin, n->duration));
}

}  // namespace engine
