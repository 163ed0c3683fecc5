// The undo record of the board: each recorded move keeps the four counters it changes and an action
// that puts its cards back; UnDo restores the counters first and then runs the action.
#include <algorithm>

#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "boosters/UI_UnDoButton.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/DataManager.h"

using engine::Vector3;

namespace {

constexpr float kBackFlight = 0.3f;
constexpr float kTurnTime = 0.2f;
constexpr float kTurnDelay = 0.1f;

float Depth(size_t n) {
    return -static_cast<float>(n) * DataManager::cardHigh;
}

int Pop(std::vector<int>& stack) {
    const int value = stack.back();
    stack.pop_back();
    return value;
}

// Takes the card off the waste: normally its top, as moves are taken back last first.
void TakeFromWaste(std::vector<engine::Ref<Card>>& waste, const engine::Ref<Card>& card) {
    if (!waste.empty() && waste.back() == card) {
        waste.pop_back();
        return;
    }
    auto at = std::find(waste.rbegin(), waste.rend(), card);
    if (at != waste.rend()) waste.erase(std::next(at).base());
}

}  // namespace

void GameManager::RecordUnDo(std::function<void()> action) {
    unDoCurrentValue.push_back(currentValue);
    unDoCurrentCombo.push_back(currentCombo);
    unDoTargetCombo.push_back(currentTargetCombo);
    unDoCurrentLeaf.push_back(currentKelp);
    unDoEventList.push_back(std::move(action));
}

bool GameManager::UnDo() {
    if (unDoEventList.empty() || unDoCurrentValue.empty() || unDoCurrentCombo.empty() ||
        unDoTargetCombo.empty() || unDoCurrentLeaf.empty())
        return false;
    currentValue = Pop(unDoCurrentValue);
    // Shown without celebration, so restoring a streak of 5 does not clear the record.
    SetCombo(Pop(unDoCurrentCombo), false);
    UnDoComboTarget(Pop(unDoTargetCombo));
    currentKelp = Pop(unDoCurrentLeaf);
    UoDoSetKelp();
    SetChain();
    std::function<void()> action = std::move(unDoEventList.back());
    unDoEventList.pop_back();
    if (action) action();
    if (unDoEventList.empty()) {
        if (UI_UnDoButton* button = UI_UnDoButton::Instance()) button->CloseUnDo();
    }
    return true;
}

void GameManager::UnDoComboTarget(int index) {
    currentTargetCombo = index;
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowTargetCount();
}

// Both stock draws: the card goes back onto the stock top, face down unless foresee shows the top.
void GameManager::UnDoDraw(const engine::Ref<Card>& card, const std::function<void()>& unDo) {
    Card* drawn = card.Get();
    if (!drawn) return;
    if (canSeeNext && !handCardList.empty())
        if (Card* top = handCardList.back().Get())
            engine::Tweens::LocalRotate(top->transform(), {0, 180, 0}, kTurnTime,
                                        engine::RotateMode::FastBeyond360)
                .SetDelay(kTurnDelay)
                .SetEase(engine::Ease::Linear);
    TakeFromWaste(usedCardList, card);
    handCardList.push_back(card);
    drawn->isUsed = false;
    // The bandage's or the save slot's own part of the move.
    if (unDo) unDo();
    if (GameUIManager* ui = GameUIManager::Instance())
        ui->ShowHandCardCount(static_cast<int>(handCardList.size()));

    engine::Transform& t = drawn->transform();
    const Vector3 from = t.position();
    const size_t stock = handCardList.size();
    const size_t waste = usedCardList.size();
    const Vector3 over{(handPos.x + from.x) / 2, (handPos.y + from.y) / 2, Depth(stock + waste) - 1};
    const Vector3 rest{handPos.x, handPos.y, Depth(stock)};
    engine::Tweens::Path(t, {from, over, rest}, kBackFlight).SetEase(engine::Ease::Linear);
    if (!canSeeNext)
        engine::Tweens::LocalRotate(t, {0, 180, 0}, kTurnTime, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear);
    UnDoSetUpDown();
}

// Both table picks: the card lands at once, then flies back into its cell; the score drops by exactly
// what the pick gave.
void GameManager::UnDoTablePick(const engine::Ref<Card>& card, const std::function<void()>& unDoEvent,
                                bool counted) {
    Card* picked = card.Get();
    if (!picked) return;
    engine::Transform& t = picked->transform();
    engine::Tweens::Complete(t, false);
    // The flight's landing would have hidden the shadow; its completion does not run.
    picked->ShowShadow(false);
    TakeFromWaste(usedCardList, card);
    tableCardList.push_back(card);
    picked->isUsed = false;
    if (counted) ChangeTaskCount(picked, -1);

    t.SetParent(&transform(), true);
    engine::Tweens::Scale(t, 1, kBackFlight);
    engine::Tweens::LocalRotate(t, -picked->endAngle, kBackFlight);
    const Vector3 from = t.localPosition();
    const Vector3 over = (from + picked->endPos) * 0.5f + Vector3{0, 0, -1};
    engine::Tweens::LocalPath(t, {from, over, picked->endPos}, kBackFlight);
    picked->SetOtherPressed(false);
    if (unDoEvent) unDoEvent();

    if (picked->isGold) {
        --currentTargetCard;
        if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowTargetCount();
    }
    currentScore -= PickPoints(picked->isGold, currentCombo + 1, currentTargetCard, currentBlueCard > 0);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ChangeScore(currentScore);
    if (picked->isBlue) {
        --currentBlueCard;
        if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowTargetCount();
    }
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ChangeCardBonus(-1, Vector3::Zero());
}

void GameManager::UnDoJokerLeft(const engine::Ref<Card>& card, bool landed) {
    Card* joker = card.Get();
    if (!joker) return;
    engine::Transform& t = joker->transform();
    engine::Tweens::Complete(t, false);
    // The landing lowers the drawing order again; when it has not run, the undo does.
    if (!landed) joker->SetOrder(-kJokerOrderLift);
    TakeFromWaste(usedCardList, card);
    bossCardList.push_back(card);
    joker->isUsed = false;
    if (GameUIManager* ui = GameUIManager::Instance())
        ui->ShowBossCardCount(static_cast<int>(bossCardList.size()));

    const Vector3 from = t.position();
    const size_t stock = handCardList.size();
    const size_t waste = usedCardList.size();
    const Vector3 over{handPos.x, usedPos.y, Depth(stock + waste) - 1};
    const Vector3 rest{bossPos.x, bossPos.y, Depth(bossCardList.size())};
    engine::Tweens::Path(t, {from, over, rest}, kBackFlight);
}
