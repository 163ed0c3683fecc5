#pragma once
// The seeds popup, a stack panel: announces the seeds a watched seed video of the map level-won panel
// has earned.
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelGetSeed : public PanelBase {
public:
    static constexpr float kMaskAlpha = 0.8f;
    static constexpr float kMaskFade = 0.25f;
    // Set by the opener just before opening.
    static inline int seedCount = 0;

    engine::Ref<engine::Text> seedCountText;

    void OnEnter() override;
    void ButtonAwesome();
};
