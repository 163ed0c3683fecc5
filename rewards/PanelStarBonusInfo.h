#pragma once
// The star bonus's info panel, a stack panel: the box with a closing button, shown while the map's star
// counter is not yet full.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelStarBonusInfo : public PanelBase {
public:
    engine::Ref<engine::SkeletonAnimation> sg;
    engine::Ref<engine::Text> countText;

    void OnEnter() override;
    void Exit();
    engine::Sequence Ani();
};
