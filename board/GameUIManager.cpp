/*
 * Passes level starts, resets, score changes and counter updates from the board on to the widgets
 * of the in-level display. It keeps no counts of its own, only references, and tests each one
 * before use, so a display with some widgets left out still works. Initialize reads the target
 * score from the board, which must therefore be set up first; ChangeScore also stores the score in
 * LevelDataManager.
 */
#include "board/GameUIManager.h"

#include "board/GameManager.h"
#include "board/UI_BossCardCount.h"
#include "board/UI_CardBonus.h"
#include "board/UI_CardTarget.h"
#include "board/UI_Combo.h"
#include "board/UI_CurrentScore.h"
#include "board/UI_HandCardCount.h"
#include "board/UI_SaveArea.h"
#include "board/UI_ScoreTarget.h"
#include "board/UI_SeedCount.h"
#include "board/UI_StarSlider.h"
#include "boosters/UI_ToolInPlay.h"
#include "boosters/UI_UnDoButton.h"
#include "economy/BottomAds.h"
#include "engine/core/Loop.h"
#include "engine/ui/UiEvents.h"
#include "foundation/LevelDataManager.h"

void GameUIManager::Awake() {
    instance = this;
}

void GameUIManager::OnEnable() {
    if (BottomAds* bar = BottomAds::Instance()) bar->Show();
}

void GameUIManager::Initialize() {
    // Without a board the display still initialises, with a score target of 0.
    const GameManager* board = GameManager::instance.Get();
    if (cardTarget) cardTarget->Initialize();
    if (scoreTarget) scoreTarget->Initialize(board ? board->targetScore : 0);
    if (currentScore) currentScore->Initialize();
    if (starSlider) starSlider->Initialize();
    if (saveArea) saveArea->Initialize();
    if (toolInPlay) toolInPlay->Initialize();
    if (unDoButton) unDoButton->Initialize();
    if (seedCount) seedCount->Initialize();
    if (cardBonus) cardBonus->Init();
}

void GameUIManager::ResetData() {
    if (cardTarget) cardTarget->ResetData();
    if (scoreTarget) scoreTarget->ResetData();
    if (currentScore) currentScore->ResetData();
    if (starSlider) starSlider->ResetData();
    // The two pile counters and the streak display have no step in Initialize, so this reset is
    // what prepares them for the next level.
    if (bossCardCount) bossCardCount->ResetData();
    if (handCardCount) handCardCount->ResetData();
    if (saveArea) saveArea->ResetData();
    if (toolInPlay) toolInPlay->ResetData();
    if (unDoButton) unDoButton->ResetData();
    if (combo) combo->ResetData();
    if (seedCount) seedCount->ResetData();
    if (cardBonus) cardBonus->ResetData();
}

void GameUIManager::CanTouchUI(bool can) {
    // The wired object is switched as a whole; only when none is wired is the current event system
    // itself enabled or disabled.
    if (eventSystem) {
        eventSystem->SetActive(can);
    } else if (engine::UiEvents* events = engine::UiEvents::Current()) {
        events->SetEnabled(can);
    }
}

void GameUIManager::ShowHandCardCount(int count) {
    if (handCardCount) handCardCount->ShowHandCount(count);
}

void GameUIManager::ShowBossCardCount(int count) {
    if (bossCardCount) bossCardCount->ShowBossCount(count);
}

void GameUIManager::ChangeScore(int scoreValue) {
    const GameManager* board = GameManager::instance.Get();
    if (currentScore) currentScore->ChangeScore(scoreValue);
    // Tested on each change rather than latched, so an undo that drops the score below the target
    // takes the mark back. Without a board the target counts as not reached.
    if (scoreTarget) scoreTarget->TargetComplete(board && scoreValue >= board->targetScore);
    if (starSlider) starSlider->ShowSlider(static_cast<float>(scoreValue));
    LevelDataManager::Instance().SetCurrentScore(scoreValue);
}

void GameUIManager::ChangeCardBonus(int value, engine::Vector3 position) {
    if (cardBonus) cardBonus->ChangeValue(value, position);
}

void GameUIManager::ShowTargetCount() {
    if (cardTarget) cardTarget->ShowCount();
}

void GameUIManager::ShowCurrentCombo(int value, bool canBonus) {
    if (combo) combo->ShowCombo(value, canBonus);
}
