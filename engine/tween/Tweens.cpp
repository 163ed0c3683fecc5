/*
 * Finds the loop whose manager should run a tween and hands it the work. To wraps the getter and
 * setter in a ValueDriver and registers it under the target's id; Kill, Complete and IsTweening
 * find the manager by the same route and ask it by id. Nothing is stored here, so the manager is
 * picked afresh on each call, from the scene the target is in at that moment.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueDriver.h"

namespace engine::Tweens {
namespace {

template <class T>
struct FunctionAccess {
    std::function<T()> get;
    std::function<void(T)> set;
    T Get() const { return get(); }
    void Set(T v) const { set(v); }
};

// Null fails both casts, so it ends at the running loop, as do objects that are neither a
// GameObject nor a Component.
TweenManager* ManagerForObject(Object* target) {
    if (auto* go = dynamic_cast<GameObject*>(target)) return ManagerFor(go->transform());
    if (auto* c = dynamic_cast<Component*>(target)) return ManagerFor(*c);
    return CurrentManager();
}

ObjectId KeyOf(const Transform& t) {
    return t.gameObject() ? t.gameObject()->id() : ObjectId{};
}

}  // namespace

TweenManager* CurrentManager() {
    Loop* loop = Loop::Current();
    return loop ? &loop->tweens() : nullptr;
}

// A scene without a loop falls back to the running one; the result is null only when there is no
// running loop either.
TweenManager* ManagerFor(const Transform& target) {
    GameObject* go = target.gameObject();
    if (go && go->scene().HasLoop()) return &go->scene().loop().tweens();
    return CurrentManager();
}

TweenManager* ManagerFor(const Component& target) {
    GameObject* go = target.gameObject();
    if (go) return ManagerFor(go->transform());
    return CurrentManager();
}

template <class T>
Tween To(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    TweenManager* m = ManagerForObject(target);
    // A missing manager and a missing accessor share this exit, and m decides which of the two the
    // warning names.
    if (!m || !getter || !setter) {
        Log::Warning("Tween", m ? "a tween needs a getter and a setter" : "no loop runs tweens");
        return {};
    }
    // A destroyed target gives an empty handle without a warning.
    if (target && !target->IsAlive()) return {};
    auto driver = std::make_unique<ValueDriver<T, FunctionAccess<T>>>(
        FunctionAccess<T>{std::move(getter), std::move(setter)}, end);
    return m->Create(std::move(driver), duration, target ? target->id() : ObjectId{});
}

// The template's body is visible only in this source file, so callers can link against just these
// four types. Another type needs its own line here, and Add, Sub and Mul overloads in tweenmath.
template Tween To<float>(Object*, std::function<float()>, std::function<void(float)>, float, float);
template Tween To<Vector2>(Object*, std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween To<Vector3>(Object*, std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween To<Color>(Object*, std::function<Color()>, std::function<void(Color)>, Color, float);

TweenSequence NewSequence() {
    TweenManager* m = CurrentManager();
    if (!m) {
        Log::Warning("Tween", "no loop runs tweens");
        return {};
    }
    return m->CreateSequence();
}

void Kill(Object* target, bool complete) {
    // Null has no id to look up, so it must return before target->id() below.
    if (!target) return;
    if (TweenManager* m = ManagerForObject(target)) m->Kill(target->id(), complete);
}

void Kill(Transform& target, bool complete) {
    if (TweenManager* m = ManagerFor(target)) m->Kill(KeyOf(target), complete);
}

void Complete(Object* target, bool withCallbacks) {
    if (!target) return;
    if (TweenManager* m = ManagerForObject(target)) m->Complete(target->id(), withCallbacks);
}

void Complete(Transform& target, bool withCallbacks) {
    if (TweenManager* m = ManagerFor(target)) m->Complete(KeyOf(target), withCallbacks);
}

bool IsTweening(Object* target) {
    if (!target) return false;
    TweenManager* m = ManagerForObject(target);
    return m && m->IsTweening(target->id());
}

bool IsTweening(Transform& target) {
    TweenManager* m = ManagerFor(target);
    return m && m->IsTweening(KeyOf(target));
}

void KillAll(bool complete) {
    if (TweenManager* m = CurrentManager()) m->KillAll(complete);
}

}  // namespace engine::Tweens
