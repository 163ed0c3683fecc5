/*
 * Builds the kitchen view, its panels, the order row, the small flying pictures and the order icon
 * out of LayoutKit nodes. Register ties each layout name to its builder; panels are registered
 * under their PanelTypeName, the same string PanelRoot gives the root. Each builder creates the
 * component first, wires the buttons to its methods and stores in its fields the nodes, sprite
 * names and layout names it will work with. BuildKitchen registers everything and puts the view on
 * a screen, while BuildOrderIcon builds its object directly, without a layout name.
 */
#include "farm/layouts/KitchenLayouts.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "farm/CollectBag.h"
#include "farm/CookMaterial.h"
#include "farm/CookMenuType.h"
#include "farm/CookOrderSlot.h"
#include "farm/CookScene.h"
#include "farm/Cooking.h"
#include "farm/OrderIcon.h"
#include "farm/PanelBag.h"
#include "farm/PanelCookMenu.h"
#include "farm/PanelCooking.h"
#include "farm/PanelFoodUnlock.h"
#include "farm/PanelMaterialShop.h"
#include "farm/PanelOrder.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kCoinTint{1, 0.8f, 0.2f, 1};
// Shared by the lives counter and the heart layout, so a flying heart has the colour of the icon
// it flies to.
const engine::Color kHeartTint{0.9f, 0.25f, 0.3f, 1};
const engine::Color kBadgeRed{0.9f, 0.2f, 0.2f, 1};
// Shared by the order row's ready mark and the order icon's ready tip, so both signs look alike.
const engine::Color kReadyGreen{0.3f, 0.8f, 0.3f, 1};

// Text rows of the kitchen's fixed labels.
constexpr int kMenuRow = 105;
constexpr int kBackpackRow = 106;
constexpr int kBuyIngredientRow = 107;
constexpr int kCookingRow = 123;
constexpr int kOrderRow = 124;
constexpr int kCompletedRow = 125;
constexpr int kLetsGoRow = 135;
constexpr int kUnlockQuestionRow = 138;
constexpr int kUnlockRow = 139;

// Column 1 of the row, used as a label's first text. The row is not checked, so it must exist in
// the table; a negative one would turn into a huge index through the cast.
const std::string& English(int row) {
    return MultiLanguage::langStrings()[static_cast<size_t>(row)][1];
}

// A label that shows a row of the text table in the player's language.
engine::Text* RowLabel(Scene& scene, GameObject* parent, const std::string& name, int row, int fontSize,
                       Vector2 size, Vector2 pos, engine::Color color = kInk) {
    engine::Text* label = LayoutKit::Label(scene, parent, name, English(row), fontSize, size, pos, color);
    label->gameObject()->AddComponent<MultiLanguage>(row);
    return label;
}

// A button whose caption is a row of the text table. The callers pass as owner the same component
// that their callback captures.
engine::Button* RowButton(Scene& scene, GameObject* parent, const std::string& name, int row, Vector2 size,
                          Vector2 pos, const engine::Object* owner, std::function<void()> onClick) {
    engine::Button* button =
        LayoutKit::MakeButton(scene, parent, name, English(row), size, pos, owner, std::move(onClick));
    // The caption is made inside MakeButton, so it has to be looked up to get its MultiLanguage;
    // if no Text is found, the button is returned without one.
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->gameObject()->AddComponent<MultiLanguage>(row);
    return button;
}

// A stack panel's root: the dimming mask, the component, and its body with the framework's animator.
template <class P>
GameObject* PanelRoot(Scene& scene, GameObject* parent, PanelType type, Vector2 size, P*& p,
                      GameObject*& body) {
    // The root's name is the string Register uses for this panel's layout, so both must come from
    // the same PanelType.
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(type)));
    LayoutKit::AddMask(root);
    // Created before the body, because the callers need p for their button callbacks and fields.
    // Both p and body are outputs; what they held before is overwritten.
    p = root->AddComponent<P>();
    body = LayoutKit::Node(scene, root, "Panel", size);
    // The animator and the background belong to the body, not to the root that carries the mask.
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    LayoutKit::AddImage(body, "KitchenPanelBg", {1, 0.96f, 0.88f, 1});
    return root;
}

