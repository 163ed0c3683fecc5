/*
 * Builds the rate prompt and the small rate icon from layout kit parts. Register hands the
 * prompt's builder to the scene under the panel's name, so the prompt is made when that name is
 * loaded, while BuildGoodIcon is called directly with a parent and a position. In both, the root
 * carries the behaviour component and the buttons below it call that component through a captured
 * pointer.
 */
#include "economy/layouts/RateLayouts.h"

#include <functional>
#include <string>

#include "economy/GoodIcon.h"
#include "economy/PanelRate.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr int kRateUsRow = 12;  // "Rate Us"
constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kStarGold{1, 0.82f, 0.2f, 1};

GameObject* BuildPanelRate(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::UIRateUS)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelRate>();

    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 520});
    LayoutKit::AddImage(body, "RatePanelBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    engine::Text* title = LayoutKit::Label(scene, body, "Title", "Rate Us", 44, {480, 80}, {0, 180}, kInk);
    title->gameObject()->AddComponent<MultiLanguage>(kRateUsRow);
    LayoutKit::PictureNode(scene, body, "Face", "RateFace", {160, 160}, {0, 50});

    // Five stars in a row: the first four are one answer, the fifth the other.
    constexpr float kStarStep = 100;
    for (int star = 1; star <= 5; ++star) {
        // Star 3 sits in the middle: star 1 gives (1 - 3) * 100 = -200 and star 5 gives 200, so
        // the row is centred on the panel.
        const engine::Vector2 pos{(static_cast<float>(star) - 3) * kStarStep, -110};
        // The two answers are lambdas of different types, which a conditional expression cannot
        // join, so both are wrapped in std::function first.
        engine::Button* button =
            LayoutKit::MakeButton(scene, body, "Star" + std::to_string(star), "", {90, 90}, pos, p,
                                  star == 5 ? std::function<void()>([p] { p->Star5(); })
                                            : std::function<void()>([p] { p->Star1_4(); }));
        button->GetComponent<engine::Image>()->SetColor(kStarGold);
    }

    engine::Button* exit =
        LayoutKit::MakeButton(scene, body, "ExitButton", "", {80, 80}, {260, 220}, p, [p] { p->Exit(); });
    // Starts hidden, which leaves the stars as the only buttons on show until the object handed
    // over in exitButton is switched on.
    exit->gameObject()->SetActive(false);
    p->exitButton = exit->gameObject();
    return root;
}

}  // namespace

void RateLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::UIRateUS)), BuildPanelRate);
}

GameObject* RateLayouts::BuildGoodIcon(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* root = LayoutKit::Node(scene, parent, "GoodIcon", {120, 120}, pos);
    root->SetActive(false);
    auto* icon = root->AddComponent<GoodIcon>();
    GameObject* slot = LayoutKit::Node(scene, root, "Slot", {120, 120});
    LayoutKit::AddImage(slot, "GoodIcon");
    slot->AddComponent<engine::Button>()->AddListener(icon, [icon] { icon->Rate(); });
    // The component sits on the root and not on the slot, so hiding the picture leaves the
    // component itself active.
    icon->slot = slot;
    // Switched on last, so the first showing sees the whole layout.
    root->SetActive(true);
    return root;
}
