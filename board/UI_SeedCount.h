#pragma once
// The level's seed counter on the in-level display, and the level's flag that a watched video doubles
// its seeds.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class UI_SeedCount : public engine::Component {
public:
    engine::Ref<engine::Text> seedCountText;
    int seedCount = 0;
    int earnedPoint = 0;

    static inline bool videoDouble = false;
    // Raised after the flag is set through SetVideoDouble.
    static inline engine::Event<> OnVideoDouble;
    static bool VideoDouble() { return videoDouble; }
    static void SetVideoDouble(bool value);

    void Initialize();
    // Clears the doubling without raising OnVideoDouble.
    void ResetData();
};
