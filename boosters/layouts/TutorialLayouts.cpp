#include "boosters/layouts/TutorialLayouts.h"

#include <string>

#include "board/CardTemplate.h"
#include "boosters/TipManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/layouts/LayoutKit.h"

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

// A tip light is a little larger than a card, so its glow shows around the card's edge.
constexpr Vector2 kLightSize{CardTemplate::kCardSize.x * 1.25f, CardTemplate::kCardSize.y * 1.18f};
constexpr Vector2 kPointerSize{2.0f, 2.0f};
// The pointer rests below and right of the lit card's centre, pointing at it.
constexpr engine::Vector3 kPointerAt{1.0f, -1.6f, -0.05f};
constexpr float kPointerLoop = 1.0f;

engine::SpriteRenderer* TipSprite(GameObject* object, const std::string& sprite, Vector2 size, int order,
                                  Color color) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSize(size);
    renderer->SetSortingLayerName(TutorialLayouts::kTipLayer);
    renderer->SetSortingOrder(order);
    renderer->SetColor(color);
    return renderer;
}

// One light: the outer glow on the light itself and the inner glow behind the lit card, the pointer in
// front of it. Both glows start transparent; the overlay fades them in.
GameObject* BuildLight(Scene& scene, GameObject* parent) {
    GameObject* light = scene.CreateObject("TipLight", parent);
    TipSprite(light, "tip_light", kLightSize, -2, Color::White().WithAlpha(0));
    GameObject* pointer = scene.CreateObject("Pointer", light);
    pointer->transform().SetLocalPosition(kPointerAt);
    TipSprite(pointer, "tip_pointer", kPointerSize, 20, Color::White().WithAlpha(0));
    auto* clip = pointer->AddComponent<engine::SkeletonAnimation>(TutorialLayouts::kPointerSkeleton);
    clip->SetStartingAnimation(TutorialLayouts::kPointerClip, true);
    pointer->SetActive(false);
    GameObject* glow = scene.CreateObject("Glow", light);
    TipSprite(glow, "tip_glow", kLightSize, -1, Color::White().WithAlpha(0));
    return light;
}

// The explanations catch no UI tap: the tip panels close on any press the overlay reads itself, and
// the undo tip's arrow may lie over the button it points at.
void LetTapsThrough(GameObject* object) {
    for (engine::Image* image : object->GetComponentsInChildren<engine::Image>(true))
        image->SetRaycastTarget(false);
    for (engine::Text* text : object->GetComponentsInChildren<engine::Text>(true))
        text->SetRaycastTarget(false);
}

// An explanation panel: a picture with a fixed line of text, hidden until its tip opens.
GameObject* Panel(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                  const std::string& text, Vector2 pos) {
    GameObject* panel = LayoutKit::Node(scene, parent, name, {560, 200}, pos);
    LayoutKit::AddImage(panel, sprite, {0.98f, 0.95f, 0.85f, 1});
    LayoutKit::Label(scene, panel, "Text", text, 32, {520, 160}, {}, {0.25f, 0.2f, 0.15f, 1});
    panel->SetActive(false);
    return panel;
}

GameObject* BuildOverlay(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject(TutorialLayouts::kLayoutName, parent);
    auto* tips = root->AddComponent<TipManager>();

    GameObject* templates = scene.CreateObject("TipTemplates", root);
    templates->SetActive(false);
    tips->tipLightPrefab = BuildLight(scene, templates);

    GameObject* maskCanvas = LayoutKit::CanvasRoot(scene, root, "TipMaskCanvas", TutorialLayouts::kMaskLayer,
                                                   TutorialLayouts::kMaskOrder);
    GameObject* mask = LayoutKit::FullScreen(scene, maskCanvas, "Mask");
    tips->mask = LayoutKit::AddMask(mask);
    // The dimming only darkens: the tips gate taps through the card colliders, canTouch and the display's
    // own input switch. Over the booster bar it must let taps reach the slots it darkens, as any slot's
    // tap takes the Hammer's pointer down.
    tips->mask->SetRaycastTarget(false);
    mask->SetActive(false);

    GameObject* canvas = LayoutKit::CanvasRoot(scene, root, TutorialLayouts::kTipCanvasName,
                                               TutorialLayouts::kTipLayer, TutorialLayouts::kTipCanvasOrder);
    // The goal display sits at the top of the screen: its explanations open just below it.
    tips->comboTip = Panel(scene, canvas, "ComboTip", "tip_panel",
                           "Play cards in a row to reach the streak goal!", {0, 300});
    tips->buleTipGo1 =
        Panel(scene, canvas, "BlueTip1", "tip_panel", "Collect every blue card to pass the level!", {0, 300});
    tips->buleTipGo2 = Panel(scene, canvas, "BlueTip2", "tip_panel", "Collect the gold cards too!", {0, 300});

    GameObject* undo = LayoutKit::Node(scene, canvas, "ObjUndo", {560, 200}, {0, -120});
    LayoutKit::AddImage(undo, "tip_panel", {0.98f, 0.95f, 0.85f, 1});
    tips->textCommon = LayoutKit::Label(scene, undo, "Text", "", 32, {520, 160}, {}, {0.25f, 0.2f, 0.15f, 1});
    undo->SetActive(false);
    tips->objUndo = undo;

    GameObject* arrow = LayoutKit::Node(scene, canvas, "GuideArrow", {80, 120});
    LayoutKit::AddImage(arrow, "tip_arrow");
    arrow->SetActive(false);
    tips->objGuideArrow = arrow;
    LetTapsThrough(canvas);
    return root;
}

}  // namespace

void TutorialLayouts::Register() {
    engine::SkeletonData pointer;
    pointer.AddAnimation(kPointerClip, kPointerLoop);
    engine::SkeletonData::Register(kPointerSkeleton, std::move(pointer));
    Scene::RegisterLayout(kLayoutName, BuildOverlay);
}

TipManager* TutorialLayouts::Build(Scene& scene, GameObject* gameRoot) {
    GameObject* overlay = scene.CreateFromLayout(kLayoutName, gameRoot);
    return overlay ? overlay->GetComponent<TipManager>() : nullptr;
}
