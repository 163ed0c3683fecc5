/*
 * Builds the reward panel's object tree and hands its parts to PanelBonusGet. Register ties the
 * panel's type name to BuildBonusGet, which makes the masked root and its component first, because
 * both looks store their objects in that component and their buttons call it. The many-item look
 * and the coins-only card share one animated body, and the card starts hidden.
 */
#include "economy/layouts/EconomyLayouts.h"

#include <array>
#include <string>

#include "economy/PanelBonusGet.h"
#include "economy/layouts/SlotGrid.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
constexpr int kCongratulationsRow = 22;
constexpr int kOkRow = 83;

// The picture of each reward entry, in entry order.
constexpr std::array<const char*, PanelBonusGet::kSlotCount> kSlotNames = {
    "Coins",     "Lives",        "Joker",         "Hammer",    "Add5Cards",
    "AllFaceUp", "ForeseeACard", "RemoveBarrier", "Fireworks", "Undo"};

// The slots with their count labels, the one-item bottom decoration and the plain bottom strip, the
// title and the close button.
void BuildSlots(Scene& scene, GameObject* body, PanelBonusGet* p) {
    // Sized like the body, so this look fills it. Keeping the whole look under one object lets the
    // panel switch it with a single SetActive.
    GameObject* slots = LayoutKit::Node(scene, body, "MuitSlot", {640, 760});
    LayoutKit::AddImage(slots, "BonusGetBg");
    p->muitSlot = slots;
    LayoutKit::Label(scene, slots, "Title", "Congratulations!", 48, {460, 90}, {0, 300}, kInk)
        ->gameObject()
        ->AddComponent<MultiLanguage>(kCongratulationsRow);

    // The shown slots close up in centred rows of five.
    GameObject* grid = LayoutKit::Node(scene, slots, "Slots", {560, 340}, {0, 40});
    // Five cells of 110 by 170 need 550 across, and ten slots make two rows, 340 high, which fits
    // the 560 by 340 grid.
    auto* arrange = grid->AddComponent<SlotGrid>(5, engine::Vector2{110, 170});
    // The index ties three things together: the picture name, bonusSlot and bonusSlotText.
    // Reordering kSlotNames alone would put a count under the wrong picture.
    for (int i = 0; i < PanelBonusGet::kSlotCount; ++i) {
        const std::string name = kSlotNames[static_cast<std::size_t>(i)];
        GameObject* slot = LayoutKit::Node(scene, grid, "Slot" + name, {100, 100});
        LayoutKit::AddImage(slot, "BonusGet_" + name)->SetRaycastTarget(false);
        p->bonusSlot[static_cast<std::size_t>(i)] = slot;
        // The slot reaches down to -50 and this 40-high label, centred at -70, covers -50 to -90,
        // so the count sits right under the picture.
        p->bonusSlotText[static_cast<std::size_t>(i)] =
            LayoutKit::Label(scene, slot, "Count", "", 28, {140, 40}, {0, -70}, kInk);
    }
    // Called after the loop, once all the slots exist to be placed.
    arrange->Arrange();

    GameObject* one = LayoutKit::Node(scene, slots, "BottomOne", {420, 60}, {0, -200});
    // The decorations take no raycasts, so they cannot catch taps meant for the buttons.
    LayoutKit::AddImage(one, "BonusGetBottomOne", {1, 0.85f, 0.3f, 1})->SetRaycastTarget(false);
    p->objBottomOne = one;
    GameObject* strip = LayoutKit::Node(scene, slots, "ImageBottom", {560, 40}, {0, -200});
    p->imageBottom = LayoutKit::AddImage(strip, "BonusGetBottom", {0.85f, 0.7f, 0.45f, 1});
    p->imageBottom->SetRaycastTarget(false);

    // Both this button and the close button below end in the same Exit, so there is one way out of
    // the panel.
    engine::Button* ok =
        LayoutKit::MakeButton(scene, slots, "OkButton", "Ok", {260, 100}, {0, -300}, p, [p] { p->Exit(); });
    if (auto* label = ok->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->gameObject()->AddComponent<MultiLanguage>(kOkRow);
    LayoutKit::MakeButton(scene, slots, "CloseButton", "", {90, 90}, {280, 340}, p, [p] { p->Exit(); });
}

// The coins-only card near the top of the screen: a coin and the amount.
void BuildSingle(Scene& scene, GameObject* body, PanelBonusGet* p) {
    GameObject* single =
        LayoutKit::Node(scene, body, "SingleSlot", {300, 120}, PanelBonusGet::kSingleSlotShown);
    LayoutKit::AddImage(single, "BonusGetSingleBg");
    LayoutKit::AddImage(LayoutKit::Node(scene, single, "Coin", {80, 80}, {-80, 0}), "BonusGet_Coins",
                        {1, 0.8f, 0.2f, 1})
        ->SetRaycastTarget(false);
    p->singleGoldText = LayoutKit::Label(scene, single, "Gold", "0", 44, {160, 80}, {40, 0}, kInk);
    // Hidden from the start so that the two looks do not overlap; the panel reaches it through
    // singleSlot.
    single->SetActive(false);
    p->singleSlot = single;
}

GameObject* BuildBonusGet(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::BonusGet)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelBonusGet>();

    // The body holds both looks; only one shows at a time.
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {640, 760});
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    BuildSlots(scene, body, p);
    BuildSingle(scene, body, p);
    p->particle.emplace_back(LayoutKit::Sparkle(scene, body, "Sparkle", {0, 300})->gameObject());
    return root;
}

}  // namespace

// Controllers come first because the body's animator names one of them when the panel is built.
void EconomyLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::BonusGet)), BuildBonusGet);
}
