/*
 * Assembles UI objects for the panel layouts in layers: Node places a rectangle, AddImage and
 * Picture put a sprite on an object, and builders such as Bar and MakeButton combine these.
 * Positions and sizes are in reference pixels, which the scale set by CanvasRoot turns into world
 * units for everything below it. AddAnimator refers to controllers by name, and
 * RegisterControllers is what puts those names in place.
 */
#include "foundation/layouts/LayoutKit.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"
#include "foundation/UIBasePanel.h"

// The two frameworks differ in how a panel opens: the stack controller has no trigger for it,
// while the second one has an "Idle" state and opens on a trigger. Only the second one's clips
// carry event names, which let a panel act when a clip has ended.
void LayoutKit::RegisterControllers() {
    engine::AnimatorController stack;
    stack.AddState("Open", kOpenClip)
        .AddState("Close", kStackCloseClip)
        .AddTriggerTransition("", "Close", PanelBase::kCloseTrigger);
    engine::AnimatorController::Register(kStackPanelController, std::move(stack));

    engine::AnimatorController ui;
    ui.AddState("Idle", 1, true)
        .AddState("Open", kOpenClip, false, UIBasePanel::kOpenFinishedEvent)
        .AddState("Shown", 1, true)
        .AddState("Close", kCloseClip, false, UIBasePanel::kCloseFinishedEvent)
        .AddTriggerTransition("", "Open", UIBasePanel::kOpenTrigger)
        .AddTriggerTransition("", "Close", UIBasePanel::kCloseTrigger)
        .AddEndTransition("Open", "Shown");
    engine::AnimatorController::Register(kUIPanelController, std::move(ui));
}

engine::GameObject* LayoutKit::Node(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                    engine::Vector2 size, engine::Vector2 pos) {
    engine::GameObject* object = scene.CreateObject(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    return object;
}

engine::GameObject* LayoutKit::WidgetRoot(engine::Scene& scene, engine::GameObject* parent,
                                          const std::string& name, engine::Vector2 size,
                                          engine::Vector2 pos) {
    engine::GameObject* root = Node(scene, parent, name, size, pos);
    root->SetActive(false);
    return root;
}

engine::GameObject* LayoutKit::FullScreen(engine::Scene& scene, engine::GameObject* parent,
                                          const std::string& name) {
    engine::GameObject* object = scene.CreateObject(name, parent);
    object->AddComponent<engine::RectTransform>()->StretchOverParent();
    return object;
}

// Leaves the image's raycast setting alone. Buttons use this and not Picture, which would switch
// off their taps.
engine::Image* LayoutKit::AddImage(engine::GameObject* object, const std::string& sprite,
                                   engine::Color color) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

engine::Image* LayoutKit::Picture(engine::GameObject* object, const std::string& sprite,
                                  engine::Color color) {
    engine::Image* image = AddImage(object, sprite, color);
    image->SetRaycastTarget(false);
    return image;
}

engine::GameObject* LayoutKit::PictureNode(engine::Scene& scene, engine::GameObject* parent,
                                           const std::string& name, const std::string& sprite,
                                           engine::Vector2 size, engine::Vector2 pos) {
    engine::GameObject* object = Node(scene, parent, name, size, pos);
    Picture(object, sprite);
    return object;
}

// Returns the fill, not the back: callers set the fill amount on it and reach the whole bar
// through its parent. The fill has the size and centre of the back, so a full bar covers it
// exactly.
engine::Image* LayoutKit::Bar(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                              engine::Vector2 size, engine::Vector2 pos) {
    engine::GameObject* back = Node(scene, parent, name, size, pos);
    Picture(back, "BarBack", {0.35f, 0.25f, 0.15f, 1});
    engine::GameObject* fill = Node(scene, back, "Fill", size);
    engine::Image* image = Picture(fill, "BarFill", {0.35f, 0.8f, 0.3f, 1});
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetFillOrigin(engine::Image::Left);
    image->SetFillAmount(0);
    return image;
}

// One painter serves every row, so it has to tell the pictures apart by name.
void LayoutKit::RegisterPainters(engine::SpriteLibrary& library, std::span<const PictureSize> sizes,
                                 const std::function<bool(std::string_view, engine::PixelCanvas&)>& paint) {
    for (const PictureSize& size : sizes) library.RegisterPainter(size.name, size.width, size.height, paint);
}

engine::Image* LayoutKit::AddMask(engine::GameObject* object) {
    return AddImage(object, "", engine::Color::Clear());
}

engine::Text* LayoutKit::Label(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                               const std::string& text, int fontSize, engine::Vector2 size,
                               engine::Vector2 pos, engine::Color color) {
    engine::GameObject* object = Node(scene, parent, name, size, pos);
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::Text::Alignment::MiddleCenter);
    // Otherwise the words could catch taps meant for the button beneath them.
    label->SetRaycastTarget(false);
    return label;
}

