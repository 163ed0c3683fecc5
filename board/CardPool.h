#pragma once
// The card objects waiting for their next use, most recently returned on top. Card objects live for the
// whole run: the pool copies the card template only when it is empty, and it never holds a card twice.
#include <cstddef>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class Card;

class CardPool {
public:
    // The top card, activated and taken off the pool, or a new active copy of prefab when the pool is
    // empty (null when there is no prefab). Each hand-out counts as a new use of the card.
    Card* Take(engine::Scene& scene, engine::GameObject* prefab);
    // Resets the card and keeps it. A card the pool already holds is left as it is, so returning a card
    // twice never deals it twice. False when nothing was done.
    bool Return(Card* card);
    // As Return, but only while the card is still in the use `serial` names: a return meant for an
    // earlier use does nothing to a card that has been dealt again since.
    bool ReturnIfStillIn(Card* card, unsigned serial);

    bool Contains(const Card* card) const;
    size_t Count() const;
    // Bottom first; the back is the top.
    const std::vector<engine::Ref<Card>>& cards() const { return cards_; }

private:
    std::vector<engine::Ref<Card>> cards_;
};
