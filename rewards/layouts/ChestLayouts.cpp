/*
 * Builds the chest popups, the reward pictures they use and the level screen's star chest out of
 * nodes made in code. Register hands builders to Scene under layout names, to be run when a layout
 * is asked for, while the star chest item and its coin anchor are made at once by a direct call. A
 * builder typically creates a root, adds the component that drives it, stores the parts that
 * component must change later in its fields, and points the button callbacks back at it.
 */
#include "rewards/layouts/ChestLayouts.h"

#include <string>

#include "economy/GameItem.h"
#include "economy/GameItems.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GemEndPos.h"
#include "foundation/UIPanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "rewards/StarChestItem.h"
#include "rewards/UIChestOpen.h"
#include "rewards/UIStarChestInfo.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kGold{1, 0.8f, 0.2f, 1};
const engine::Color kBlue{0.3f, 0.5f, 0.95f, 1};
const engine::Color kPurple{0.62f, 0.35f, 0.85f, 1};

// Returns the body, so callers hang content on the animated part and not on the full-screen root.
// The animator sits on the body but the panel component on the root, so the animation events have
// to be bound across to reach it.
GameObject* PanelBody(Scene& scene, GameObject* root, UIBasePanel* panel, const std::string& sprite,
                      Vector2 size) {
    GameObject* body = LayoutKit::Node(scene, root, "Panel", size);
    LayoutKit::AddImage(body, sprite);
    panel->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    return body;
}

engine::SkeletonAnimation* Chest(Scene& scene, GameObject* parent, const std::string& name,
                                 const char* skeleton, engine::Color tint) {
    GameObject* node = LayoutKit::PictureNode(scene, parent, name, "chest", {300, 260}, {0, 170});
    if (auto* image = node->GetComponent<engine::Image>()) image->SetColor(tint);
    return node->AddComponent<engine::SkeletonAnimation>(skeleton);
}

GameObject* BuildChestOpen(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(UIPanelTypeName(UIPanelType::UIChestOpen)));
    auto* p = root->AddComponent<UIChestOpen>();
    GameObject* body = PanelBody(scene, root, p, "", {680, 900});
    // The empty sprite name still yields an Image; making it transparent leaves the chests and
    // cards without a backing picture.
    body->GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    p->blueChestSA = Chest(scene, body, "BlueChest", ChestLayouts::kBlueChestSkeleton, kBlue);
    p->purpleChestSA = Chest(scene, body, "PurpleChest", ChestLayouts::kPurpleChestSkeleton, kPurple);
    for (int k = 0; k < UIChestOpen::kSlotCount; ++k) {
        const auto slot = static_cast<size_t>(k);
        // k = 0, 1, 2 gives x = -210, 0, 210, so cards 190 wide are 20 apart. Another kSlotCount
        // needs another offset than 1 to stay centred.
        GameObject* card = LayoutKit::Node(scene, body, "Card" + std::to_string(k), {190, 240},
                                           {static_cast<float>(k - 1) * 210, -120});
        LayoutKit::Picture(card, "ChestRewardCard");
        // The reveal plays when the card's animator is switched on.
        auto* animator = card->AddComponent<engine::Animator>();
        animator->SetEnabled(false);
        p->animatorCards[slot] = animator;
        p->TransformGameItemParent[slot] = LayoutKit::Node(scene, card, "Item", {120, 120}, {0, 30});
        p->textItemCounts[slot] = LayoutKit::Label(scene, card, "Count", "", 34, {180, 50}, {0, -80}, kInk);
        card->SetActive(false);
    }
    // Open and Claim take the same place, so at most one may be on at a time. Both start off and
    // the panel chooses.
    p->objButtonOpen =
        LayoutKit::MakeButton(scene, body, "OpenButton", "Open", {280, 100}, {0, -340}, p, [p] {
            p->OnButtonOpenTaped();
        })->gameObject();
    p->objButtonClaim =
        LayoutKit::MakeButton(scene, body, "ClaimButton", "Claim", {280, 100}, {0, -340}, p, [p] {
            p->OnButtonClaimTaped();
        })->gameObject();
    p->objButtonOpen->SetActive(false);
    p->objButtonClaim->SetActive(false);
    return root;
}

GameObject* BuildStarChestInfo(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(UIPanelTypeName(UIPanelType::UIStarChestInfo)));
    auto* p = root->AddComponent<UIStarChestInfo>();
    GameObject* body = PanelBody(scene, root, p, "StarChestInfoBg", {600, 560});
    LayoutKit::PictureNode(scene, body, "Chest", "chest", {220, 190}, {0, 120})
        ->GetComponent<engine::Image>()
        ->SetColor(kPurple);
    LayoutKit::Label(scene, body, "Stars", "20", 44, {300, 60}, {0, -40}, kInk);
    LayoutKit::PictureNode(scene, body, "Star", "StarToChest", {60, 60}, {-80, -40})
        ->GetComponent<engine::Image>()
        ->SetColor(kGold);
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {260, 240}, p,
                          [p] { p->OnCloseButtonTaped(); });
    return root;
}

// One picture per reward kind, the kind's name as its picture.
GameObject* BuildGameItems(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::Node(scene, parent, UIChestOpen::kGameItemsLayout, {120, 120});
    // Index i in objItems is the kind at index i of kGameItemNames, so the order of that table is
    // the lookup order. The pictures all share one spot.
    auto* icon = root->AddComponent<GameItems>();
    for (int i = 0; i < kGameItemCount; ++i) {
        const std::string name(kGameItemNames[static_cast<size_t>(i)]);
        icon->objItems.emplace_back(
            LayoutKit::PictureNode(scene, root, name, "GameItem_" + name, {120, 120}));
    }
    return root;
}

