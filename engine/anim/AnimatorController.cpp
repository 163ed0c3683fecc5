/*
 * Builds controllers as plain lists of states and transitions and keeps the registered ones in a
 * process-wide map. The builder methods append and return the controller itself, so calls can be
 * chained, and their order decides which transition is tried first. State names are not checked
 * while building; they are resolved by FindState when an animator needs them. Registered
 * controllers are shared as const, so many animators can play one.
 */
#include "engine/anim/AnimatorController.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<const AnimatorController>>& Registry() {
    // Created on first use, so a controller can be registered even while other static objects are
    // still being set up.
    static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers;
    return controllers;
}

}  // namespace

AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop,
                                                 std::string endEvent) {
    states.push_back({std::move(name), length, loop, std::move(endEvent)});
    return *this;
}

AnimatorController& AnimatorController::AddTriggerTransition(std::string from, std::string to,
                                                             std::string trigger) {
    Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.trigger = std::move(trigger);
    transitions.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::AddIntegerTransition(std::string from, std::string to,
                                                             std::string parameter, int value) {
    Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.integer = std::move(parameter);
    // Compared for equality, and a parameter never set reads as 0, so a transition on value 0
    // holds from the start.
    t.equals = value;
    transitions.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::AddEndTransition(std::string from, std::string to) {
    Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.atEnd = true;
    transitions.push_back(std::move(t));
    return *this;
}

int AnimatorController::FindState(std::string_view name) const {
    // The first match wins, so a second state with the same name cannot be reached by name.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    // Only a controller without states gives -1; an unknown default name falls back to index 0
    // with a warning.
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    int i = FindState(defaultState);
    if (i < 0)
        Log::Warning("Animator", "default state '" + defaultState + "' is not a state; using the first");
    return i < 0 ? 0 : i;
}

void AnimatorController::Register(const std::string& name, AnimatorController controller) {
    // Replacing an entry swaps only the map's pointer; animators already holding the old
    // controller keep it alive and go on playing it.
    Registry()[name] = std::make_shared<const AnimatorController>(std::move(controller));
}

std::shared_ptr<const AnimatorController> AnimatorController::Find(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Warning("Animator", "no animator controller named '" + name + "'");
        return nullptr;
    }
    return it->second;
}

}  // namespace engine
