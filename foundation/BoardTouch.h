#pragma once
// Board taps as the two panel frameworks switch them. Until the board controller exists this holds the
// flag itself; the board issue points it at GameManager::instance->canTouch.
class BoardTouch {
public:
    // Stands in for GameManager.canTouch.
    // TODO(GameManager): read and write GameManager::instance->canTouch instead of this flag.
    static inline bool canTouch = true;

    static bool CanTouch() { return canTouch; }
    static void SetCanTouch(bool on) { canTouch = on; }

    // The stack framework switches board taps only while the scene kind is Play.
    static bool StackPanelsGateTouch();
    // Whether an open panel still covers the board: any panel of the second framework, or one of the
    // stack framework while it gates taps.
    static bool PanelsHoldTouch();
    // A panel closed: taps come back unless another open panel still covers the board.
    static void ReleaseAfterPanel();
};