void CloseButton(Scene& scene, GameObject* body, Vector2 pos, const engine::Object* owner,
                 std::function<void()> exit) {
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, pos, owner, std::move(exit));
}

// A coin with a price label beside it.
engine::Text* Price(Scene& scene, GameObject* parent, Vector2 pos) {
    // Only the number's label is returned, so the caller can write the amount over the "0". The
    // coin covers x -67 to -23 and the label's box -30 to 70, both inside the tag's -75 to 75.
    GameObject* tag = LayoutKit::Node(scene, parent, "Price", {150, 56}, pos);
    LayoutKit::PictureNode(scene, tag, "Coin", "Coins_icon", {44, 44}, {-45, 0})
        ->GetComponent<engine::Image>()
        ->SetColor(kCoinTint);
    return LayoutKit::Label(scene, tag, "Text", "0", 32, {100, 56}, {20, 0}, kInk);
}

// Hung from the top edge of its parent, so its anchored y counts down from there.
void HangFromTop(GameObject* object) {
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    // With the pivot on the object's own top edge, y -150 puts that edge exactly 150 below the
    // parent's top.
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
}

// Calls name for 0 to N - 1 and stores each result at its own number, so a dish or material number
// can index the array directly. N cannot be deduced from the argument and has to be written at the
// call.
template <size_t N>
std::array<std::string, N> Sprites(std::string (*name)(int)) {
    std::array<std::string, N> sprites;
    for (size_t i = 0; i < N; ++i) sprites[i] = name(static_cast<int>(i));
    return sprites;
}

// ---- The kitchen view ----

// A counter strip of 720 x 290 reference pixels: the title, the pot and the chef, the menu and bag
// buttons, the counter the hearts land on, and the material bag waiting beyond the left edge.
GameObject* BuildKitchenView(Scene& scene, GameObject* parent) {
    // The view is returned switched off; BuildKitchen switches it on after it has settled where
    // the hearts fly.
    GameObject* root = LayoutKit::FullScreen(scene, parent, KitchenLayouts::kKitchenLayout);
    root->SetActive(false);
    LayoutKit::Picture(root, "", {0.96f, 0.9f, 0.78f, 1});
    auto* kitchen = root->AddComponent<CookScene>();
    root->AddComponent<Cooking>();
    RowLabel(scene, root, "Title", kCookingRow, 30, {240, 50}, {-230, 115});

    GameObject* chef = LayoutKit::PictureNode(scene, root, "Chef", "kitchen_chef", {150, 240}, {90, 5});
    auto* chefAni = chef->AddComponent<engine::SkeletonAnimation>(KitchenLayouts::kChefSkeleton);
    // The clip name has to match one that Register adds to the chef's skeleton. The pot gets no
    // starting clip here.
    chefAni->SetStartingAnimation("cooking", true);
    kitchen->chefAni = chefAni;
    GameObject* pot = LayoutKit::PictureNode(scene, root, "Pot", "kitchen_pot", {210, 170}, {-110, -25});
    kitchen->potAni = pot->AddComponent<engine::SkeletonAnimation>(KitchenLayouts::kPotSkeleton);

    RowButton(scene, root, "MenuButton", kMenuRow, {180, 90}, {255, 25}, kitchen,
              [kitchen] { kitchen->CookMenu(); });
    RowButton(scene, root, "BagButton", kBackpackRow, {180, 90}, {255, -85}, kitchen,
              [kitchen] { kitchen->CookBag(); });

    // The name of a layout, not an object; Register has to have registered it before a heart can
    // be created from it.
    kitchen->heart = KitchenLayouts::kHeartLayout;
    // The kitchen's lives counter at the top corner, where the hearts land.
    GameObject* counter = LayoutKit::PictureNode(scene, root, "Lives", "Lives_icon", {64, 64}, {305, 112});
    counter->GetComponent<engine::Image>()->SetColor(kHeartTint);
    kitchen->livesText = LayoutKit::Label(scene, counter, "Count", "0", 30, {64, 64});
    // The default target of the hearts; BuildKitchen replaces it when its caller gives another
    // one.
    kitchen->endPos = counter;
    // Five spots spread 90 apart, from x -200 to 160, at uneven heights in the lower part of the
    // strip.
    kitchen->fallPos = {{-200, -80, 0}, {-110, -110, 0}, {-20, -95, 0}, {70, -110, 0}, {160, -80, 0}};

    // The material bag waits out of sight beyond the left edge until materials fly into it.
    GameObject* bagView = LayoutKit::FullScreen(scene, root, "CollectBag");
    // Switched off until its fields are filled, then on again at the end of this block; the
    // kitchen's root around it stays off.
    bagView->SetActive(false);
    auto* bag = bagView->AddComponent<CollectBag>();
    // An empty node that only marks a position inside the strip. The bag itself starts 600 further
    // left, at x -890; with its width of 110 it ends at -835, well past the strip's edge at -360.
    bag->bagPos = LayoutKit::Node(scene, bagView, "BagPos", {10, 10}, {-290, 40});
    GameObject* bagPicture = LayoutKit::Node(scene, bagView, "Bag", {110, 110}, {-290 - 600, 40});
    bag->bagImage = LayoutKit::Picture(bagPicture, "kitchen_bag_closed");
    // The order matters to whoever indexes it: 0 is the closed bag, 1 the open one.
    bag->bagSprite = {"kitchen_bag_closed", "kitchen_bag_open"};
    bag->materialSprite = Sprites<kCookMaterialCount>(&KitchenLayouts::MaterialSprite);
    bag->materialTemplate = KitchenLayouts::kFlyingMaterialLayout;
    bagView->SetActive(true);
    return root;
}

