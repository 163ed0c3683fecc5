/*
 * Runs the question whether to give up: the mascot shows fear while the panel is up and idles once
 * it closes. Both answers leave through Exit, and OK then starts the board's own losing sequence.
 */
#include "map/PanelQuitLevel.h"

#include "board/GameManager.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"

void PanelQuitLevel::OnEnter() {
    PanelBase::OnEnter();
    if (Avatar* mascot = Avatar::Instance()) mascot->DoFear2(true);
}

void PanelQuitLevel::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
    if (Avatar* mascot = Avatar::Instance()) mascot->DoIdle();
}

void PanelQuitLevel::Cancel() {
    Exit();
}

void PanelQuitLevel::OK() {
    GameManager* board = GameManager::instance;
    if (board) board->RecycleAllCard();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    Exit();
    // Started on the board, so it does not depend on the panel that has just closed.
    if (board) board->StartSequence(board->Fail());
}

engine::Sequence PanelQuitLevel::QuitLevel() {
    Exit();
    co_await engine::seconds(0.4);
    if (SceneMngr* switcher = SceneMngr::Instance()) switcher->GotoSceneLevel();
}

void PanelQuitLevel::StartQuitLevel() {
    if (PanelManager* panels = PanelManager::instance) panels->StartSequence(QuitLevel());
}
