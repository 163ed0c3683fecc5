#pragma once
// Registers the layouts of the economy's stack panels under the names the framework loads them by:
// "BonusGet" (PanelBonusGet, the shared reward panel).
class EconomyLayouts {
public:
    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();
};
