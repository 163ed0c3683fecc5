#pragma once
// Where a finger is in its life during one frame.
namespace engine {

enum class TouchPhase {
    Began,       // went down this frame
    Moved,       // down, and moved this frame
    Stationary,  // down, and did not move this frame
    Ended,       // lifted this frame; gone next frame
    Canceled,    // lost this frame (the system took it); gone next frame
};

}  // namespace engine
