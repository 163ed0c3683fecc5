// The streak bar's card and joker rewards: new cards fly from the bar onto the stock while the board's
// input is off. Both start on the bar and end early once the level is over.
#include <algorithm>
#include <memory>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/MapCellCode.h"
#include "engine/camera/BoxCollider.h"
#include "engine/core/Loop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"

using engine::Vector3;

namespace {

constexpr Vector3 kFaceDown{0, 180, 0};
constexpr float kStartScale = 0.5f;
constexpr float kLandedScale = 1.1f;
constexpr float kCardFlight = 1.5f;
constexpr double kCardGap = 0.1;
constexpr double kCardsSettle = 1.3;
constexpr float kJokerFlight = 1;
constexpr double kJokerGap = 0.2;
constexpr double kJokersSettle = 0.8;
constexpr double kAfterTurn = 0.25;
// Longest wait for the stock top to end its landing before it turns face up.
constexpr double kLandingWaitLimit = 1;

float Depth(size_t n) {
    return -static_cast<float>(n) * DataManager::cardHigh;
}

void SetInput(GameManager& board, bool on) {
    board.canTouch = on;
    if (GameUIManager* display = GameUIManager::Instance()) display->CanTouchUI(on);
}

// Turns a stock card over about its own vertical axis.
void TurnOver(Card& card) {
    engine::Tweens::LocalRotate(card.transform(), {0, 180, 0}, 0.2f, engine::RotateMode::FastBeyond360)
        .SetDelay(0.1f)
        .SetEase(engine::Ease::Linear);
}

void TurnTopOver(GameManager& board) {
    if (board.handCardList.empty()) return;
    if (Card* top = board.handCardList.back().Get()) TurnOver(*top);
}

// A landed card rocks a little on the stock.
void Rock(Card& card) {
    engine::Transform& t = card.transform();
    engine::Tweens::Rotate(t, {0, 180, -5}, 0.05f);
    engine::Tweens::Rotate(t, {0, 180, 5}, 0.1f).SetDelay(0.05f);
    engine::Tweens::Rotate(t, {0, 180, 0}, 0.05f).SetDelay(0.15f);
}

// The flight of one new stock card from `from` to its resting place; each landing shows one more card
// on the stock counter.
void FlyOntoStock(engine::Ref<GameManager> self, int serial, Card& card, Vector3 from, float duration,
                  engine::Ease ease, int stockBefore, std::shared_ptr<int> landed) {
    engine::Transform& t = card.transform();
    const Vector3 start{from.x, from.y, card.endPos.z};
    t.SetPosition(start);
    engine::Tweens::Scale(t, kLandedScale, duration);
    engine::Ref<Card> flying = &card;
    engine::Tweens::Path(t, {start, card.endPos}, duration)
        .SetEase(ease)
        .OnComplete([self, serial, flying, stockBefore, landed] {
            if (!self || self->levelSerial() != serial || !flying) return;
            ++*landed;
            if (GameUIManager* display = GameUIManager::Instance())
                display->ShowHandCardCount(stockBefore + *landed);
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("card_bonuscard");
            Rock(*flying);
        });
}

bool Alive(const engine::Ref<GameManager>& self, int serial) {
    return self && self->levelSerial() == serial;
}

// With foresee on, the new stock top turns face up once it has come to rest: its landing rocks it back
// to face down, so the turn waits for the landing to end.
engine::Sequence ShowNewTop(engine::Ref<GameManager> self, int serial) {
    if (!Alive(self, serial) || !self->canSeeNext || self->handCardList.empty()) co_return;
    engine::Ref<Card> top = self->handCardList.back();
    const double limit = engine::Loop::Current()->time() + kLandingWaitLimit;
    co_await engine::until([top, limit] {
        return !top || !engine::Tweens::IsTweening(top->transform()) ||
               engine::Loop::Current()->time() >= limit;
    });
    if (!Alive(self, serial)) co_return;
    if (Card* card = top.Get()) TurnOver(*card);
    co_await engine::seconds(kAfterTurn);
}

// The end of a reward's flights: once the cards have settled, the new stock top turns up under the
// foresee booster and the board takes taps again.
engine::Sequence HandBack(engine::Ref<GameManager> self, int serial, bool foresee, double settle) {
    co_await engine::seconds(settle);
    if (!Alive(self, serial)) co_return;
    if (foresee) co_await ShowNewTop(self, serial);
    if (!Alive(self, serial)) co_return;
    SetInput(*self, true);
}

engine::Sequence BonusCardsFlight(engine::Ref<GameManager> self, int cardCount, int fixedCard,
                                  Vector3 starPos) {
    if (!self || self->isGameOver) co_return;
    const int serial = self->levelSerial();
    self->ClearUnDo();
    SetInput(*self, false);
    const int stockBefore = static_cast<int>(self->handCardList.size());
    auto landed = std::make_shared<int>(0);
    int fitted = 0;
    const bool foresee = self->canSeeNext;
    if (foresee) TurnTopOver(*self);

    for (int i = 0; i < cardCount; ++i) {
        GameManager& board = *self;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::PickTableCard);
        Card* card = board.GetCard();
        if (!card) break;
        card->SetCard(MapCellCode::Hand);
        card->transform().SetEulerAngles(kFaceDown);
        card->transform().SetLocalScale({kStartScale, kStartScale, kStartScale});
        // The n-th card of the stock rests at depth -n x cardHigh, above the top it covers.
        card->endPos = {board.handPos.x, board.handPos.y, Depth(board.handCardList.size() + 1)};

        // The new cards fit the last table cards in table order; with fewer table cards than new cards
        // the first ones all fit the first table card.
        const int target = std::max(0, static_cast<int>(board.tableCardList.size()) - cardCount + i);
        Card* table = static_cast<size_t>(target) < board.tableCardList.size()
                          ? board.tableCardList[static_cast<size_t>(target)].Get()
                          : nullptr;
        if (fitted < fixedCard && table && table->cardType != CardType::Joker &&
            table->cardValue != CardValueCode::JokerValue) {
            ++fitted;
            // One rank below the table card's, a Two below an Ace; the rank is exact, not rotated.
            const int rank = table->cardValue == 0 ? 1 : table->cardValue - 1;
            card->SetValue(CardValueCode::ForRank(rank, GameManager::cardValueAdd));
        }

        board.handCardList.emplace_back(card);
        board.allCardList.emplace_back(card->collider());
        FlyOntoStock(self, serial, *card, starPos, kCardFlight, engine::Ease::InOutSine, stockBefore, landed);
        co_await engine::seconds(kCardGap);
        if (!Alive(self, serial)) co_return;
    }

