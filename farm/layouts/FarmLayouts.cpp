/*
 * Builds the farm's part of the scene tree in code: the pasture screen with its counters and
 * menus, the animal and expansion panels, the animal figures, the flying coin, the map tab's
 * markers and the feed icon. The builders create nodes through LayoutKit, add the farm components,
 * store the new parts in those components' fields and wire the buttons to their methods. Register
 * files the figure, coin and panel builders under layout names for later creation, while the
 * public Build functions run it first and then build at once. An animal's type number is the
 * shared index into the sprite, food and name tables.
 */
#include "farm/layouts/FarmLayouts.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/CardGold.h"
#include "economy/layouts/ShopLayouts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/Animal.h"
#include "farm/AnimalGoldAni.h"
#include "farm/Animal_Alpaca.h"
#include "farm/Animal_Dog.h"
#include "farm/Animal_Horse.h"
#include "farm/Animal_Panda.h"
#include "farm/Animal_cow.h"
#include "farm/Animal_sheep.h"
#include "farm/Capacity.h"
#include "farm/FarmItem.h"
#include "farm/FarmTip.h"
#include "farm/FarmView.h"
#include "farm/FeedButton.h"
#include "farm/FeedController.h"
#include "farm/FeedIcon.h"
#include "farm/PanelAnimal.h"
#include "farm/PanelFarmCapacity.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"
#include "map/MapBottomItems.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
// Tables of this size are indexed by animal type, with 0 the chicken. The food at an index belongs
// to the animal at the same index, so the tables and the cases of AddKind must keep one order.
constexpr int kTypes = FeedController::kTypeCount;
// Text rows: "Farm", "Chicken", "Feed", "Collect", "Buy".
constexpr int kFarmRow = 15;
constexpr int kChickenRow = 40;
constexpr int kFeedRow = 41;
constexpr int kCollectRow = 47;
constexpr int kBuyRow = 163;

// The farm area is drawn this much larger than its own units.
constexpr float kFarmScale = 1.35f;
// In the enlarged farm area a figure covers 80 * 1.35 = 108 units of the screen.
constexpr float kFigureSize = 80;

// Types 1 to 6 in price order: sheep, dog, cow, horse, alpaca, panda.
const std::array<std::string, kTypes> kAnimalSprites = {"animal_chicken", "animal_sheep", "animal_dog",
                                                        "animal_cow",     "animal_horse", "animal_alpaca",
                                                        "animal_panda"};
const std::array<std::string, kTypes> kFoodSprites = {"food_grain",  "food_clover", "food_bone",  "food_hay",
                                                      "food_carrot", "food_grass",  "food_bamboo"};

// In the text table's column order: English, Spanish, Portuguese, Arabic, French, Japanese, German,
// Korean, Chinese, Indian, Russian, Italian, Indonesian, Turkish, Dutch, Swedish, Romanian, Polish,
// Greek, Hungarian.
const std::array<std::vector<std::string>, kTypes> kAnimalNames = {{
    {},
    {"Sheep", "Oveja",  "Ovelha", "خروف",  "Mouton", "ヒツジ", "Schaf", "양",   "綿羊",    "भेड़",
     "Овца",  "Pecora", "Domba",  "Koyun", "Schaap", "Får",    "Oaie",  "Owca", "Πρόβατο", "Bárány"},
    {"Dog",    "Perro", "Cachorro", "كلب",   "Chien", "イヌ", "Hund",  "개",   "狗",     "कुत्ता",
     "Собака", "Cane",  "Anjing",   "Köpek", "Hond",  "Hund", "Câine", "Pies", "Σκύλος", "Kutya"},
    {"Cow",    "Vaca",  "Vaca", "بقرة", "Vache", "ウシ", "Kuh",  "소",    "乳牛",    "गाय",
     "Корова", "Mucca", "Sapi", "İnek", "Koe",   "Ko",   "Vacă", "Krowa", "Αγελάδα", "Tehén"},
    {"Horse",  "Caballo", "Cavalo", "حصان", "Cheval", "ウマ", "Pferd", "말",  "馬",    "घोड़ा",
     "Лошадь", "Cavallo", "Kuda",   "At",   "Paard",  "Häst", "Cal",   "Koń", "Άλογο", "Ló"},
    {"Alpaca",  "Alpaca", "Alpaca", "ألبكة",  "Alpaga", "アルパカ", "Alpaka", "알파카", "羊駝",   "अल्पाका",
     "Альпака", "Alpaca", "Alpaka", "Alpaka", "Alpaca", "Alpacka",  "Alpaca", "Alpaka", "Αλπακά", "Alpaka"},
    {"Panda", "Panda", "Panda", "باندا", "Panda", "パンダ", "Panda", "판다",  "熊貓",  "पांडा",
     "Панда", "Panda", "Panda", "Panda", "Panda", "Panda",  "Panda", "Panda", "Πάντα", "Panda"},
}};
// Like the animal names, this list and the three after it hold 20 texts in the column order given
// above. A text added or moved in one list alone would put its later entries under the wrong
// language.
const std::vector<std::string> kAnimalsTab = {"Animals",  "Animales", "Animais",   "الحيوانات", "Animaux",
                                              "動物",     "Tiere",    "동물",      "動物",      "जानवर",
                                              "Животные", "Animali",  "Hewan",     "Hayvanlar", "Dieren",
                                              "Djur",     "Animale",  "Zwierzęta", "Ζώα",       "Állatok"};
