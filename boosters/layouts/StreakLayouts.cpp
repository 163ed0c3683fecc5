/*
 * Draws the streak bar's pictures in code, registers its animator controllers and builds its
 * objects under the display canvas. Register comes before Build, because the pictures and
 * controllers are then asked for by name. Build creates the ComboBonus component first and hands
 * it to the slot and icon builders, which fill in its animators, reward pictures and count labels.
 * State names from ComboBonus tie the parts together: the same constants name the controller
 * states, their triggers and the poses of each ComboBonusLook.
 */
#include "boosters/layouts/StreakLayouts.h"

#include <array>
#include <string>
#include <string_view>

#include "boosters/ComboBonus.h"
#include "boosters/ComboBonusLook.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/PixelCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Rotate.h"
#include "foundation/layouts/LayoutKit.h"

using engine::Color;
using engine::GameObject;
using engine::PixelCanvas;
using engine::Scene;
using engine::Vector2;

namespace {

// ---- Places inside the bar (reference pixels from its centre) ----
constexpr Vector2 kBarSize{300, 64};
// The background's right edge; it grows to the left with the need.
constexpr float kBackgroundRight = 100;
// Centre of the last slot. The others are laid out to its left, so a different slot count leaves
// this end in place.
constexpr float kSlotRight = 75;
// Slots are 26 wide, so a step of 31 leaves a gap of 5 between neighbours.
constexpr float kSlotStep = 31;
constexpr Vector2 kSlotSize{26, 30};
// With a width of 64 the icon spans x 84 to 148: it covers the last 16 pixels of the background,
// which ends at 100, and stays inside the bar's half width of 150.
constexpr Vector2 kIconAt{116, 0};
constexpr Vector2 kIconSize{64, 64};
constexpr float kSlotShow = 0.3f;
constexpr float kSlotHide = 0.4f;
constexpr float kIconShow = 0.5f;
constexpr float kIconShake = 0.4f;

// Splits a 0xRRGGBB value into bytes, so 0xFFC83D gives 255, 200, 61. Bits above the lowest 24 are
// masked off; opacity comes only from the second argument.
constexpr Color Hex(uint32_t rgb, float a = 1) {
    return Color::FromBytes(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)).WithAlpha(a);
}

// The corner radius follows the width: a slot picture 26 wide passes w = 20 and gets a radius of
// 3. The outline is drawn after the face so that it stays visible on top.
void MiniCard(PixelCanvas& c, float x, float y, float w, float h, Color face) {
    c.FillRoundedRect(x, y, w, h, w * 0.15f, face);
    c.StrokeRoundedRect(x, y, w, h, w * 0.15f, 2, Hex(0xFFFFFF));
}

// Picks the drawing by picture name and takes its measures from the canvas, so one branch can
// serve two sizes: the coin's radius is 22.4 on the 56-pixel reward and 19.2 on the 48-pixel
// flying coin. An unknown name draws nothing and returns false.
bool PaintStreak(std::string_view name, PixelCanvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Vector2 centre = c.size() * 0.5f;
    if (name == "streak_bar_back") {
        c.FillRoundedRect(1, 1, w - 2, h - 2, h / 2 - 1, Hex(0x000000, 0.5f));
        c.StrokeRoundedRect(1, 1, w - 2, h - 2, h / 2 - 1, 2, Hex(0xFFE08A, 0.8f));
    } else if (name == "streak_slot") {
        c.FillRoundedRect(3, 3, w - 6, h - 6, 5, Hex(0xFFFFFF, 0.18f));
    } else if (name == "streak_slot_red") {
        MiniCard(c, 3, 3, w - 6, h - 6, Hex(0xE53935));
    } else if (name == "streak_slot_black") {
        MiniCard(c, 3, 3, w - 6, h - 6, Hex(0x263238));
    } else if (name == "streak_icon_back") {
        c.FillCircle(centre, w * 0.46f, Hex(0x5E35B1));
        c.StrokeCircle(centre, w * 0.46f, 3, Hex(0xFFE08A));
    } else if (name == "streak_reward_joker") {
        MiniCard(c, w * 0.25f, h * 0.15f, w * 0.5f, h * 0.7f, Hex(0x8E24AA));
        c.DrawTextFitted("J", centre, w * 0.4f, h * 0.4f, Hex(0xFFD54F));
    } else if (name == "streak_reward_cards") {
        MiniCard(c, w * 0.18f, h * 0.2f, w * 0.45f, h * 0.6f, Hex(0x1E88E5));
        // Drawn second, so it lies over the first card where they overlap, from 0.37 to 0.63 of
        // the width. The pair leaves 0.18 free on both sides and so stays centred.
        MiniCard(c, w * 0.37f, h * 0.14f, w * 0.45f, h * 0.6f, Hex(0x42A5F5));
    } else if (name == "streak_reward_coins" || name == "streak_coin") {
        c.FillCircle(centre, w * 0.4f, Hex(0xFFC83D));
        c.StrokeCircle(centre, w * 0.4f, 3, Hex(0xB07800));
        c.StrokeCircle(centre, w * 0.26f, 2, Hex(0xFFE9A0));
    } else if (name == "streak_spark") {
        // Eight faint discs with radii from w/2 down to w/16 pile up towards the middle. With
        // ordinary alpha blending the centre reaches about 64% opacity (1 - 0.88^8) while the rim
        // keeps 12%, which gives a soft glow without a gradient.
        for (int i = 8; i >= 1; --i)
            c.FillCircle(centre, w * 0.5f * static_cast<float>(i) / 8, Hex(0xFFF3B0, 0.12f));
        c.FillCircle(centre, w * 0.12f, Hex(0xFFFFFF));
    } else {
        return false;
    }
    return true;
}

