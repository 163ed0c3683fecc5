/*
 * Builds the flower screens out of LayoutKit nodes and hands them to the scene as named layouts.
 * Register pairs each layout name with a builder function and registers the clip lengths the
 * figures and the bee play by. The builders refer to one another by name instead of by pointer:
 * the garden keeps the shelf's layout name, and the shelf and the bed keep the figures' names, so
 * Register has to run before any of those names is used to create an object. Each builder makes
 * the nodes, adds the component that runs them and fills that component's fields.
 */
#include "farm/layouts/FlowerLayouts.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "farm/FlowerSlot.h"
#include "farm/PanelFlower.h"
#include "farm/UIFlowerSlot.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr int kFlowersRow = 16;
// One tint for both planks of a shelf, so they match.
const engine::Color kWood{0.62f, 0.42f, 0.24f, 1};

// Anchors the object to the middle of its parent's top edge but keeps the pivot at its own centre.
// At y 0 half of it stands above that edge; a shelf 350 high lies flush with the top at y -175.
void HangFromTop(GameObject* object) {
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
}

// The root is switched off while it is filled and switched on as the last step, so PanelFlower has
// its fields before its object becomes active.
GameObject* BuildGarden(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::UIFlowers)));
    root->SetActive(false);
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelFlower>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {680, 1180});
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    LayoutKit::AddImage(body, "FlowerGardenBg", {0.86f, 0.95f, 0.8f, 1});
    // The label is made with the table's column 1 text; the MultiLanguage component added to it
    // gets the same row number, so the two must stay in step.
    const std::string& title = MultiLanguage::langStrings()[kFlowersRow][1];
    LayoutKit::Label(scene, body, "Title", title, 48, {440, 80}, {0, 530}, LayoutKit::kInk)
        ->gameObject()
        ->AddComponent<MultiLanguage>(kFlowersRow);

    GameObject* window = LayoutKit::Node(scene, body, "Scroll", {640, 1020}, {0, -50});
    auto* scroll = window->AddComponent<engine::ScrollView>();
    scroll->SetHorizontal(false);
    // The content starts with no height and has its pivot on its top edge, so when it is made
    // taller it grows downward from the top of the window.
    GameObject* content = LayoutKit::Node(scene, window, "Content", {640, 0});
    auto* rect = content->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
    scroll->SetContent(rect);
    // Despite the field's name this is the content's rect, not the window's; flowerSlot is the
    // same object.
    p->scrollRect = rect;
    p->flowerSlot = content;
    // A layout name, not an object: the shelves are not built here.
    p->slotPrefab = FlowerLayouts::kShelfLayout;
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {300, 550}, p, [p] { p->Exit(); });
    root->SetActive(true);
    return root;
}

// The shelf is returned switched off and hung at y 0; whoever creates it has to place it and
// switch it on.
GameObject* BuildShelf(Scene& scene, GameObject* parent) {
    GameObject* shelf = LayoutKit::Node(scene, parent, FlowerLayouts::kShelfLayout, {620, 350});
    HangFromTop(shelf);
    shelf->SetActive(false);
    auto* slot = shelf->AddComponent<UIFlowerSlot>();
    // The planks sit flush with the shelf's edges: 157 plus half of 36 is 175, half of the shelf's
    // 350.
    slot->topWood = LayoutKit::PictureNode(scene, shelf, "TopWood", "flower_topwood", {620, 36}, {0, 157});
    slot->topWood->GetComponent<engine::Image>()->SetColor(kWood);
    LayoutKit::PictureNode(scene, shelf, "Board", "flower_shelf", {620, 36}, {0, -157})
        ->GetComponent<engine::Image>()
        ->SetColor(kWood);
    // Places stand 150 apart starting at -225, so place 1 is at -75 and place 2 at 75; each is 140
    // wide, which leaves a gap of 10.
    for (int i = 0; i < UIFlowerSlot::kPlaces; ++i)
        slot->flowerSlot[static_cast<size_t>(i)] =
            LayoutKit::Node(scene, shelf, "Place" + std::to_string(i), {140, 260},
                            {-225.0f + 150.0f * static_cast<float>(i), -10});
    // Index t holds the layout name of flower type t, so the array order is the type order.
    for (int t = 0; t < UIFlowerSlot::kFigureCount; ++t)
        slot->flowerPrefab[static_cast<size_t>(t)] = FlowerLayouts::FigureLayout(t);
    return shelf;
}

