/*
 * Builds the in-level display in code: it paints the pictures, creates the objects under the
 * canvas and wires each widget into the GameUIManager hub. Picture names join the two halves, as a
 * name given to a node by a builder is drawn by the matching branch of PaintDisplay at the size
 * registered for it. Build adds the hub first, because the builders store their widgets in it,
 * then the groups of the play screen, and only then the slide-in that moves those groups.
 */
#include "board/GameUIManagerLayout.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/DoubleSeed.h"
#include "board/GameUIManager.h"
#include "board/MenuButton.h"
#include "board/StartTip.h"
#include "board/UI_BossCardCount.h"
#include "board/UI_CardBonus.h"
#include "board/UI_CardTarget.h"
#include "board/UI_ClipLabel.h"
#include "board/UI_Combo.h"
#include "board/UI_CurrentScore.h"
#include "board/UI_HandCardCount.h"
#include "board/UI_PlaySceneAni.h"
#include "board/UI_SaveArea.h"
#include "board/UI_ScoreTarget.h"
#include "board/UI_SeedCount.h"
#include "board/UI_SlotRow.h"
#include "board/UI_StarSlider.h"
#include "boosters/layouts/BoosterLayouts.h"
#include "boosters/layouts/StreakLayouts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "board/CardTemplate.h"
#include "engine/camera/BoxCollider.h"
#include "engine/math/Color.h"
#include "engine/render/PixelCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EffectManager.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"

using engine::Color;
using engine::GameObject;
using engine::PixelCanvas;
using engine::Scene;
using engine::Vector2;

namespace {

// ---- Places on the 720 x 1280 canvas (centre origin, y up) ----
// The camera's view is 36 board units tall (1280 / 36 reference pixels make one board unit). The
// stock, the left joker pile and the save slot sit at the board's fixed places, a card's size apart.
constexpr float kPixelsPerUnit = 1 / LayoutKit::kUiScale;
// Board units turned into canvas pixels at about 35.56 pixels a unit: y -11.22 becomes about -399.
// These places must follow the board's own, or the counters drift away from their piles.
constexpr Vector2 kStockAt{-0.25f * kPixelsPerUnit, -11.22f * kPixelsPerUnit};
constexpr Vector2 kLeftPileAt{-3.99f * kPixelsPerUnit, -10.26f * kPixelsPerUnit};
constexpr Vector2 kSaveSlotAt{7.911f * kPixelsPerUnit, -10.26f * kPixelsPerUnit};
// Taken from the card template, so the counters and the save frame follow a change of card size.
constexpr Vector2 kCardSize{CardTemplate::kCardSize.x * kPixelsPerUnit, CardTemplate::kCardSize.y * kPixelsPerUnit};
// The left pile's jokers lie at scale 1.1; its counter sits under them.
constexpr float kLeftPileScale = 1.1f;
// Pixels from a card's lower edge to the middle of the counter under it.
constexpr float kCountGap = 22;
// The star marks and the ends of the glint's path are worked out from this width, which equals the
// width of the two bar pictures in kPictureSizes.
constexpr float kBarWidth = 360;

// Splits 0xRRGGBB into its bytes, so 0xFFC83D gives 255, 200 and 61. The alpha is a separate
// fraction and is not read from the number's top byte.
constexpr Color Hex(uint32_t rgb, float a = 1) {
    return Color::FromBytes(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)).WithAlpha(a);
}

const Color kInk = Hex(0xFFFFFF);
const Color kGold = Hex(0xFFC83D);
const Color kBlue = Hex(0x3D8BFF);
const Color kPanel = Hex(0x0B3B25, 0.78f);

// ---- Pictures ----

void StarShape(PixelCanvas& c, Vector2 centre, float outer, float inner, Color color) {
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius, which makes
    // five points. Corner 0 lies at -90 degrees, straight along the y axis at centre.y - outer;
    // corner 1 lies at -54 degrees on the inner radius.
    std::vector<Vector2> p;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        p.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    c.FillPolygon(p, color);
}

void Digit(PixelCanvas& c, char digit, Color fill, Color edge) {
    const std::string text(1, digit);
    const Vector2 centre = c.size() * 0.5f;
    const float w = static_cast<float>(c.width()) * 0.9f, h = static_cast<float>(c.height()) * 0.9f;
    // The outline is the same text drawn four times, 2 pixels off in each direction. The 0.9 fit
    // leaves room for that: on a 48 pixel wide picture the text takes at most 43.2, which leaves
    // 2.4 on either side.
    for (const Vector2 d : {Vector2{-2, 0}, Vector2{2, 0}, Vector2{0, -2}, Vector2{0, 2}})
        c.DrawTextFitted(text, centre + d, w, h, edge);
    // Drawn last, or the shifted copies would cover the fill.
    c.DrawTextFitted(text, centre, w, h, fill);
}

