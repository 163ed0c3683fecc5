#include "economy/PanelBallCatGift.h"

#include "board/GameManager.h"
#include "economy/StoreItem.h"
#include "economy/SystemPorting.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneManager.h"
#include "foundation/SceneMngr.h"

bool PanelBallCatGift::LevelInPlay() {
    // The scene kind reads Play on the level screen too (the stack framework's object starts the play
    // group), so the board itself must be showing a level that is not over yet; a loss on the level
    // screen would cost a life for a level nobody played.
    SceneManager* groups = SceneManager::instance;
    GameManager* board = GameManager::instance;
    return groups && groups->nowScene == SceneType::Play && SceneMngr::currentScene == CurrentScene::Game &&
           board && board->gameObject()->activeInHierarchy() && !board->isGameOver;
}

void PanelBallCatGift::Buy() {
    Exit();
    SystemPorting::BuyItem(StoreItem::kSweetGift);
}

void PanelBallCatGift::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
    if (!LevelInPlay()) return;
    GameManager* board = GameManager::instance;
    board->StartSequence(board->Fail());
}