const std::vector<std::string> kSell = {
    "Sell",    "Vender", "Vender", "بيع", "Vendre",   "売る", "Verkaufen", "판매",     "出售",    "बेचें",
    "Продать", "Vendi",  "Jual",   "Sat", "Verkopen", "Sälj", "Vinde",     "Sprzedaj", "Πούληση", "Eladás"};
const std::vector<std::string> kExpandTitle = {
    "Expand the farm",    "Ampliar la granja", "Expandir a fazenda",   "توسيع المزرعة",
    "Agrandir la ferme",  "農場を広げる",      "Hof erweitern",        "농장 확장",
    "擴建農場",           "खेत बढ़ाएँ",           "Расширить ферму",      "Amplia la fattoria",
    "Perluas peternakan", "Çiftliği genişlet", "Boerderij uitbreiden", "Utöka gården",
    "Extinde ferma",      "Powiększ farmę",    "Επέκταση φάρμας",      "Farm bővítése"};
const std::vector<std::string> kExpand = {"Expand",    "Ampliar",   "Expandir", "توسيع",    "Agrandir",
                                          "広げる",    "Erweitern", "확장",     "擴建",     "बढ़ाएँ",
                                          "Расширить", "Amplia",    "Perluas",  "Genişlet", "Uitbreiden",
                                          "Utöka",     "Extinde",   "Powiększ", "Επέκταση", "Bővítés"};

// Makes a label from a row of the shared text table. The row is looked up once for the text the
// label is built with, and the same row goes to a MultiLanguage component on the label's own
// object.
engine::Text* RowLabel(Scene& scene, GameObject* parent, const std::string& name, int row, int fontSize,
                       engine::Vector2 size, engine::Vector2 pos,
                       engine::Color color = engine::Color::White()) {
    engine::Text* label = LayoutKit::Label(scene, parent, name, MultiLanguage::GetLanguageStringById(row),
                                           fontSize, size, pos, color);
    label->gameObject()->AddComponent<MultiLanguage>(row);
    return label;
}

// For captions kept in the lists above instead of the text table. The label is built with the
// first entry, the English one, and the whole list goes to a Language component. The first entry
// is read without a check, so the list must not be empty.
engine::Text* OwnLabel(Scene& scene, GameObject* parent, const std::string& name,
                       const std::vector<std::string>& texts, int fontSize, engine::Vector2 size,
                       engine::Vector2 pos, engine::Color color = engine::Color::White()) {
    engine::Text* label = LayoutKit::Label(scene, parent, name, texts.front(), fontSize, size, pos, color);
    label->gameObject()->AddComponent<Language>(texts, "");
    return label;
}

// The chicken's name comes from the text table because its entry in kAnimalNames is an empty list,
// which OwnLabel could not read. Other types index the table directly, so the type must lie
// between 0 and kTypes - 1.
engine::Text* NameLabel(Scene& scene, GameObject* parent, int type, int fontSize, engine::Vector2 size,
                        engine::Vector2 pos, engine::Color color) {
    if (type == 0) return RowLabel(scene, parent, "Name", kChickenRow, fontSize, size, pos, color);
    return OwnLabel(scene, parent, "Name", kAnimalNames[static_cast<size_t>(type)], fontSize, size, pos,
                    color);
}

// A skeletal hint on its own picture; it loops its one clip.
engine::SkeletonAnimation* Hint(Scene& scene, GameObject* parent, const std::string& name,
                                const std::string& sprite, engine::Vector2 size, engine::Vector2 pos) {
    GameObject* node = LayoutKit::PictureNode(scene, parent, name, sprite, size, pos);
    auto* character = node->AddComponent<engine::SkeletonAnimation>(FarmLayouts::kHintSkeleton);
    character->SetStartingAnimation("animation", true);
    // A hint starts hidden, and the caller keeps the returned animation as its handle for showing
    // it later.
    node->SetActive(false);
    return character;
}

