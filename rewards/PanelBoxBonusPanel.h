#pragma once
// The fixed reward panel, a stack panel: pays its static reward (coins, boosters 0 to 2 and a reward
// animal for the farm) as soon as it opens, shows it, and closes by itself.
#include <array>

#include "engine/core/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class FeedIcon;

class PanelBoxBonusPanel : public PanelBase {
public:
    static constexpr const char* kFeedTipKey = "FeedTip";
    // [0] coins, [1] to [3] boosters 0, 1 and 2, [4] a reward animal as its kind + 1 (0 none).
    static inline std::array<int, 5> bonus = {30, 0, 0, 0, 1};

    // ---- Set in the layout ----
    std::array<engine::Ref<engine::GameObject>, 4> bonusGo;
    std::array<engine::Ref<engine::Text>, 4> count;
    engine::Ref<FeedIcon> feedIcon;

    // Grants the whole reward; the panel only shows it afterwards.
    static void Grant();

    void OnEnter() override;
    void OnExit() override;
    void OnPause() override {}
    void OnResume() override {}
    // Closes this panel (only this one) and points out the farm icon after a first reward animal.
    void Exit();
    engine::Sequence ShowBonus();
};
