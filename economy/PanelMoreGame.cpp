/*
 * Closes the top panel of the stack when a panel manager exists.
 */
#include "economy/PanelMoreGame.h"

#include "foundation/PanelManager.h"

void PanelMoreGame::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
