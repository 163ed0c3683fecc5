#pragma once
// What the endless map's level-end panels (won and failed) share: leaving goes back to the map once,
// whether by the panel's own Exit, the stack's close or the back key.
#include "foundation/PanelBase.h"

class MapLevelEndPanel : public PanelBase {
public:
    void OnExit() override;
    // The Exit control: closes the panel through the stack when it is open there.
    void Exit();

protected:
    // Called as the panel opens, so the next leave goes through again.
    void ArmLeave() { leaving_ = false; }
    // Stops what the panel runs before it hides (the base stops its sequences).
    virtual void StopForLeave();

private:
    void Leave();
    bool leaving_ = false;
    bool quietExit_ = false;
};