void MiniCard(PixelCanvas& c, Color face) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The 2 pixel inset keeps the outline from being cut off at the picture's edge.
    c.FillRoundedRect(2, 2, w - 4, h - 4, 6, face);
    c.StrokeRoundedRect(2, 2, w - 4, h - 4, 6, 2, Hex(0xFFFFFF));
}

void Glow(PixelCanvas& c, Color color) {
    const Vector2 centre = c.size() * 0.5f;
    const float r = std::min(centre.x, centre.y);
    // Eight faint ellipses, shrinking from the full picture to an eighth of it, lie on top of each
    // other. The rim is covered by one and the middle by all eight, so the light fades outwards
    // without a gradient.
    for (int i = 8; i >= 1; --i)
        c.FillEllipse(centre, {centre.x * static_cast<float>(i) / 8, centre.y * static_cast<float>(i) / 8},
                      color.WithAlpha(color.a * 0.12f));
    // The core uses the shorter half side and so stays round on an oblong picture: 256 x 128 gives
    // a radius of 12.8.
    c.FillCircle(centre, r * 0.2f, color);
}

// Draws the picture that the name stands for and returns false, with nothing drawn, for a name no
// branch knows. Most measures are fractions of the canvas, so those shapes follow the registered
// size; corner radii, insets and some line widths are fixed pixels.
bool PaintDisplay(std::string_view name, PixelCanvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Vector2 centre = c.size() * 0.5f;
    auto digitOf = [name](std::string_view prefix) -> int {
        // Exactly one character may follow the prefix. That keeps "effect_num_blue_3", which also
        // starts with "effect_num_", out of the gold digits: it has 17 characters where that test
        // wants 12. "ui_num_7" gives 7, "ui_num_12" gives -1.
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 1) return -1;
        const char d = name.back();
        return d >= '0' && d <= '9' ? d - '0' : -1;
    };
    if (const int d = digitOf("ui_num_"); d >= 0) {
        Digit(c, static_cast<char>('0' + d), kInk, Hex(0x7A3B00));
    } else if (const int d2 = digitOf("effect_num_"); d2 >= 0) {
        Digit(c, static_cast<char>('0' + d2), kGold, Hex(0x5A2D00));
    } else if (const int d3 = digitOf("effect_num_blue_"); d3 >= 0) {
        Digit(c, static_cast<char>('0' + d3), Hex(0xBFE0FF), Hex(0x0B3A8C));
    } else if (name == "ui_star") {
        StarShape(c, centre, w * 0.48f, w * 0.2f, kGold);
    } else if (name == "ui_star_slot") {
        // Same radii as ui_star, so the empty slot has the outline of the star that later lies
        // over it.
        StarShape(c, centre, w * 0.48f, w * 0.2f, Hex(0x000000, 0.35f));
    } else if (name == "ui_star_pop" || name == "effect_star" || name == "ui_celebrate") {
        for (int i = 0; i < 8; ++i) {
            // Eight rays, 45 degrees apart; they start at 0.18 of the width from the centre, which
            // leaves the middle open.
            const float a = static_cast<float>(i) * 3.14159265f / 4;
            c.StrokeLine(centre + Vector2{std::cos(a), std::sin(a)} * (w * 0.18f),
                         centre + Vector2{std::cos(a), std::sin(a)} * (w * 0.46f), w * 0.05f, Hex(0xFFF3B0));
        }
    } else if (name == "ui_star_trail" || name == "ui_glint" || name == "effect_light") {
        Glow(c, Hex(0xFFFFFF, 0.9f));
    } else if (name == "effect_score_light" || name == "effect_joker_light") {
        Glow(c, Hex(0xFFF6C0, 0.9f));
    } else if (name == "effect_gold") {
        c.FillCircle(centre, w * 0.4f, kGold);
        c.StrokeCircle(centre, w * 0.4f, 3, Hex(0xB07800));
    } else if (name == "ui_bar_back") {
        // The radius is half the inset height, so the ends are full half circles: at 28 pixels
        // high the bar is 26 high with radius 13. ui_bar_fill repeats these numbers to cover the
        // back exactly.
        c.FillRoundedRect(1, 1, w - 2, h - 2, h / 2 - 1, Hex(0x000000, 0.45f));
    } else if (name == "ui_bar_fill") {
        c.FillRoundedRectGradient(1, 1, w - 2, h - 2, h / 2 - 1, Hex(0xFFE070), Hex(0xFF9F1A));
    } else if (name == "ui_mark") {
        c.FillCircle(centre, w * 0.46f, Hex(0x2EB84B));
        const std::array<Vector2, 3> tick = {Vector2{w * 0.27f, h * 0.52f}, Vector2{w * 0.44f, h * 0.7f},
                                             Vector2{w * 0.74f, h * 0.32f}};
        c.StrokePolyline(tick, w * 0.1f, kInk);
    } else if (name == "ui_pause") {
        c.FillRoundedRect(4, 4, w - 8, h - 8, 18, Hex(0xF5A623));
        c.FillRoundedRect(w * 0.32f, h * 0.28f, w * 0.12f, h * 0.44f, 4, kInk);
        c.FillRoundedRect(w * 0.56f, h * 0.28f, w * 0.12f, h * 0.44f, 4, kInk);
    } else if (name == "ui_seed") {
        c.FillEllipse(centre, {w * 0.3f, h * 0.42f}, Hex(0x8BC34A));
        c.StrokeLine({centre.x, h * 0.2f}, {centre.x, h * 0.8f}, 2, Hex(0x33691E));
    } else if (name == "ui_video") {
        c.FillRoundedRect(2, 2, w - 4, h - 4, 12, Hex(0x7E57C2));
        const std::array<Vector2, 3> play = {Vector2{w * 0.4f, h * 0.28f}, Vector2{w * 0.4f, h * 0.72f},
                                             Vector2{w * 0.68f, h * 0.5f}};
        c.FillPolygon(play, kInk);
    } else if (name == "ui_card_blue") {
        MiniCard(c, kBlue);
    } else if (name == "ui_card_gold") {
        MiniCard(c, kGold);
    } else if (name == "ui_flame") {
        c.FillEllipse({centre.x, h * 0.62f}, {w * 0.4f, h * 0.34f}, Hex(0xFF6D00));
        // The smaller, paler ellipse sits inside the first and a little off its centre, and has to
        // be painted after it to be seen.
        c.FillEllipse({centre.x, h * 0.68f}, {w * 0.22f, h * 0.22f}, Hex(0xFFD54F));
    } else if (name == "ui_combo_panel" || name == "ui_goal_panel") {
        c.FillRoundedRect(2, 2, w - 4, h - 4, h * 0.3f, kPanel);
        c.StrokeRoundedRect(2, 2, w - 4, h - 4, h * 0.3f, 3, Hex(0xFFE08A));
    } else if (name == "ui_bonus_meter") {
        c.FillRoundedRect(4, 4, w - 8, h - 8, 14, Hex(0x000000, 0.45f));
        c.StrokeRoundedRect(4, 4, w - 8, h - 8, 14, 4, Hex(0xFFE08A));
    } else if (name == "ui_bonus_fill") {
        // Inset by 8 where the meter's frame is inset by 4, so that a full meter still shows its
        // outline.
        c.FillRoundedRectGradient(8, 8, w - 16, h - 16, 10, Hex(0x7CE3FF), Hex(0x1E88E5));
    } else if (name == "ui_plus") {
        c.FillCircle(centre, w * 0.46f, Hex(0x2EB84B));
        c.StrokeLine({w * 0.28f, centre.y}, {w * 0.72f, centre.y}, w * 0.14f, kInk);
        c.StrokeLine({centre.x, h * 0.28f}, {centre.x, h * 0.72f}, w * 0.14f, kInk);
    } else if (name == "ui_save_frame") {
        c.StrokeRoundedRect(3, 3, w - 6, h - 6, 10, 4, Hex(0xFFFFFF, 0.7f));
    } else if (name == "ui_buy_joker") {
        MiniCard(c, Hex(0x8E24AA));
        c.DrawTextFitted("99", {centre.x, h * 0.8f}, w * 0.6f, h * 0.22f, kGold);
        c.DrawTextFitted("+", {centre.x, h * 0.4f}, w * 0.5f, h * 0.4f, kInk);
    } else if (name == "ui_banner") {
        // The 10 pixels left free above and below hold the outer half of the 6 pixel outline.
        c.FillRoundedRectGradient(0, 10, w, h - 20, 24, Hex(0x1565C0, 0.95f), Hex(0x0D47A1, 0.95f));
        c.StrokeRoundedRect(0, 10, w, h - 20, 24, 6, Hex(0xFFE08A));
    } else if (name == "effect_hammer") {
        c.FillRoundedRect(w * 0.44f, h * 0.35f, w * 0.12f, h * 0.6f, 6, Hex(0x8D6E63));
        // The head comes after the handle and overlaps its end: the handle starts at 0.35 of the
        // height, the head reaches to 0.4.
        c.FillRoundedRect(w * 0.12f, h * 0.1f, w * 0.76f, h * 0.3f, 10, Hex(0x9E9E9E));
    } else if (name == "effect_sweep") {
        // Six strips share one centre line, each narrower by a sixth of the width, so the light
        // builds up towards the middle. At 64 pixels wide, strip 3 starts at 16 and is 32 wide.
        for (int i = 0; i < 6; ++i)
            c.FillRect(w * static_cast<float>(i) / 12, 0, w - w * static_cast<float>(i) / 6, h,
                       Hex(0xFFFFFF, 0.1f));
    } else if (name.starts_with("booster_icon_") && name.size() == 14) {
        // The last character is an index from 0 and the label shows one more, so "booster_icon_2"
        // reads 3. One character is all there is room for, which suits indexes 0 to 8.
        const char k = name.back();
        c.FillCircle(centre, w * 0.46f, Hex(0x26A69A));
        c.DrawTextFitted(std::string(1, static_cast<char>(k + 1)), centre, w * 0.5f, h * 0.5f, kInk);
    } else {
        return false;
    }
    return true;
}