// Picks the component class for a type, in the same order as the sprite tables: 3 gives
// Animal_cow, for example. Type 0 has no class of its own and takes the plain Animal, as does a
// number outside 1 to 6. The result is an Animal pointer, so BuildAnimal fills the same fields
// whatever the kind.
Animal* AddKind(GameObject* root, int type) {
    switch (type) {
        case 1:
            return root->AddComponent<Animal_sheep>();
        case 2:
            return root->AddComponent<Animal_Dog>();
        case 3:
            return root->AddComponent<Animal_cow>();
        case 4:
            return root->AddComponent<Animal_Horse>();
        case 5:
            return root->AddComponent<Animal_Alpaca>();
        case 6:
            return root->AddComponent<Animal_Panda>();
        default:
            return root->AddComponent<Animal>();
    }
}

// One figure: the character's picture (the tap target), the hungry and ready markers above it, the
// production bar, the chicken's countdown and the food at its feet. Built inactive; the controller
// places it and switches it on.
GameObject* BuildAnimal(Scene& scene, GameObject* parent, int type) {
    GameObject* root =
        LayoutKit::Node(scene, parent, FarmLayouts::AnimalLayout(type), {kFigureSize, kFigureSize});
    // Switched off before the components are added, so the fields below are filled while the
    // figure is inactive.
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // With its own sorting a figure can be ordered apart from its position in the tree. No order
    // is set here; the canvas is handed to the Animal instead.
    canvas->SetOverrideSorting(true);
    Animal* animal = AddKind(root, type);
    animal->canvas = canvas;

    GameObject* character = LayoutKit::PictureNode(scene, root, "Character", FarmLayouts::AnimalSprite(type),
                                                   {kFigureSize, kFigureSize});
    // The picture has to take raycasts, because the button added to this same node is what turns a
    // tap into EnterPanel.
    character->GetComponent<engine::Image>()->SetRaycastTarget(true);
    animal->sg = character->AddComponent<engine::SkeletonAnimation>(FarmLayouts::kAnimalSkeleton);
    character->AddComponent<engine::Button>()->AddListener(animal, [animal] { animal->EnterPanel(); });

    animal->feedGo =
        LayoutKit::PictureNode(scene, root, "Feed", FarmLayouts::FoodSprite(type), {36, 36}, {-26, -34});
    animal->feedGo->SetActive(false);
    // The hungry and ready markers share one spot above the figure, and the bar and the chicken's
    // countdown lie close around it, so showing several of them together makes them overlap.
    animal->hungryTip = LayoutKit::PictureNode(scene, root, "HungryTip", "farm_hungry", {34, 34}, {0, 58});
    animal->collectTip = LayoutKit::PictureNode(scene, root, "CollectTip", "farm_ready", {34, 34}, {0, 58});
    engine::Image* fill = LayoutKit::Bar(scene, root, "HungerSlider", {64, 10}, {0, 50});
    // The slider field holds the fill image, and hungerSlider holds the node around it, so the bar
    // can be hidden as a whole or have just its fill changed.
    animal->slider = fill;
    animal->hungerSlider = fill->gameObject()->parent();
    // The other kinds get no countdown label, so code shared between kinds must not count on
    // textCountDown being set.
    if (type == 0)
        animal->textCountDown = LayoutKit::Label(scene, root, "CountDown", "", 16, {110, 22}, {0, 66});
    return root;
}

// The coin a collected animal sends to the farm's counter, drawn over the figures.
GameObject* BuildAnimalGold(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::Node(scene, parent, Animal::kCoinLayout, {60, 60});
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // The coin stays on top only while the figures' canvases are given orders below 300.
    canvas->SetSortingOrder(300);
    auto* flight = root->AddComponent<AnimalGoldAni>();
    flight->goldImage = LayoutKit::PictureNode(scene, root, "Gold", "Coins_icon", {44, 44});
    flight->goldImage->GetComponent<engine::Image>()->SetColor({1, 0.8f, 0.2f, 1});
    flight->value = LayoutKit::Label(scene, root, "Value", "", 26, {80, 34}, {0, 30}, {1, 0.9f, 0.3f, 1});
    GameObject* effect = LayoutKit::Sparkle(scene, root, "Effect")->gameObject();
    effect->SetActive(false);
    flight->addEffect = effect;
    return root;
}

