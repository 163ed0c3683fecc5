#pragma once
// Registers the layouts of the rewarded-video panels under the names the stack framework loads them by:
// "FreeCoinsAndBoosters" (the free-video hub), "VideoAgain" and "Video" (the watch-again prompts) and
// "PassVideoNotReady" (the notice that no video is ready). Also builds the level screen's door to the
// hub (EnterVideo) where a screen places it.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class VideoLayouts {
public:
    // The looping animation of a watch button while a video is ready.
    static inline const char* const kWatchPulseController = "VideoWatchPulse";

    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();

    // The door centred in parent at pos (reference pixels from the centre). It shows its button only
    // past the first levels; the widget's object is built switched off and switched on last, so its
    // first showing sees the whole layout.
    static engine::GameObject* BuildEnterVideo(engine::Scene& scene, engine::GameObject* parent,
                                               engine::Vector2 pos);
};
