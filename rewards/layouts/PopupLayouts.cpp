/*
 * Builds the daily-login calendar, the lucky-spin wheel, the reward item icon and two small map
 * widgets. The first three are registered as layouts by name, while the widgets are built directly
 * by a caller who gives the parent and position. Each builder creates a root, adds the component
 * that runs it, stores the child objects in that component's fields and connects the buttons to
 * its methods. Parts that depend on state, such as masks, check marks and badges, are built
 * switched off.
 */
#include "rewards/layouts/PopupLayouts.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "economy/GameItem.h"
#include "economy/GameItems.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/UIPanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"
#include "rewards/DailyItem.h"
#include "rewards/PanelSpin.h"
#include "rewards/SpinIcon.h"
#include "rewards/UIDailyLogin.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kCurrentGlow{1, 0.85f, 0.3f, 1};
const engine::Color kCover{0.2f, 0.2f, 0.25f, 0.55f};
const engine::Color kCheckGreen{0.3f, 0.85f, 0.3f, 1};
const engine::Color kTipRed{0.9f, 0.2f, 0.2f, 1};

// Text table rows for MultiLanguage::Bind; the quoted word is the text the label is created with.
constexpr int kLuckyRow = 21;    // "Lucky!"
constexpr int kSpinRow = 33;     // "Spin!"
constexpr int kCollectRow = 47;  // "Collect"

// The wheel's prizes in prize order, by the reward panel's picture names.
constexpr std::array<const char*, PanelSpin::kPrizeCount> kPrizeNames = {
    "Joker", "Hammer", "Add5Cards", "AllFaceUp", "ForeseeACard", "RemoveBarrier", "Fireworks", "Undo"};

// ---- The reward item icon: one picture per item kind, the icon's component shows one ----

GameObject* BuildGameItems(Scene& scene, GameObject* parent) {
    // Pictures are added in the numeric order of GameItem, so objItems[i] belongs to the item with
    // value i. All start switched off, and the icon is blank until one is chosen.
    GameObject* root = LayoutKit::Node(scene, parent, UIDailyLogin::kItemLayoutName, {100, 100});
    auto* icon = root->AddComponent<GameItems>();
    for (int i = 0; i < kGameItemCount; ++i) {
        const std::string name(GameItemName(static_cast<GameItem>(i)));
        GameObject* picture = LayoutKit::PictureNode(scene, root, name, "GameItem_" + name, {90, 90});
        picture->SetActive(false);
        icon->objItems.emplace_back(picture);
    }
    return root;
}

// ---- The daily-login calendar ----

// Days 1 to 4 in the upper row, 5 to 7 below; the seventh is wide and holds both of its items.
Vector2 DayPosition(int i) {
    // i counts from 0. Columns are 150 apart, so the upper row stands at -225, -75, 75 and 225.
    // The last tile is centred at 150, midway between the third and fourth columns, and its width
    // of 290 covers exactly two tiles of 140 and the gap of 10.
    if (i < 4) return {-225.0f + 150.0f * static_cast<float>(i), 150};
    if (i < 6) return {-225.0f + 150.0f * static_cast<float>(i - 4), -90};
    return {150, -90};
}

// The quarter hour of unlimited lives a day gives, which has no row in the text table: one text per
// language, in the table's column order.
const std::vector<std::string> kFifteenMinutes = {
    "15 min", "15 min", "15 min", "15 دقيقة", "15 min", "15分",   "15 Min.", "15분",   "15分鐘",  "15 मिनट",
    "15 мин", "15 min", "15 mnt", "15 dk",    "15 min", "15 min", "15 min",  "15 min", "15 λεπ.", "15 perc"};

// Under a reward's icon, how much of it the day gives: a quarter hour of unlimited lives, else one.
void AmountLabel(Scene& scene, GameObject* day, const std::string& name, std::size_t item, float x) {
    // The item argument indexes kRewardItems, not the days: the last day shows two items, so there
    // is one more reward than there are steps.
    const bool unlimited = UIDailyLogin::kRewardItems[item] == GameItem::UnlimitedLives;
    engine::Text* label = LayoutKit::Label(scene, day, name, unlimited ? kFifteenMinutes.front() : "x1", 26,
                                           {130, 30}, {x, -86}, kInk);
    // Only the quarter-hour text needs a translation; "x1" is left the same in every language. The
    // first entry of the list serves as the starting text.
    if (unlimited) label->gameObject()->AddComponent<Language>(kFifteenMinutes, "");
}

