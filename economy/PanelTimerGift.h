#pragma once
// The timed gift packs' panel (PanelType::TimerGift1): the pages of the packs whose offer window is open,
// side by side on a strip that the arrows move one page at a time.
#include <vector>

#include "economy/PanelGiftBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/PanelBase.h"

class PanelTimerGift : public PanelBase {
public:
    // Pages lie this far apart on the strip.
    static constexpr float kPageWidth = 920;
    static constexpr float kScrollTime = 0.5f;
    static constexpr float kMaskFade = 0.5f;

    // Collected from the panel's descendants at set-up, in hierarchy order.
    std::vector<engine::Ref<PanelGiftBase>> panelGiftBase;
    // Set in the layout: the strip that carries the pages, and the two arrows.
    engine::Ref<engine::GameObject> scrollRect;
    engine::Ref<engine::GameObject> last;
    engine::Ref<engine::GameObject> next;
    // The page in view, and how many pages are offered at this entry.
    int giftIndex = 0;
    int giftIndexMax = 0;

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;
    // Moves the strip by value pages, kept within the offered ones.
    void ScrollGift(int value);
    void Exit();

private:
    // The shown pages side by side from the strip's origin, in sibling order.
    void LayOutPages();
};