// ---- The panels ----

GameObject* BuildCookMenu(Scene& scene, GameObject* parent) {
    // The dishes are built in the order of their numbers, and that number ties together the
    // button, the picture, the name and the lock.
    PanelCookMenu* p = nullptr;
    GameObject* body = nullptr;
    GameObject* root = PanelRoot(scene, parent, PanelType::CookMenu, {660, 920}, p, body);
    RowLabel(scene, body, "Title", kMenuRow, 48, {440, 80}, {0, 390});
    for (int d = 0; d < kCookMenuTypeCount; ++d) {
        // Three dishes to a row, 210 apart across and 250 down. Dish 4 has column 1 and row 1,
        // which gives x 0 and y -30.
        const Vector2 at{-210.0f + 210.0f * static_cast<float>(d % 3),
                         220.0f - 250.0f * static_cast<float>(d / 3)};
        // The callback captures d by value, so each button keeps its own dish number after the
        // loop has moved on.
        engine::Button* button =
            LayoutKit::MakeButton(scene, body, std::string(kCookMenuTypeNames[static_cast<size_t>(d)]), "",
                                  {190, 230}, at, p, [p, d] { p->FoodButton(d); });
        GameObject* dish = button->gameObject();
        LayoutKit::PictureNode(scene, dish, "Food", KitchenLayouts::FoodSprite(d), {140, 140}, {0, 25});
        // The dish names are consecutive rows in the text table, in the same order as the dishes;
        // inserting a row between them would shift the names.
        RowLabel(scene, dish, "Name", Cooking::kFoodNameRow + d, 24, {185, 50}, {0, -85});
        // As large as the whole button and added after the picture and the name. The panel reaches
        // it through foodLock under the dish's number.
        GameObject* lock = LayoutKit::PictureNode(scene, dish, "Lock", "kitchen_lock", {190, 230});
        lock->GetComponent<engine::Image>()->SetColor({0.15f, 0.15f, 0.2f, 0.6f});
        LayoutKit::PictureNode(scene, lock, "Padlock", "Lock_icon", {70, 70}, {0, 25});
        p->foodLock[static_cast<size_t>(d)] = lock;
    }
    CloseButton(scene, body, {290, 420}, p, [p] { p->Exit(); });
    return root;
}