// Builds tile i and stores its parts at index i of the panel's arrays. The item parents are the
// exception: the last tile also fills index i + 1, so with seven days that array needs eight
// places.
void BuildDay(Scene& scene, GameObject* body, UIDailyLogin* p, int i) {
    const auto k = static_cast<std::size_t>(i);
    const bool last = i == UIDailyLogin::kStepCount - 1;
    const Vector2 size = last ? Vector2{290, 220} : Vector2{140, 220};
    GameObject* day = LayoutKit::Node(scene, body, "Day" + std::to_string(i + 1), size, DayPosition(i));
    // Under everything of the tile: the glow of the step to claim.
    GameObject* current =
        LayoutKit::PictureNode(scene, day, "Current", "DailyLoginCurrent", {size.x + 16, size.y + 16});
    current->GetComponent<engine::Image>()->SetColor(kCurrentGlow);
    current->SetActive(false);
    p->objCurrent[k] = current;
    LayoutKit::Picture(day, "DailyLoginDay", {1, 0.95f, 0.85f, 1});
    p->textDays[k] = LayoutKit::Label(scene, day, "Day", std::to_string(i + 1), 32, {120, 40}, {0, 80}, kInk);

    if (last) {
        // Empty holders for the reward icons. Their x offsets of -65 and 65 match those given to
        // the amount labels below, so move them together.
        p->transforGameItemParent[k] = LayoutKit::Node(scene, day, "Item0", {100, 100}, {-65, -10});
        p->transforGameItemParent[k + 1] = LayoutKit::Node(scene, day, "Item1", {100, 100}, {65, -10});
        AmountLabel(scene, day, "Amount0", k, -65);
        AmountLabel(scene, day, "Amount1", k + 1, 65);
    } else {
        p->transforGameItemParent[k] = LayoutKit::Node(scene, day, "Item", {100, 100}, {0, -10});
        AmountLabel(scene, day, "Amount", k, 0);
    }

    // Added after the number, the item holders and the amounts so that it covers them; the check
    // mark follows the mask and therefore stays clear of the grey.
    GameObject* mask = LayoutKit::PictureNode(scene, day, "Mask", "DailyLoginMask", size);
    mask->GetComponent<engine::Image>()->SetColor(kCover);
    mask->SetActive(false);
    p->objMasks[k] = mask;
    GameObject* claimed = LayoutKit::PictureNode(scene, day, "HaveClaim", "CheckMark", {80, 80}, {0, -10});
    claimed->GetComponent<engine::Image>()->SetColor(kCheckGreen);
    claimed->SetActive(false);
    p->objHaveClaim[k] = claimed;
}

// The layout function of the calendar. The component goes on the root first, since the day tiles
// and both button callbacks need its pointer.
GameObject* BuildDailyLogin(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(UIPanelTypeName(UIPanelType::UIDailyLogin)));
    auto* p = root->AddComponent<UIDailyLogin>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 860});
    LayoutKit::AddImage(body, "DailyLoginBg");
    p->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));

    p->textNext = LayoutKit::Label(scene, body, "TextNext", "", 30, {480, 90}, {0, 320}, kInk);
    for (int i = 0; i < UIDailyLogin::kStepCount; ++i) BuildDay(scene, body, p, i);

    engine::Button* claim = LayoutKit::MakeButton(scene, body, "ClaimButton", "Collect", {280, 100},
                                                  {0, -320}, p, [p] { p->OnButtonClaimTaped(); });
    // The label was made inside MakeButton, so it has to be looked up; passing true also finds it
    // when inactive. If there is none, the text is simply not bound to a row.
    if (auto* label = claim->gameObject()->GetComponentInChildren<engine::Text>(true))
        MultiLanguage::Bind(label, kCollectRow);
    // The button starts locked and grey, so nothing can be claimed before the panel enables it.
    // The two settings are separate: unlocking has to undo both.
    claim->SetInteractable(false);
    claim->GetComponent<engine::Image>()->SetGray(true);
    p->buttonClaim = claim;
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {290, 390}, p,
                          [p] { p->OnCloseButtonTaped(); });
    return root;
}

// ---- The lucky-spin wheel ----

// Prize i stands under the pointer (at the top) once the wheel has turned by -45 x i degrees, so it
// sits 45 x i degrees counter-clockwise from the top.
void BuildWheel(Scene& scene, GameObject* body, PanelSpin* p) {
    // The prizes are children of the wheel and turn with it, while the pointer hangs on the body
    // and stays put.
    GameObject* wheel = LayoutKit::PictureNode(scene, body, "Table", "spin_wheel", {560, 560}, {0, 60});
    wheel->GetComponent<engine::Image>()->SetColor({0.95f, 0.75f, 0.35f, 1});
    constexpr float kRadius = 190;
    constexpr float kDegrees = 3.14159265f / 180.0f;
    for (int i = 0; i < PanelSpin::kPrizeCount; ++i) {
        // For prize 2 the angle is 90 degrees, which gives the position (-190, 0), left of the
        // centre. Prize 0 gives (0, 190), straight under the pointer.
        const float angle = PanelSpin::kPrizeAngle * static_cast<float>(i);
        const std::string name = kPrizeNames[static_cast<std::size_t>(i)];
        GameObject* prize = LayoutKit::PictureNode(
            scene, wheel, "Prize" + std::to_string(i), "BonusGet_" + name, {100, 100},
            {-kRadius * std::sin(angle * kDegrees), kRadius * std::cos(angle * kDegrees)});
        // Each picture is turned by its own angle, so it stands upright once the wheel has brought
        // it to the top.
        prize->transform().SetLocalEulerAngles({0, 0, angle});
    }
    p->table = wheel;
    // The wheel's top edge is at 60 + 280 = 340 and the pointer reaches from 390 down to 310, so
    // its tip overlaps the rim by 30.
    LayoutKit::PictureNode(scene, body, "Pointer", "spin_pointer", {60, 80}, {0, 350})
        ->GetComponent<engine::Image>()
        ->SetColor({0.8f, 0.1f, 0.1f, 1});
}

