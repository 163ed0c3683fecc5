/*
 * Keeps one tap switch in step between the board controller and a local flag. A closing panel goes
 * through ReleaseAfterPanel, which asks both panel frameworks before it turns taps on and never
 * turns them off.
 */
#include "foundation/BoardTouch.h"

#include "board/GameManager.h"

#include "foundation/PanelManager.h"
#include "foundation/SceneManager.h"
#include "foundation/UIManager.h"

bool BoardTouch::StackPanelsGateTouch() {
    SceneManager* scenes = SceneManager::instance;
    return scenes && scenes->nowScene == SceneType::Play;
}

bool BoardTouch::PanelsHoldTouch() {
    if (UIManager::Instance().HasOpenPanel()) return true;
    PanelManager* stack = PanelManager::instance;
    return stack && StackPanelsGateTouch() && stack->TopPanel() != nullptr;
}

void BoardTouch::ReleaseAfterPanel() {
    if (!PanelsHoldTouch()) SetCanTouch(true);
}

bool BoardTouch::CanTouch() {
    if (GameManager* board = GameManager::instance.Get()) return board->canTouch;
    return canTouch;
}

void BoardTouch::SetCanTouch(bool on) {
    // Written even while a board exists, so the last value set here outlives that board.
    canTouch = on;
    if (GameManager* board = GameManager::instance.Get()) board->canTouch = on;
}