GameObject* BuildFigure(Scene& scene, GameObject* parent, int type) {
    GameObject* figure = LayoutKit::PictureNode(scene, parent, FlowerLayouts::FigureLayout(type),
                                                "flower_" + std::to_string(type), {130, 240});
    figure->SetActive(false);
    figure->AddComponent<engine::SkeletonAnimation>(FlowerLayouts::kFlowerSkeleton);
    return figure;
}

// Like the shelf, the bed is returned switched off. Its places are 140 apart from -280, so place 2
// is at the centre, and each has its own sparkle as a child.
GameObject* BuildBed(Scene& scene, GameObject* parent) {
    GameObject* bed = LayoutKit::Node(scene, parent, FlowerLayouts::kBedLayout, {700, 300});
    bed->SetActive(false);
    auto* slot = bed->AddComponent<FlowerSlot>();
    for (int i = 0; i < FlowerSlot::kPlaces; ++i) {
        GameObject* place = LayoutKit::Node(scene, bed, "Place" + std::to_string(i), {130, 260},
                                            {-280.0f + 140.0f * static_cast<float>(i), 0});
        slot->flowerSlot[static_cast<size_t>(i)] = place;
        GameObject* sparkle = LayoutKit::Sparkle(scene, place, "Particle")->gameObject();
        slot->flowerParticle[static_cast<size_t>(i)] = sparkle;
    }
    // These names exist only for the types Register loops over, so FlowerSlot::kFigureCount must
    // not exceed UIFlowerSlot::kFigureCount.
    for (int t = 0; t < FlowerSlot::kFigureCount; ++t)
        slot->flowerPrefab[static_cast<size_t>(t)] = FlowerLayouts::FigureLayout(t);
    GameObject* bee = LayoutKit::PictureNode(scene, bed, "Bee", "flower_bee", {60, 60}, {0, 140});
    slot->beeAni = bee->AddComponent<engine::SkeletonAnimation>(FlowerLayouts::kBeeSkeleton);
    return bed;
}

}  // namespace

std::string FlowerLayouts::FigureLayout(int type) {
    return "Flower" + std::to_string(type);
}

void FlowerLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::UIFlowers)), BuildGarden);
    Scene::RegisterLayout(kShelfLayout, BuildShelf);
    Scene::RegisterLayout(kBedLayout, BuildBed);
    // BuildFigure needs a type that the layout callback does not receive, so the lambda carries
    // it. It is captured by value because the callback outlives the loop.
    for (int t = 0; t < UIFlowerSlot::kFigureCount; ++t)
        Scene::RegisterLayout(
            FigureLayout(t), [t](Scene& scene, GameObject* parent) { return BuildFigure(scene, parent, t); });

    // The figures' growth stages, growth steps and moods, as timing.
    engine::SkeletonData flower;
    // Each pass adds a stage clip and the step to the next stage: stage 1 gives "1_" and "1_2",
    // stage 6 gives "6_" and "6_7". Stage 7 has no next stage and gets its three clips below.
    for (int stage = 1; stage <= 6; ++stage) {
        flower.AddAnimation(std::to_string(stage) + "_", 2.0f);
        flower.AddAnimation(std::to_string(stage) + "_" + std::to_string(stage + 1), 1.0f);
    }
    flower.AddAnimation("7_standby", 2.0f).AddAnimation("7_happy", 1.5f).AddAnimation("7_boring", 2.0f);
    // One skeleton serves the figures of all types; the data is moved away here, so clips must be
    // added before this line.
    engine::SkeletonData::Register(kFlowerSkeleton, std::move(flower));
    engine::SkeletonData bee;
    bee.AddAnimation("fly", 1.0f);
    engine::SkeletonData::Register(kBeeSkeleton, std::move(bee));
}
