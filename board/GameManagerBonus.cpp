// The bonus cards of the board: the red, blue and candy cards that act when they are drawn from the stock,
// the leaf's five stock cards, the card-bonus meter's extra card and the joker bought beside the empty
// left joker pile. Each switches the input off while it animates and on again at its end; the flags are
// plain, so of two overlapping sequences the first to end switches the input on.
#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/MapCellCode.h"
#include "board/UI_BossCardCount.h"
#include "engine/camera/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/DataManager.h"

using engine::Vector3;

namespace {

// The drawn bonus card's own entrance plays for this long before the card acts.
constexpr double kBonusEntrance = 1.5;
constexpr double kCollectGap = 0.1;
constexpr double kBonusSettle = 0.5;
constexpr float kAwayTurn = 0.5f;
constexpr float kAwayFlight = 0.8f;
constexpr float kAwayY = -22;
constexpr float kAwayAngle = 30;
constexpr int kCandyCards = 3;

constexpr int kLeafCards = 5;
constexpr double kLeafGap = 0.1;
constexpr double kLeafSettle = 1.2;
constexpr float kLeafFlight = 0.8f;
constexpr float kLeafJumpHeight = 10;

constexpr double kBonusEffectWait = 0.3;
constexpr double kBonusCardWait = 0.5;
constexpr float kBonusEffectLife = 1;

constexpr float kJokerFlight = 0.5f;
constexpr double kJokerWait = 0.1;

constexpr float kAddedCardScale = 1.1f;
constexpr double kTurnWait = 0.25;
// The face-up joker's cell code.
constexpr int kJokerCell = 5;

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

float Depth(size_t n) {
    return -static_cast<float>(n) * DataManager::cardHigh;
}

void SetHudInput(bool on) {
    if (GameUIManager* display = GameUIManager::Instance()) display->CanTouchUI(on);
}

void SetInput(GameManager& board, bool on) {
    board.canTouch = on;
    SetHudInput(on);
}

void ShowStockCount(int count) {
    if (GameUIManager* display = GameUIManager::Instance()) display->ShowHandCardCount(count);
}

// Half a turn about the card's own vertical axis: the stock's top card shows its other side.
void TurnStockTop(GameManager& board) {
    if (board.handCardList.empty()) return;
    Card* top = board.handCardList.back().Get();
    if (!top) return;
    engine::Tweens::LocalRotate(top->transform(), {0, 180, 0}, 0.2f, engine::RotateMode::FastBeyond360)
        .SetDelay(0.1f)
        .SetEase(engine::Ease::Linear);
}

// A new card on top of the stock, set up as a stock card of random rank and suit; it lies face down as
// the template does.
Card* PushStockCard(GameManager& board) {
    Card* card = board.GetCard();
    if (!card) return nullptr;
    card->transform().SetLocalScale({kAddedCardScale, kAddedCardScale, kAddedCardScale});
    board.handCardList.emplace_back(card);
    board.allCardList.emplace_back(card->collider());
    card->endPos = {board.handPos.x, board.handPos.y, Depth(board.handCardList.size())};
    card->SetCard(MapCellCode::Hand);
    return card;
}

// Gives a stock card a value taken from another card, exactly: a rank stays that rank (in this card's
// suit) and a joker stays a joker. The card keeps its kind and its bonus overlay.
void GiveValue(Card& card, int value) {
    const CardType kind = card.cardType;
    card.SetValue(value == CardValueCode::JokerValue
                      ? CardValueCode::Joker
                      : CardValueCode::ForRank(value, GameManager::cardValueAdd));
    card.cardType = kind;
}

// The drawn bonus card leaves the waste: it tilts and drops off the bottom of the screen, and once out
// of sight it is reset and kept for a later deal. The card below it shows, but the open value stays the
// bonus card's until another card reaches the waste.
void SendAway(GameManager& board, const engine::Ref<Card>& bonus) {
    Card* card = bonus.Get();
    if (!card) return;
    std::erase(board.usedCardList, bonus);
    engine::Transform& t = card->transform();
    engine::Tweens::Rotate(t, {0, 0, kAwayAngle}, kAwayTurn);
    engine::Ref<GameManager> self = &board;
    const unsigned use = card->poolSerial;
    engine::Tweens::LocalMoveY(t, kAwayY, kAwayFlight).OnComplete([self, bonus, use] {
        if (self && bonus) self->cardPool.ReturnIfStillIn(bonus.Get(), use);
    });
}

// Counts a red, blue or candy sequence as running from its start until its own end-of-move decision,
// or until it stops early (its level reset, its board gone).
class BonusRunning {
public:
    explicit BonusRunning(engine::Ref<GameManager> board) : board_(std::move(board)) {
        if (board_) ++board_->bonusCardsRunning;
    }
    BonusRunning(const BonusRunning&) = delete;
    BonusRunning& operator=(const BonusRunning&) = delete;
    ~BonusRunning() { Done(); }
    void Done() {
        if (board_ && board_->bonusCardsRunning > 0) --board_->bonusCardsRunning;
        board_ = nullptr;
    }

private:
    engine::Ref<GameManager> board_;
};

bool StillOn(const engine::Ref<GameManager>& self, int serial) {
    return self && self->levelSerial() == serial;
}

// The red and blue bonus cards: after the card's entrance it flies away and every uncovered table card
// whose colour lies in [minColour, maxColour] is collected, from the last table card to the first. The
// targets are fixed before the first collection: cards freed meanwhile stay on the table.
engine::Sequence CollectColour(engine::Ref<GameManager> self, int minColour, int maxColour) {
    if (!self) co_return;
    const int serial = self->levelSerial();
    BonusRunning running(self);
    const engine::Ref<Card> bonus = self->usedCardList.empty() ? nullptr : self->usedCardList.back();
    SetInput(*self, false);
    co_await engine::seconds(kBonusEntrance);
    if (!StillOn(self, serial)) co_return;

    SendAway(*self, bonus);
    std::vector<engine::Ref<Card>> targets;
    for (auto it = self->tableCardList.rbegin(); it != self->tableCardList.rend(); ++it) {
        const Card* card = it->Get();
        if (card && !card->isPressed && card->cardColor >= minColour && card->cardColor <= maxColour)
            targets.push_back(*it);
    }
    for (const engine::Ref<Card>& target : targets) {
        Card* card = target.Get();
        const bool onTable = std::find(self->tableCardList.begin(), self->tableCardList.end(), target) !=
                             self->tableCardList.end();
        if (!card || card->isUsed || !onTable) continue;
        self->StartSequence(self->CollectCard(card, false));
        co_await engine::seconds(kCollectGap);
        if (!StillOn(self, serial)) co_return;
    }

    co_await engine::seconds(kBonusSettle);
    if (!StillOn(self, serial)) co_return;
    running.Done();
    self->OnPickComplete();
    SetInput(*self, true);
}

engine::Sequence Candy(engine::Ref<GameManager> self) {
    if (!self) co_return;
    const int serial = self->levelSerial();
    BonusRunning running(self);
    const engine::Ref<Card> bonus = self->usedCardList.empty() ? nullptr : self->usedCardList.back();
    SetInput(*self, false);
    co_await engine::seconds(kBonusEntrance);
    if (!StillOn(self, serial)) co_return;

    SendAway(*self, bonus);
    // The booster's first wait begins before this one and so ends first: its first card is on the stock
    // when the end of the move is decided, and a candy card drawn as the last stock card ends nothing.
    self->StartSequence(self->UseTool3(kCandyCards, 0, 0));
    co_await engine::seconds(kBonusSettle);
    if (!StillOn(self, serial)) co_return;
    running.Done();
    self->OnPickComplete();
    SetInput(*self, true);
}

}  // namespace

