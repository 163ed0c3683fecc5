/*
 * Builds the level chest's info popup and the two items the level screen shows for the level chest
 * and the jackpot. The popup is registered by name and made on demand, while the items are made at
 * once where a screen asks for them. In all three the driving component is added before its parts,
 * which are then stored in its fields, and the buttons call back into it.
 */
#include "rewards/layouts/JackpotLayouts.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/UIPanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "rewards/JackpotItem.h"
#include "rewards/LevelChestItem.h"
#include "rewards/UILevelChestInfo.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kBlue{0.3f, 0.5f, 0.95f, 1};

GameObject* BuildLevelChestInfo(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(UIPanelTypeName(UIPanelType::UILevelChestInfo)));
    auto* p = root->AddComponent<UILevelChestInfo>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 520});
    LayoutKit::AddImage(body, "LevelChestInfoBg");
    // The animator is on the body and the panel on the root, so the panel gets the animation
    // events through this binding.
    p->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    LayoutKit::PictureNode(scene, body, "Chest", "chest", {220, 190}, {0, 110})
        ->GetComponent<engine::Image>()
        ->SetColor(kBlue);
    p->textContent = LayoutKit::Label(scene, body, "Content", "", 36, {520, 80}, {0, -70}, kInk);
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {260, 220}, p,
                          [p] { p->OnCloseButtonTaped(); });
    return root;
}

}  // namespace

void JackpotLayouts::Register() {
    LayoutKit::RegisterControllers();
    engine::SkeletonData data;
    data.AddAnimation("standby", 1.0f);
    engine::SkeletonData::Register(kLevelChestSkeleton, std::move(data));
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UILevelChestInfo)), BuildLevelChestInfo);
}

LevelChestItem* JackpotLayouts::BuildLevelChestItem(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::Node(scene, parent, "LevelChest", {90, 90}, pos);
    root->SetActive(false);
    auto* item = root->AddComponent<LevelChestItem>();
    GameObject* chest = LayoutKit::PictureNode(scene, root, "Chest", "level_chest", {90, 90});
    chest->GetComponent<engine::Image>()->SetColor(kBlue);
    // The skeleton is referred to by the name Register stores its clip under, so Register has to
    // run before an item is built.
    item->saChest = chest->AddComponent<engine::SkeletonAnimation>(kLevelChestSkeleton);
    // The chest itself is the info button; the open button covers it while a chest is due.
    chest->GetComponent<engine::Image>()->SetRaycastTarget(true);
    chest->AddComponent<engine::Button>()->AddListener(item, [item] { item->OnButtonChestInfoTaped(); });
    // Narrow enough to stay on the screen where the chest stands at its right edge.
    item->textTargetLevel = LayoutKit::Label(scene, root, "Text", "", 26, {136, 40}, {0, -62});
    GameObject* open = LayoutKit::MakeButton(scene, root, "OpenButton", "", {90, 90}, {}, item, [item] {
                           item->OnButtonChestOpenTaped();
                       })->gameObject();
    // The colour alone is cleared: while the object is on it still takes the taps, and the chest
    // shows through it.
    open->GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    open->SetActive(false);
    item->objOpen = open;
    root->SetActive(true);
    return item;
}

JackpotItem* JackpotLayouts::BuildJackpotItem(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::Node(scene, parent, "JackpotItem", {100, 100}, pos);
    root->SetActive(false);
    auto* item = root->AddComponent<JackpotItem>();
    // Kept as a Button and not as its object, unlike objOpen of the level chest, and made without
    // a label since the picture set below is its face.
    item->buttonOpen = LayoutKit::MakeButton(scene, root, "OpenButton", "", {100, 100}, {}, item,
                                             [item] { item->OnButtonOpenJackpotTaped(); });
    if (auto* image = item->buttonOpen->GetComponent<engine::Image>()) image->SetSprite("jackpot_icon");
    // Centred at 38 with a half size of 15, the tip reaches 53, 3 units past the button's top
    // right corner at 50.
    item->objTips = LayoutKit::PictureNode(scene, root, "Tips", "red_tip", {30, 30}, {38, 38});
    GameObject* frame =
        LayoutKit::PictureNode(scene, root, "LeftTimeFrame", "time_frame", {130, 34}, {0, -62});
    // The text hangs on the frame, so the two show and hide together; the frame starts off.
    item->textLeftTime = LayoutKit::Label(scene, frame, "LeftTime", "", 24, {130, 34}, {}, kInk);
    frame->SetActive(false);
    root->SetActive(true);
    return item;
}