// A caption over a gold-card price: the price label under a card icon, in a button.
engine::Text* PriceTag(Scene& scene, GameObject* button, const std::string& icon, engine::Color tint) {
    // The tag sits 22 below the button's middle, leaving the upper half for the caption. Inside it
    // the 36-wide icon spans -70 to -34 and the 110-wide text -33 to 77, so the two do not touch.
    // The returned label shows 0 until its owner writes a price.
    GameObject* tag = LayoutKit::Node(scene, button, "Price", {160, 44}, {0, -22});
    LayoutKit::PictureNode(scene, tag, "Icon", icon, {36, 36}, {-52, 0})
        ->GetComponent<engine::Image>()
        ->SetColor(tint);
    return LayoutKit::Label(scene, tag, "Text", "0", 30, {110, 44}, {22, 0});
}

GameObject* BuildPanelAnimal(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::Animal)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelAnimal>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 700});
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    LayoutKit::AddImage(body, "AnimalPanelBg");

    // One picture with its name is made per type, all at the same place and all hidden, so the
    // panel shows an animal by switching on a single node. They are pushed in type order, which
    // makes the index in objAnimals the type itself.
    for (int type = 0; type < kTypes; ++type) {
        GameObject* picture =
            LayoutKit::Node(scene, body, "Animal" + std::to_string(type), {400, 300}, {0, 130});
        LayoutKit::PictureNode(scene, picture, "Picture", FarmLayouts::AnimalSprite(type), {180, 180},
                               {0, -10});
        NameLabel(scene, picture, type, 40, {400, 56}, {0, 130}, kInk);
        picture->SetActive(false);
        p->objAnimals.push_back(picture);
    }
    p->animalCountText = LayoutKit::Label(scene, body, "Count", "", 40, {200, 56}, {0, -20}, kInk);
    GameObject* produce = LayoutKit::Node(scene, body, "Producing", {300, 56}, {0, -90});
    LayoutKit::PictureNode(scene, produce, "Coin", "Coins_icon", {44, 44}, {-80, 0})
        ->GetComponent<engine::Image>()
        ->SetColor({1, 0.8f, 0.2f, 1});
    p->producingText = LayoutKit::Label(scene, produce, "Text", "", 34, {200, 56}, {30, 0}, kInk);

    const engine::Color cardTint{1, 0.65f, 0.1f, 1};
    engine::Button* buy =
        LayoutKit::MakeButton(scene, body, "BuyButton", "", {220, 110}, {-130, -220}, p, [p] { p->Buy(); });
    RowLabel(scene, buy->gameObject(), "Caption", kBuyRow, 30, {200, 44}, {0, 24});
    p->buyPrice = PriceTag(scene, buy->gameObject(), "GoldCards_icon", cardTint);
    // Buying and selling are both priced in gold cards, hence the same icon and tint on the two
    // buttons. The captions differ in source: Buy has a row in the text table, while Sell uses its
    // own list.
    engine::Button* sell =
        LayoutKit::MakeButton(scene, body, "SellButton", "", {220, 110}, {130, -220}, p, [p] { p->Sell(); });
    OwnLabel(scene, sell->gameObject(), "Caption", kSell, 30, {200, 44}, {0, 24});
    p->sellPrice = PriceTag(scene, sell->gameObject(), "GoldCards_icon", cardTint);
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {80, 80}, {260, 310}, p, [p] { p->Exit(); });
    return root;
}

GameObject* BuildExpandFarm(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::ExpandFarm)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelFarmCapacity>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 620});
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    LayoutKit::AddImage(body, "ExpandFarmBg");
    OwnLabel(scene, body, "Title", kExpandTitle, 40, {430, 60}, {0, 250}, kInk);
    // The two stars stand at -40 and 40, either side of the panel's middle line, and go into the
    // list from left to right.
    for (int i = 0; i < 2; ++i)
        p->star.push_back(LayoutKit::PictureNode(scene, body, "Star" + std::to_string(i), "farm_star",
                                                 {60, 60}, {i == 0 ? -40.0f : 40.0f, 160}));
    GameObject* before = LayoutKit::Node(scene, body, "Before", {160, 120}, {-140, 30});
    LayoutKit::PictureNode(scene, before, "Fence", "farm_fence", {100, 80}, {0, 10});
    // The order of the two pushes matters: index 0 is the label left of the arrow and index 1 the
    // one right of it. The 1 and 2 are only the texts the labels are built with.
    p->capacityText.push_back(LayoutKit::Label(scene, before, "Text", "1", 40, {120, 50}, {0, -40}, kInk));
    LayoutKit::PictureNode(scene, body, "Arrow", "arrow_right", {70, 50}, {0, 30});
    GameObject* after = LayoutKit::Node(scene, body, "After", {160, 120}, {140, 30});
    LayoutKit::PictureNode(scene, after, "Fence", "farm_fence", {100, 80}, {0, 10});
    p->capacityText.push_back(LayoutKit::Label(scene, after, "Text", "2", 40, {120, 50}, {0, -40}, kInk));

    engine::Button* expand = LayoutKit::MakeButton(scene, body, "ExpandButton", "", {280, 120}, {0, -170}, p,
                                                   [p] { p->Expand(); });
    OwnLabel(scene, expand->gameObject(), "Caption", kExpand, 32, {260, 44}, {0, 26});
    // The expansion is priced in coins, unlike the animals, so the tag takes the coin icon and its
    // yellow tint.
    p->priceText = PriceTag(scene, expand->gameObject(), "Coins_icon", {1, 0.8f, 0.2f, 1});
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {80, 80}, {260, 270}, p, [p] { p->Exit(); });
    return root;
}

