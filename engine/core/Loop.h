#pragma once
// The single-threaded main loop and its clocks. Step(dt) runs one frame in this order:
//   1. messages posted since the last frame (the Android side, finished downloads)
//   2. input of the frame, and UI presses and clicks from it
//   3. Start of components not yet started, then Update of each active component, in creation order
//   4. timed sequences due this frame
//   5. delayed and repeated calls due
//   6. tweens
//   7. physics (fixed 0.02 s steps, independent of the frame time)
//   8. end-of-frame waits
//   9. objects destroyed this frame are taken out of the scene
//  10. drawing (only when a window is attached)
// The app steps it in real time; tests step it with chosen frame times and never sleep.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceRunner.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiInputModule.h"

namespace engine {

// Slack when comparing a due time with the clock: frame times arrive as floats, so 3 x 0.1f
// must reach a wait of 0.3f.
inline constexpr double kTimeEpsilon = 1e-6;

class Loop {
public:
    Loop();
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // The loop of the running game (the most recently created one that still exists).
    static Loop* Current();

    void Step(float dt);

    // The game asks to end the application (a quit control); the app leaves its loop after the frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Clocks. time() is game time (scaled); unscaledTime() ignores the time scale.
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    Scene& scene() { return *scene_; }
    SequenceRunner& sequences() { return *sequences_; }
    DelayedCalls& calls() { return *calls_; }
    Input& input() { return *input_; }
    TweenManager& tweens() { return *tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    // The UI event system: taps on buttons (switched off as a whole by the game at times).
    UiEvents& uiEvents() { return *uiEvents_; }

    // A sequence owned by the loop itself (not stopped by any object).
    void StartSequence(Sequence sequence);

    // Runs at the start of the next frame, on the main loop, never inside the caller.
    void Post(std::function<void()> call);
    // Runs at the start of every frame (downloads deliver their results here).
    void AddFrameStartHook(std::function<void()> hook);
    // Draws the frame; set by the app when a window exists.
    void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    bool quitRequested_ = false;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    uint64_t frameCount_ = 0;
    int targetFrameRate_ = 60;

    std::unique_ptr<SequenceRunner> sequences_;
    std::unique_ptr<DelayedCalls> calls_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Scene> scene_;  // destroyed before the systems above, which it may still call
    std::unique_ptr<UiEvents> uiEvents_;
    UiInputModule uiInput_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> frameStartHooks_;
    std::function<void()> draw_;
    Loop* previous_ = nullptr;
};

}  // namespace engine
