#pragma once
// The states and transitions an Animator plays, as data. Layouts refer to a controller by the name it
// was registered under; code may also hand one to an Animator directly.
//
// A transition fires when all of its conditions hold: its trigger is set (the firing consumes it), its
// integer parameter equals its value, and, with atEnd, the current clip has reached its end at least
// once. A transition with no condition never fires. A transition from any state (empty `from`) into the
// state already playing fires only on a trigger (and then restarts that state), so an integer condition
// that keeps holding does not restart the state every frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController {
public:
    struct State {
        std::string name;
        float length = 1;      // seconds of the clip at speed 1
        bool loop = false;     // a looping clip starts over at its end; otherwise it holds its last frame
        std::string endEvent;  // raised each time the clip reaches its end (empty: none)
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::string trigger;  // empty: no trigger needed
        std::string integer;  // empty: no integer condition
        int equals = 0;
        bool atEnd = false;
    };

    // The state entered when the animator starts: defaultState, or the first state when that is empty.
    std::string defaultState;
    std::vector<State> states;
    // Tried in this order each frame: those from any state first, then those from the current state.
    std::vector<Transition> transitions;

    // Builders, so a layout can write a controller in a few lines.
    AnimatorController& AddState(std::string name, float length, bool loop = false,
                                 std::string endEvent = {});
    AnimatorController& AddTriggerTransition(std::string from, std::string to, std::string trigger);
    AnimatorController& AddIntegerTransition(std::string from, std::string to, std::string parameter,
                                             int value);
    AnimatorController& AddEndTransition(std::string from, std::string to);

    // Index into states, or -1.
    int FindState(std::string_view name) const;
    int DefaultStateIndex() const;

    // Registered once per process by name; registering a name again replaces it for animators set up later.
    static void Register(const std::string& name, AnimatorController controller);
    // Null (and a warning) when there is no such controller.
    static std::shared_ptr<const AnimatorController> Find(const std::string& name);
};

}  // namespace engine
