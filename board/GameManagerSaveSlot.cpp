// The save slot beside the waste: it parks the open card and draws the next stock card, or returns the
// parked card onto the waste as the open card. Both directions can be undone.
#include "board/GameManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/DataManager.h"

using engine::Vector3;

namespace {

constexpr float kSlotFlight = 0.5f;

float Depth(size_t n) {
    return -static_cast<float>(n) * DataManager::cardHigh;
}

}  // namespace

void GameManager::SaveCard() {
    if (!canSave) return;
    if (Card* parked = savedCard.Get()) {
        // The parked card comes back as the open card; streak, goal, score and counters stay.
        engine::Ref<Card> card = savedCard;
        RecordUnDo([this, card] {
            Card* back = card.Get();
            if (!back) return;
            if (!usedCardList.empty() && usedCardList.back() == card) usedCardList.pop_back();
            savedCard = card;
            engine::Transform& t = back->transform();
            const Vector3 over{savePos.x, savePos.y, Depth(usedCardList.size())};
            engine::Tweens::Path(t, {t.position(), over, savePos}, kSlotFlight, engine::PathType::Linear)
                .SetEase(engine::Ease::InOutQuad);
        });
        usedCardList.push_back(card);
        engine::Transform& t = parked->transform();
        engine::Tweens::Kill(t);
        const size_t waste = usedCardList.size();
        const Vector3 over{(usedPos.x + savePos.x) / 2, (usedPos.y + savePos.y) / 2, Depth(waste) - 1};
        engine::Tweens::Path(t, {t.position(), over, {usedPos.x, usedPos.y, Depth(waste)}}, kSlotFlight)
            .SetEase(engine::Ease::InOutQuad);
        currentValue = parked->cardValue;
        savedCard = nullptr;
    } else if (!handCardList.empty() && !usedCardList.empty()) {
        // The open card goes into the slot and the next stock card is drawn with the streak broken; the
        // draw's undo record takes the park back too.
        engine::Ref<Card> card = usedCardList.back();
        usedCardList.pop_back();
        savedCard = card;
        if (Card* parking = card.Get()) {
            engine::Transform& t = parking->transform();
            engine::Tweens::Complete(t, false);
            const Vector3 over{savePos.x, savePos.y, Depth(usedCardList.size())};
            engine::Tweens::Path(t, {t.position(), over, savePos}, kSlotFlight, engine::PathType::Linear)
                .SetEase(engine::Ease::InOutQuad);
        }
        PickHandCard(
            [this, card] {
                savedCard = nullptr;
                usedCardList.push_back(card);
                Card* back = card.Get();
                if (!back) return;
                engine::Transform& t = back->transform();
                const size_t waste = usedCardList.size();
                const Vector3 over{(usedPos.x + savePos.x) / 2, (usedPos.y + savePos.y) / 2,
                                   Depth(waste) - 2};
                engine::Tweens::Path(t, {t.position(), over, {usedPos.x, usedPos.y, Depth(waste)}},
                                     kSlotFlight)
                    .SetEase(engine::Ease::InOutQuad);
            },
            0);
    }
    OnPickComplete();
    if (isTiping) NextTipStep();
}
