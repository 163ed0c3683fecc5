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
    // A card covers two by two grid cells (3.0 x 4.2 board units) less a thin gap, so neighbours in a
    // row nearly touch and a card of the layer above covers half of each of the two below it. A picture
    // layer is drawn at Card::kLayerScale times kLayerSize, which makes it exactly kCardSize.
    static constexpr engine::Vector2 kCardSize{2.9f, 4.06f};
    static constexpr engine::Vector2 kLayerSize{kCardSize.x / 2.5090909f, kCardSize.y / 2.5090909f};
    static constexpr engine::Vector3 kColliderSize{kCardSize.x, kCardSize.y, 0.2f};
    static constexpr engine::Vector2 kShadowSize = kCardSize;
    // The small keys swing at the card's corners at scale 2.5; the bonus marks sit on the face.
    static constexpr engine::Vector2 kKeySize{0.2f, 0.28f};
    static constexpr engine::Vector2 kMarkSize{1.25f, 1.25f};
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
