/*
 * Builds the jackpot pinball panel as a tree of objects and registers that builder under the panel
 * type's name. BuildJackpot makes the root with its UIJackpot component, then passes that
 * component to helpers for the top row, the field and the drop button, each of which stores what
 * it creates in the component's fields. Inside the field the order matters: the pins and slots
 * come before the ball, because the ball is handed the finished Jackpot slot. Effects and lit pin
 * pictures are built switched off, and the ball's body starts outside the simulation.
 */
#include "rewards/layouts/PinballLayouts.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/UIPanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"
#include "rewards/Bonus.h"
#include "rewards/UIIconball.h"
#include "rewards/UIJackpot.h"
#include "rewards/UIPinball.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kWall{0.35f, 0.22f, 0.55f, 1};
const engine::Color kPinLit{1, 0.9f, 0.3f, 1};
const engine::Color kPinUnlit{0.75f, 0.78f, 0.9f, 1};
const engine::Color kGold{1, 0.78f, 0.2f, 1};
const engine::Color kSlotColor{0.45f, 0.75f, 0.95f, 1};
const engine::Color kRareColor{0.55f, 0.85f, 0.5f, 1};
const engine::Color kLegendColor{0.95f, 0.5f, 0.8f, 1};

// Row numbers of the text table, passed to MultiLanguage::Bind. The quoted word is the text the
// label is created with, so a changed row number needs its label literal checked too.
constexpr int kFreeRow = 19;     // "Free"
constexpr int kStoreRow = 165;   // "Store"
constexpr int kDropRow = 181;    // "Drop"
constexpr int kJackpotRow = 81;  // "Jackpot"

// Raise this only together with a new height in kPinRowY: a missing entry would be filled with 0
// and put a row of pins at y 0, right above the resting ball.
constexpr int kPinRows = 7;
// Rows of pins: five above the Jackpot slot's track, two between it and the slots.
constexpr std::array<float, kPinRows> kPinRowY = {-90, -135, -180, -225, -270, -372, -424};
// One ninth of the field's width, 600 / 9 = 66.67. Pins, dividers and floor slots share this step,
// which is what keeps them lined up; changing it for one moves the others.
constexpr float kPinStep = 2 * PinballLayouts::kFieldHalfWidth / 9;

// The position in this list becomes the position in the panel's userIcons, so reordering the names
// changes which picture an index selects.
constexpr const char* kWinnerIcons[] = {"jackpot_winner_0", "jackpot_winner_1", "jackpot_winner_2",
                                        "jackpot_winner_3", "jackpot_winner_4", "jackpot_winner_5"};

// A static wall of the field: a box seen as a plain bar.
void Wall(Scene& scene, GameObject* board, const std::string& name, Vector2 size, Vector2 pos,
          float bounce = 0.3f) {
    GameObject* wall = LayoutKit::Node(scene, board, name, size, pos);
    LayoutKit::Picture(wall, "jackpot_wall", kWall);
    // The collider takes the picture's size, so the ball turns back exactly where the bar is seen.
    auto* collider = wall->AddComponent<engine::BoxCollider2D>(size);
    collider->SetMaterial({0.1f, bounce});
}

// Makes one pin with two pictures, of which just one is switched on, and a single collider on the
// parent. Switching the pictures therefore leaves the collision shape alone: it stays 14 across
// although the lit picture is 18.
UIIconball* Pin(Scene& scene, GameObject* board, int index, Vector2 pos) {
    const float d = 2 * PinballLayouts::kPinRadius;
    GameObject* pin = LayoutKit::Node(scene, board, "Pin" + std::to_string(index), {d, d}, pos);
    auto* p = pin->AddComponent<UIIconball>();
    GameObject* lit = LayoutKit::PictureNode(scene, pin, "Lit", "jackpot_pin_lit", {d + 4, d + 4});
    lit->GetComponent<engine::Image>()->SetColor(kPinLit);
    lit->SetActive(false);
    GameObject* unlit = LayoutKit::PictureNode(scene, pin, "Unlit", "jackpot_pin", {d, d});
    unlit->GetComponent<engine::Image>()->SetColor(kPinUnlit);
    // The order counts: index 0 is the lit picture and index 1 the unlit one, which is the one
    // showing at the start.
    p->ballStates = {engine::Ref<GameObject>(lit), engine::Ref<GameObject>(unlit)};
    pin->AddComponent<engine::CircleCollider2D>(PinballLayouts::kPinRadius)
        ->SetMaterial({0.1f, PinballLayouts::kPinBounce});
    return p;
}

