#include "economy/PanelWait.h"

#include "foundation/PanelManager.h"

void PanelWait::OnEnter() {
    PanelBase::OnEnter();
    // A second purchase started while this one waits gets its own full wait.
    CancelInvoke(kExitCall);
    Invoke(kExitCall, kSelfCloseDelay, [this] { Exit(); });
}

void PanelWait::OnExit() {
    // Closed by a delivery: the timer of this opening must not close the reward panel in front by then.
    CancelInvoke(kExitCall);
    PanelBase::OnExit();
}

void PanelWait::Exit() {
    PanelManager* panels = PanelManager::instance;
    // Only the waiting panel itself is closed: whatever stands in front of it belongs to someone else.
    if (panels && panels->TopPanel() == this) panels->ExitPanel();
}
