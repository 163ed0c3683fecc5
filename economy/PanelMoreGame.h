#pragma once
// The more-games list as a panel of the stack framework; its content is a MoreAdContent.
#include "foundation/PanelBase.h"

class PanelMoreGame : public PanelBase {
public:
    void OnEnter() override { PanelBase::OnEnter(); }
    // The close control.
    void Exit();
};