GameObject* BuildFoodUnlock(Scene& scene, GameObject* parent) {
    PanelFoodUnlock* p = nullptr;
    GameObject* body = nullptr;
    GameObject* root = PanelRoot(scene, parent, PanelType::CookingUnlockFood, {560, 640}, p, body);
    RowLabel(scene, body, "Title", kUnlockQuestionRow, 36, {380, 100}, {0, 230});
    // One picture serves whichever dish is being unlocked; foodSprite below holds the names in
    // dish order for it.
    p->foodImage = LayoutKit::Picture(LayoutKit::Node(scene, body, "Food", {200, 200}, {0, 50}), "");
    p->foodSprite = Sprites<kCookMenuTypeCount>(&KitchenLayouts::FoodSprite);
    p->priceText = Price(scene, body, {0, -100});
    RowButton(scene, body, "UnlockButton", kUnlockRow, {260, 100}, {0, -220}, p, [p] { p->UnLock(); });
    CloseButton(scene, body, {240, 280}, p, [p] { p->Exit(); });
    return root;
}

// Each ingredient slot has a picture, a count, a buy button with its price and a done label,
// stored under the same index k in the panel's arrays.
GameObject* BuildCooking(Scene& scene, GameObject* parent) {
    PanelCooking* p = nullptr;
    GameObject* body = nullptr;
    GameObject* root = PanelRoot(scene, parent, PanelType::Cooking, {660, 1000}, p, body);
    RowLabel(scene, body, "Title", kCookingRow, 48, {440, 80}, {0, 430});
    p->foodImage = LayoutKit::Picture(LayoutKit::Node(scene, body, "Food", {190, 190}, {0, 290}), "");
    p->foodSprite = Sprites<kCookMenuTypeCount>(&KitchenLayouts::FoodSprite);
    p->materialSprite = Sprites<kCookMaterialCount>(&KitchenLayouts::MaterialSprite);
    for (int i = 0; i < PanelCooking::kSlotCount; ++i) {
        const auto k = static_cast<size_t>(i);
        // Slots go down in steps of 135 from y 130: slot 1 is at -5 and slot 2 at -140. At 120
        // high they keep a gap of 15.
        GameObject* slot = LayoutKit::Node(scene, body, "Slot" + std::to_string(i), {580, 120},
                                           {0, 130.0f - 135.0f * static_cast<float>(i)});
        LayoutKit::Picture(slot, "KitchenSlotBg", {1, 0.9f, 0.75f, 1});
        p->materialImage[k] =
            LayoutKit::Picture(LayoutKit::Node(scene, slot, "Material", {100, 100}, {-220, 0}), "");
        p->materialCountText[k] =
            LayoutKit::Label(scene, slot, "Count", "0/0", 36, {140, 60}, {-80, 0}, kInk);
        // The callback passes the slot's index, not a material number; finding the material that
        // belongs to the slot is left to BuyMaterial.
        engine::Button* buy = LayoutKit::MakeButton(scene, slot, "BuyButton", "", {190, 90}, {170, 0}, p,
                                                    [p, i] { p->BuyMaterial(i); });
        buy->GetComponent<engine::Image>()->SetColor({0.55f, 0.85f, 0.45f, 1});
        p->buyButton[k] = buy;
        // The price is a child of the buy button, so it goes wherever the button goes and is
        // hidden along with it.
        p->priceText[k] = Price(scene, buy->gameObject(), {0, 0});
        // Stands at the buy button's position with the same width, so the two would overlap if
        // both were shown. Its colour is read from the panel's own color array, which is why the
        // component must exist by now.
        p->textDone[k] =
            RowLabel(scene, slot, "Done", kCompletedRow, 30, {190, 60}, {170, 0}, p->color[0])->gameObject();
    }
    p->cookingButton =
        RowButton(scene, body, "CookButton", kLetsGoRow, {300, 110}, {0, -400}, p, [p] { p->DoCooking(); });
    // A layout name; the effect's picture is created from it later, not here.
    p->materialEffect = KitchenLayouts::kMaterialEffectLayout;
    CloseButton(scene, body, {290, 460}, p, [p] { p->Exit(); });
    return root;
}

