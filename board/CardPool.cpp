/*
 * Keeps idle cards on a stack and hands them out again, copying the template only when none is
 * left. Take and Return form a cycle: Take raises the card's poolSerial, and ReturnIfStillIn
 * compares that number before it calls Return. Return asks Contains first, so a card is on the
 * stack at most once.
 */
#include "board/CardPool.h"

#include <algorithm>

#include "board/Card.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

Card* CardPool::Take(engine::Scene& scene, engine::GameObject* prefab) {
    // Cards are never destroyed during play; one destroyed with its scene is skipped here.
    while (!cards_.empty() && !cards_.back()) cards_.pop_back();
    Card* card = nullptr;
    if (!cards_.empty()) {
        card = cards_.back().Get();
        cards_.pop_back();
    } else if (prefab) {
        engine::GameObject* copy = scene.Instantiate(*prefab);
        card = copy->GetComponent<Card>();
        if (!card) {
            engine::Log::Error("CardPool", "the card template '" + prefab->name() + "' carries no Card");
            // Without this the useless copy would stay in the scene.
            scene.DestroyImmediate(copy);
            return nullptr;
        }
    } else {
        engine::Log::Error("CardPool", "no card template to copy; no card can be dealt");
        return nullptr;
    }
    // Raised for new and reused cards alike. A return noted at serial 4 does nothing once the card
    // has been dealt again as 5.
    ++card->poolSerial;
    card->gameObject()->SetActive(true);
    return card;
}

bool CardPool::Return(Card* card) {
    if (!card || !card->IsAlive() || Contains(card)) return false;
    card->OnRecycle();
    cards_.emplace_back(card);
    return true;
}

bool CardPool::ReturnIfStillIn(Card* card, unsigned serial) {
    if (!card || !card->IsAlive() || card->poolSerial != serial) return false;
    return Return(card);
}

bool CardPool::Contains(const Card* card) const {
    return card && std::any_of(cards_.begin(), cards_.end(),
                               [card](const engine::Ref<Card>& held) { return held.Get() == card; });
}

size_t CardPool::Count() const {
    // Counts live cards only, so it can be lower than cards().size() after cards were destroyed.
    return static_cast<size_t>(std::count_if(
        cards_.begin(), cards_.end(), [](const engine::Ref<Card>& held) { return held.Get() != nullptr; }));
}
