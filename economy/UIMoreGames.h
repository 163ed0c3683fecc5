#pragma once
// The more-games list as a panel of the second framework; same list rules as MoreAdContent.
#include "economy/MoreAdContent.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UIPanelSingleton.h"

class UIMoreGames : public UIPanelSingleton<UIMoreGames, UIBasePanel> {
public:
    MoreAdContent::Views views;

    void OnEnter() override;
    void RefreshContent() override;
    void OnButtonMoreGamesTaped(int index);
};
