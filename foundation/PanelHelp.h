#pragma once
// The help panel of the stack framework (PanelType::Help): pages through a fixed set of tips and
// reopens on the page it was left at for the rest of the run.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/PanelBase.h"

class PanelHelp : public PanelBase {
public:
    // The page shown; kept between openings for the run.
    static inline int tipIndex = 0;

    // One picture object per page.
    std::vector<engine::Ref<engine::GameObject>> objItems;
    // One text object per page; its length is the number of pages.
    std::vector<engine::Ref<engine::GameObject>> text;
    engine::Ref<engine::GameObject> lastButton;
    engine::Ref<engine::GameObject> nextButton;

    void OnEnter() override;

    // Button handlers.
    void Next();
    void Last();
    void Exit();

private:
    void ShowTip();
    int PageCount() const { return static_cast<int>(text.size()); }
};
