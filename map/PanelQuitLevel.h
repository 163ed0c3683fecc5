#pragma once
// The stack panel that asks whether to give up the level in play; giving up ends it as lost.
#include "engine/core/Sequence.h"
#include "foundation/PanelBase.h"

class PanelQuitLevel : public PanelBase {
public:
    void OnEnter() override;
    // Close the panel.
    void Exit();
    // Stay in the level.
    void Cancel();
    // Give up: the board's cards go back to the pool and the level ends as lost.
    void OK();
    // Leaves the level for the level screen without the loss; started on the panel manager, which
    // outlives this panel's closing.
    engine::Sequence QuitLevel();
    void StartQuitLevel();
};
