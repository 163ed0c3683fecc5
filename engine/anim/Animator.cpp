/*
 * Runs one state's clip per animator: Update tries the transitions, then Advance moves the clock
 * and raises end events. Every change of state goes through EnterState, which resets the clip
 * position and bumps play_. Handlers run in the middle of Advance and may change state or swap the
 * controller, so RaiseEnd compares play_ before and after to tell Advance whether it may go on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace engine {
namespace {

// A clip much shorter than a frame would otherwise raise its event without end.
constexpr int MaxLoopEventsPerFrame = 64;

}  // namespace

Animator::Animator(const std::string& controllerName) {
    SetController(controllerName);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

Animator::Animator(AnimatorController controller) {
    SetController(std::move(controller));
}

// The copy starts its default state from the beginning instead of taking over the original's
// position, and triggers still pending on the original are not carried over.
Animator::Animator(const Animator& other)
    : CloneableComponent<Animator>(other),
      controller_(other.controller_),
      speed_(other.speed_),
      integers_(other.integers_) {
    if (controller_) EnterState(controller_->DefaultStateIndex(), 0);
}

void Animator::SetController(const std::string& controllerName) {
    SetController(AnimatorController::Find(controllerName));
}

void Animator::SetController(AnimatorController controller) {
    SetController(std::make_shared<const AnimatorController>(std::move(controller)));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Clears the old index, which means nothing in another controller; with a null controller it
    // stays -1 and the animator has no current state. Triggers and integers are kept.
    state_ = -1;
    if (controller_) EnterState(controller_->DefaultStateIndex(), 0);
}

int Animator::GetInteger(const std::string& name) const {
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

const AnimatorController::State* Animator::CurrentState() const {
    // The range check also covers a controller without states, whose default index is -1.
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return nullptr;
    return &controller_->states[static_cast<size_t>(state_)];
}

void Animator::EnterState(int index, float time) {
    state_ = index;
    time_ = time;
    loops_ = 0;
    ended_ = false;
    // Counts re-entry into the same state too, which comparing state indices would miss.
    ++play_;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    int index = controller_ ? controller_->FindState(stateName) : -1;
    if (index < 0) {
        Log::Warning("Animator", "no state '" + stateName + "' to play");
        return;
    }
    const auto& s = controller_->states[static_cast<size_t>(index)];
    // Turns the fraction into seconds: 0.5 of a 2 second clip starts at 1 second, and 1.5 is
    // clamped to its end. A clip without length starts at 0.
    float t = s.length > 0 ? std::clamp(normalizedTime, 0.0f, 1.0f) * s.length : 0;
    EnterState(index, t);
}

const std::string& Animator::GetCurrentStateName() const {
    static const std::string none;
    const auto* s = CurrentState();
    return s ? s->name : none;
}

bool Animator::IsInState(std::string_view stateName) const {
    const auto* s = CurrentState();
    return s && s->name == stateName;
}

float Animator::normalizedTime() const {
    const auto* s = CurrentState();
    if (!s) return 0;
    if (s->length <= 0) return ended_ ? 1.0f : 0.0f;
    // For example, 2 completed loops and 0.5 seconds into a 2 second clip give 2.25.
    return static_cast<float>(loops_) + time_ / s->length;
}

Animator::HandlerToken Animator::AddEventHandler(const std::string& eventName,
                                                 std::function<void()> handler) {
    auto& ev = handlers_[eventName];
    if (!ev) ev = std::make_unique<Event<>>();
    return ev->Add(std::move(handler));
}

Animator::HandlerToken Animator::AddEventHandler(const std::string& eventName, const Object* owner,
                                                 std::function<void()> handler) {
    auto& ev = handlers_[eventName];
    if (!ev) ev = std::make_unique<Event<>>();
    return ev->Add(owner, std::move(handler));
}

void Animator::RemoveEventHandler(const std::string& eventName, HandlerToken token) {
    auto it = handlers_.find(eventName);
    if (it != handlers_.end()) it->second->Remove(token);
}

void Animator::OnEnable() {
    triggers_.clear();
    if (controller_) EnterState(controller_->DefaultStateIndex(), 0);
}

void Animator::Update() {
    // TryTransitions and Advance both dereference the current state, so this test guards them; a
    // transition only ever enters a state that was found.
    if (!CurrentState()) return;
    TryTransitions();
    Advance(loop().deltaTime() * speed_);
}

bool Animator::Holds(const AnimatorController::Transition& t) const {
    if (t.trigger.empty() && t.integer.empty() && !t.atEnd) return false;
    if (!t.trigger.empty() && !triggers_.count(t.trigger)) return false;
    if (!t.integer.empty() && GetInteger(t.integer) != t.equals) return false;
    // EnterState alone clears ended_, so for a looping clip this condition keeps holding from the
    // end of its first loop onwards.
    if (t.atEnd && !ended_) return false;
    return true;
}

void Animator::TryTransitions() {
    const auto& current = *CurrentState();
    // Returning false lets the scan move on to the next transition, so one that cannot be taken
    // does not block those after it.
    auto fire = [&](const AnimatorController::Transition& t) {
        int target = controller_->FindState(t.to);
        if (target < 0) {
            Log::Warning("Animator", "transition to unknown state '" + t.to + "'");
            return false;
        }
        if (t.from.empty() && target == state_ && t.trigger.empty()) return false;
        // Consumed only once the target is known to exist; a transition to an unknown state leaves
        // its trigger set.
        if (!t.trigger.empty()) triggers_.erase(t.trigger);
        EnterState(target, 0);
        return true;
    };
    for (const auto& t : controller_->transitions)
        if (t.from.empty() && Holds(t) && fire(t)) return;
    for (const auto& t : controller_->transitions)
        if (!t.from.empty() && t.from == current.name && Holds(t) && fire(t)) return;
}

bool Animator::RaiseEnd(const AnimatorController::State& state) {
    if (state.endEvent.empty()) return true;
    auto it = handlers_.find(state.endEvent);
    if (it == handlers_.end()) return true;
    // Remembered before the handlers run; a different count afterwards means one of them entered a
    // state, and the caller must then leave the clock alone.
    uint64_t play = play_;
    it->second->Raise();
    return play == play_ && IsAlive();
}

void Animator::Advance(float seconds) {
    if (seconds <= 0) return;
    // The state reference below points into the controller's list, so this copy keeps it valid
    // until Advance returns.
    auto keep = controller_;  // a handler may swap the controller
    const AnimatorController::State& state = *CurrentState();
    if (state.length <= 0) {
        // A clip without length ends on its first advance and must not raise its event again each
        // frame.
        if (ended_) return;
        ended_ = true;
        RaiseEnd(state);
        return;
    }
    if (!state.loop) {
        if (ended_) return;
        time_ += seconds;
        if (time_ < state.length) return;
        time_ = state.length;
        // Set before the event is raised: a handler that restarts the state clears the flag, and
        // setting it afterwards would mark the new play as ended.
        ended_ = true;
        RaiseEnd(state);
        return;
    }
    time_ += seconds;
    // One long frame can finish several loops: with a length of 0.5, a time of 1.6 raises the
    // event three times and leaves 0.1.
    for (int raised = 0; time_ >= state.length; ++raised) {
        if (raised == MaxLoopEventsPerFrame) {
            // Past the cap the remaining whole loops are dropped: they raise no event and are not
            // added to loops_, while the position within the clip is kept.
            time_ = std::fmod(time_, state.length);
            break;
        }
        // Position and count are brought up to date before the handlers run, so normalizedTime()
        // is right when read from inside one.
        time_ -= state.length;
        ++loops_;
        ended_ = true;
        if (!RaiseEnd(state)) return;
    }
}

}  // namespace engine
