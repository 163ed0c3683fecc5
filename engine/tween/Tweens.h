#pragma once
// Making tweens of any value and sequences, and ending tweens by target.
// See TransformTweens.h and ComponentTweens.h for the ready-made kinds.
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class Object;
class Transform;
class Component;
class TweenManager;

// Tweens belong to the loop of their target's scene (else to the running loop); with no loop they are
// not made and the handle reads as dead.
namespace Tweens {

// A tween from the getter's value (read when the tween starts) to end, written through the setter.
// Killed and completed with target; when target is destroyed the tween ends silently. A null target
// keys nothing: then the getter and setter must stay valid for the tween's life.
// Made for float, Vector2, Vector3 and Color.
template <class T>
Tween To(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration);

TweenSequence NewSequence();

// The running tweens keyed by target: stopped where they are, or with complete, jumped to their ends
// with their callbacks. Transform overloads use the transform's game object as the key.
void Kill(Object* target, bool complete = false);
void Kill(Transform& target, bool complete = false);
void Complete(Object* target, bool withCallbacks = true);
void Complete(Transform& target, bool withCallbacks = true);
bool IsTweening(Object* target);
bool IsTweening(Transform& target);
// Every tween of the running loop.
void KillAll(bool complete = false);

// The manager that runs tweens of this target: its scene's loop's, else the running loop's.
TweenManager* ManagerFor(const Transform& target);
TweenManager* ManagerFor(const Component& target);
TweenManager* CurrentManager();

}  // namespace Tweens
}  // namespace engine
