/*
 * Builds a table of cards in code and lets it react to taps. Build makes the camera and a root
 * carrying DemoTable, then AddCard makes each card as a parent object with a collider and a stack
 * of sprite layers, and BuildCanvas adds the texts and the button. The table comes first because
 * AddCard registers cards in it and the button's listener calls it. After that DemoTable does the
 * work: Update turns tapped cards frame by frame, and Deal swaps the sprites of the rank layers.
 */
#include "app/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/CardArt.h"
#include "engine/camera/BoxCollider.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Physics.h"
#include "engine/core/Loop.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Vector2 kCardSize{1.04f, 1.46f};
constexpr float kTurnSeconds = 0.3f;

// One dealt card: its layers at the depths the card template uses, so the side facing the player is
// the one drawn last.
struct DemoCard {
    // The card object itself, which carries the collider and is the one that turns; the layers are
    // its children and follow it.
    engine::Ref<GameObject> root;
    // Stays null for a card without a value layer, so Deal tests it before use.
    SpriteRenderer* value = nullptr;
    SpriteRenderer* face = nullptr;
};

// Adds one sprite as a child of the card. All layers of a card get the same sorting order, so only
// z tells them apart; turning the card by 180 degrees about y reverses their depths, and that is
// what swaps the visible side. Giving the layers different orders would break this.
SpriteRenderer* Layer(Scene& scene, GameObject* card, const char* name, const std::string& sprite, float z,
                      int order) {
    GameObject* go = scene.CreateObject(name, card);
    go->transform().SetLocalPosition({0, 0, z});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSize(kCardSize);
    sr->SetSortingLayerName("Card");
    sr->SetSortingOrder(order);
    return sr;
}

// Turns tapped cards over and deals new ranks on request; the stand-in for the board controller.
class DemoTable : public engine::Component {
public:
    std::vector<DemoCard> cards;

    // Changes only the value sprites and leaves rotation alone, so a card lying face down gets its
    // new rank unseen. Cards without a value layer and jokers keep what they have.
    void Deal() {
        auto& random = engine::Random::Default();
        for (DemoCard& c : cards)
            if (c.value && c.value->sprite().starts_with("card_value_") &&
                c.value->sprite() != "card_value_joker")
                c.value->SetSprite(CardArt::ValueSprite(random.Range(0, 13), random.Range(0, 2)));
    }

    void Update() override {
        engine::Input& input = loop().input();
        // The ray hits the collider that AddCard puts on the card's parent object, so hit.object
        // is the whole card and not one of its layers.
        if (input.GetMouseButtonDown(0)) {
            if (const engine::Camera* camera = engine::Camera::main()) {
                engine::RaycastHit hit;
                if (engine::Physics::Raycast(scene(), camera->ScreenPointToRay(input.mousePosition()),
                                             &hit) &&
                    hit.object)
                    StartTurn(hit.object);
            }
        }
        const float dt = loop().deltaTime();
        // Several cards can be turning at once, each with its own clock.
        for (Turn& t : turns_) {
            GameObject* card = t.card.Get();
            // The card may have been destroyed during its turn; its entry is dropped by the erase
            // below.
            if (!card) continue;
            // The clamp makes the last step end exactly at k = 1: with 0.25 s elapsed and a frame
            // of 0.1 s, the result is 0.3 and not 0.35, so the card stops at a full half turn.
            t.elapsed = std::min(t.elapsed + dt, kTurnSeconds);
            float k = t.elapsed / kTurnSeconds;
            // Smoothstep: slow at both ends and fastest in the middle. At k = 0.25 it gives 0.0625
            // * 2.5 = 0.156, about 28 degrees; at k = 0.5 it gives 0.5, the card edge on at 90
            // degrees.
            float eased = k * k * (3 - 2 * k);
            card->transform().SetLocalEulerAngles({0, t.from + 180 * eased, 0});
            // The sine is zero at both ends, so the card grows to 1.12 halfway and comes back to
            // its normal size.
            float pulse = 1 + 0.12f * std::sin(k * 3.14159265f);
            card->transform().SetLocalScale({pulse, pulse, 1});
        }
        // Runs after the loop, so a finished turn has already had its final pose applied. Until
        // its entry is gone, StartTurn refuses the same card.
        std::erase_if(turns_, [](const Turn& t) { return !t.card.Get() || t.elapsed >= kTurnSeconds; });
    }

private:
    // A half turn in progress: from is the angle it started at, in degrees, and elapsed runs from
    // 0 to kTurnSeconds.
    struct Turn {
        engine::Ref<GameObject> card;
        float from = 0;
        float elapsed = 0;
    };
    // A tap on a card that is still turning is ignored; two entries for one card would both write
    // its rotation in the same frame.
    void StartTurn(GameObject* card) {
        for (const Turn& t : turns_)
            if (t.card.Get() == card) return;
        // Rounding to a multiple of 180 keeps small angle errors from adding up over many turns:
        // 179.98 / 180 rounds to 1, so the turn starts from 180.
        turns_.push_back(Turn{card, std::round(card->transform().localEulerAngles().y / 180) * 180, 0});
    }
    std::vector<Turn> turns_;
};