// Each name here needs a branch in PaintStreak, which returns false for others. The array length
// is written out, so adding a picture means raising the 10 as well.
constexpr std::array<LayoutKit::PictureSize, 10> kPictureSizes = {{
    {"streak_bar_back", 240, 44},
    {"streak_slot", 26, 30},
    {"streak_slot_red", 26, 30},
    {"streak_slot_black", 26, 30},
    {"streak_icon_back", 64, 64},
    {"streak_reward_joker", 56, 56},
    {"streak_reward_cards", 56, 56},
    {"streak_reward_coins", 56, 56},
    {"streak_coin", 48, 48},
    {"streak_spark", 40, 40},
}};

void RegisterControllers() {
    engine::AnimatorController slot;
    slot.defaultState = ComboBonus::kInit;
    slot.AddState(ComboBonus::kInit, 1, true)
        .AddState(ComboBonus::kRedShow, kSlotShow)
        .AddState(ComboBonus::kBlackShow, kSlotShow)
        .AddState(ComboBonus::kHide, kSlotHide);
    // Trigger and target state share one name. A new state has to be added both to the chain above
    // and to this list, or no trigger will lead to it.
    for (const char* state :
         {ComboBonus::kInit, ComboBonus::kRedShow, ComboBonus::kBlackShow, ComboBonus::kHide})
        slot.AddTriggerTransition("", state, state);
    engine::AnimatorController::Register(StreakLayouts::kSlotController, std::move(slot));

    engine::AnimatorController icon;
    // Enabling the bar sets its content while the icon's animator is being enabled too, which clears
    // the "show" trigger; so an enabled icon starts with its showing.
    icon.defaultState = ComboBonus::kShow;
    icon.AddState(ComboBonus::kInit, 1, true)
        .AddState(ComboBonus::kShow, kIconShow)
        .AddState(ComboBonus::kShake, kIconShake);
    for (const char* state : {ComboBonus::kInit, ComboBonus::kShow, ComboBonus::kShake})
        icon.AddTriggerTransition("", state, state);
    engine::AnimatorController::Register(StreakLayouts::kIconController, std::move(icon));
}

// A coin of the coin reward, turning as it flies.
GameObject* BuildRotateCoin(Scene& scene, GameObject* parent) {
    GameObject* coin =
        LayoutKit::PictureNode(scene, parent, ComboBonus::kRotateCoin, "streak_coin", {48, 48});
    auto* turn = coin->AddComponent<Rotate>();
    turn->oneCircleTime = 0.6f;
    return coin;
}

// Sparkle returns a component, while a layout builder has to return the object that carries it.
GameObject* BuildGoldSparkle(Scene& scene, GameObject* parent) {
    return LayoutKit::Sparkle(scene, parent, ComboBonus::kGoldEffect)->gameObject();
}

void BuildSlots(Scene& scene, GameObject* content, ComboBonus* bar) {
    for (int i = 0; i < ComboBonus::kSlotCount; ++i) {
        // Counts back from the last slot: that one lands at 75, the one before it at 44, and slot
        // 0 is the leftmost.
        const float x = kSlotRight - static_cast<float>(ComboBonus::kSlotCount - 1 - i) * kSlotStep;
        GameObject* slot = LayoutKit::PictureNode(scene, content, "Slot" + std::to_string(i), "streak_slot",
                                                  kSlotSize, {x, 0});
        auto* clip = slot->AddComponent<engine::Animator>(StreakLayouts::kSlotController);
        auto* look = slot->AddComponent<ComboBonusLook>();
        look->animator = clip;
        look->image = slot->GetComponent<engine::Image>();
        // The keys have to be the state names registered for kSlotController, since the look is
        // tied to that animator.
        look->poses[ComboBonus::kInit] = {"streak_slot"};
        look->poses[ComboBonus::kRedShow] = {"streak_slot_red", 1.6f, 1};
        look->poses[ComboBonus::kBlackShow] = {"streak_slot_black", 1.6f, 1};
        look->poses[ComboBonus::kHide] = {"", 1, 0.6f, 1, 0};
        // Appended in loop order, so index i in the bar's list is slot i counted from the left.
        bar->itemAnimators.emplace_back(clip);
    }
}