// Common, Uncommon and Jackpot have no case of their own and share the default blue; a newly added
// prize type would get it too.
engine::Color SlotColor(BonusType type) {
    switch (type) {
        case BonusType::Unusual:
            return kGold;
        case BonusType::Rare:
            return kRareColor;
        case BonusType::Legendary:
            return kLegendColor;
        default:
            return kSlotColor;
    }
}

// The static slots stand side by side on the floor; the Jackpot slot is a narrow cup that slides above.
Bonus* Slot(Scene& scene, GameObject* board, int index, int column) {
    // The type table decides both the prize and the shape, while the caller decides the column. An
    // index outside the table's ten entries is not checked here.
    const BonusType type = PinballLayouts::kSlotTypes[static_cast<std::size_t>(index)];
    const bool jackpot = type == BonusType::Jackpot;
    // A floor slot is 58.67 wide in a cell of 66.67, which leaves 4 on each side; a divider takes
    // 3 of that.
    const float width = jackpot ? 40 : kPinStep - 8;
    const Vector2 size{width, jackpot ? 12.0f : 20.0f};
    // The Jackpot slot starts at height -312, in the gap between the pin rows at -270 and -372. A
    // floor slot sits in the middle of its column: column 0 gives -300 + 66.67 x 0.5 = -266.67,
    // column 8 gives 266.67.
    const Vector2 pos =
        jackpot ? Vector2{-176, -312}
                : Vector2{-PinballLayouts::kFieldHalfWidth + kPinStep * (static_cast<float>(column) + 0.5f),
                          PinballLayouts::kSlotFloorY};
    GameObject* slot = LayoutKit::Node(scene, board, "Bonus" + std::to_string(index), size, pos);
    LayoutKit::Picture(slot, jackpot ? "jackpot_slot_jackpot" : "jackpot_slot", SlotColor(type));
    auto* bonus = slot->AddComponent<Bonus>();
    bonus->bonusType = type;
    if (jackpot) {
        // Only the sliding slot gets a body. Kinematic means that it is moved by code and neither
        // falls nor is pushed aside when the ball hits it.
        slot->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
        bonus->bounsText = LayoutKit::Label(scene, slot, "Text", "Jackpot", 20, {110, 26}, {0, 24});
        bonus->bounsText->gameObject()->AddComponent<engine::Outline>();
    } else {
        // The caption starts empty and is kept in bounsText, so the prize text can be filled in
        // later without rebuilding the slot.
        bonus->bounsText = LayoutKit::Label(scene, slot, "Text", "", 24, {width, 40}, {0, 34});
        bonus->bounsText->gameObject()->AddComponent<engine::Outline>();
    }
    slot->AddComponent<engine::BoxCollider2D>(size)->SetMaterial({0.6f, 0.05f});
    return bonus;
}

