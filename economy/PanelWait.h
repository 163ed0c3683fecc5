#pragma once
// The waiting panel of a purchase (PanelType::Wait): covers the screen from the request until the
// store's answer, and closes itself after a while when no answer comes.
#include "foundation/PanelBase.h"

class PanelWait : public PanelBase {
public:
    static constexpr float kSelfCloseDelay = 5.0f;
    static constexpr const char* kExitCall = "Exit";

    // Opens as every panel does and schedules Exit.
    void OnEnter() override;
    void OnExit() override;
    // Closes the waiting panel through the panel manager.
    void Exit();
};