GameObject* BuildBag(Scene& scene, GameObject* parent) {
    PanelBag* p = nullptr;
    GameObject* body = nullptr;
    GameObject* root = PanelRoot(scene, parent, PanelType::CookBag, {660, 900}, p, body);
    RowLabel(scene, body, "Title", kBackpackRow, 48, {440, 80}, {0, 380});
    for (int m = 0; m < kCookMaterialCount; ++m) {
        const auto k = static_cast<size_t>(m);
        // Five materials to a row, 120 apart across and 160 down. Material 7 has column 2 and row
        // 1, which gives x 0 and y 80.
        const Vector2 at{-240.0f + 120.0f * static_cast<float>(m % 5),
                         240.0f - 160.0f * static_cast<float>(m / 5)};
        engine::Button* button = LayoutKit::MakeButton(scene, body, std::string(kCookMaterialNames[k]), "",
                                                       {110, 140}, at, p, [p, m] { p->MaterialButton(m); });
        GameObject* item = button->gameObject();
        LayoutKit::PictureNode(scene, item, "Material", KitchenLayouts::MaterialSprite(m), {90, 90}, {0, 15});
        // The count and the add sign share the spot below the picture, so showing both for one
        // material would draw them over each other.
        p->materialCount[k] = LayoutKit::Label(scene, item, "Count", "0", 28, {100, 40}, {0, -50}, kInk);
        p->materialAdd[k] = LayoutKit::PictureNode(scene, item, "Add", "Add_icon", {40, 40}, {0, -50});
    }
    CloseButton(scene, body, {290, 410}, p, [p] { p->Exit(); });
    return root;
}

GameObject* BuildMaterialShop(Scene& scene, GameObject* parent) {
    PanelMaterialShop* p = nullptr;
    GameObject* body = nullptr;
    GameObject* root = PanelRoot(scene, parent, PanelType::CookingMaterialShop, {640, 660}, p, body);
    // Unlike the subtitle, the title has no fixed row and no MultiLanguage, so its text has to be
    // written through textTitle.
    p->textTitle = LayoutKit::Label(scene, body, "Title", "", 48, {440, 80}, {0, 260}, kInk);
    RowLabel(scene, body, "Subtitle", kBuyIngredientRow, 30, {500, 50}, {0, 195});
    p->materialSprite = Sprites<kCookMaterialCount>(&KitchenLayouts::MaterialSprite);
    // One button for each pack size in Cooking::packUnits. They stand 200 apart from x -200, so
    // the third is at 200; more than three would run past the body's half width of 320.
    for (size_t j = 0; j < Cooking::packUnits.size(); ++j) {
        // Copied out so the callback holds the number of units itself and not the loop's index.
        const int units = Cooking::packUnits[j];
        engine::Button* pack = LayoutKit::MakeButton(scene, body, "Pack" + std::to_string(j), "", {180, 300},
                                                     {-200.0f + 200.0f * static_cast<float>(j), -30}, p,
                                                     [p, units] { p->Buy(units); });
        GameObject* item = pack->gameObject();
        // Images and prices are appended in pack order, so entry j of both lists belongs to pack j
        // as long as the lists start empty.
        p->materialImage.emplace_back(
            LayoutKit::Picture(LayoutKit::Node(scene, item, "Material", {110, 110}, {0, 60}), ""));
        // The pack's size never changes after building, so this label is not stored in the panel.
        LayoutKit::Label(scene, item, "Context", "\u00D7" + std::to_string(units), 34, {160, 50}, {0, -20},
                         kInk);
        p->materialPrice.emplace_back(Price(scene, item, {0, -95}));
    }
    CloseButton(scene, body, {280, 290}, p, [p] { p->Exit(); });
    return root;
}

