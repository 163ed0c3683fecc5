#pragma once
// The manager's record of one tween or sequence; handles refer to it by slot and generation.
// Internal to the tween folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

struct TweenNode {
    // One entry of a sequence's timeline: a nested tween, or a callback when child is null.
    struct Item {
        double time = 0;
        TweenNode* child = nullptr;
        std::function<void()> call;
    };

    uint32_t slot = 0;
    uint32_t generation = 0;
    TweenNode* parent = nullptr;          // the sequence running this tween
    std::unique_ptr<TweenDriver> driver;  // null for a sequence
    bool isSequence = false;

    Ease ease = kDefaultEase;
    float delay = 0;
    double duration = 0;  // one loop
    int loops = 1;        // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    bool fromApplied = false;
    bool playing = true;
    ObjectId target{};            // generation 0: none
    bool explicitTarget = false;  // set by SetTarget, not taken from a sequence's first keyed part

    double elapsed = 0;  // of its own timeline, delay included
    uint64_t bornFrame = 0;
    bool begun = false;
    bool completed = false;
    bool dead = false;
    int busy = 0;             // inside its own step; a Complete from a callback waits for it to return
    int completeRequest = 0;  // 0 none, 1 without callbacks, 2 with

    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // Sequence timeline, ordered by time (ties in the order added).
    std::vector<Item> items;
    double lastAddTime = 0;

    bool Endless() const { return loops < 0; }
    double FullDuration() const;  // delay included; infinity when endless
};

}  // namespace engine
