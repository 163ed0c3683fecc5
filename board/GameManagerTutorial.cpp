// The scripted tutorials of the early levels: each step locks every card of the board, waits a moment
// and has the tutorial overlay lift and light the cards the player is meant to use next; the player's
// next move starts the next step, and past the level's step count the board is handed back. The start
// of a play also decides the one-off blue-card and streak-bar tips.
#include <optional>
#include <vector>

#include "board/GameManager.h"
#include "boosters/TipManager.h"
#include "engine/store/Preferences.h"
#include "foundation/Avatar.h"
#include "foundation/LevelDataManager.h"

using engine::Vector3;

namespace {

// Saved: whether the level of the blue-card tip has been recorded, and that level.
constexpr const char* kBlueTipKey = "BlueTip";
constexpr const char* kBlueTipStageKey = "BlueTipStage";
// Level 10's tutorial and level 3's streak-bar tip show on the first play of the level only (its play
// count is raised as the level starts).
constexpr int kFirstPlayOnlyLevel = 10;
constexpr int kStreakTipLevel = 3;
// The level whose tutorial teaches the save slot.
constexpr int kSaveSlotLevel = 17;
constexpr float kOneOffTipWait = 0.3f;
// After level 17's later highlights the save slot works again this much later.
constexpr float kSaveSlotBack = 0.2f;

int CurrentLevel() {
    return LevelDataManager::Instance().CurrentLevel();
}

int PlayTimes(int level) {
    return LevelDataManager::Instance().GetLevelPlayTimes(level);
}

bool HasTutorial(int level) {
    switch (level) {
        case 1:
        case 2:
        case 17:
        case 34:
            return true;
        case kFirstPlayOnlyLevel:
            return PlayTimes(kFirstPlayOnlyLevel) <= 1;
        default:
            return false;
    }
}

TipManager* Tips() {
    return TipManager::instance.Get();
}

// The overlay both lifts the cards to use and locks the others, and gives back what it locked when the
// board is left. A board without the overlay (a scene that does not build it) runs the steps but locks
// nothing: with no highlight to show, a lock would only leave the player stuck.
void SetAllColliders(bool enabled) {
    if (TipManager* tips = Tips()) tips->SetCardColliders(enabled);
}

// The table card `fromEnd` places from the end of the table list (1: the last one).
Card* TableCardFromEnd(const GameManager& board, size_t fromEnd) {
    const std::vector<engine::Ref<Card>>& table = board.tableCardList;
    return fromEnd >= 1 && table.size() >= fromEnd ? table[table.size() - fromEnd].Get() : nullptr;
}

Card* OpenCard(const GameManager& board) {
    return board.usedCardList.empty() ? nullptr : board.usedCardList.back().Get();
}

Card* TopStockCard(const GameManager& board) {
    return board.handCardList.empty() ? nullptr : board.handCardList.back().Get();
}

void PointDown() {
    if (Avatar* mascot = Avatar::Instance()) mascot->DoPointDown();
}

// The start of every step: nothing before it can be undone, and no card takes a tap.
void BeginStep(GameManager& board) {
    board.ClearUnDo();
    SetAllColliders(false);
}

// The board is handed back: the overlay fades out and every card takes taps again.
void EndTutorial(GameManager& board) {
    board.isTiping = false;
    if (CurrentLevel() == kSaveSlotLevel) board.canSave = true;
    if (TipManager* tips = Tips()) tips->ExitTip(true, true);
}

void EndCheck(GameManager& board, int tipIndex) {
    const int level = CurrentLevel();
    if (level < 1 || level > static_cast<int>(board.tipStep.size())) return;
    if (tipIndex > board.tipStep[static_cast<size_t>(level - 1)]) EndTutorial(board);
}

// A card to lift and where its light goes (its own place when none is given).
struct Lit {
    Card* card = nullptr;
    std::optional<Vector3> at;
};

// Lifts and lights the cards. A card the script names that the board does not have (a level file unlike
// the one the script was written for), or a level that has ended meanwhile, ends the tutorial instead,
// so the board never stays locked; false then.
bool Highlight(GameManager& board, const std::vector<Lit>& lit) {
    bool complete = !board.isGameOver;
    for (const Lit& entry : lit) complete = complete && entry.card;
    if (!complete) {
        EndTutorial(board);
        return false;
    }
    std::vector<Card*> cards;
    std::vector<Vector3> pos;
    for (const Lit& entry : lit) {
        cards.push_back(entry.card);
        pos.push_back(entry.at.value_or(entry.card->transform().position()));
    }
    if (TipManager* tips = Tips()) tips->ShowTip(cards, pos);
    return true;
}

// The usual pair: the last table card and the open card, lit on the waste.
std::vector<Lit> LastAndOpen(const GameManager& board) {
    return {{TableCardFromEnd(board, 1), std::nullopt}, {OpenCard(board), board.usedPos}};
}

}  // namespace

// ---- The start of a play ----