// The object's name is also its sprite name, so buttons of the same name share a picture, and with
// the suffix added it is the key of the icon. The child name "Label" is relied on outside this
// class: the settings layout looks it up to place its off marks.
engine::Button* LayoutKit::MakeButton(engine::Scene& scene, engine::GameObject* parent,
                                      const std::string& name, const std::string& label, engine::Vector2 size,
                                      engine::Vector2 pos, const engine::Object* owner,
                                      std::function<void()> onClick) {
    engine::GameObject* object = Node(scene, parent, name, size, pos);
    AddImage(object, name);
    auto* button = object->AddComponent<engine::Button>();
    button->AddListener(owner, std::move(onClick));
    // Without words there is neither an icon nor a "Label" child, however wide the button.
    if (label.empty()) return button;
    // A button that carries words keeps them; where the picture table has an icon for it, the icon sits
    // at its left and the words beside it.
    const std::string icon = name + kButtonIconSuffix;
    if (size.x >= kButtonIconMinWidth && engine::SpriteLibrary::Instance().pictures().Find(icon)) {
        const ButtonIconPlace place = ButtonIcon(size);
        PictureNode(scene, object, "Icon", icon, {place.side, place.side}, place.pos);
        // For 240 x 110 the icon is 82.5 wide, so 102.5 is used and the label gets 125.5. Centred
        // at 45.25, it runs from -17.5, one gap right of the icon, to 108, one rim short of the
        // edge at 120.
        const float used = place.side + 2 * kButtonIconGap;
        Label(scene, object, "Label", label, 30, {size.x - used - kButtonRim, size.y},
              {(used - kButtonRim) / 2, 0});
    } else {
        // The rim is kept on both sides as long as that leaves at least half the width: 120 gives
        // 96. Below 48 the half wins, so 40 gives 20 and not 16.
        Label(scene, object, "Label", label, 30, {std::max(size.x / 2, size.x - 2 * kButtonRim), size.y});
    }
    return button;
}

LayoutKit::ButtonIconPlace LayoutKit::ButtonIcon(engine::Vector2 size) {
    // Height limits the icon on long buttons, width on squarer ones: 240 x 110 gives min(82.5, 84)
    // = 82.5 and x = -120 + 41.25 + 10 = -68.75. The settings layout places its off marks with
    // this result too, so a change here moves both.
    const float side = std::min(size.y * 0.75f, size.x * 0.35f);
    return {{-size.x / 2 + side / 2 + kButtonIconGap, 0}, side};
}

engine::ParticleEmitter* LayoutKit::Sparkle(engine::Scene& scene, engine::GameObject* parent,
                                            const std::string& name, engine::Vector2 pos) {
    engine::GameObject* object = Node(scene, parent, name, {10, 10}, pos);
    auto* emitter = object->AddComponent<engine::ParticleEmitter>();
    emitter->SetBurstCount(24);
    // With no steady emission, the 24 particles of the burst are all there are.
    emitter->SetEmissionRate(0);
    emitter->SetDuration(1);
    emitter->SetLifetime(0.8f);
    // World units: the whole screen is 10 units high.
    emitter->SetStartVelocity({0, 2, 0});
    emitter->SetVelocitySpread({2, 1, 0});
    // Against an upward speed of 2 this turns a particle round after 0.5 s, so it is already
    // falling when its 0.8 s run out.
    emitter->SetGravity({0, -4, 0});
    return emitter;
}

engine::Animator* LayoutKit::AddAnimator(engine::GameObject* object, const std::string& controller) {
    return object->AddComponent<engine::Animator>(controller);
}

engine::GameObject* LayoutKit::CanvasRoot(engine::Scene& scene, engine::GameObject* parent,
                                          const std::string& name, const std::string& layer, int order) {
    engine::GameObject* object = scene.CreateObject(name, parent);
    // The scale is 36 / 1280 = 0.028125, so 1280 pixels become 36 world units and 720 become
    // 20.25.
    object->transform().SetLocalScale({kUiScale, kUiScale, 1});
    object->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::RectTransform::ReferenceResolution());
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    return object;
}
