#include "economy/PanelWait.h"

#include "foundation/PanelManager.h"

void PanelWait::OnEnter() {
    PanelBase::OnEnter();
    // A second purchase started while this one waits gets its own full wait.
    CancelInvoke(kExitCall);
    closeWhenInFront = false;
    Invoke(kExitCall, kSelfCloseDelay, [this] { Exit(); });
}

void PanelWait::OnExit() {
    // Closed by a delivery: the timer of this opening must not close the reward panel in front by then.
    CancelInvoke(kExitCall);
    closeWhenInFront = false;
    PanelBase::OnExit();
}

bool PanelWait::IsWaiting() {
    const PanelManager* panels = PanelManager::instance;
    if (!panels) return false;
    for (const auto& open : panels->panelStack)
        if (dynamic_cast<const PanelWait*>(open.Get())) return true;
    return false;
}

void PanelWait::OnResume() {
    PanelBase::OnResume();
    if (closeWhenInFront) Exit();
}

void PanelWait::Exit() {
    PanelManager* panels = PanelManager::instance;
    // Only the waiting panel itself is closed: whatever stands in front of it belongs to someone else.
    // Covered, it closes as soon as it is in front again, or it would wait there for good.
    if (panels && panels->TopPanel() == this) {
        closeWhenInFront = false;
        panels->ExitPanel();
    } else {
        closeWhenInFront = true;
    }
}
