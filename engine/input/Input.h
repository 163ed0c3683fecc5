#pragma once
// Touches, the primary button and the back key of the current frame.
namespace engine {

class Input {
public:
    // Makes the events queued since the last frame the current frame's input.
    void BeginFrame() {}
};

}  // namespace engine
