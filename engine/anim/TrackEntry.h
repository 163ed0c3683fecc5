#pragma once
// One animation set or queued on a track of a SkeletonAnimation. The character keeps it while it is
// current or queued; the caller may keep the shared pointer longer to read it or listen to it.
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct TrackEntry {
    int trackIndex = 0;
    std::string animationName;
    float duration = 0;  // seconds of one play of the clip
    bool loop = false;
    // As given to AddAnimation (0 for SetAnimation).
    float delay = 0;
    // When a queued entry starts, in seconds after the entry before it started.
    float startAfter = 0;
    // Seconds played since the entry started (scaled by the character's time scale).
    float trackTime = 0;
    int completions = 0;

    // Raised each time the clip reaches its end: once for a clip played once, at every loop otherwise.
    Event<TrackEntry&> complete;

    // A clip played once is complete from its end on; a looping one after its first loop.
    bool IsComplete() const { return completions > 0; }
};

}  // namespace engine