// A tab of the farm's menus: its selected and normal looks and its caption.
engine::Button* MenuTab(Scene& scene, GameObject* parent, const std::string& name, engine::Vector2 pos,
                        FeedController* c, bool animals, GameObject*& selected, GameObject*& normal) {
    // One handler serves both tabs; the captured flag decides which of the controller's two
    // methods a tap calls.
    engine::Button* tab = LayoutKit::MakeButton(scene, parent, name, "", {240, 64}, pos, c, [c, animals] {
        if (animals)
            c->AnimalButton();
        else
            c->FoodButton();
    });
    // The button's own image is made transparent so that the tab's look comes from the two
    // pictures below. They have the same size and place, and are returned through the reference
    // parameters for the controller to switch between.
    tab->GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    selected = LayoutKit::PictureNode(scene, tab->gameObject(), "Selected", "farm_tab_selected", {240, 64});
    normal = LayoutKit::PictureNode(scene, tab->gameObject(), "Normal", "farm_tab_normal", {240, 64});
    if (animals)
        OwnLabel(scene, tab->gameObject(), "Caption", kAnimalsTab, 30, {220, 56}, {});
    else
        RowLabel(scene, tab->gameObject(), "Caption", kFeedRow, 30, {220, 56}, {});
    return tab;
}

void BuildMenus(Scene& scene, GameObject* screen, FeedController* c) {
    // The order is animal selected, animal normal, food selected, food normal. The copy into
    // c->button keeps it, so a tab's pair starts at index 0 for animals and 2 for food.
    GameObject* tabs[4] = {};
    MenuTab(scene, screen, "AnimalTab", {-130, -50}, c, true, tabs[0], tabs[1]);
    MenuTab(scene, screen, "FoodTab", {130, -50}, c, false, tabs[2], tabs[3]);
    for (size_t i = 0; i < 4; ++i) c->button[i] = tabs[i];

    const engine::Color cardTint{1, 0.65f, 0.1f, 1};
    GameObject* animals = LayoutKit::Node(scene, screen, "AnimalMenu", {720, 120}, {0, -140});
    GameObject* foods = LayoutKit::Node(scene, screen, "FoodMenu", {720, 120}, {0, -140});
    // Same order as the tabs: the animal menu first, then the food menu.
    c->menuSlot = {animals, foods};
    for (int j = 0; j < kTypes; ++j) {
        // Seven entries 96 apart are centred on the row: entry 0 stands at -288, entry 3 at 0 and
        // entry 6 at 288. At 92 wide they leave a gap of 4, and the row ends at 334, inside the
        // menu's half width of 360. More types would need a smaller step or a wider menu.
        const engine::Vector2 pos{-288.0f + 96.0f * static_cast<float>(j), 0};
        engine::Button* entry = LayoutKit::MakeButton(scene, animals, "Entry" + std::to_string(j), "",
                                                      {92, 116}, pos, c, [c, j] { c->ShowAnimalPanel(j); });
        engine::Image* frame = entry->GetComponent<engine::Image>();
        frame->SetSprite("farm_entry_frame");
        GameObject* picture = LayoutKit::PictureNode(scene, entry->gameObject(), "Picture",
                                                     FarmLayouts::AnimalSprite(j), {64, 64}, {0, 14});
        // The price group and the lock below take nearly the same spot at the foot of the entry.
        // Both are built visible and handed to the controller at index j of animalOpen and
        // animalLock.
        GameObject* open = LayoutKit::Node(scene, entry->gameObject(), "Open", {92, 30}, {0, -40});
        GameObject* card = LayoutKit::PictureNode(scene, open, "Card", "GoldCards_icon", {24, 24}, {-26, 0});
        card->GetComponent<engine::Image>()->SetColor(cardTint);
        c->animalPrice.push_back(LayoutKit::Label(scene, open, "Price", "0", 22, {60, 30}, {12, 0}));
        GameObject* lock =
            LayoutKit::PictureNode(scene, entry->gameObject(), "Lock", "farm_lock", {34, 34}, {0, -38});
        // Three images are pushed per type, so type j owns indexes 3 * j to 3 * j + 2: frame,
        // animal, card. For the dog, type 2, these are 6, 7 and 8. Adding an image or changing the
        // order shifts what an index means.
        c->imageAnimalItems.push_back(frame);
        c->imageAnimalItems.push_back(picture->GetComponent<engine::Image>());
        c->imageAnimalItems.push_back(card->GetComponent<engine::Image>());
        c->animalOpen.push_back(open);
        c->animalLock.push_back(lock);

        engine::Button* food = LayoutKit::MakeButton(scene, foods, "Entry" + std::to_string(j), "", {92, 116},
                                                     pos, c, [c, j] { c->BuyFood(j); });
        engine::Image* foodFrame = food->GetComponent<engine::Image>();
        foodFrame->SetSprite("farm_entry_frame");
        GameObject* meal = LayoutKit::PictureNode(scene, food->gameObject(), "Food",
                                                  FarmLayouts::FoodSprite(j), {60, 60}, {0, 10});
        LayoutKit::PictureNode(scene, food->gameObject(), "Eater", FarmLayouts::AnimalSprite(j), {30, 30},
                               {28, -38});
        GameObject* foodLock =
            LayoutKit::PictureNode(scene, food->gameObject(), "Lock", "farm_lock", {34, 34}, {0, -38});
        // Both lists receive the same frame image, so a change made through either one shows on
        // that frame.
        c->foodImage.push_back(foodFrame);
        c->foodCaseImage.push_back(foodFrame);
        c->foodOpen.push_back(meal);
        c->foodLock.push_back(foodLock);
        // The hint component sits on the food's own button and learns its type here; its pointing
        // hand is built hidden.
        auto* hint = food->gameObject()->AddComponent<FeedButton>();
        hint->foodType = j;
        hint->sgGuide = Hint(scene, food->gameObject(), "Guide", "guide_hand", {50, 50}, {24, 30});
    }
    // Both menus stand in the same place, so one has to start hidden; the screen is built with the
    // animals showing.
    foods->SetActive(false);
}

