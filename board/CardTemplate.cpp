/*
 * Builds in code the inactive card object that CardPool can copy, along with the helper objects a
 * card refers to. Build makes the key and the three bonus overlays first, then the card root with
 * its collider, eight layers and shadow, and finally adds the Card component and points it at
 * them. FillSpriteTables gives that component its sprite names, whose numbers must match the names
 * CardArt paints.
 */
#include "board/CardTemplate.h"

#include <string>
#include <vector>

#include "board/Card.h"
#include "board/CardArt.h"
#include "engine/camera/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

std::vector<std::string> Numbered(const std::string& stem, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(stem + std::to_string(i));
    return names;
}

// Returns the renderer so that a caller can adjust it further, as Build does to tint the shadow.
engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& sprite,
                                  engine::Vector2 size) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSize(size);
    renderer->SetSortingLayerName(CardTemplate::kSortingLayer);
    return renderer;
}

// A bonus overlay: an empty holder whose first `marks` children are the marks its entrance shows.
engine::GameObject* BuildOverlay(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                 const std::string& markSprite, int marks) {
    engine::GameObject* overlay = scene.CreateObject(name, parent);
    overlay->SetActive(false);
    // The candy card's four marks sit in the corners; the red and blue marks meet in the middle.
    const engine::Vector3 corners[4] = {
        {0, 0, -0.01f}, {-0.72f, 1.14f, -0.01f}, {0.72f, 1.14f, -0.01f}, {0, -1.24f, -0.01f}};
    for (int i = 0; i < marks; ++i) {
        engine::GameObject* mark = scene.CreateObject(name + "Mark" + std::to_string(i + 1), overlay);
        mark->SetActive(false);
        // The table is read only when there are exactly four marks, so i stays inside it; with
        // another count all marks share the middle.
        mark->transform().SetLocalPosition(marks == 4 ? corners[i] : engine::Vector3{0, 0, -0.01f});
        AddSprite(*mark, markSprite, CardTemplate::kMarkSize);
    }
    return overlay;
}

}  // namespace

void CardTemplate::FillSpriteTables(Card& card) {
    card.valueSpriteA.clear();
    // Suit is the outer loop, so a value is at suit * 13 + rank: rank 11 of suit 1 is at 24, and
    // the joker follows at 26. CardArt::SpriteNames nests the loops the other way round, so its
    // positions can't be used here.
    for (int suit = 0; suit < 2; ++suit)
        for (int rank = 0; rank < 13; ++rank) card.valueSpriteA.push_back(CardArt::ValueSprite(rank, suit));
    card.valueSpriteA.push_back("card_value_joker");
    // Skin 0 is the only skin: its face at 1, the blue face at 2.
    card.midSprite = {"card_face", "card_face", "card_face_blue"};
    card.bottomSprie = {"card_back", "card_back_blue"};
    card.goldSprite = {"card_back_gold", "card_face_gold"};
    card.bandageSprite = {"blocker_bandage"};
    card.keySprite = Numbered("blocker_key_", 0, CardArt::KeyColors - 1);
    card.lockSprite = Numbered("blocker_lock_", 0, CardArt::KeyColors - 1);
    card.mossSprite = Numbered("blocker_moss_", 0, 1);
    card.vineSprite = Numbered("blocker_vine_", 0, 1);
    card.upDownSprite = Numbered("blocker_updown_", 0, 1);
    // Chain and kelp names start at 1 but the lists at 0, so the picture for counter 3 is at index
    // 2.
    card.chainSprite = Numbered("blocker_chain_", 1, 4);
    card.kelpSprite = Numbered("blocker_kelp_", 1, CardArt::KelpMax);
    card.leafSprite = {"blocker_leaf"};
    card.mossUpDownSprite = Numbered("blocker_moss_updown_", 0, 3);
    card.vineUpDownSprite = Numbered("blocker_vine_updown_", 0, 3);
}

engine::GameObject* CardTemplate::Build(engine::Scene& scene, engine::GameObject* parent) {
    // Key and overlays are created under parent, beside the card root and not inside it, so they
    // are no part of the card's own hierarchy.
    engine::GameObject* key = scene.CreateObject("Key", parent);
    key->SetActive(false);
    AddSprite(*key, "blocker_key_0", kKeySize);

    engine::GameObject* red = BuildOverlay(scene, parent, "RedCard", "bonus_red", 2);
    engine::GameObject* blue = BuildOverlay(scene, parent, "BlueCard", "bonus_blue", 2);
    engine::GameObject* candy = BuildOverlay(scene, parent, "CandyCard", "bonus_candy", 4);

    engine::GameObject* root = scene.CreateObject("Card", parent);
    root->SetActive(false);
    root->transform().SetEulerAngles({0, 180, 0});
    root->AddComponent<engine::BoxCollider>(kColliderSize);

    // Names and depths are read with the same index, so both tables need eight entries in the same
    // order.
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* layer = scene.CreateObject(Card::kLayerNames[i], root);
        layer->transform().SetLocalPosition({0, 0, kLayerDepth[i]});
        layer->transform().SetLocalScale({Card::kLayerScale, Card::kLayerScale, 1});
        AddSprite(*layer, "", kLayerSize);
    }

    engine::GameObject* shadow = scene.CreateObject("shadow", root);
    shadow->SetActive(false);
    shadow->transform().SetLocalPosition(Card::kShadowOffset);
    // Uses the plain face picture, tinted, so the shadow has the card's rounded outline without a
    // picture of its own.
    engine::SpriteRenderer* shade = AddSprite(*shadow, "card_face", kShadowSize);
    shade->SetColor(kShadowColor);

    Card* card = root->AddComponent<Card>();
    FillSpriteTables(*card);
    card->shadow = shadow;
    card->keyPrefab = key;
    card->redCardPrefab = red;
    card->buleCardPrefab = blue;
    card->candyCardPrefab = candy;
    // The root is still inactive here; CardPool::Take activates the copies it makes.
    return root;
}
