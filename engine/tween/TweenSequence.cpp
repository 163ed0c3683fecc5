/*
 * Builds a sequence's timeline by working out a start time for each part and handing it to the
 * manager, which checks and stores it. Each call returns the handle even when nothing was added,
 * so chains go on.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace engine {
namespace {

// Nodes are freed by slot number, so a child from another manager would free the wrong slot.
bool SameManager(const TweenManager* a, const TweenManager* b) {
    if (a == b) return true;
    Log::Warning("Tween", "a tween can only join a sequence of its own loop");
    return false;
}

}  // namespace

TweenSequence TweenSequence::Append(Tween tween) {
    TweenNode* s = Node();
    TweenNode* c = tween.Node();
    // The duration includes intervals, so the tween starts after them.
    if (s && c && SameManager(Manager(), tween.Manager())) Manager()->AddToSequence(*s, *c, s->duration);
    return *this;
}

TweenSequence TweenSequence::Join(Tween tween) {
    TweenNode* s = Node();
    TweenNode* c = tween.Node();
    if (s && c && SameManager(Manager(), tween.Manager())) Manager()->AddToSequence(*s, *c, s->lastAddTime);
    return *this;
}

TweenSequence TweenSequence::Insert(float atTime, Tween tween) {
    TweenNode* s = Node();
    TweenNode* c = tween.Node();
    // Others keep their times; a negative atTime becomes 0.
    if (s && c && SameManager(Manager(), tween.Manager())) Manager()->AddToSequence(*s, *c, atTime);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) {
    TweenNode* s = Node();
    // Adds no entry, just length.
    if (s && seconds > 0 && Manager()->CanEdit(*s)) s->duration += seconds;
    return *this;
}

TweenSequence TweenSequence::PrependInterval(float seconds) {
    if (TweenNode* s = Node()) Manager()->ShiftSequence(*s, seconds);
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> fn) {
    // A tween appended next shares this time but comes later in the order, so the callback runs
    // first.
    if (TweenNode* s = Node()) Manager()->AddCallback(*s, s->duration, std::move(fn));
    return *this;
}

TweenSequence TweenSequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (TweenNode* s = Node()) Manager()->AddCallback(*s, atTime, std::move(fn));
    return *this;
}

}  // namespace engine