// The farm screen: counters along the top, the pasture the animals stand on, the collect button, the
// animal and food menus, and below them the kitchen's place.
GameObject* BuildFarmScene(Scene& scene, GameObject* parent, GameObject*& kitchen) {
    // Left active: it wakes and builds its figures with the level side, and the view hides it after
    // that first frame.
    GameObject* screen = LayoutKit::FullScreen(scene, parent, FarmLayouts::kSceneName);
    // Opaque, so taps stop here instead of reaching the level screen beneath.
    LayoutKit::AddImage(screen, "", {0.55f, 0.78f, 0.4f, 1});
    // The controller is added before the parts it drives, because the button handlers below
    // capture it and the builders store their nodes in its fields.
    auto* c = screen->AddComponent<FeedController>();
    // Only layout names are stored here. They must equal the names Register uses, or the
    // controller would ask for figures that no builder answers to.
    for (int type = 0; type < kTypes; ++type)
        c->animalPrefab[static_cast<size_t>(type)] = FarmLayouts::AnimalLayout(type);

    GameObject* bar = LayoutKit::Node(scene, screen, "TopBar", {720, 100}, {0, 570});
    ShopLayouts::BuildGoldFarm(scene, bar, {-230, 0});
    GameObject* cards = LayoutKit::Node(scene, bar, "GoldCards", {160, 70}, {-10, 0});
    LayoutKit::PictureNode(scene, cards, "Icon", "GoldCards_icon", {56, 56}, {-45, 0})
        ->GetComponent<engine::Image>()
        ->SetColor({1, 0.65f, 0.1f, 1});
    engine::Text* cardText = LayoutKit::Label(scene, cards, "Text", "0", 34, {100, 60}, {30, 0});
    // The counter component is placed on the label's own object and pointed at that same label.
    cardText->gameObject()->AddComponent<CardGold>()->cardText = cardText;
    GameObject* room = LayoutKit::Node(scene, bar, "Capacity", {200, 70}, {220, 0});
    LayoutKit::PictureNode(scene, room, "Icon", "farm_fence", {56, 50}, {-65, 0});
    auto* capacity = room->AddComponent<Capacity>();
    capacity->capacityText = LayoutKit::Label(scene, room, "Text", "0/1", 34, {100, 60}, {5, 0});
    LayoutKit::MakeButton(scene, room, "AddButton", "", {48, 48}, {75, 0}, capacity,
                          [capacity] { capacity->Add(); })
        ->GetComponent<engine::Image>()
        ->SetSprite("Add_icon");

    GameObject* pasture = LayoutKit::Node(scene, screen, "Pasture", {640, 440}, {0, 265});
    // The pasture is only a backdrop, so it takes no raycasts.
    LayoutKit::AddImage(pasture, "farm_pasture")->SetRaycastTarget(false);
    RowLabel(scene, pasture, "Title", kFarmRow, 30, {300, 40}, {-220, 195});
    // The figures' container: the farm area's middle over the pasture's, drawn larger.
    GameObject* farm = LayoutKit::Node(scene, screen, FeedController::kFarmName, {0, 0}, {21, 148});
    // Scaling the container enlarges positions as well as figures: an animal placed 100 units from
    // the container's origin appears 135 units away on the screen.
    farm->transform().SetLocalScale({kFarmScale, kFarmScale, 1});

    // The button fits under the pasture: the pasture ends at 265 - 220 = 45, and the button's top
    // edge is at 10 + 32 = 42.
    engine::Button* collect = LayoutKit::MakeButton(scene, screen, "CollectButton", "", {220, 64}, {0, 10}, c,
                                                    [c] { c->Collect(); });
    RowLabel(scene, collect->gameObject(), "Caption", kCollectRow, 30, {200, 56}, {});
    // Hidden from the start, as are the two pointing hands below; the controller holds all three.
    collect->gameObject()->SetActive(false);
    c->collectButton = collect->gameObject();
    c->objCollectTip = LayoutKit::PictureNode(scene, screen, "CollectTip", "guide_hand", {56, 56}, {140, 0});
    c->objCollectTip->SetActive(false);
    c->objFeedTip = LayoutKit::PictureNode(scene, screen, "FeedTip", "guide_hand", {56, 56}, {270, -60});
    c->objFeedTip->SetActive(false);

    BuildMenus(scene, screen, c);

    // An empty node, passed back through the reference parameter so the view can keep it. It
    // starts just below the menus: they end at -140 - 60 = -200, and its top is at -347 + 145 =
    // -202.
    kitchen = LayoutKit::Node(scene, screen, FarmLayouts::kKitchenName, {720, 290}, {0, -347});
    return screen;
}

}  // namespace