engine::Sequence GameManager::RedBonus() {
    return CollectColour(this, INT_MIN, 1);
}

engine::Sequence GameManager::BlueBonus() {
    return CollectColour(this, 2, INT_MAX);
}

engine::Sequence GameManager::CandyBonus() {
    return Candy(this);
}

engine::Sequence GameManager::LeafBonus(Vector3 pos) {
    engine::Ref<GameManager> self = this;
    const int serial = levelSerial_;
    SetInput(*this, false);
    const int stockBefore = static_cast<int>(handCardList.size());
    // Landings counted so far; the counter follows them, not the pushes.
    auto landed = std::make_shared<int>(0);
    if (canSeeNext) TurnStockTop(*this);

    for (int i = 0; i < kLeafCards; ++i) {
        Play(SoundName::PickTableCard);
        if (Card* card = PushStockCard(*this)) {
            engine::Transform& t = card->transform();
            t.SetPosition(pos);
            engine::Tweens::Jump(t, card->endPos, pos.y + kLeafJumpHeight, 1, kLeafFlight)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([self, serial, landed, stockBefore] {
                    if (!StillOn(self, serial)) return;
                    ++*landed;
                    ShowStockCount(stockBefore + *landed);
                });
        }
        co_await engine::seconds(kLeafGap);
        if (!StillOn(self, serial)) co_return;
    }

    co_await engine::seconds(kLeafSettle);
    if (!StillOn(self, serial)) co_return;
    if (canSeeNext) {
        TurnStockTop(*this);
        co_await engine::seconds(kTurnWait);
        if (!StillOn(self, serial)) co_return;
    }
    // The pick that took the leaf has made its own end-of-move decision already.
    SetInput(*this, true);
}

