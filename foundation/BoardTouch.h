#pragma once
// Board taps as the two panel frameworks switch them: GameManager.canTouch of the board controller,
// and a flag of its own that keeps the last value while no board controller exists (tests of the
// frameworks alone).
class BoardTouch {
public:
    static inline bool canTouch = true;

    static bool CanTouch();
    static void SetCanTouch(bool on);

    // The stack framework switches board taps only while the scene kind is Play.
    static bool StackPanelsGateTouch();
    // Whether an open panel still covers the board: any panel of the second framework, or one of the
    // stack framework while it gates taps.
    static bool PanelsHoldTouch();
    // A panel closed: taps come back unless another open panel still covers the board.
    static void ReleaseAfterPanel();
};