// The one source of figure layout names: registration, the figure's node and the controller's list
// all call it, so they cannot drift apart. The number is not checked, unlike in the lookups below.
std::string FarmLayouts::AnimalLayout(int type) {
    return kAnimalLayoutPrefix + std::to_string(type);
}

// A number outside the table, such as -1, falls back to the chicken's picture, so the lookup never
// reads past the array.
const std::string& FarmLayouts::AnimalSprite(int type) {
    return kAnimalSprites[static_cast<size_t>(type >= 0 && type < kTypes ? type : 0)];
}

// Out-of-range numbers fall back to the first food, the grain, matching the chicken that
// AnimalSprite gives for them.
const std::string& FarmLayouts::FoodSprite(int type) {
    return kFoodSprites[static_cast<size_t>(type >= 0 && type < kTypes ? type : 0)];
}

// The list is empty for type 0 and for any number outside the table, so a caller has to test for
// that before reading an entry.
const std::vector<std::string>& FarmLayouts::AnimalNames(int type) {
    return kAnimalNames[static_cast<size_t>(type >= 0 && type < kTypes ? type : 0)];
}

// Run at the start of each public Build function, so any of them can be called first. It therefore
// runs more than once, twice within BuildFarmView when there is a farm tab, and must go on giving
// the same names the same content.
void FarmLayouts::Register() {
    LayoutKit::RegisterControllers();
    // The clips of every kind: walks and idles loop, the one-off poses last as long as they play.
    engine::SkeletonData animals;
    // All kinds share one skeleton entry, so the names carry the animal as a prefix to keep clips
    // such as the walks apart. A clip a figure is to play has to be listed here or among the
    // one-off poses below.
    for (const char* loop :
         {"chicken_setting",  "chicken_stand", "chicken_hand_ani", "chicken_walk", "chicken_eat",
          "alpaca_come_back", "alpaca_walk",   "alpaca_walk_eat",  "alpaca_eat",   "cowsHangry",
          "cowsStand",        "cowsWalk",      "cowsStandEat",     "dog_hungry",   "dog_happy",
          "dog_walk3",        "dog_eat",       "horse_hungry",     "horse_stand",  "horse_walk",
          "horse_eat",        "panda_hungry2", "panda_hungry3",    "panda_walk",   "sheepHangry",
          "sheepStand",       "sheepWalk",     "sheepStandEat"})
        animals.AddAnimation(loop, 1.0f);
    animals.AddAnimation("chicken_fly", 0.8f)
        .AddAnimation("chicken_stand_up", 0.5f)
        .AddAnimation("panda_hungry1", 1.2f);
    // The data is moved into the registry, so clips must be added before this line.
    engine::SkeletonData::Register(kAnimalSkeleton, std::move(animals));
    engine::SkeletonData hint;
    hint.AddAnimation("animation", 1.0f);
    engine::SkeletonData::Register(kHintSkeleton, std::move(hint));

    // The type is captured by value because the builder runs later, whenever a figure is created,
    // long after the loop variable is gone.
    for (int type = 0; type < kTypes; ++type)
        Scene::RegisterLayout(AnimalLayout(type), [type](Scene& scene, GameObject* parent) {
            return BuildAnimal(scene, parent, type);
        });
    // The panels are filed under the text of their PanelType, the same text their builders give
    // the root node.
    Scene::RegisterLayout(Animal::kCoinLayout, BuildAnimalGold);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::Animal)), BuildPanelAnimal);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::ExpandFarm)), BuildExpandFarm);
}