// Unlike a slot, the look here gets a body object instead of a single image, so the back, the
// reward pictures and their counts all sit under one node.
void BuildIcon(Scene& scene, GameObject* content, ComboBonus* bar) {
    GameObject* icon = LayoutKit::Node(scene, content, "Bonus", kIconSize, kIconAt);
    auto* clip = icon->AddComponent<engine::Animator>(StreakLayouts::kIconController);
    bar->bonusAnimator = clip;
    GameObject* body = LayoutKit::FullScreen(scene, icon, "Body");
    auto* look = icon->AddComponent<ComboBonusLook>();
    look->animator = clip;
    look->body = body;
    look->poses[ComboBonus::kInit] = {};
    look->poses[ComboBonus::kShow] = {"", 0, 1};
    look->poses[ComboBonus::kShake] = {"", 1.2f, 1, 1, 1, 14};
    LayoutKit::Picture(LayoutKit::FullScreen(scene, body, "Back"), "streak_icon_back");

    // Both arrays run in parallel, and their order fixes the indices of objBonusContent: 0 joker,
    // 1 coins, 2 cards. Reordering them would put the count labels below on the wrong rewards.
    const std::array<const char*, 3> names = {"Joker", "Coins", "Cards"};
    const std::array<const char*, 3> pictures = {"streak_reward_joker", "streak_reward_coins",
                                                 "streak_reward_cards"};
    for (size_t i = 0; i < names.size(); ++i) {
        GameObject* picture = LayoutKit::PictureNode(scene, body, names[i], pictures[i], {48, 48}, {0, 4});
        bar->objBonusContent[i] = picture;
    }
    const engine::Color ink = engine::Color::White();
    // Needs the loop above to have filled objBonusContent. As a child of its picture, the label is
    // shown and hidden together with it; the joker has no count.
    bar->textCoinsCount =
        LayoutKit::Label(scene, bar->objBonusContent[1].Get(), "Count", "+0", 22, {60, 26}, {0, -26}, ink);
    bar->textCardCount =
        LayoutKit::Label(scene, bar->objBonusContent[2].Get(), "Count", "+0", 22, {60, 26}, {0, -26}, ink);
}

}  // namespace

void StreakLayouts::Register(engine::SpriteLibrary& library) {
    RegisterControllers();
    LayoutKit::RegisterPainters(library, kPictureSizes, PaintStreak);
    // Other screens may bring their own coin and sparkle; the bar's stand in only where none exists.
    if (!Scene::HasLayout(ComboBonus::kRotateCoin))
        Scene::RegisterLayout(ComboBonus::kRotateCoin, BuildRotateCoin);
    if (!Scene::HasLayout(ComboBonus::kGoldEffect))
        Scene::RegisterLayout(ComboBonus::kGoldEffect, BuildGoldSparkle);
}

ComboBonus* StreakLayouts::Build(Scene& scene, GameObject* canvas, GameObject* coinsEnd) {
    GameObject* root = LayoutKit::Node(scene, canvas, "ComboBonus", kBarSize, kBarAt);
    // Its own canvas, so the streak-bar tip can lift it above the tutorial's dimming.
    auto* own = root->AddComponent<engine::Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingLayerName("Default");
    own->SetSortingOrder(1);
    auto* bar = root->AddComponent<ComboBonus>();

    GameObject* content = LayoutKit::FullScreen(scene, root, "Content");
    bar->objContent = content;
    GameObject* background =
        LayoutKit::PictureNode(scene, content, "Background", "streak_bar_back",
                               {ComboBonus::BackgroundWidth(6), 44}, {kBackgroundRight, 0});
    // Puts the pivot on the right edge, so x = 100 is where the background ends and a change of
    // width moves only its left side. With a centred pivot a wider background would also spread
    // under the icon.
    background->GetComponent<engine::RectTransform>()->SetPivot({1, 0.5f});
    bar->imageBackground = background->GetComponent<engine::Image>();
    BuildSlots(scene, content, bar);
    BuildIcon(scene, content, bar);

    // The spark flies over the cards from where a card was taken.
    GameObject* spark = LayoutKit::PictureNode(scene, root, "AddEffect", "streak_spark", {40, 40});
    // The spark hangs under the root, outside Content, and sorts on a canvas of its own; otherwise
    // it would draw with the bar on "Default" instead of on the cards' layer.
    auto* sparkCanvas = spark->AddComponent<engine::Canvas>();
    sparkCanvas->SetOverrideSorting(true);
    sparkCanvas->SetSortingLayerName("Card");
    sparkCanvas->SetSortingOrder(100);
    spark->SetActive(false);
    bar->addEffect = spark;

    if (!coinsEnd) coinsEnd = LayoutKit::Node(scene, canvas, "CoinsEnd", {10, 10}, kCoinsEndAt);
    bar->transformCoinsEnd = coinsEnd;
    return bar;
}
