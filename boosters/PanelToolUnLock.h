#pragma once
// The stack panel that announces a newly available booster: closing it in any way unlocks the booster,
// and taking it gives one for free.
#include <array>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelToolUnLock : public PanelBase {
public:
    // Text rows of the panel: the double-for-video button's label and the no-video notice.
    static constexpr int kNoVideoRow = 169;
    static constexpr int kVideoNotReadyRow = 63;
    // The rewarded video's purpose: the booster unlock.
    static constexpr int kVideoBonusType = 4;

    // The booster announced (0 to 6), set by the opener.
    static inline int toolIndex = 0;
    // After the booster is taken, point at its slot in the booster bar. Set by the bar's offer of the
    // Hammer; consumed by Cliam or Video only.
    static inline bool showTip = false;

    engine::Ref<engine::Image> toolImage;
    // Booster pictures by index.
    std::array<std::string, 7> toolSprite;
    // Doubles the gift for a rewarded video; hidden on every opening.
    engine::Ref<engine::Button> buttonX2;
    engine::Ref<engine::Text> textX2Button;

    void GetData() override;
    void OnEnter() override;
    // Closing in any way, the back key included, unlocks the booster.
    void OnExit() override;
    void ShowUnLock();
    // Take one.
    void Cliam();
    // Take two for a rewarded video.
    void Video();
    void Exit();

private:
    void PointAtSlot();
};