// Builds the whole farm under a full-screen holder and returns the view on it. The tabs may be
// null: the farm is still built, but the view gets no animator from here and no tab receives the
// farm's markers.
FarmView* FarmLayouts::BuildFarmView(Scene& scene, GameObject* parent, MapBottomItems* tabs) {
    Register();
    GameObject* holder = LayoutKit::FullScreen(scene, parent, kViewName);
    auto* view = holder->AddComponent<FarmView>();
    GameObject* kitchen = nullptr;
    // BuildFarmScene sets kitchen through its reference parameter, so the view's kitchen can be
    // stored only after this call.
    view->farmScene = BuildFarmScene(scene, holder, kitchen);
    view->kitchen = kitchen;
    if (tabs) {
        view->views = tabs->animator;
        if (engine::Button* farmTab = tabs->buttonFarms[0]) BuildFarmItem(scene, farmTab->gameObject());
    }
    return view;
}

// Equips an existing map tab instead of making a new node: the hint, the guide hand and the
// countdown become its children, and all three start hidden.
FarmItem* FarmLayouts::BuildFarmItem(Scene& scene, GameObject* tab) {
    Register();
    auto* item = tab->AddComponent<FarmItem>();
    item->sgTip = Hint(scene, tab, "FarmTip", "farm_hint", {36, 36}, {44, 40});
    item->sgGuide = Hint(scene, tab, "FarmGuide", "guide_hand", {60, 60}, {30, -30});
    item->textCountDown = LayoutKit::Label(scene, tab, "CountDown", "", 20, {128, 26}, {0, -46});
    item->textCountDown->gameObject()->SetActive(false);
    // A tab without a button still gets its markers; it just has no tap handler.
    if (auto* button = tab->GetComponent<engine::Button>())
        button->AddListener(item, [item] { item->OnButtonFarmTaped(); });
    return item;
}

// Builds the shortcut icon to the farm. The toFarm callback is optional and is copied into the
// button's handler, so it lives on after this call returns.
FeedIcon* FarmLayouts::BuildFeedIcon(Scene& scene, GameObject* parent, engine::Vector2 pos,
                                     std::function<void()> toFarm) {
    Register();
    GameObject* root = LayoutKit::Node(scene, parent, "FeedIcon", {110, 110}, pos);
    // The icon stays inactive until the end, where it is switched on once both of its components
    // have their parts.
    root->SetActive(false);
    auto* icon = root->AddComponent<FeedIcon>();
    icon->mask = LayoutKit::PictureNode(scene, root, "Mask", "farm_icon_glow", {130, 130});
    icon->mask->SetActive(false);
    engine::Button* button =
        LayoutKit::MakeButton(scene, root, "Button", "", {100, 100}, {}, icon, [icon, toFarm] {
            // EnterFeedScene runs before the caller's callback, so toFarm can count on it having
            // been called.
            icon->EnterFeedScene();
            if (toFarm) toFarm();
        });
    button->GetComponent<engine::Image>()->SetSprite("icon_farm");
    icon->button = button;
    // The chicken is only the picture the node is built with; it stays hidden until the icon has
    // something to show.
    icon->icon = LayoutKit::PictureNode(scene, root, "Icon", FarmLayouts::AnimalSprite(0), {60, 60}, {0, 8});
    icon->icon->SetActive(false);
    icon->slot = LayoutKit::PictureNode(scene, root, "Slot", "icon_slot", {40, 40}, {36, 36});
    auto* tip = root->AddComponent<FarmTip>();
    tip->objTips = LayoutKit::PictureNode(scene, root, "Tips", "farm_hint", {32, 32}, {-36, 36});
    tip->objTips->SetActive(false);
    root->SetActive(true);
    return icon;
}
