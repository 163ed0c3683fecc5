#pragma once
// Builds in code the card template the card pool copies (GameManager.cardPrefab): the card with its
// eight picture layers on the "Card" sorting layer, its tap collider, its drop shadow and its sprite
// tables, and the small templates a card copies during play (the key, the three bonus overlays).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class Card;

class CardTemplate {
public:
    // A card is 1.4 x 1.96 board units; a picture layer is drawn at Card::kLayerScale times this size.
    static constexpr engine::Vector2 kLayerSize{0.558f, 0.781f};
    static constexpr engine::Vector3 kColliderSize{1.4f, 1.96f, 0.2f};
    static constexpr engine::Vector2 kShadowSize{1.4f, 1.96f};
    static constexpr engine::Vector2 kKeySize{0.1f, 0.14f};
    static constexpr engine::Vector2 kMarkSize{0.6f, 0.6f};
    static constexpr engine::Color kShadowColor{0, 0, 0, 0.3f};
    static constexpr const char* kSortingLayer = "Card";
    // Local depth of each picture layer, in the order of Card::kLayerNames (smaller is nearer the player
    // while the card shows its face).
    static constexpr float kLayerDepth[8] = {0.02f, 0.015f, 0.01f, 0, -0.01f, -0.015f, -0.02f, -0.025f};

    // Builds the card template and the templates it refers to under parent, every one inactive so that
    // nothing of them draws or takes taps; returns the card template.
    static engine::GameObject* Build(engine::Scene& scene, engine::GameObject* parent = nullptr);
    // Fills a card's sprite tables with the game's picture names.
    static void FillSpriteTables(Card& card);
};