engine::Sequence GameManager::InitializeTip() {
    const int serial = levelSerial_;
    const int level = CurrentLevel();
    if (HasTutorial(level)) {
        ++currentTipStep;
        isTiping = true;
        switch (level) {
            case 1:
                co_await Stage_1_Tip(currentTipStep);
                break;
            case 2:
                co_await Stage_2_Tip(currentTipStep);
                break;
            case kFirstPlayOnlyLevel:
                co_await Stage_10_Tip(currentTipStep);
                break;
            case kSaveSlotLevel:
                co_await Stage_17_Tip(currentTipStep);
                break;
            default:
                co_await Stage_34_Tip(currentTipStep);
                break;
        }
        if (serial != levelSerial_) co_return;
    }

    // The blue-card tip belongs to the first level ever started with a blue-card goal.
    engine::KeyValueStore& store = engine::Preferences::Store();
    if (store.GetInt(kBlueTipKey, 0) == 0 && blueCardCount > 0) {
        store.SetInt(kBlueTipKey, 1);
        store.SetInt(kBlueTipStageKey, level);
    }
    if (level > 0 && level == store.GetInt(kBlueTipStageKey, 0)) {
        co_await engine::seconds(kOneOffTipWait);
        if (serial != levelSerial_) co_return;
        if (TipManager* tips = Tips()) tips->ShowBlueTip();
    }
    if (level == kStreakTipLevel && PlayTimes(kStreakTipLevel) <= 1) {
        co_await engine::seconds(kOneOffTipWait);
        if (serial != levelSerial_) co_return;
        if (TipManager* tips = Tips()) tips->ShowStreakTip();
    }
}

void GameManager::ShowStageTip(int stage, int /*tipIndex*/) {
    switch (stage) {
        case 1:
            StartSequence(Stage_1_Tip(currentTipStep));
            break;
        case 2:
            StartSequence(Stage_2_Tip(currentTipStep));
            break;
        case kFirstPlayOnlyLevel:
            if (PlayTimes(kFirstPlayOnlyLevel) <= 1) StartSequence(Stage_10_Tip(currentTipStep));
            break;
        case kSaveSlotLevel:
            StartSequence(Stage_17_Tip(currentTipStep));
            break;
        case 34:
            StartSequence(Stage_34_Tip(currentTipStep));
            break;
        default:
            break;
    }
}

// ---- The steps of each level ----
// Every scripted wait is longer than the 0.25 s in which the previous step's exit completes (and locks
// every card again), so a highlight always comes after that exit.

engine::Sequence GameManager::Stage_1_Tip(int tipIndex) {
    const int serial = levelSerial_;
    BeginStep(*this);
    if (tipIndex >= 1 && tipIndex <= 7) {
        co_await engine::seconds(0.35);
        if (serial != levelSerial_) co_return;
        if (tipIndex <= 6) {
            if (!Highlight(*this, LastAndOpen(*this))) co_return;
            if (tipIndex == 1) PointDown();
        }
    }
    EndCheck(*this, tipIndex);
}

engine::Sequence GameManager::Stage_2_Tip(int tipIndex) {
    const int serial = levelSerial_;
    BeginStep(*this);
    if (tipIndex >= 1 && tipIndex <= 3) {
        co_await engine::seconds(0.35);
        if (serial != levelSerial_) co_return;
        const std::vector<Lit> lit =
            tipIndex <= 2 ? LastAndOpen(*this) : std::vector<Lit>{{TopStockCard(*this), handPos}};
        if (!Highlight(*this, lit)) co_return;
        if (tipIndex == 1) PointDown();
    }
    EndCheck(*this, tipIndex);
}

engine::Sequence GameManager::Stage_10_Tip(int tipIndex) {
    const int serial = levelSerial_;
    BeginStep(*this);
    if (tipIndex == 1) {
        co_await engine::seconds(0.6);
        if (serial != levelSerial_) co_return;
        if (!Highlight(*this, LastAndOpen(*this))) co_return;
        PointDown();
    }
    EndCheck(*this, tipIndex);
}

engine::Sequence GameManager::Stage_17_Tip(int tipIndex) {
    const int serial = levelSerial_;
    BeginStep(*this);
    if (tipIndex == 1) {
        co_await engine::seconds(0.3);
        if (serial != levelSerial_) co_return;
        if (!OpenCard(*this) || isGameOver) {
            EndTutorial(*this);
            co_return;
        }
        if (TipManager* tips = Tips()) tips->ShowSaveAreaTip();
        PointDown();
    } else if (tipIndex >= 2 && tipIndex <= 4) {
        // The slot takes no tap while the step waits; in the last two steps it works again soon after
        // the highlight.
        canSave = false;
        co_await engine::seconds(tipIndex == 3 ? 0.8 : 0.6);
        if (serial != levelSerial_) co_return;
        std::vector<Lit> lit;
        if (tipIndex == 2)
            lit = LastAndOpen(*this);
        else if (tipIndex == 3)
            lit = {{savedCard.Get(), savePos}, {TableCardFromEnd(*this, 4), std::nullopt}};
        else
            lit = {{TableCardFromEnd(*this, 4), std::nullopt}, {OpenCard(*this), usedPos}};
        if (!Highlight(*this, lit)) co_return;
        if (tipIndex >= 3) {
            co_await engine::seconds(kSaveSlotBack);
            if (serial != levelSerial_) co_return;
            canSave = true;
        }
    }
    EndCheck(*this, tipIndex);
}

engine::Sequence GameManager::Stage_34_Tip(int tipIndex) {
    const int serial = levelSerial_;
    BeginStep(*this);
    if (tipIndex == 1) {
        co_await engine::seconds(0.3);
        if (serial != levelSerial_) co_return;
        if (TipManager* tips = Tips()) {
            // The explanation ignores the pair it is given.
            const std::vector<Lit> lit = LastAndOpen(*this);
            std::vector<Card*> cards;
            std::vector<Vector3> pos;
            for (const Lit& entry : lit) {
                cards.push_back(entry.card);
                pos.push_back(entry.at.value_or(entry.card ? entry.card->transform().position() : Vector3{}));
            }
            tips->ShowComboTip(cards, pos, false);
        }
        PointDown();
    }
    EndCheck(*this, tipIndex);
}
