/*
 * Keeps a component's enabled flag and hands its timed work to the loop. Sequences and delayed
 * calls are filed under the component's id, which is how the stop and cancel methods find them
 * again. Scene and loop are reached through the owning object, so scheduling or cancelling needs
 * an owner to be set.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Only the enabled flag is taken from the original here, not its owner or awoken state.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
Loop& Component::loop() const { return gameObject_->scene().loop(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on || !IsAlive()) return;
    enabled_ = on;
    // The flag is already stored, so a change made while inactive or before awaking is kept
    // without notifying the scene.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (on)
        scene().EnableComponent(*this);
    else
        scene().DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && IsAlive();
}

void Component::StartSequence(Sequence sequence) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !IsAlive()) {
        // The sequence is dropped, not queued for a later activation.
        Log::Warning("Sequence", "not started: owner '" + (gameObject_ ? gameObject_->name() : std::string("?")) +
                                     "' is inactive");
        return;
    }
    loop().sequences().Start(std::move(sequence), id());
}

void Component::StopAllSequences() { loop().sequences().StopOwnedBy(id()); }

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
    // Passes -1 where InvokeRepeating passes its rate; unlike StartSequence, an inactive owner
    // does not prevent scheduling.
    loop().calls().Schedule(id(), name, delaySeconds, -1, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float firstDelay, float repeatRate,
                                std::function<void()> call) {
    loop().calls().Schedule(id(), name, firstDelay, repeatRate, std::move(call));
}

void Component::CancelInvoke(const std::string& name) { loop().calls().Cancel(id(), name); }
void Component::CancelInvoke() { loop().calls().CancelAll(id()); }
bool Component::IsInvoking(const std::string& name) const { return loop().calls().IsScheduled(id(), name); }

}  // namespace engine