// Fills the board from the outside in: background, walls, dividers, pins, slots, ball, then the
// two corner pictures. Positions are relative to the board object, not to the panel.
void BuildField(Scene& scene, GameObject* board, UIJackpot* p) {
    const float half = PinballLayouts::kFieldHalfWidth;
    LayoutKit::PictureNode(scene, board, "BoardBg", "jackpot_board", {2 * half + 40, 664}, {0, -250})
        ->GetComponent<engine::Image>()
        ->SetColor({0.15f, 0.1f, 0.3f, 1});
    // The side walls are 20 thick and centred 10 outside the field, so their inner faces lie
    // exactly at -300 and 300. They run from y 60 to -580 and meet the top and bottom bars,
    // leaving the ball no way out.
    Wall(scene, board, "WallLeft", {20, 640}, {-half - 10, -260});
    Wall(scene, board, "WallRight", {20, 640}, {half + 10, -260});
    Wall(scene, board, "WallTop", {2 * half + 40, 20}, {0, 70});
    Wall(scene, board, "WallBottom", {2 * half + 40, 20}, {0, PinballLayouts::kSlotFloorY - 22});
    // The dividers between the nine floor slots; their tops near the centre are where the Jackpot
    // slot takes fright.
    const float dividerHeight = PinballLayouts::kDividerTop - (PinballLayouts::kSlotFloorY - 10);
    // Nine columns need eight inner dividers, so k runs from 1 to 8 and the outer walls close the
    // ends. Each is 84 high, from -476 down to -560, with its centre at -518.
    for (int k = 1; k < 9; ++k)
        Wall(scene, board, "Divider" + std::to_string(k), {6, dividerHeight},
             {-half + kPinStep * static_cast<float>(k), PinballLayouts::kDividerTop - dividerHeight / 2});

    int index = 0;
    for (int row = 0; row < kPinRows; ++row) {
        // Odd rows are shifted by half a step, so a ball falling between two pins meets one in the
        // next row.
        const float offset = row % 2 == 0 ? 0 : kPinStep / 2;
        // With the check below, an even row keeps 7 pins from -200 to 200, as the ones at 266.67
        // exceed the limit of 259. An odd row keeps 8, from -233.33 to 233.33. The 0.5 allows for
        // rounding in the repeated addition.
        for (float x = -4 * kPinStep + offset; x <= 4 * kPinStep + 0.5f; x += kPinStep) {
            // Room for the ball between the outermost pins and the walls, or it could wedge there.
            if (std::fabs(x) > half - PinballLayouts::kPinRadius - 2 * PinballLayouts::kBallRadius - 6)
                continue;
            p->uIIconballs.emplace_back(
                Pin(scene, board, index++, {x, kPinRowY[static_cast<std::size_t>(row)]}));
        }
    }

    int column = 0;
    p->Bonuses.resize(PinballLayouts::kSlotCount);
    for (int i = 0; i < PinballLayouts::kSlotCount; ++i) {
        const bool jackpot = i == UIJackpot::kJackpotSlot;
        // The Jackpot slot uses up an index but no column: index 4 stands in column 4 and index 6
        // in column 5. kJackpotSlot must be the index that kSlotTypes marks as Jackpot; otherwise
        // a floor slot would get column -1 and land outside the left wall.
        p->Bonuses[static_cast<std::size_t>(i)] = Slot(scene, board, i, jackpot ? -1 : column);
        if (!jackpot) ++column;
    }

    const float d = 2 * PinballLayouts::kBallRadius;
    GameObject* ball =
        LayoutKit::Node(scene, board, "Pinball", {d, d}, {UIPinball::kRestX, UIPinball::kRestY});
    LayoutKit::Picture(ball, "jackpot_ball", {0.95f, 0.95f, 1, 1});
    auto* pinball = ball->AddComponent<UIPinball>();
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(PinballLayouts::kBallGravityScale);
    // Unsimulated, the ball stays at its resting place instead of dropping as soon as the panel is
    // built.
    body->SetSimulated(false);
    ball->AddComponent<engine::CircleCollider2D>(PinballLayouts::kBallRadius)
        ->SetMaterial({0.05f, PinballLayouts::kBallBounce});
    pinball->body = body;
    pinball->releaseSpread = PinballLayouts::kReleaseSpread;
    // Needs the slot loop above to have run, since it reads the finished entry from Bonuses.
    pinball->bonusJackpot = p->Bonuses[UIJackpot::kJackpotSlot];
    GameObject* release = LayoutKit::Sparkle(scene, ball, "PlayGameEffect")->gameObject();
    release->SetActive(false);
    pinball->playGameEffect = release;
    GameObject* landing = LayoutKit::Sparkle(scene, ball, "CollisionEffect")->gameObject();
    landing->SetActive(false);
    pinball->collisionEffect = landing;
    p->uIPinball = pinball;

    GameObject* box = LayoutKit::PictureNode(scene, board, "Box", "jackpot_box", {44, 44}, {-250, 20});
    box->GetComponent<engine::Image>()->SetColor({0.5f, 0.8f, 1, 1});
    p->box = box;
    GameObject* triangle =
        LayoutKit::PictureNode(scene, board, "Triangle", "jackpot_triangle", {44, 44}, {250, 20});
    triangle->GetComponent<engine::Image>()->SetColor({1, 0.6f, 0.4f, 1});
    p->triangle = triangle;
}

// The drop button: its face shows either the free look (the free drops left) or the paid look (the
// coin price).
void BuildDropButton(Scene& scene, GameObject* body, UIJackpot* p) {
    engine::Button* drop = LayoutKit::MakeButton(scene, body, "DropButton", "", {300, 120}, {0, -390}, p,
                                                 [p] { p->OnButtonDropTaped(); });
    GameObject* d = drop->gameObject();
    d->AddComponent<engine::Animator>();
    // Two images are kept: dropButton is the button's own, cropBtn the coloured face on top of it.
    p->dropButton = d->GetComponent<engine::Image>();
    GameObject* face = LayoutKit::PictureNode(scene, d, "Face", "jackpot_drop_face", {280, 100});
    face->GetComponent<engine::Image>()->SetColor({0.95f, 0.55f, 0.15f, 1});
    p->cropBtn = face->GetComponent<engine::Image>();
    MultiLanguage::Bind(LayoutKit::Label(scene, face, "Label", "Drop", 36, {260, 50}, {0, 20}), kDropRow);

    // The Free and Crop nodes occupy the same spot on the face, so their texts overlap if both are
    // active. Both are built active; the panel receives them as p->free and p->crop to choose
    // between them.
    GameObject* free = LayoutKit::Node(scene, face, "Free", {260, 44}, {0, -24});
    MultiLanguage::Bind(LayoutKit::Label(scene, free, "Text", "Free", 24, {190, 44}, {-30, 0}), kFreeRow);
    p->freeCount = LayoutKit::Label(scene, free, "Count", "0", 28, {60, 44}, {100, 0});
    p->free = free;
    GameObject* crop = LayoutKit::Node(scene, face, "Crop", {260, 44}, {0, -24});
    LayoutKit::PictureNode(scene, crop, "Coin", "Gold_icon", {36, 36}, {-30, 0})
        ->GetComponent<engine::Image>()
        ->SetColor(kGold);
    p->dropCount = LayoutKit::Label(scene, crop, "Price", "35", 28, {80, 44}, {30, 0});
    p->crop = crop;
}

