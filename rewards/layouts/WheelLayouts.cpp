/*
 * Builds the daily booster wheel panel, the power-ups panel with the wheel's entry inside it, and
 * the button for a level screen. Register hands the two panel builders to the scene under their
 * UIPanelType names, while a screen calls BuildPowerUpsItem directly. Each tree stores in its
 * component the parts that change later, so a tap goes from the button's listener to the
 * component, which can then act on those stored objects. The spin button, the come-back note, the
 * waiting time and the red dots start hidden.
 */
#include "rewards/layouts/WheelLayouts.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/UIPanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"
#include "rewards/DailyBoosterWheelItem.h"
#include "rewards/PowerUpsItem.h"
#include "rewards/UIDailyBoosterWheel.h"
#include "rewards/UIPowerUps.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;

// Rows of the text table for MultiLanguage::Bind. The English text given to each label is only
// what it holds before the row is bound.
constexpr int kSpinRow = 33;        // "Spin!"
constexpr int kComeBackRow = 32;    // "come back later for another spin!"
constexpr int kWheelTitleRow = 34;  // "Spin the wheel and get boosters!"
constexpr int kPowerUpsRow = 18;    // "Power ups"
constexpr int kWheelNameRow = 31;   // "Daily booster wheel"
const engine::Color kTipRed{0.9f, 0.2f, 0.2f, 1};

// Slot i sits 45 x i degrees clockwise from the top, so a counter-clockwise turn of 45 x i degrees
// brings it under the pointer at the top.
void BuildWheel(Scene& scene, GameObject* body, UIDailyBoosterWheel* p) {
    GameObject* wheel = LayoutKit::PictureNode(scene, body, "Wheel", "booster_wheel", {560, 560}, {0, 40});
    wheel->GetComponent<engine::Image>()->SetColor({0.55f, 0.8f, 0.95f, 1});
    constexpr float kRadius = 190;
    // Turns degrees into the radians that std::sin and std::cos expect.
    constexpr float kDegrees = 3.14159265f / 180.0f;
    for (int i = 0; i < UIDailyBoosterWheel::kSlotCount; ++i) {
        const float angle = UIDailyBoosterWheel::kSlotAngle * static_cast<float>(i);
        // The picture comes from the panel's own reward list, so that list must be filled by the
        // time the component has been added. The type's name is joined to "BonusGet_", which means
        // that a booster needs a picture under exactly that name.
        const std::string name(BoosterTypeName(p->rewardItems[static_cast<std::size_t>(i)]));
        // Sine gives x and cosine gives y, so angle 0 is at the top and growing angles go
        // clockwise. Slot 2 has angle 90, with sine 1 and cosine 0, and lands at {190, 0}, on the
        // right.
        GameObject* slot = LayoutKit::PictureNode(
            scene, wheel, "Slot" + std::to_string(i), "BonusGet_" + name, {100, 100},
            {kRadius * std::sin(angle * kDegrees), kRadius * std::cos(angle * kDegrees)});
        // Positive z turns counter-clockwise, so -angle makes each picture point away from the
        // hub. When the wheel has turned by +90 to bring slot 2 to the top, the two turns cancel
        // out and the picture stands upright.
        slot->transform().SetLocalEulerAngles({0, 0, -angle});
    }
    p->rectTransformWheel = wheel;
    // The pointer is a child of the body, not of the wheel, so it stays still while the wheel
    // turns. The wheel's upper edge is at 40 + 280 = 320 and the pointer reaches from 290 to 370,
    // so it overlaps the rim by 30.
    LayoutKit::PictureNode(scene, body, "Pointer", "spin_pointer", {60, 80}, {0, 330})
        ->GetComponent<engine::Image>()
        ->SetColor({0.8f, 0.1f, 0.1f, 1});
}

GameObject* BuildDailyBoosterWheel(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(UIPanelTypeName(UIPanelType::UIDailyBoosterWheel)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<UIDailyBoosterWheel>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 1000});
    LayoutKit::AddImage(body, "BoosterWheelBg");
    // The animator sits on the body and the panel component on the root, so the panel is handed
    // the animator to receive its events.
    p->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Spin the wheel and get boosters!", 34,
                                         {480, 80}, {0, 420}, kInk),
                        kWheelTitleRow);
    // Has to come after AddComponent, since it reads the reward list from p and stores the wheel
    // object there.
    BuildWheel(scene, body, p);

    engine::Button* spin = LayoutKit::MakeButton(scene, body, "SpinButton", "", {320, 120}, {0, -350}, p,
                                                 [p] { p->OnButtonSpinTaped(); });
    GameObject* s = spin->gameObject();
    // Its "normal" and "pressed" triggers are taken by the controller when it has those states.
    s->AddComponent<engine::Animator>();
    engine::Text* label = LayoutKit::Label(scene, s, "Label", "Spin!", 40, {300, 60});
    MultiLanguage::Bind(label, kSpinRow);
    label->gameObject()->AddComponent<engine::Outline>();
    // The button and the come-back note share the place at {0, -350}, so both are built hidden and
    // the panel decides which one appears.
    s->SetActive(false);
    p->buttonSpin = spin;

    engine::Text* note = LayoutKit::Label(scene, body, "ComeBackLater", "come back later for another spin!",
                                          32, {560, 100}, {0, -350}, kInk);
    MultiLanguage::Bind(note, kComeBackRow);
    note->gameObject()->SetActive(false);
    p->objComeBackLater = note->gameObject();

    p->buttonClose = LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {290, 460}, p,
                                           [p] { p->OnCloseButtonTaped(); });
    return root;
}