engine::Sequence GameManager::AddBonusCard(Vector3 /*pos*/) {
    engine::Ref<GameManager> self = this;
    const int serial = levelSerial_;
    if (Avatar* mascot = Avatar::Instance()) mascot->DoSmile2(false);
    SetHudInput(false);
    canTouch = false;
    Play(SoundName::UseCardBonus);

    if (engine::GameObject* effect = cardBonusAniPrefab.Get()) {
        engine::GameObject* copy = scene().Instantiate(*effect);
        copy->transform().SetPosition({handPos.x, handPos.y, Depth(handCardList.size())});
        copy->SetActive(true);
        scene().Destroy(copy, kBonusEffectLife);
    }
    co_await engine::seconds(kBonusEffectWait);
    if (!StillOn(self, serial)) co_return;
    co_await engine::seconds(kBonusCardWait);
    if (!StillOn(self, serial)) co_return;

    if (canSeeNext) TurnStockTop(*this);
    if (Card* card = PushStockCard(*this)) {
        // The value the deal gave the first card drawn, so a designed level stays as designed.
        if (!fixedHandCrad.empty()) card->SetValue(fixedHandCrad.front());
        card->transform().SetPosition(card->endPos);
        ShowStockCount(static_cast<int>(handCardList.size()));

        // The values move down one place: the new card's value is drawn last and the others keep their
        // order, each card keeping its kind, suit and bonus overlay.
        std::vector<int> values;
        for (const engine::Ref<Card>& held : handCardList) values.push_back(held ? held->cardValue : 0);
        for (size_t i = handCardList.size(); i-- > 1;)
            if (Card* held = handCardList[i].Get()) GiveValue(*held, values[i - 1]);
        if (Card* bottom = handCardList.front().Get()) GiveValue(*bottom, values.back());
    }
    if (canSeeNext) {
        TurnStockTop(*this);
        co_await engine::seconds(kTurnWait);
        if (!StillOn(self, serial)) co_return;
    }
    canTouch = true;
    ClearUnDo();
    SetHudInput(true);
}

engine::Sequence GameManager::AddJokerFromLeft() {
    engine::Ref<GameManager> self = this;
    const int serial = levelSerial_;
    currentValue = CardValueCode::JokerValue;
    Play(SoundName::PickTableCard);
    SetHudInput(false);
    // A bought joker cannot be taken back, nor can the move before it.
    ClearUnDo();

    if (Card* joker = GetCard()) {
        joker->SetCard(kJokerCell);
        joker->cardType = CardType::Joker;
        engine::Transform& t = joker->transform();
        t.SetLocalScale({kAddedCardScale, kAddedCardScale, kAddedCardScale});
        joker->isUsed = true;
        usedCardList.emplace_back(joker);
        t.SetEulerAngles(Vector3::Zero());

        Vector3 from = bossPos;
        if (GameUIManager* display = GameUIManager::Instance())
            if (UI_BossCardCount* widget = display->bossCardCount.Get())
                if (engine::GameObject* button = widget->addJoker.Get())
                    from = button->transform().position();
        from.z = Depth(handCardList.size()) - 1;
        t.SetPosition(from);
        joker->SetOrder(kJokerOrderLift);
        joker->endPos = {usedPos.x, usedPos.y, Depth(usedCardList.size())};

        engine::Ref<Card> flying = joker;
        engine::Tweens::LocalRotate(t, {0, 0, -720}, kJokerFlight, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear);
        engine::Tweens::Move(t, joker->endPos, kJokerFlight)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([flying] {
                if (Card* card = flying.Get()) card->SetOrder(-kJokerOrderLift);
            });
    }
    co_await engine::seconds(kJokerWait);
    if (!StillOn(self, serial)) co_return;
    canTouch = true;
    SetHudInput(true);
}