// Builds only the frame and an empty scrolling content; the rows come from the order slot layout,
// which the panel knows by name.
GameObject* BuildOrder(Scene& scene, GameObject* parent) {
    PanelOrder* p = nullptr;
    GameObject* body = nullptr;
    GameObject* root = PanelRoot(scene, parent, PanelType::CookingOrder, {660, 1040}, p, body);
    RowLabel(scene, body, "Title", kOrderRow, 48, {440, 80}, {0, 450});
    GameObject* window = LayoutKit::Node(scene, body, "Scroll", {620, 880}, {0, -40});
    auto* scroll = window->AddComponent<engine::ScrollView>();
    scroll->SetHorizontal(false);
    // No height yet. Hung from the top edge, it grows downward when it is made tall enough for its
    // rows.
    GameObject* content = LayoutKit::Node(scene, window, "Content", {620, 0});
    HangFromTop(content);
    scroll->SetContent(content->GetComponent<engine::RectTransform>());
    p->transformView = content;
    p->slotLayout = KitchenLayouts::kOrderSlotLayout;
    // Rows are 140 high, so placing them 150 apart leaves 10 between them.
    p->rowPitch = 150;
    CloseButton(scene, body, {290, 480}, p, [p] { p->Exit(); });
    return root;
}

// One row of the order list, returned switched off and hung at the top of its parent; whoever
// creates it has to move it down to its place and switch it on.
GameObject* BuildOrderSlot(Scene& scene, GameObject* parent) {
    GameObject* row = LayoutKit::Node(scene, parent, KitchenLayouts::kOrderSlotLayout, {590, 140});
    HangFromTop(row);
    row->SetActive(false);
    auto* slot = row->AddComponent<CookOrderSlot>();
    LayoutKit::Picture(row, "KitchenSlotBg", {1, 0.9f, 0.75f, 1});
    slot->foodImage = LayoutKit::Picture(LayoutKit::Node(scene, row, "Food", {110, 110}, {-220, 0}), "");
    slot->foodSprite = Sprites<kCookMenuTypeCount>(&KitchenLayouts::FoodSprite);
    slot->textName = LayoutKit::Label(scene, row, "Name", "", 32, {240, 60}, {-40, 0}, kInk);
    // The button and the done label below have the same centre, so a row should show only one of
    // them at a time.
    slot->button = RowButton(scene, row, "CookButton", kCookingRow, {180, 90}, {190, 0}, slot,
                             [slot] { slot->GoToCooking(); });
    slot->cookedMark =
        RowLabel(scene, row, "Done", kCompletedRow, 30, {180, 60}, {190, 0}, {0.2f, 0.55f, 0.2f, 1})
            ->gameObject();
    // Sits over the upper right corner of the food picture, whose right edge is at x -165 and top
    // edge at y 55.
    slot->readyMark = LayoutKit::PictureNode(scene, row, "Ready", "CheckMark", {44, 44}, {-170, 40});
    slot->readyMark->GetComponent<engine::Image>()->SetColor(kReadyGreen);
    return row;
}

// Returned switched off, so a new heart is not seen before its creator has placed it and switched
// it on.
GameObject* BuildHeart(Scene& scene, GameObject* parent) {
    GameObject* heart =
        LayoutKit::PictureNode(scene, parent, KitchenLayouts::kHeartLayout, "Lives_icon", {70, 70});
    heart->GetComponent<engine::Image>()->SetColor(kHeartTint);
    heart->SetActive(false);
    return heart;
}

// Both material pictures are drawn at one reference pixel and sized by their scale.
GameObject* BuildMaterialPicture(Scene& scene, GameObject* parent, const char* name, Vector2 size) {
    GameObject* picture = LayoutKit::PictureNode(scene, parent, name, "", size);
    // Left off because no material has been chosen yet; the creator has to give it a picture and
    // switch it on.
    picture->SetActive(false);
    return picture;
}

}  // namespace

// The range is tested before the cast, since a negative number would otherwise become a huge
// index. A number outside the list, such as -1, gives an empty name and not an error.
std::string KitchenLayouts::FoodSprite(int dish) {
    return dish >= 0 && dish < kCookMenuTypeCount
               ? "food_" + std::string(kCookMenuTypeNames[static_cast<size_t>(dish)])
               : "";
}

// Works like FoodSprite, with the material list's own bounds and prefix; the names follow the
// material numbers.
std::string KitchenLayouts::MaterialSprite(int material) {
    return material >= 0 && material < kCookMaterialCount
               ? "material_" + std::string(kCookMaterialNames[static_cast<size_t>(material)])
               : "";
}