// ---- The wheel's entry, the content of the power-ups panel ----

GameObject* BuildDailyBoosterWheelItem(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* root = LayoutKit::Node(scene, parent, "DailyBoosterWheelItem", {580, 220}, pos);
    // Switched off while the parts are attached, so the item first runs with all its pointers set.
    root->SetActive(false);
    auto* item = root->AddComponent<DailyBoosterWheelItem>();
    // Everything visible hangs from this object, so hiding objContent clears the entry while the
    // item's own object stays active.
    GameObject* content = LayoutKit::Node(scene, root, "Content", {580, 220});
    LayoutKit::AddImage(content, "PowerUpsEntryBg");
    LayoutKit::PictureNode(scene, content, "Icon", "booster_wheel", {150, 150}, {-200, 0});
    MultiLanguage::Bind(
        LayoutKit::Label(scene, content, "Name", "Daily booster wheel", 30, {380, 50}, {70, 75}, kInk),
        kWheelNameRow);
    item->textDescription =
        LayoutKit::Label(scene, content, "Description", "", 24, {380, 60}, {70, 25}, kInk);
    // The text has a holder of its own, and the item switches the holder (objLeftTime) separately
    // from writing the text (textLeftTime).
    GameObject* wait = LayoutKit::Node(scene, content, "LeftTime", {200, 40}, {-40, -60});
    wait->SetActive(false);
    item->textLeftTime = LayoutKit::Label(scene, wait, "Text", "", 26, {200, 40}, {}, kInk);
    item->objLeftTime = wait;
    engine::Button* open = LayoutKit::MakeButton(scene, content, "OpenButton", "", {170, 70}, {165, -60},
                                                 item, [item] { item->OnButtonOpenTaped(); });
    // MakeButton gets an empty text and the label is made here, so that the item holds a pointer
    // to it and can change the wording.
    item->textButton = LayoutKit::Label(scene, open->gameObject(), "Label", "", 28, {160, 50});
    item->buttonOpen = open;
    GameObject* tips = LayoutKit::PictureNode(scene, content, "Tips", "TipDot", {32, 32}, {240, 0});
    tips->GetComponent<engine::Image>()->SetColor(kTipRed);
    tips->SetActive(false);
    item->objTips = tips;
    item->objContent = content;
    root->SetActive(true);
    return root;
}

GameObject* BuildPowerUps(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(UIPanelTypeName(UIPanelType::UIPowerUps)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<UIPowerUps>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 700});
    LayoutKit::AddImage(body, "PowerUpsBg");
    p->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Power ups", 44, {480, 70}, {0, 290}, kInk),
                        kPowerUpsRow);
    // The returned object isn't stored in p: the entry's own component handles its taps, and the
    // entry is destroyed with the body as its child.
    BuildDailyBoosterWheelItem(scene, body, {0, 60});
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {290, 310}, p,
                          [p] { p->OnCloseButtonTaped(); });
    return root;
}

}  // namespace

// Returns the component, not its object, so the screen can talk to the button directly.
PowerUpsItem* WheelLayouts::BuildPowerUpsItem(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* root = LayoutKit::Node(scene, parent, "PowerUpsItem", {130, 130}, pos);
    root->SetActive(false);
    auto* item = root->AddComponent<PowerUpsItem>();
    engine::Button* button = LayoutKit::MakeButton(scene, root, "Button", "", {130, 130}, {}, item,
                                                   [item] { item->OnButtonTaped(); });
    LayoutKit::PictureNode(scene, button->gameObject(), "Icon", "PowerUpsIcon", {90, 90});
    GameObject* tips =
        LayoutKit::PictureNode(scene, button->gameObject(), "Tips", "TipDot", {32, 32}, {50, 50});
    tips->GetComponent<engine::Image>()->SetColor(kTipRed);
    tips->SetActive(false);
    item->objTips = tips;
    // The icon and the dot are children of the button, so hiding this one object removes them and
    // the tap area together, while the object that carries PowerUpsItem stays active.
    item->objContent = button->gameObject();
    root->SetActive(true);
    return item;
}

void WheelLayouts::Register() {
    // Both panel builders attach kUIPanelController, so the controllers have to be registered
    // before either panel is loaded.
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIDailyBoosterWheel)),
                          BuildDailyBoosterWheel);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIPowerUps)), BuildPowerUps);
}