// Every picture above with its pixel size (the digits are added in RegisterArt).
constexpr std::array<LayoutKit::PictureSize, 32> kPictureSizes = {{
    {"ui_star", 56, 56},         {"ui_star_slot", 56, 56},
    {"ui_star_pop", 112, 112},   {"ui_star_trail", 72, 72},
    {"ui_glint", 36, 36},        {"ui_bar_back", 360, 28},
    {"ui_bar_fill", 360, 28},    {"ui_mark", 40, 40},
    {"ui_pause", 90, 90},        {"ui_seed", 40, 48},
    {"ui_video", 96, 64},        {"ui_card_blue", 40, 56},
    {"ui_card_gold", 40, 56},    {"ui_flame", 48, 64},
    {"ui_combo_panel", 200, 96}, {"ui_goal_panel", 200, 80},
    {"ui_celebrate", 128, 128},  {"ui_bonus_meter", 90, 120},
    {"ui_bonus_fill", 90, 120},  {"ui_plus", 40, 40},
    {"ui_save_frame", 80, 112},  {"ui_buy_joker", 72, 100},
    {"ui_banner", 720, 240},     {"effect_score_light", 256, 128},
    {"effect_hammer", 128, 128}, {"effect_joker_light", 128, 160},
    {"effect_sweep", 64, 512},   {"effect_star", 64, 64},
    {"effect_gold", 64, 64},     {"effect_light", 128, 128},
    {"booster_icon_", 96, 96},   {"ui_num_", 48, 64},
}};