    co_await HandBack(self, serial, foresee, kCardsSettle);
}

engine::Sequence BonusJokerFlight(engine::Ref<GameManager> self, int cardCount, Vector3 starPos) {
    if (!self || self->isGameOver) co_return;
    const int serial = self->levelSerial();
    self->ClearUnDo();
    SetInput(*self, false);
    const int stockBefore = static_cast<int>(self->handCardList.size());
    auto landed = std::make_shared<int>(0);
    const bool foresee = self->canSeeNext;
    if (foresee) TurnTopOver(*self);

    for (int i = 0; i < cardCount; ++i) {
        GameManager& board = *self;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::PickTableCard);
        Card* card = board.GetCard();
        if (!card) break;
        card->endPos = {board.handPos.x, board.handPos.y,
                        Depth(board.handCardList.size() + static_cast<size_t>(cardCount))};
        // A joker's face and value, drawn from the stock like any stock card.
        card->SetCard(5);
        card->transform().SetEulerAngles(kFaceDown);
        card->transform().SetLocalScale({kStartScale, kStartScale, kStartScale});
        card->cardType = CardType::Hand;
        board.handCardList.emplace_back(card);
        board.allCardList.emplace_back(card->collider());
        FlyOntoStock(self, serial, *card, starPos, kJokerFlight, engine::Ease::OutQuad, stockBefore, landed);
        co_await engine::seconds(kJokerGap);
        if (!Alive(self, serial)) co_return;
    }

    co_await HandBack(self, serial, foresee, kJokersSettle);
}

}  // namespace

engine::Sequence GameManager::DoBonusCards(int cardCount, int fixedCard, Vector3 starPos) {
    return BonusCardsFlight(this, cardCount, fixedCard, starPos);
}

engine::Sequence GameManager::DoBonusJoker(int cardCount, Vector3 starPos) {
    return BonusJokerFlight(this, cardCount, starPos);
}
