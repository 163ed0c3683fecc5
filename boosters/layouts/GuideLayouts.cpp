#include "boosters/layouts/GuideLayouts.h"

#include <string>

#include "boosters/Add5ColorTest.h"
#include "boosters/GameGuide.h"
#include "boosters/TalkAni.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk{0.22f, 0.14f, 0.08f, 1};
constexpr engine::Color kBackdrop{0, 0, 0, 0.7f};
constexpr Vector2 kSlotSize{660, 260};
constexpr Vector2 kLineSize{430, 220};

// One speech panel: the speaker on the outer side, the bubble with its (hidden) line beside it. The
// first panel comes in from the left, the second from the right.
GameObject* SpeechPanel(Scene& scene, GameObject* parent, TalkAni* talk, int k) {
    const float side = k == 0 ? -1.0f : 1.0f;
    GameObject* panel = LayoutKit::Node(scene, parent, "Slot" + std::to_string(k), kSlotSize,
                                        {side * GuideLayouts::kSlotOffScreenX, GuideLayouts::kSlotY[k]});
    LayoutKit::AddImage(LayoutKit::Node(scene, panel, "Speaker", {180, 220}, {side * 230, 0}),
                        k == 0 ? "talk_waiter" : "talk_chef");
    GameObject* bubble = LayoutKit::Node(scene, panel, "Bubble", {470, 250}, {side * -85, 0});
    LayoutKit::AddImage(bubble, "talk_bubble", {1, 0.97f, 0.9f, 1});
    engine::Text* line = LayoutKit::Label(scene, bubble, "Text", "", 32, kLineSize, {}, kInk);
    line->SetAlignment(engine::Text::Alignment::MiddleLeft);
    line->gameObject()->SetActive(false);
    talk->slot[static_cast<size_t>(k)] = panel;
    talk->text[static_cast<size_t>(k)] = line;
    return panel;
}

}  // namespace

GameObject* GuideLayouts::BuildTalkAni(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, kTalkAniLayout);
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(kTalkLayer);
    canvas->SetSortingOrder(kTalkOrder);
    auto* talk = root->AddComponent<TalkAni>();

    // The backdrop also catches UI taps, so nothing under the dialogue reacts to the taps that move it.
    GameObject* mask = LayoutKit::FullScreen(scene, root, "Mask");
    LayoutKit::AddImage(mask, "", kBackdrop);
    mask->SetActive(false);
    talk->mask = mask;
    for (int k = 0; k < 2; ++k) SpeechPanel(scene, root, talk, k);

    root->SetActive(true);
    return root;
}

GameObject* GuideLayouts::BuildGameGuide(Scene& scene, GameObject* parent) {
    // The holder has no picture of its own, so it never stands in the way of a tap.
    GameObject* root = LayoutKit::FullScreen(scene, parent, kGameGuideLayout);
    root->SetActive(false);
    auto* guide = root->AddComponent<GameGuide>();

    // In the gap between the lowest table row and the stock, clear of the open card, pointing the
    // player at it.
    GameObject* guide1 = LayoutKit::Node(scene, root, "Guide1", {640, 96}, {0, -150});
    LayoutKit::AddImage(guide1, "guide_bubble", {1, 1, 1, 0.9f})->SetRaycastTarget(false);
    engine::Text* line = LayoutKit::Label(scene, guide1, "Text", "", 28, {600, 86}, {}, kInk);
    line->gameObject()->AddComponent<MultiLanguage>(kGuideRow);
    guide->objGuide1 = guide1;

    root->SetActive(true);
    return root;
}

Add5ColorTest* GuideLayouts::AttachAdd5ColorTest(GameObject* button) {
    engine::Button* tap = button ? button->GetComponent<engine::Button>() : nullptr;
    if (!tap) {
        engine::Log::Warning("GuideLayouts", "the colour test needs a button object");
        return nullptr;
    }
    auto* test = button->AddComponent<Add5ColorTest>();
    test->imageButton = button->GetComponent<engine::Image>();
    test->spritesButton = {"add5_button_blue", "add5_button_green"};
    tap->AddListener(test, [test] { test->OnButtonTaped(); });
    return test;
}

void GuideLayouts::Register() {
    Scene::RegisterLayout(kTalkAniLayout, BuildTalkAni);
    Scene::RegisterLayout(kGameGuideLayout, BuildGameGuide);
}