// Above the board: the coins with the store button, the like button with its meter and the previous
// winner's picture, name and time.
void BuildTopRow(Scene& scene, GameObject* body, UIJackpot* p) {
    // Positions here are relative to the panel body, unlike those of the field, which are measured
    // from the board.
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Jackpot", 44, {420, 60}, {0, 545}, kInk),
                        kJackpotRow);
    GameObject* coins = LayoutKit::Node(scene, body, "Coins", {200, 60}, {-220, 475});
    LayoutKit::PictureNode(scene, coins, "Icon", "Gold_icon", {48, 48}, {-70, 0})
        ->GetComponent<engine::Image>()
        ->SetColor(kGold);
    p->goldCount = LayoutKit::Label(scene, coins, "Text", "0", 32, {130, 60}, {25, 0}, kInk);

    engine::Button* store = LayoutKit::MakeButton(scene, body, "StoreButton", "", {160, 56}, {-225, 410}, p,
                                                  [p] { p->ButtonEnterGemsShop(); });
    store->GetComponent<engine::Image>()->SetColor({0.3f, 0.7f, 0.35f, 1});
    MultiLanguage::Bind(LayoutKit::Label(scene, store->gameObject(), "Label", "Store", 26, {150, 50}),
                        kStoreRow);

    engine::Button* exit = LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {290, 545}, p,
                                                 [p] { p->OnExitButton(); });
    p->exitButtonImg = exit->GetComponent<engine::Image>();

    p->goodBtn = LayoutKit::MakeButton(scene, body, "GoodButton", "", {80, 80}, {20, 475}, p,
                                       [p] { p->ButtonGood(); });
    LayoutKit::PictureNode(scene, p->goodBtn->gameObject(), "Icon", "jackpot_like", {56, 56});
    p->slider = LayoutKit::Bar(scene, body, "Slider", {180, 24}, {180, 475});

    GameObject* winner = LayoutKit::Node(scene, body, "Winner", {420, 50}, {70, 410});
    p->winnerIcon = LayoutKit::PictureNode(scene, winner, "Icon", "jackpot_winner_0", {46, 46}, {-180, 0})
                        ->GetComponent<engine::Image>();
    p->winnerName = LayoutKit::Label(scene, winner, "Name", "", 28, {180, 50}, {-40, 0}, kInk);
    p->time = LayoutKit::Label(scene, winner, "Time", "", 26, {180, 50}, {130, 0}, kInk);
    // Copies the names in order, so userIcons[0] is the picture winnerIcon already shows.
    for (const char* icon : kWinnerIcons) p->userIcons.emplace_back(icon);
}

// The layout function: returns the root with its UIJackpot fields filled. The component is added
// before the contents because the button callbacks and the helpers need its pointer.
GameObject* BuildJackpot(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(UIPanelTypeName(UIPanelType::UIJackpot)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<UIJackpot>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {700, 1200});
    LayoutKit::AddImage(body, "JackpotBg");
    // The animator sits on the body, not on the root that holds UIJackpot, so its events have to
    // be connected to the panel explicitly.
    p->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    BuildTopRow(scene, body, p);
    // The board's origin sits near its top, where the ball rests; the field reaches down to y -572.
    GameObject* board = LayoutKit::Node(scene, body, "Board", {10, 10}, {0, 300});
    BuildField(scene, board, p);
    BuildDropButton(scene, body, p);

    // The pair stands left and right at panel height -260. With the board at 300 that is -560 in
    // board units, about level with the slot floor.
    GameObject* left = LayoutKit::Sparkle(scene, body, "CollisionEffect", {-200, -260})->gameObject();
    left->SetActive(false);
    p->collisionEffect = left;
    GameObject* right = LayoutKit::Sparkle(scene, body, "CollisionEffect1", {200, -260})->gameObject();
    right->SetActive(false);
    p->collisionEffect1 = right;
    return root;
}

}  // namespace

// The controllers go first because BuildJackpot attaches the shared panel controller by name. The
// layout name comes from the same call the builder uses for its root, which keeps the two equal.
void PinballLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIJackpot)), BuildJackpot);
}
