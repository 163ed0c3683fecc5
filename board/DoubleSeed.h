#pragma once
// The offer beside the seed counter to double the level's seeds by watching a video; once watched it
// shows its watched mark instead.
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/MonoSingleton.h"

class DoubleSeed : public MonoSingleton<DoubleSeed> {
public:
    // The purpose of the video that doubles the seeds.
    static constexpr int kVideoBonusType = 5;
    // The offer shows only above this many open levels.
    static constexpr int kMinOpenLevels = 5;
    // Overrides SystemNotify::isVideoReady while set (the board's tests drive the offer with it).
    static inline std::function<bool()> isVideoReady;

    // The offer: the button itself.
    engine::Ref<engine::GameObject> slot;
    engine::Ref<engine::GameObject> objWatched;

    void Refresh();
    // The button's handler.
    void Button();

    void Start() override;
    void OnEnable() override { Refresh(); }
};
