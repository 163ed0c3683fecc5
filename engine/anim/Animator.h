#pragma once
// Plays an AnimatorController: one current state whose clip runs on the game clock (so it pauses with
// the time scale and while the component or its object is inactive), triggers and integer parameters
// that move it to other states, and named events raised when a clip reaches its end.
//
// Each frame, first the transitions are tried and at most one fires (the new state starts at time 0),
// then the current clip advances by the frame time times speed. A trigger stays set until a transition
// consumes it or ResetTrigger clears it, however many frames that takes. Enabling the animator (its
// object activated, or the component enabled) starts the default state from the beginning and clears
// the triggers; integer parameters keep their values.
//
// A state's end event is raised each time its clip reaches its end: once per play of a clip that does
// not loop (which then holds its last frame), at every loop for one that does.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public CloneableComponent<Animator> {
public:
    using HandlerToken = Event<>::Token;

    Animator() = default;
    // A registered controller by name.
    explicit Animator(const std::string& controllerName);
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    explicit Animator(AnimatorController controller);
    // A copy plays the same controller with the same speed and integers; event handlers are not copied
    // (they belong to the original's object).
    Animator(const Animator& other);

    // A registered controller by name; an unknown name logs a warning and leaves the animator empty.
    void SetController(const std::string& controllerName);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    void SetController(AnimatorController controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
    void SetInteger(const std::string& name, int value) { integers_[name] = value; }
    // 0 for a parameter never set.
    int GetInteger(const std::string& name) const;

    float speed() const { return speed_; }
    // Negative speeds play as 0.
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    // Jumps to a state at once, at normalizedTime (0..1) of its clip; an unknown state logs a warning.
    void Play(const std::string& stateName, float normalizedTime = 0);
    // Empty when there is no controller.
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    // Position in the current clip: 0 at its start, 1 at its end; a looping clip counts on past 1, its
    // whole part being the loops completed.
    float normalizedTime() const;

    // Handlers of a named clip-end event, run in the order added. One tied to owner is dropped with it.
    HandlerToken AddEventHandler(const std::string& eventName, std::function<void()> handler);
    HandlerToken AddEventHandler(const std::string& eventName, const Object* owner,
                                 std::function<void()> handler);
    void RemoveEventHandler(const std::string& eventName, HandlerToken token);

    void OnEnable() override;
    void Update() override;

private:
    const AnimatorController::State* CurrentState() const;
    void EnterState(int index, float time);
    void TryTransitions();
    bool Holds(const AnimatorController::Transition& t) const;
    void Advance(float seconds);
    // False when a handler moved the animator to another play.
    bool RaiseEnd(const AnimatorController::State& state);

    std::shared_ptr<const AnimatorController> controller_;
    int state_ = -1;
    float time_ = 0;  // seconds into the current loop of the clip
    int loops_ = 0;   // loops completed by a looping clip
    bool ended_ = false;
    uint64_t play_ = 0;  // counts state entries, so a handler that changes state is noticed
    float speed_ = 1;
    std::set<std::string> triggers_;
    std::map<std::string, int> integers_;
    std::map<std::string, std::unique_ptr<Event<>>> handlers_;
};

}  // namespace engine