// What AddCard needs for one card. The suit is ignored for the joker, and a null overlay means the
// card has none.
struct CardSpec {
    const char* face;
    int rank;  // -1: no value layer; 100: the joker
    int suit;
    const char* back;
    const char* overlay;
    bool faceUp;
};

void AddCard(Scene& scene, DemoTable& table, GameObject* parent, Vector3 at, const CardSpec& spec,
             int order) {
    GameObject* card = scene.CreateObject("Card", parent);
    card->transform().SetLocalPosition(at);
    // The collider sits on the parent, so one box serves both sides; its depth of 0.05 is a little
    // more than the 0.04 between the outermost layers.
    card->AddComponent<engine::BoxCollider>(Vector3{kCardSize.x, kCardSize.y, 0.05f});
    DemoCard dealt;
    dealt.root = card;
    // The overlay is added twice, behind the back and in front of the value, so it shows whichever
    // side faces the player.
    if (spec.overlay) Layer(scene, card, "bottomEffect", spec.overlay, 0.02f, order);
    // The back is seen only after a half turn about y, which mirrors it; flipping the sprite
    // beforehand cancels that.
    Layer(scene, card, "bottom", spec.back, 0.01f, order)->SetFlipX(true);
    dealt.face = Layer(scene, card, "mid", spec.face, 0, order);
    if (spec.rank >= 0)
        dealt.value =
            Layer(scene, card, "top",
                  spec.rank == 100 ? "card_value_joker" : CardArt::ValueSprite(spec.rank, spec.suit), -0.01f,
                  order);
    if (spec.overlay) Layer(scene, card, "topEffect", spec.overlay, -0.02f, order);
    // A card dealt face down starts at 180, so its first tap turns it from 180 to 360.
    if (!spec.faceUp) card->transform().SetLocalEulerAngles({0, 180, 0});
    table.cards.push_back(dealt);
}

engine::RectTransform* UiObject(Scene& scene, GameObject* parent, const char* name) {
    return scene.CreateObject(name, parent)->AddComponent<engine::RectTransform>();
}

// Both anchors are the same point, so box is the label's full size and position its offset from
// that point of the parent.
engine::Text* Label(Scene& scene, GameObject* parent, const char* name, const std::string& text, int size,
                    Vector2 anchor, Vector2 position, Vector2 box, const char* font = "") {
    engine::RectTransform* rt = UiObject(scene, parent, name);
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(box);
    rt->SetAnchoredPosition(position);
    auto* t = rt->gameObject()->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetFont(font);
    t->SetColor(Color::White());
    t->SetAlignment(engine::Text::Alignment::MiddleCenter);
    return t;
}

// The canvas is created at the top level and not under the table's root. The button's listener
// keeps a reference to table, so the component has to exist before this runs.
void BuildCanvas(Scene& scene, DemoTable& table) {
    GameObject* canvasObject = scene.CreateObject("Canvas");
    // 1280 * 0.01 = 12.8 units, twice the camera's orthographic size of 6.4, so the canvas height
    // matches the visible height.
    canvasObject->transform().SetLocalScale({0.01f, 0.01f, 1});  // 720 x 1280 reference pixels over the view
    canvasObject->AddComponent<engine::RectTransform>()->StretchOverParent();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName("Default");
    canvas->SetSortingOrder(10);

    engine::RectTransform* header = UiObject(scene, canvasObject, "Header");
    header->SetAnchorMin({0, 1});
    header->SetAnchorMax({1, 1});
    header->SetPivot({0.5f, 1});
    // The anchors already span the full width, so the width added here is 0; with the pivot on the
    // top edge, the 190 pixels hang down from the top of the screen.
    header->SetSizeDelta({0, 190});
    header->SetAnchoredPosition({0, 0});
    header->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.35f});
    Label(scene, header->gameObject(), "Title", "quillarbo", 64, {0.5f, 1}, {0, -62}, {680, 90}, "Bold");
    Label(scene, header->gameObject(), "Hint", "Placeholder table: tap a card to turn it over", 26, {0.5f, 1},
          {0, -124}, {680, 40});
    Label(scene, header->gameObject(), "Languages",
          "Level complete \u00b7 Nivel completado \u00b7 \u5173\u5361\u5b8c\u6210 \u00b7 \u30ec\u30d9\u30eb "
          "\u00b7 \ub808\ubca8 \u00b7 \u0423\u0440\u043e\u0432\u0435\u043d\u044c",
          20, {0.5f, 1}, {0, -164}, {700, 32});

    engine::RectTransform* button = UiObject(scene, canvasObject, "DealButton");
    button->SetAnchorMin({0.5f, 0});
    button->SetAnchorMax({0.5f, 0});
    button->SetSizeDelta({320, 96});
    button->SetAnchoredPosition({0, 110});
    auto* image = button->gameObject()->AddComponent<engine::Image>();
    image->SetSprite("button_deal");
    auto* b = button->gameObject()->AddComponent<engine::Button>();
    b->AddListener(&table, [&table] { table.Deal(); });
    Label(scene, button->gameObject(), "Label", "Deal again", 36, {0.5f, 0.5f}, {0, 0}, {300, 80}, "Bold");
}

}  // namespace

