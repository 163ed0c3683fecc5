/*
 * Builds the engine's systems, steps them in a fixed order and tracks which loop is current. Step
 * moves the frame counter and both clocks before it runs anything, so the phases of one frame work
 * with the same time.
 */
#include "engine/core/Loop.h"

namespace engine {
namespace {
Loop* currentLoop = nullptr;
}

Loop::Loop()
    : sequences_(std::make_unique<SequenceRunner>(*this)),
      calls_(std::make_unique<DelayedCalls>(*this)),
      input_(std::make_unique<Input>()),
      tweens_(std::make_unique<TweenManager>()),
      physics_(std::make_unique<PhysicsWorld>()),
      scene_(std::make_unique<Scene>(this)),
      uiEvents_(std::make_unique<UiEvents>(*scene_)) {
    previous_ = currentLoop;
    currentLoop = this;
}

Loop::~Loop() {
    // Sequences stop while the scene and the other systems still exist, because destroying their
    // frames runs the destructors of their locals.
    sequences_->StopAll();
    uiEvents_.reset();
    scene_.reset();
    if (currentLoop == this) currentLoop = previous_;
}

Loop* Loop::Current() { return currentLoop; }

void Loop::StartSequence(Sequence sequence) { sequences_->Start(std::move(sequence), ObjectId{}); }

void Loop::Post(std::function<void()> call) { posted_.push_back(std::move(call)); }

void Loop::AddFrameStartHook(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }

void Loop::Step(float dt) {
    // A negative frame time counts as 0, so the clocks never run backwards.
    if (dt < 0) dt = 0;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;

    std::vector<std::function<void()>> posted;
    // Swapped out first: a message posted by one of these calls waits for the next frame, and the
    // vector being walked cannot grow.
    posted.swap(posted_);
    for (auto& call : posted) call();
    for (auto& hook : frameStartHooks_) hook();

    input_->BeginFrame();
    uiInput_.Process(*input_, *uiEvents_);
    scene_->RunStarts();
    scene_->RunUpdates();
    sequences_->RunDue();
    calls_->RunDue();
    tweens_->Tick(deltaTime_, unscaledDeltaTime_);
    physics_->Advance(deltaTime_);
    sequences_->RunEndOfFrame();
    scene_->ProcessDestroys(time_);
    if (draw_) draw_();
    scene_->ReleaseDestroyed();
}

}  // namespace engine
