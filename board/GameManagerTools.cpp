// What the boosters do to the board that other features share: adding cards to the stock.
#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/MapCellCode.h"
#include "engine/camera/BoxCollider.h"
#include "engine/core/Loop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/DataManager.h"

using engine::Vector3;

namespace {

float Depth(size_t n) {
    return -static_cast<float>(n) * DataManager::cardHigh;
}

// Turns the top stock card over about the vertical axis.
void TurnOver(Card& card) {
    engine::Tweens::LocalRotate(card.transform(), {0, 180, 0}, 0.2f, engine::RotateMode::FastBeyond360)
        .SetDelay(0.1f)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

engine::Sequence GameManager::UseTool3(int cardCount, int jokerCount, int fixedCard) {
    // Every caller passes no joker; the count is kept for the callers' sake only.
    (void)jokerCount;
    // Kept by value so that each wait can be followed by a check: once levelSerial_ has changed,
    // this run belongs to a level that is over and must not touch the cards now on the board.
    const int serial = levelSerial_;
    if (Avatar* mascot = Avatar::Instance()) mascot->DoSmile1(false);
    co_await engine::seconds(0.5);
    if (serial != levelSerial_) co_return;

    if (GameUIManager* display = GameUIManager::Instance()) display->CanTouchUI(false);
    canTouch = false;
    // Taken before the loop, since handCardList grows at once while the counter should rise only
    // as cards land. With 20 cards in stock the first landing shows 21, the second 22.
    const size_t stockBefore = handCardList.size();
    int fixed = 0;
    if (canSeeNext && !handCardList.empty())
        if (Card* top = handCardList.back().Get()) TurnOver(*top);

    std::vector<engine::Ref<Card>> added;
    for (int i = 0; i < cardCount; ++i) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::PickTableCard);
        Card* card = GetCard();
        // Without a card from GetCard the dealing stops early; the cards already dealt still land
        // and the steps after the loop still run.
        if (!card) break;
        card->endPos = {handPos.x, handPos.y, Depth(handCardList.size() + static_cast<size_t>(cardCount))};
        card->SetCard(MapCellCode::Hand);

        // Only the last fixedCard cards are matched, each to one of the last table cards. With
        // cardCount 5, fixedCard 2 and 12 table cards, i = 3 and 4 give t = 10 and 11. A joker
        // there uses up its turn, and that card keeps its value.
        if (fixed < fixedCard && i >= cardCount - fixedCard) {
            int t = static_cast<int>(tableCardList.size()) + i - cardCount;
            // A table shorter than cardCount can give a negative index, so the first table card is
            // used instead; an empty table gives no card at all.
            if (t < 0) t = 0;
            Card* table = static_cast<size_t>(t) < tableCardList.size() ? tableCardList[t].Get() : nullptr;
            if (table && table->cardType != CardType::Joker) {
                ++fixed;
                // The rank below the table card's, a Two below an Ace; already in the level's ranks.
                const int rank = table->cardValue == 0 ? 1 : table->cardValue - 1;
                card->SetValue(CardValueCode::ForRank(rank, cardValueAdd));
            }
        }

        added.emplace_back(card);
        card->SetLayer(1);
        handCardList.emplace_back(card);
        allCardList.emplace_back(card->collider());

        const Vector3 target{handPos.x, handPos.y, Depth(handCardList.size())};
        engine::Transform& t = card->transform();
        t.SetPosition({target.x - 10, target.y, Depth(usedCardList.size()) - 1});
        t.SetLocalScale({1.1f, 1.1f, 1.1f});
        engine::Tweens::LocalRotate(t, {0, 0, 360}, 0.5f, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear);
        // Each landing shows one card more on the stock counter.
        const int shown = static_cast<int>(stockBefore) + i + 1;
        // The flight can outlast this sequence, so the callback captures no pointer: it looks the
        // board up again and compares serials before it writes to the counter.
        engine::Tweens::Move(t, target, 0.5f).SetEase(engine::Ease::OutSine).OnComplete([serial, shown] {
            GameManager* board = GameManager::instance;
            GameUIManager* display = GameUIManager::Instance();
            if (board && display && board->levelSerial() == serial) display->ShowHandCardCount(shown);
        });
        co_await engine::seconds(0.125);
        if (serial != levelSerial_) co_return;
    }

    // The last card set off 0.125 s before this wait and flies for 0.5 s, so each card has landed
    // before its layer is lowered.
    co_await engine::seconds(0.8);
    if (serial != levelSerial_) co_return;
    for (engine::Ref<Card>& card : added)
        if (card) card->SetLayer(0);

    if (canSeeNext && !handCardList.empty()) {
        if (Card* top = handCardList.back().Get()) {
            TurnOver(*top);
            top->isBack = false;
        }
        co_await engine::seconds(0.25);
        if (serial != levelSerial_) co_return;
    }
    // Taps come back only here, after the last wait, so no move can change the stock while cards
    // are being added.
    canTouch = true;
    if (GameUIManager* display = GameUIManager::Instance()) display->CanTouchUI(true);
}
