#pragma once
// Registers the layouts of the level's end and of the continue offer under the names the panel
// frameworks load them by: "UIComplete", "UIFailed", "UIAddMovesAndBoosters" (PanelContinue),
// "UIWinMovesWheel", "QuitLevel" (PanelQuitLevel) and "SaveArea" (PanelSaveArea).
class EndLayouts {
public:
    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();
};