GameObject* BuildCoin(Scene& scene, GameObject* parent) {
    GameObject* coin = LayoutKit::Node(scene, parent, UIChestOpen::kCoinLayout, {48, 48});
    LayoutKit::Picture(coin, "RotateCoin", kGold);
    return coin;
}

// A name already taken keeps its first builder. The lambda stores the bare pointer and reads it
// each time the layout is built, so name must live as long as the registration, as the constants
// passed by Register do.
void RegisterSparkle(const char* name) {
    if (Scene::HasLayout(name)) return;
    Scene::RegisterLayout(name, [name](Scene& scene, GameObject* parent) {
        return LayoutKit::Sparkle(scene, parent, name)->gameObject();
    });
}

void RegisterSkeleton(const char* name, std::initializer_list<std::pair<const char*, float>> clips) {
    engine::SkeletonData data;
    for (const auto& [clip, seconds] : clips) data.AddAnimation(clip, seconds);
    engine::SkeletonData::Register(name, std::move(data));
}

}  // namespace

void ChestLayouts::Register() {
    LayoutKit::RegisterControllers();
    // Both chests get the same clips, so the same code can play either one. The spelling oppen1
    // and oppen2 is part of the key and must match the name asked for.
    for (const char* chest : {kBlueChestSkeleton, kPurpleChestSkeleton})
        RegisterSkeleton(chest, {{"init", 0.5f},
                                 {"whereabouts", 1.267f},
                                 {"standby", 1.0f},
                                 {"oppen1", 0.5f},
                                 {"oppen2", 0.3f},
                                 {"box", 1.0f}});
    RegisterSkeleton(kStarChestSkeleton, {{"idle", 1.0f}, {"standby", 1.0f}});
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIChestOpen)), BuildChestOpen);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIStarChestInfo)), BuildStarChestInfo);
    // The icon and the coin are skipped when their names are already registered, so an earlier
    // builder stays in force.
    if (!Scene::HasLayout(UIChestOpen::kGameItemsLayout))
        Scene::RegisterLayout(UIChestOpen::kGameItemsLayout, BuildGameItems);
    if (!Scene::HasLayout(UIChestOpen::kCoinLayout))
        Scene::RegisterLayout(UIChestOpen::kCoinLayout, BuildCoin);
    RegisterSparkle(UIChestOpen::kGoldEffectLayout);
    RegisterSparkle(StarChestItem::kChestEffectLayout);
    RegisterSparkle(StarChestItem::kStarEffectLayout);
}

StarChestItem* ChestLayouts::BuildStarChestItem(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::Node(scene, parent, "StarChest", {90, 90}, pos);
    // Parts are made and stored while the root is off. New ones belong before the final
    // SetActive(true), or the item could be shown with pointers still unset.
    root->SetActive(false);
    auto* item = root->AddComponent<StarChestItem>();
    GameObject* chest = LayoutKit::PictureNode(scene, root, "Chest", "star_chest", {90, 90});
    chest->GetComponent<engine::Image>()->SetColor({0.75f, 0.5f, 0.25f, 1});
    item->saChest = chest->AddComponent<engine::SkeletonAnimation>(kStarChestSkeleton);
    // The chest itself is the info button; the open button covers it once the chest is full.
    chest->GetComponent<engine::Image>()->SetRaycastTarget(true);
    chest->AddComponent<engine::Button>()->AddListener(item, [item] { item->OnButtonChestInfoTaped(); });

    GameObject* bar = LayoutKit::Node(scene, root, "Progress", {100, 16}, {0, -42});
    // The bar spans y -50 to -34 and the chest reaches down to -45, so they overlap. Bar and fill
    // ignore touches, or they would take taps meant for the chest.
    LayoutKit::AddImage(bar, "", {0.2f, 0.15f, 0.1f, 0.6f})->SetRaycastTarget(false);
    engine::Image* fill = LayoutKit::AddImage(LayoutKit::Node(scene, bar, "Fill", {100, 16}), "", kGold);
    fill->SetRaycastTarget(false);
    // The fill shows a fraction of its width: 0 is empty, 0.5 shows 50 of the 100 units.
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    item->ImageProgress = fill;
    item->textCurrentMaxStars = LayoutKit::Label(scene, root, "Text", "0/20", 26, {120, 40}, {0, -62});
    item->transformStar = LayoutKit::PictureNode(scene, root, "Star", "StarToChest", {36, 36}, {-40, -42});

    GameObject* open = LayoutKit::MakeButton(scene, root, "OpenButton", "", {90, 90}, {}, item, [item] {
                           item->OnButtonChestOpenTaped();
                       })->gameObject();
    // Transparent and the same 90 by 90 as the chest, so the chest stays visible while taps go to
    // the open callback.
    open->GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    open->SetActive(false);
    item->objOpen = open;
    GameObject* hand = LayoutKit::PictureNode(scene, root, "GuideHand", "guide_hand", {60, 60}, {30, -30});
    item->onlyOneGuide = hand->AddComponent<OnlyOneGuide>();
    hand->SetActive(false);
    root->SetActive(true);
    return item;
}

GemEndPos* ChestLayouts::BuildGemEndPos(Scene& scene, GameObject* parent, Vector2 pos, Vector2 showerStart) {
    GameObject* root = LayoutKit::Node(scene, parent, "GemEndPos", {10, 10}, pos);
    auto* anchor = root->AddComponent<GemEndPos>();
    // Child positions are relative to root, so pos is taken off showerStart. With pos (100, 50)
    // and showerStart (0, -200) the child gets (-100, -250), and adding root's position gives (0,
    // -200) back.
    anchor->pos = LayoutKit::Node(scene, root, "Pos", {10, 10}, showerStart - pos);
    return anchor;
}
