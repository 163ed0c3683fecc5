/*
 * Draws the goal slots straight from the board's goals and progress. Initialize picks the slots to
 * show and then draws through ShowCount, which keeps no copy of the numbers and so has to run
 * again after each change in progress. Update works apart from both and fits the panel to the row.
 */
#include "board/UI_CardTarget.h"

#include <algorithm>
#include <string>

#include "board/GameManager.h"
#include "economy/CardGold.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void UI_CardTarget::Initialize() {
    if (const GameManager* board = GameManager::instance.Get()) {
        SetActive(slot[kBlue], board->blueCardCount > 0);
        SetActive(slot[kCombo], board->targetCombo > 0);
    }
    ShowCount();
    // Comes after ShowCount, which can raise this count; cleared before it, the count could start
    // the level above 0.
    CardGold::collectCardCount = 0;
}

void UI_CardTarget::ShowCount() {
    const GameManager* board = GameManager::instance.Get();
    if (!board) return;
    auto write = [this](int index, std::string text) {
        if (engine::Text* t = targetText[static_cast<size_t>(index)].Get()) t->SetText(std::move(text));
    };
    write(kBlue, "X" + std::to_string(board->blueCardCount - board->currentBlueCard));
    write(kCombo, std::to_string(board->currentTargetCombo) + "/" + std::to_string(board->targetCombo));
    write(kGold, "X" + std::to_string(board->targetCard - board->currentTargetCard));

    // A goal of 0 is met from the start (0 >= 0), so its mark is on at once.
    const bool blueDone = board->currentBlueCard >= board->blueCardCount;
    const bool comboDone = board->currentTargetCombo >= board->targetCombo;
    const bool goldDone = board->currentTargetCard >= board->targetCard;
    SetActive(mark[kBlue], blueDone);
    SetActive(mark[kCombo], comboDone);
    SetActive(mark[kGold], goldDone);
    // A met count gives way to its mark; the streak keeps its "n/m".
    if (targetText[kBlue]) targetText[kBlue]->gameObject()->SetActive(!blueDone);
    if (targetText[kGold]) targetText[kGold]->gameObject()->SetActive(!goldDone);

    // This step only ever raises the count: at 3, a progress of 2 leaves it at 3.
    CardGold::collectCardCount = std::max(CardGold::collectCardCount, board->currentTargetCard);
}

void UI_CardTarget::Update() {
    engine::RectTransform* panel = transformBackground.Get();
    const engine::RectTransform* row = transformGrid.Get();
    if (!panel || !row) return;
    const float width = row->rect().width + kPanelMargin;
    // Written only on a difference: a row 300 wide gives a panel of 390.
    if (panel->rect().width != width) panel->SetSizeDelta({width, panel->sizeDelta().y});
}