void KitchenLayouts::Register() {
    // First, because the panels' bodies ask for LayoutKit's stack panel controller by name.
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(kKitchenLayout, BuildKitchenView);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::CookMenu)), BuildCookMenu);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::CookingUnlockFood)), BuildFoodUnlock);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::Cooking)), BuildCooking);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::CookBag)), BuildBag);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::CookingMaterialShop)), BuildMaterialShop);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::CookingOrder)), BuildOrder);
    Scene::RegisterLayout(kOrderSlotLayout, BuildOrderSlot);
    Scene::RegisterLayout(kHeartLayout, BuildHeart);
    // BuildMaterialPicture takes a name and a size that a layout callback does not receive, so a
    // small lambda supplies them. It needs no capture, as the names are static members.
    Scene::RegisterLayout(kMaterialEffectLayout, [](Scene& scene, GameObject* parent) {
        return BuildMaterialPicture(scene, parent, kMaterialEffectLayout, {40, 40});
    });
    Scene::RegisterLayout(kFlyingMaterialLayout, [](Scene& scene, GameObject* parent) {
        return BuildMaterialPicture(scene, parent, kFlyingMaterialLayout, {1, 1});
    });

    // The pot and the chef as timing: their clip lengths.
    engine::SkeletonData pot;
    // Clips are looked up by these exact strings, so a spelling changed here has to change in the
    // code that plays the clip too.
    pot.AddAnimation("oppen", 1.0f)
        .AddAnimation("close", 0.4f)
        .AddAnimation("start", 1.7333f)
        .AddAnimation("adle2", 1.5f);
    engine::SkeletonData::Register(kPotSkeleton, std::move(pot));
    engine::SkeletonData chef;
    // "cooking" is the clip BuildKitchenView starts the chef with, so it has to stay in this list.
    chef.AddAnimation("clap", 2.0f).AddAnimation("cooking", 1.5f);
    engine::SkeletonData::Register(kChefSkeleton, std::move(chef));
}

// Registers the layouts first, so a caller need not have done so, then creates the view, which
// arrives switched off. The heart target is replaced before the view is switched on; with a null
// endPos the kitchen's own lives counter stays the target.
CookScene* KitchenLayouts::BuildKitchen(Scene& scene, GameObject* parent, GameObject* endPos) {
    Register();
    GameObject* view = scene.CreateFromLayout(kKitchenLayout, parent);
    auto* kitchen = view->GetComponent<CookScene>();
    if (endPos) kitchen->endPos = endPos;
    view->SetActive(true);
    return kitchen;
}

// Built switched off and switched on once the fields are filled, like the kitchen view, but
// returned already active.
OrderIcon* KitchenLayouts::BuildOrderIcon(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::Node(scene, parent, "OrderIcon", {100, 100}, pos);
    root->SetActive(false);
    auto* icon = root->AddComponent<OrderIcon>();
    // The button is a child of the object that holds OrderIcon, so objContent can be hidden
    // without switching off the component's own object.
    engine::Button* button = LayoutKit::MakeButton(scene, root, "Content", "", {100, 100}, {}, icon,
                                                   [icon] { icon->EnterOrder(); });
    button->GetComponent<engine::Image>()->SetSprite("icon_order");
    GameObject* content = button->gameObject();
    icon->objContent = content;
    GameObject* badge = LayoutKit::PictureNode(scene, content, "Count", "TipDot", {46, 46}, {40, 40});
    badge->GetComponent<engine::Image>()->SetColor(kBadgeRed);
    icon->objCount = badge;
    icon->countText = LayoutKit::Label(scene, badge, "Text", "0", 26, {46, 46});
    // Has the same place and size as the count badge, so only one of the two can be seen properly
    // at a time.
    GameObject* tip = LayoutKit::PictureNode(scene, content, "ReadyTip", "CheckMark", {46, 46}, {40, 40});
    tip->GetComponent<engine::Image>()->SetColor(kReadyGreen);
    icon->objReadyTip = tip;
    root->SetActive(true);
    return icon;
}