GameObject* DemoScene::Build(Scene& scene) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    // The camera stands on the negative side of z, so a layer with a smaller z is nearer to it;
    // the offsets in AddCard rely on this.
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // DemoTable::Update looks the camera up through Camera::main() and skips taps when there is
    // none.
    camera->SetTaggedMain(true);
    camera->SetOrthographicSize(6.4f);
    camera->SetBackgroundColor({0.08f, 0.34f, 0.21f, 1});

    GameObject* root = scene.CreateObject("DemoTable");
    auto* table = root->AddComponent<DemoTable>();
    // Columns are 1.16 apart and cards 1.04 wide, which leaves a gap of 0.12; the rows below are
    // 1.9 apart for a height of 1.46.
    const float xs[6] = {-2.9f, -1.74f, -0.58f, 0.58f, 1.74f, 2.9f};
    const CardSpec rows[3][6] = {
        {{"card_face", 0, 0, "card_back", nullptr, true},
         {"card_face", 6, 1, "card_back", nullptr, true},
         {"card_face", 11, 0, "card_back", nullptr, true},
         {"card_face", 9, 1, "card_back", nullptr, true},
         {"card_face", 12, 1, "card_back", nullptr, true},
         {"card_face_joker", 100, 0, "card_back", nullptr, true}},
        {{"card_face", 4, 1, "card_back", nullptr, false},
         {"card_face_blue", 7, 0, "card_back_blue", nullptr, false},
         {"card_face_gold", 4, 0, "card_back_gold", nullptr, true},
         {"card_face", 2, 1, "card_back", "blocker_lock_2", true},
         {"card_face", 8, 0, "card_back", "blocker_chain_3", true},
         {"card_face", 10, 1, "card_back", "blocker_moss_0", true}},
        {{"card_face", 1, 0, "card_back", "blocker_bandage", true},
         {"card_face", 7, 1, "card_back", "blocker_key_0", true},
         {"card_face", 3, 0, "card_back", "blocker_vine_1", true},
         {"card_face", 5, 1, "card_back", "blocker_kelp_5", true},
         {"card_face", 11, 1, "card_back", "blocker_updown_0", true},
         {"card_face", 12, 0, "card_back", "blocker_leaf", true}},
    };
    const float ys[3] = {3.2f, 1.3f, -0.6f};
    // The grid uses orders 4 to 72, the stock 200 to 212, the open card 300 and the marks 400, so
    // a later group is sorted above an earlier one.
    int order = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c) AddCard(scene, *table, root, {xs[c], ys[r], 0}, rows[r][c], order += 4);

    // The stock, face down and fanned, and the open card beside it.
    for (int i = 0; i < 4; ++i)
        AddCard(scene, *table, root,
                {-2.2f + static_cast<float>(i) * 0.14f, -2.7f, -0.1f * static_cast<float>(i)},
                {"card_face", i, 1, "card_back", nullptr, false}, 200 + i * 4);
    // The stock above moves 0.1 towards the camera per card, more than the 0.04 one card's layers
    // span, so the layers of overlapping cards do not interleave.
    AddCard(scene, *table, root, {0.2f, -2.7f, 0}, {"card_face", 4, 1, "card_back", nullptr, true}, 300);

    const char* marks[4] = {"bonus_red", "bonus_blue", "bonus_candy", "bonus_leaf"};
    for (int i = 0; i < 4; ++i) {
        GameObject* mark = scene.CreateObject(marks[i], root);
        // Places the marks two by two: i = 3 gives column 1 and row 1, so x = 2.4 and y = -3.15.
        // They have no collider, so the tap ray passes them by.
        mark->transform().SetLocalPosition(
            {1.55f + static_cast<float>(i % 2) * 0.85f, -2.3f - static_cast<float>(i / 2) * 0.85f, 0});
        auto* sr = mark->AddComponent<SpriteRenderer>();
        sr->SetSprite(marks[i]);
        sr->SetSize({0.7f, 0.7f});
        sr->SetSortingLayerName("Card");
        sr->SetSortingOrder(400);
    }
    BuildCanvas(scene, *table);
    return root;
}
