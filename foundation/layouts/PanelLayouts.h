#pragma once
// Registers the layouts of the foundation's panels under the names the frameworks load them by:
// "UIPanelViews" (the second framework's root with its mask), "UISetting" (PanelPause), "Help"
// (PanelHelp), "UITips" and "UISuccessful", and the panel animator controllers they use.
class PanelLayouts {
public:
    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();
};