// ---- Objects ----

engine::Text* Label(Scene& scene, GameObject* parent, const std::string& name, const std::string& text,
                    int fontSize, Vector2 size, Vector2 pos = {}, Color color = kInk) {
    return LayoutKit::Label(scene, parent, name, text, fontSize, size, pos, color);
}

// A tappable picture; the handler is dropped with owner.
engine::Button* Tappable(GameObject* object, const engine::Object* owner, std::function<void()> onClick) {
    // The button needs a picture that accepts raycasts, so the image has to be on the object
    // before this call.
    if (auto* image = object->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
    auto* button = object->AddComponent<engine::Button>();
    button->AddListener(owner, std::move(onClick));
    return button;
}

void PlaceByAnchor(GameObject* object, Vector2 anchor) {
    // With both anchors on one point the object keeps its own size, and its position counts from
    // that point of the parent instead of the centre.
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
}

// The top group: the score, the star bar, the score target, the goal counters and the seed counter.
void BuildTop(Scene& scene, GameObject* top, GameUIManager* hub) {
    engine::Text* score = Label(scene, top, "CurrentScore", "00000", 44, {260, 56}, {0, 600}, kGold);
    auto* currentScore = score->gameObject()->AddComponent<UI_CurrentScore>();
    currentScore->textScore = score;
    hub->currentScore = currentScore;

    GameObject* bar =
        LayoutKit::PictureNode(scene, top, "StarSlider", "ui_bar_back", {kBarWidth, 28}, {0, 552});
    // The fill spans the whole bar and is revealed from the left by its fill amount, so the
    // picture is cut off rather than squeezed as the score grows.
    GameObject* fillObject = LayoutKit::FullScreen(scene, bar, "Fill");
    engine::Image* fill = LayoutKit::Picture(fillObject, "ui_bar_fill");
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(engine::Image::Left);
    fill->SetFillAmount(0);
    auto* slider = bar->AddComponent<UI_StarSlider>();
    slider->slider = fill;
    // Two 1 x 1 nodes mark the ends of the bar, at x -180 and 180, as the start and end the widget
    // gets for its light.
    slider->startPos = LayoutKit::Node(scene, bar, "GlintStart", {1, 1}, {-kBarWidth / 2, 0});
    slider->endPos = LayoutKit::Node(scene, bar, "GlintEnd", {1, 1}, {kBarWidth / 2, 0});
    slider->sliderLight =
        LayoutKit::PictureNode(scene, bar, "Glint", "ui_glint", {36, 36}, {-kBarWidth / 2, 0});
    const std::array<float, 3> bands = {UI_StarSlider::kOneStar, UI_StarSlider::kTwoStars,
                                        UI_StarSlider::kThreeStars};
    for (size_t i = 0; i < 3; ++i) {
        // The widget's own thresholds, read as fractions of the bar, place the marks, so a star
        // stands exactly where a fill of that amount ends. A threshold of 0.5 would give -180 +
        // 0.5 * 360 = 0, the middle.
        const Vector2 at{-kBarWidth / 2 + bands[i] * kBarWidth, 0};
        LayoutKit::PictureNode(scene, bar, "StarSlot" + std::to_string(i + 1), "ui_star_slot", {44, 44}, at);
        GameObject* star =
            LayoutKit::PictureNode(scene, bar, "Star" + std::to_string(i + 1), "ui_star", {48, 48}, at);
        // The trail and the pop belong to their star, so hiding a star hides them too.
        slider->trial[i] = LayoutKit::PictureNode(scene, star, "Trail", "ui_star_trail", {72, 72});
        slider->effect[i] = LayoutKit::PictureNode(scene, star, "Effect", "ui_star_pop", {112, 112});
        slider->star[i] = star;
        // Only the star starts hidden; its slot is a sibling under the bar and stays visible as
        // the empty place.
        star->SetActive(false);
    }
    hub->starSlider = slider;

    GameObject* target = LayoutKit::Node(scene, top, "ScoreTarget", {240, 36}, {0, 513});
    auto* scoreTarget = target->AddComponent<UI_ScoreTarget>();
    scoreTarget->socreText = Label(scene, target, "Text", "0", 26, {200, 36});
    scoreTarget->mark = LayoutKit::PictureNode(scene, target, "Mark", "ui_mark", {32, 32}, {100, 0});
    scoreTarget->mark->SetActive(false);
    hub->scoreTarget = scoreTarget;

    GameObject* goals = LayoutKit::Node(scene, top, "CardTarget", {400, 80}, {0, 455});
    auto* cardTarget = goals->AddComponent<UI_CardTarget>();
    GameObject* panel = LayoutKit::PictureNode(scene, goals, "Background", "ui_goal_panel", {300, 76});
    GameObject* grid = LayoutKit::Node(scene, goals, "Grid", {0, 70});
    // The slots below are all created at the grid's middle, without a position of their own; the
    // row component on the grid carries the gap between them.
    grid->AddComponent<UI_SlotRow>()->spacing = 18;
    cardTarget->transformBackground = panel->GetComponent<engine::RectTransform>();
    cardTarget->transformGrid = grid->GetComponent<engine::RectTransform>();
    // The three arrays run in step, and their order is also the index order of targetText, mark
    // and slot in the widget: blue cards, streak, gold cards. A change of order has to be made in
    // all of them.
    const std::array<const char*, 3> names = {"SlotBlue", "SlotCombo", "SlotGold"};
    const std::array<const char*, 3> icons = {"ui_card_blue", "ui_flame", "ui_card_gold"};
    const std::array<const char*, 3> texts = {"X0", "0/0", "X0"};
    for (size_t i = 0; i < 3; ++i) {
        // The streak slot is wider because its text holds two numbers, as in "0/0", where the
        // others show one.
        GameObject* slot = LayoutKit::Node(scene, grid, names[i], {i == 1 ? 150.0f : 120.0f, 70});
        LayoutKit::PictureNode(scene, slot, "Icon", icons[i], {40, 56}, {-35, 0});
        cardTarget->targetText[i] =
            Label(scene, slot, "Text", texts[i], 28, {90, 40}, {i == 1 ? 32.0f : 22.0f, 0});
        cardTarget->mark[i] = LayoutKit::PictureNode(scene, slot, "Mark", "ui_mark", {40, 40}, {22, 0});
        cardTarget->mark[i]->SetActive(false);
        cardTarget->slot[i] = slot;
    }
    hub->cardTarget = cardTarget;

    GameObject* seeds = LayoutKit::Node(scene, top, "SeedCount", {120, 48}, {175, 600});
    LayoutKit::PictureNode(scene, seeds, "Icon", "ui_seed", {40, 48}, {-35, 0});
    auto* seedCount = seeds->AddComponent<UI_SeedCount>();
    seedCount->seedCountText = Label(scene, seeds, "Text", "0", 30, {70, 40}, {20, 0});
    hub->seedCount = seedCount;

    GameObject* offer = LayoutKit::Node(scene, top, "DoubleSeed", {96, 64}, {175, 548});
    // The component sits on the parent, not on the button, so hiding the button or the watched
    // mark leaves the component itself active. Both start hidden.
    auto* doubleSeed = offer->AddComponent<DoubleSeed>();
    GameObject* button = LayoutKit::PictureNode(scene, offer, "Slot", "ui_video", {96, 64});
    Tappable(button, doubleSeed, [doubleSeed] { doubleSeed->Button(); });
    doubleSeed->slot = button;
    doubleSeed->objWatched = LayoutKit::PictureNode(scene, offer, "Watched", "ui_mark", {40, 40});
    button->SetActive(false);
    doubleSeed->objWatched->SetActive(false);
}

// The bottom group: the stock and left-pile counters with the buy-joker button, the card-bonus meter and
// the save-slot widget.
void BuildBottom(Scene& scene, GameObject* bottom, GameUIManager* hub) {
    GameObject* stock =
        LayoutKit::Node(scene, bottom, "HandCardCount", {100, 40}, kStockAt + Vector2{0, -kCardSize.y / 2 - kCountGap});
    auto* handCount = stock->AddComponent<UI_HandCardCount>();
    handCount->handCount = Label(scene, stock, "Text", "0", 30, {100, 40});
    hub->handCardCount = handCount;

    // The node has the size and centre of the enlarged pile, so the counter and the buy button are
    // placed relative to the pile itself.
    GameObject* pile = LayoutKit::Node(scene, bottom, "BossCardCount", kCardSize * kLeftPileScale, kLeftPileAt);
    auto* bossCount = pile->AddComponent<UI_BossCardCount>();
    // Half the card height at the pile's scale plus the gap puts the number just below the jokers;
    // the stock's counter uses the same sum at scale 1.
    bossCount->bossCount = Label(scene, pile, "Text", "0", 30, {100, 40},
                                 {0, -kCardSize.y * kLeftPileScale / 2 - kCountGap});
    GameObject* buy = LayoutKit::PictureNode(scene, pile, "AddJoker", "ui_buy_joker", kCardSize * 0.9f);
    Tappable(buy, bossCount, [bossCount] { bossCount->AddJoker(); });
    buy->SetActive(false);
    bossCount->addJoker = buy;
    hub->bossCardCount = bossCount;

    GameObject* meter =
        LayoutKit::PictureNode(scene, bottom, "CardBonus", "ui_bonus_meter", {90, 120}, {-292, -400});
    auto* cardBonus = meter->AddComponent<UI_CardBonus>();
    GameObject* fillObject = LayoutKit::FullScreen(scene, meter, "Fill");
    engine::Image* fill = LayoutKit::Picture(fillObject, "ui_bonus_fill");
    fill->SetFillMethod(engine::Image::FillMethod::Vertical);
    fill->SetFillOrigin(engine::Image::Bottom);
    // Starts empty and is revealed from the bottom up.
    fill->SetFillAmount(0);
    cardBonus->slider = fill;
    auto* pulse = meter->AddComponent<engine::Animator>(UI_CardBonus::kPulseController);
    // Switched off at build, so the pulse does not play until the animator is enabled.
    pulse->SetEnabled(false);
    cardBonus->animator = pulse;
    GameObject* spine = LayoutKit::Node(scene, meter, "Ani", {90, 120});
    cardBonus->ani = spine->AddComponent<engine::SkeletonAnimation>("CardBonus");
    Tappable(meter, cardBonus, [cardBonus] { cardBonus->Bonus(); });
    hub->cardBonus = cardBonus;

    // The widget rests left of the slot; its frame lies over the slot itself.
    GameObject* save =
        LayoutKit::Node(scene, bottom, "SaveArea", {150, 130}, {UI_SaveArea::kShownX, kSaveSlotAt.y});
    auto* saveArea = save->AddComponent<UI_SaveArea>();
    // The frame is a child of the widget, so the slot's place is turned into an offset from it:
    // with the widget at kShownX, kShownX plus this offset is the slot's x, about 281. Moving the
    // widget moves the frame along.
    const Vector2 frameAt{kSaveSlotAt.x - UI_SaveArea::kShownX, 0};
    GameObject* frame =
        LayoutKit::PictureNode(scene, save, "ImageSaveFrame", "ui_save_frame", kCardSize, frameAt);
    // The collider has a card's size in canvas pixels, like the frame it belongs to.
    saveArea->boxCollider =
        frame->AddComponent<engine::BoxCollider>(engine::Vector3{kCardSize.x, kCardSize.y, 1});
    saveArea->addMark =
        LayoutKit::PictureNode(scene, save, "AddMark", "ui_plus", {48, 48},
                               frameAt + Vector2{kCardSize.x * 0.3f, kCardSize.y * 0.33f});
    // The widget has no picture of its own; this fully transparent image gives it an area to tap.
    // It must be added before Tappable, which looks for an image to turn into a raycast target.
    save->AddComponent<engine::Image>()->SetColor(Color::Clear());
    Tappable(save, saveArea, [saveArea] { saveArea->OnButtonTaped(); });
    save->SetActive(false);
    hub->saveArea = saveArea;
}

// The streak display: the panel with its digits and flames, the celebration and the praise words.
void BuildCombo(Scene& scene, GameObject* canvas, GameUIManager* hub) {
    GameObject* holder = LayoutKit::FullScreen(scene, canvas, "Combo");
    // Added before the panel is made, because the panel's starting place, hidePos, is read from
    // the component.
    auto* combo = holder->AddComponent<UI_Combo>();
    GameObject* panel = LayoutKit::PictureNode(scene, holder, "ComboPanel", "ui_combo_panel", {200, 96},
                                               {combo->hidePos.x, combo->hidePos.y});
    combo->comboGo = panel;
    // The counter slides in over the table, so it draws over the cards like the praise words.
    auto* panelCanvas = panel->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it; without this the layer
    // and order set next would have no effect. On this layer the panel has order 4, the praise
    // words 5 and the goal banner 10.
    panelCanvas->SetOverrideSorting(true);
    panelCanvas->SetSortingLayerName(GameUIManagerLayout::kOverCardsLayer);
    panelCanvas->SetSortingOrder(4);
    for (size_t i = 0; i < 2; ++i) {
        // The digits are 48 wide and their centres 48 apart, so they touch without overlapping.
        // Index 0 is the left one.
        GameObject* digit = LayoutKit::PictureNode(scene, panel, "Num" + std::to_string(i), "ui_num_0",
                                                   {48, 64}, {i == 0 ? -24.0f : 24.0f, 0});
        combo->numImage[i] = digit->GetComponent<engine::Image>();
    }
    // The index is the digit shown, and the names are those that the first branch of PaintDisplay
    // draws.
    for (int i = 0; i < 10; ++i) combo->numSprite[static_cast<size_t>(i)] = "ui_num_" + std::to_string(i);
    // The flames sit 8 pixels inside the side edges of the 200 wide panel and start hidden.
    for (float x : {-92.0f, 92.0f}) {
        GameObject* fire = LayoutKit::PictureNode(scene, panel, "Fire", "ui_flame", {48, 64}, {x, 30});
        fire->SetActive(false);
        combo->fireGo.emplace_back(fire);
    }
    for (Vector2 at : {Vector2{-220, 300}, Vector2{220, 300}}) {
        GameObject* burst = LayoutKit::PictureNode(scene, holder, "Effect", "ui_celebrate", {128, 128}, at);
        burst->SetActive(false);
        combo->effect.emplace_back(burst);
    }
    // The praise words draw over the cards.
    GameObject* words = LayoutKit::Node(scene, holder, "Words", {600, 140}, {0, 280});
    auto* wordsCanvas = words->AddComponent<engine::Canvas>();
    wordsCanvas->SetOverrideSorting(true);
    wordsCanvas->SetSortingLayerName(GameUIManagerLayout::kOverCardsLayer);
    wordsCanvas->SetSortingOrder(5);
    auto* character = words->AddComponent<engine::SkeletonAnimation>(UI_Combo::kWordsSkeletonName);
    character->SetStartingAnimation("init", false);
    // Scaled to nothing instead of being deactivated: the words are invisible, yet the object and
    // its skeleton stay active.
    words->transform().SetLocalScale({0, 0, 0});
    auto* caption = words->AddComponent<UI_ClipLabel>();
    caption->clip = character;
    caption->label = Label(scene, words, "Text", "", 72, {600, 140}, {}, kGold);
    combo->sgWords = character;
    hub->combo = combo;
}

// The goal banner, above the cards; it rests above the screen.
void BuildStartTip(Scene& scene, GameObject* canvas) {
    GameObject* banner = LayoutKit::PictureNode(scene, canvas, "StartTip", "ui_banner", {720, 240},
                                                {0, StartTip::kRestHeight});
    auto* own = banner->AddComponent<engine::Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingLayerName(GameUIManagerLayout::kOverCardsLayer);
    own->SetSortingOrder(10);
    auto* clip = banner->AddComponent<engine::Animator>(StartTip::kController);
    auto* tip = banner->AddComponent<StartTip>();
    tip->animator = clip;

    // Makes one hidden goal row: a translated text with an optional picture beside it. The gold
    // and blue rows use the same text key and differ only in the icon. Every row lies at the
    // banner's middle, so two shown together would overlap.
    auto line = [&scene, banner](const std::string& name, const std::string& icon) {
        GameObject* slot = LayoutKit::Node(scene, banner, name, {640, 120});
        engine::Text* text = Label(scene, slot, "Text", "", 44, {440, 100}, {-40, 0});
        auto* label = text->gameObject()->AddComponent<MultiLanguage>(StartTip::kCollectRow);
        label->text = text;
        if (!icon.empty()) LayoutKit::PictureNode(scene, slot, "Icon", icon, {56, 78}, {150, 0});
        slot->SetActive(false);
        return slot;
    };
    tip->normalSlot = line("NormalSlot", "ui_card_gold");
    tip->blueSlot = line("BlueSlot", "ui_card_blue");
    // Made without the helper, since this row has neither an icon nor a translation component; its
    // text can use the row's full width.
    GameObject* comboSlot = LayoutKit::Node(scene, banner, "ComboSlot", {640, 120});
    Label(scene, comboSlot, "Text", "", 44, {640, 100});
    comboSlot->SetActive(false);
    tip->comboSlot = comboSlot;
}

}  // namespace

