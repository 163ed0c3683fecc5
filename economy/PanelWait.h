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
    // Makes a close the timer could not make while covered.
    void OnResume() override;
    // Closes the waiting panel through the panel manager; covered, once it is in front again.
    void Exit();
    // True while a purchase waits for the store's answer (this panel is open).
    static bool IsWaiting();

private:
    bool closeWhenInFront = false;
};