// Created without a caption because the button has two lines: the bound title above, the coin and
// price below. The price text is empty until the panel writes it.
void BuildSpinButton(Scene& scene, GameObject* body, PanelSpin* p) {
    engine::Button* spin =
        LayoutKit::MakeButton(scene, body, "SpinButton", "", {320, 120}, {0, -330}, p, [p] { p->Spin(); });
    // The panel's grey replaces the button's own tint.
    spin->SetTransition(engine::Button::Transition::None);
    GameObject* s = spin->gameObject();
    s->AddComponent<engine::Animator>();
    engine::Text* label = LayoutKit::Label(scene, s, "Label", "Spin!", 34, {300, 50}, {0, 25});
    MultiLanguage::Bind(label, kSpinRow);
    label->gameObject()->AddComponent<engine::Outline>();
    LayoutKit::PictureNode(scene, s, "Coin", "BonusGet_Coins", {44, 44}, {-40, -28});
    p->priceText = LayoutKit::Label(scene, s, "Price", "", 30, {100, 44}, {20, -28});
    p->priceText->gameObject()->AddComponent<engine::Outline>();
    p->spinButton = s;
}

GameObject* BuildSpin(Scene& scene, GameObject* parent) {
    // The name comes from PanelType, not from UIPanelType as for the calendar; Register must use
    // the same function or the layout would be filed under a different name than its root.
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::UISpin)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelSpin>();
    // The content that slides in and out: the panel's first child.
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 1000});
    LayoutKit::AddImage(body, "SpinBg");
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Lucky!", 50, {480, 80}, {0, 440}, kInk),
                        kLuckyRow);
    p->timer = LayoutKit::Label(scene, body, "Timer", "00:00:00", 34, {300, 50}, {0, 385}, kInk);
    BuildWheel(scene, body, p);
    BuildSpinButton(scene, body, p);
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {290, 460}, p, [p] { p->Exit(); });
    return root;
}

}  // namespace

// The controllers come first, as the calendar's builder attaches one of them. Registering only
// names the builders; no object is created here.
void PopupLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIDailyLogin)), BuildDailyLogin);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::UISpin)), BuildSpin);
    // An item layout already registered under this name is kept, while the two panels above are
    // registered without asking.
    if (!Scene::HasLayout(UIDailyLogin::kItemLayoutName))
        Scene::RegisterLayout(UIDailyLogin::kItemLayoutName, BuildGameItems);
}

// The badge is stored in objContent and starts hidden. The root is activated last, so whatever
// runs on activation finds the button and badge in place.
GameObject* PopupLayouts::BuildDailyItem(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::WidgetRoot(scene, parent, "DailyItem", {130, 130}, pos);
    auto* item = root->AddComponent<DailyItem>();
    engine::Button* button = LayoutKit::MakeButton(scene, root, "Button", "", {130, 130}, {}, item,
                                                   [item] { item->OnButtonTaped(0); });
    LayoutKit::PictureNode(scene, button->gameObject(), "Icon", "DailyLoginIcon", {90, 90});
    GameObject* badge = LayoutKit::PictureNode(scene, root, "Content", "TipDot", {32, 32}, {50, 50});
    badge->GetComponent<engine::Image>()->SetColor(kTipRed);
    badge->SetActive(false);
    item->objContent = badge;
    root->SetActive(true);
    return root;
}

// The component sits on the root and not on the slot it shows and hides: the slot is switched off
// here, and a component on it would be switched off as well. As above, the root is activated only
// after the fields are set.
GameObject* PopupLayouts::BuildSpinIcon(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::WidgetRoot(scene, parent, "SpinIcon", {130, 150}, pos);
    auto* icon = root->AddComponent<SpinIcon>();
    engine::Button* slot = LayoutKit::MakeButton(scene, root, "Slot", "", {130, 130}, {0, 10}, icon,
                                                 [icon] { icon->ShowSpin(); });
    GameObject* s = slot->gameObject();
    LayoutKit::PictureNode(scene, s, "Icon", "SpinIconWheel", {90, 90}, {0, 10});
    icon->timer = LayoutKit::Label(scene, s, "Timer", "", 24, {140, 32}, {0, -60});
    s->SetActive(false);
    icon->slot = s;
    root->SetActive(true);
    return root;
}