// Registers the skeleton data and animator controllers that the builders refer to by name, and so
// belongs before Build.
void GameUIManagerLayout::RegisterResources() {
    UI_Combo::RegisterSkeletonData();
    UI_CardBonus::RegisterResources();
    StartTip::RegisterController();
}

void GameUIManagerLayout::RegisterArt(engine::SpriteLibrary& library) {
    LayoutKit::RegisterPainters(library, kPictureSizes, PaintDisplay);
    // The effect digits come in two sizes, 44 x 64 for the gold ones and 64 x 96 for the blue;
    // PaintDisplay tells them apart by the full name.
    library.RegisterPainter("effect_num_", 44, 64, PaintDisplay);
    library.RegisterPainter("effect_num_blue_", 64, 96, PaintDisplay);
}

// Creates the whole display under the canvas and returns its hub, with the effect manager placed
// under the game root instead. The builders only add objects and fill in references; values such
// as the target score arrive later through GameUIManager::Initialize.
GameUIManager* GameUIManagerLayout::Build(Scene& scene, GameObject* gameRoot, GameObject* canvas,
                                          GameObject* eventSystem) {
    scene.CreateObject(kEffectManagerName, gameRoot)->AddComponent<EffectManager>();

    auto* hub = canvas->AddComponent<GameUIManager>();
    // Gives CanTouchUI the object to switch, so it need not fall back on the current event system.
    hub->eventSystem = eventSystem;

    GameObject* play = LayoutKit::FullScreen(scene, canvas, "PlayScene");
    // Three full-screen groups rather than one, so that the slide-in below can handle the top, the
    // bottom and the boosters separately.
    GameObject* top = LayoutKit::FullScreen(scene, play, "Top");
    GameObject* bottom = LayoutKit::FullScreen(scene, play, "Bottom");
    GameObject* boosters = LayoutKit::FullScreen(scene, play, "TopBoosters");
    BuildTop(scene, top, hub);
    BuildBottom(scene, bottom, hub);
    BoosterLayouts::BuildInLevel(scene, boosters, bottom, hub);
    // Last under the play screen, so the groups it hides have woken before its first showing.
    auto* slideIn = scene.CreateObject("SlideIn", play)->AddComponent<UI_PlaySceneAni>();
    slideIn->target = top;
    slideIn->bottom = bottom;
    slideIn->topBoosters = boosters;

    BuildCombo(scene, canvas, hub);
    // The streak bar stands on the canvas itself: the slide-in switches the top group off and on,
    // which would redraw the bar's reward.
    StreakLayouts::Build(scene, canvas);

    GameObject* pause =
        LayoutKit::PictureNode(scene, canvas, "PauseButton", "ui_pause", {90, 90}, {-70, -70});
    // Anchored to the upper right corner, so the offset of -70, -70 keeps the button at the same
    // distance from that corner whatever the canvas size.
    PlaceByAnchor(pause, {1, 1});
    auto* menu = pause->AddComponent<MenuButton>();
    Tappable(pause, menu, [menu] { menu->ButtonPause(); });

    BuildStartTip(scene, canvas);
    return hub;
}
