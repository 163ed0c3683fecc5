/*
 * Builds three piggy-bank popups, the flying coin and three piggy widgets for other screens.
 * Register supplies the skeleton data and hands the popup and coin builders to the scene, and
 * should run before anything with a piggy in it is built. The helper Piggy makes the animated
 * figure for five of these builders, each at its own size. The builders leave changing texts blank
 * or at "0" and store the nodes in the component's fields, and taps return to the component
 * through captured pointers. Where alternatives such as a normal and a full state exist, both are
 * built on one spot for the component to choose between.
 */
#include "economy/layouts/PiggyLayouts.h"

#include <string>

#include "economy/PanelPiggyBank.h"
#include "economy/PanelPiggyBankBonus.h"
#include "economy/PiggyBankContent.h"
#include "economy/PiggyBankIcon.h"
#include "economy/PiggyItem.h"
#include "economy/UIPiggyBank.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/UIPanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kPink{0.98f, 0.62f, 0.72f, 1};
const engine::Color kGold{1, 0.8f, 0.2f, 1};

// Puts a flat picture and a skeleton animation on one node and returns the animation, from which
// the node can still be reached. The starting clip must be one of those Register adds under
// kPiggySkeleton.
engine::SkeletonAnimation* Piggy(Scene& scene, GameObject* parent, Vector2 size, Vector2 pos) {
    GameObject* node = LayoutKit::PictureNode(scene, parent, "Piggy", "piggy_bank", size, pos);
    // The tint is skipped if the node has no image, and the animation is added either way.
    if (auto* image = node->GetComponent<engine::Image>()) image->SetColor(kPink);
    auto* piggy = node->AddComponent<engine::SkeletonAnimation>(PiggyLayouts::kPiggySkeleton);
    piggy->SetStartingAnimation("standy", true);
    return piggy;
}

// The node carries the same constant as the layout key, so a coin can be recognised by the name it
// was loaded under.
GameObject* BuildCoin(Scene& scene, GameObject* parent) {
    GameObject* coin = LayoutKit::Node(scene, parent, PiggyBankContent::kCoinLayout, {48, 48});
    LayoutKit::Picture(coin, "RotateCoin", kGold);
    return coin;
}

// The body's animator reports its events to the component, as this is a UI popup; the two stack
// panels below attach theirs without that link.
GameObject* BuildUIPiggyBank(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(UIPanelTypeName(UIPanelType::UIPiggyBank)));
    auto* p = root->AddComponent<UIPiggyBank>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {620, 820});
    LayoutKit::AddImage(body, "PiggyBankBg");
    p->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));

    // The bold, description and info texts start blank because their wording depends on the
    // piggy's state, which this builder doesn't know.
    p->textBold = LayoutKit::Label(scene, body, "TextBold", "", 34, {440, 100}, {0, 325}, kInk);
    p->skeletonGraphicPiggy = Piggy(scene, body, {260, 220}, {0, 150});
    p->textDes = LayoutKit::Label(scene, body, "TextDes", "", 30, {300, 50}, {0, 5}, kInk);
    p->textGemsCount = LayoutKit::Label(scene, body, "TextGemsCount", "0", 44, {300, 60}, {0, -45}, kInk);
    p->textInfo = LayoutKit::Label(scene, body, "TextInfo", "", 28, {540, 120}, {0, -140}, kInk);

    engine::Button* collect = LayoutKit::MakeButton(scene, body, "CollectButton", "", {300, 100}, {0, -290},
                                                    p, [p] { p->OnButtonCollectTaped(); });
    // The buy button's price is the store's; the pulse draws the eye while the piggy can be bought.
    collect->gameObject()->AddComponent<engine::Animator>()->SetEnabled(false);
    // Kept as a button, so the component can reach both its behaviour and, through its object, the
    // pulse that was just switched off.
    p->buttonCollect = collect;
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {270, 370}, p,
                          [p] { p->OnCloseButtonTaped(); });
    return root;
}

// Builds both looks of the panel at once. Title and full title share (0, 300), the two icons share
// (0, 140) and the three notes share (0, -110), so just one of each group is meant to be visible
// at a time.
GameObject* BuildPanelPiggyBank(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::PiggyBank)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelPiggyBank>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {620, 760});
    LayoutKit::AddImage(body, "PiggyBankBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);

    p->tittleText =
        LayoutKit::Label(scene, body, "TitleText", "Piggy Bank", 46, {440, 80}, {0, 300}, kInk)->gameObject();
    // A later note is also named "FullText", so reach these nodes through the fields and not by a
    // name search.
    p->fullText = LayoutKit::Label(scene, body, "FullText", MultiLanguage::GetLanguageStringById(3), 46,
                                   {440, 80}, {0, 300}, kInk)
                      ->gameObject();
    p->icon = LayoutKit::PictureNode(scene, body, "Icon", "piggy_bank", {240, 200}, {0, 140});
    p->iconFull = LayoutKit::PictureNode(scene, body, "IconFull", "piggy_bank_full", {240, 200}, {0, 140});
    p->goldCountText = LayoutKit::Label(scene, body, "GoldCount", "0", 44, {300, 60}, {0, 0}, kInk);
    // The outline field points at the count label's own object, so switching it off takes the
    // number away too.
    p->outline = p->goldCountText->gameObject();
    // The order fixes the meaning of TextGo: 0 is saving, 1 is buyable, 2 is full. Reordering the
    // names would show the wrong note.
    const char* names[3] = {"SavingText", "BuyableText", "FullText"};
    for (size_t i = 0; i < 3; ++i)
        p->TextGo[i] =
            LayoutKit::Label(scene, body, names[i], "", 28, {540, 100}, {0, -110}, kInk)->gameObject();
    p->collectButton = LayoutKit::MakeButton(scene, body, "CollectButton", "", {300, 100}, {0, -260}, p, [p] {
                           p->Buy();
                       })->gameObject();
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {270, 340}, p, [p] { p->Exit(); });
    return root;
}

// The piggy here is decoration: its animation isn't stored in a field, and the one button leads to
// GetBonus.
GameObject* BuildPanelPiggyBankBonus(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::PiggyBankBonus)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelPiggyBankBonus>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {560, 560});
    LayoutKit::AddImage(body, "PiggyBankBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    Piggy(scene, body, {240, 200}, {0, 90});
    LayoutKit::MakeButton(scene, body, "GetButton", "", {280, 100}, {0, -170}, p, [p] { p->GetBonus(); });
    return root;
}

}  // namespace

// Registers the skeleton ahead of the layouts whose figures refer to it by name.
void PiggyLayouts::Register() {
    LayoutKit::RegisterControllers();
    engine::SkeletonData piggy;
    // The clip names are the link to the code that plays them, so renaming one here breaks that
    // call, starting with "standy" in Piggy.
    piggy.AddAnimation("standy", 1.0f).AddAnimation("animation", 1.0f).AddAnimation("animation2", 0.5f);
    engine::SkeletonData::Register(kPiggySkeleton, std::move(piggy));
    // A coin layout that is already registered is kept, so another owner of that name isn't
    // replaced by this one.
    if (!Scene::HasLayout(PiggyBankContent::kCoinLayout))
        Scene::RegisterLayout(PiggyBankContent::kCoinLayout, BuildCoin);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIPiggyBank)), BuildUIPiggyBank);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::PiggyBank)), BuildPanelPiggyBank);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::PiggyBankBonus)), BuildPanelPiggyBankBonus);
}

// Both pos and coinStarts are measured in the parent's space, while the nodes made here are
// measured from the root, so the star positions have to be converted.
PiggyBankContent* PiggyLayouts::BuildPiggyBankContent(Scene& scene, GameObject* parent, Vector2 pos,
                                                      const std::array<Vector2, 3>& coinStarts) {
    GameObject* root = LayoutKit::WidgetRoot(scene, parent, "PiggyBankContent", {560, 80}, pos);
    auto* p = root->AddComponent<PiggyBankContent>();
    GameObject* piggy = LayoutKit::Node(scene, root, "Piggy", {560, 80});
    // The one place where the piggy stands, shared by the figure, its button and the coins' end
    // points. Move it here and all three follow.
    const Vector2 slot{-150, 0};
    p->sgPiggy = Piggy(scene, piggy, {90, 76}, slot);
    p->textDescription = LayoutKit::Label(scene, piggy, "TextDescription", "", 26, {200, 36}, {40, 18}, kInk);
    p->textCount = LayoutKit::Label(scene, piggy, "TextCount", "0", 32, {200, 40}, {40, -18}, kInk);
    // An invisible button of the figure's size laid over it: the clear image keeps a tap area
    // without hiding the animation.
    LayoutKit::MakeButton(scene, piggy, "PiggyButton", "", {90, 76}, slot, p,
                          [p] { p->OnButtonPiggyTaped(); })
        ->GetComponent<engine::Image>()
        ->SetColor(engine::Color::Clear());
    p->objPiggy = piggy;
    // A sibling of the piggy block with the same size, so either can be shown in place of the
    // other. The coin nodes hang from the root and don't switch off with either block.
    p->objOther = LayoutKit::Node(scene, root, "Other", {560, 80});
    // A coin lands at its end point's place within the start point, so each end is a child of its start,
    // put where the piggy's slot lies.
    for (size_t k = 0; k < 3; ++k) {
        const std::string index = std::to_string(k + 1);
        // Takes off the root's offset. With pos (0, -200) and a star at (-120, 100) the start is
        // (-120, 300).
        const Vector2 start = coinStarts[k] - pos;
        GameObject* from = LayoutKit::Node(scene, root, "GoldStart" + index, {10, 10}, start);
        p->transformGoldStarts[k] = from;
        // Continuing that case, the end is (-150, 0) - (-120, 300) = (-30, -300), and start plus
        // end gives (-150, 0), the slot. Any star position cancels out this way.
        p->transformGoldEnds[k] = LayoutKit::Node(scene, from, "GoldEnd" + index, {10, 10}, slot - start);
    }
    root->SetActive(true);
    return p;
}

PiggyItem* PiggyLayouts::BuildPiggyItem(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::WidgetRoot(scene, parent, "PiggyItem", {120, 120}, pos);
    auto* p = root->AddComponent<PiggyItem>();
    // Nothing is drawn, but the button on the root needs a graphic to receive taps over the full
    // 120 by 120 area.
    LayoutKit::AddImage(root, "", engine::Color::Clear());
    root->AddComponent<engine::Button>()->AddListener(p, [p] { p->OnButtonPiggyTaped(); });
    p->sgPiggy = Piggy(scene, root, {110, 95}, {0, 5});
    GameObject* content = LayoutKit::Node(scene, root, "Content", {120, 40}, {0, -55});
    // Normal and Full lie on the same spot inside Content. The component can swap them or hide
    // both at once through objContent.
    p->objNormal = LayoutKit::Node(scene, content, "Normal", {120, 40});
    p->textCount = LayoutKit::Label(scene, p->objNormal.Get(), "TextCount", "0", 26, {120, 40});
    p->objFull = LayoutKit::Node(scene, content, "Full", {120, 40});
    p->textFull = LayoutKit::Label(scene, p->objFull.Get(), "TextFull",
                                   MultiLanguage::GetLanguageStringById(3), 26, {120, 40}, {}, kGold);
    // The text was already fetched from row 3 for the current language; this component ties the
    // label to that row as well.
    p->textFull->gameObject()->AddComponent<MultiLanguage>(3);
    p->objContent = content;
    root->SetActive(true);
    return p;
}

// Keeps the component on the root and everything visible under the slot, so the slot can be
// changed as one piece.
PiggyBankIcon* PiggyLayouts::BuildPiggyBankIcon(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::WidgetRoot(scene, parent, "PiggyBankIcon", {120, 120}, pos);
    auto* p = root->AddComponent<PiggyBankIcon>();
    GameObject* slot = LayoutKit::Node(scene, root, "Slot", {120, 120});
    LayoutKit::AddImage(slot, "piggy_bank_gold", kGold);
    slot->AddComponent<engine::Button>()->AddListener(p, [p] { p->Enter(); });
    // A 40-wide coin centred at 40 reaches 60, exactly the edge of the 120 box, so it sits flush
    // in the top right corner.
    p->gold = LayoutKit::PictureNode(scene, slot, "Gold", "piggy_gold_coin", {40, 40}, {40, 40});
    p->collect = LayoutKit::PictureNode(scene, slot, "Collect", "piggy_collect", {80, 40}, {0, 45});
    p->countText = LayoutKit::Label(scene, slot, "CountText", "0", 26, {120, 40}, {0, -50});
    p->slot = slot;
    root->SetActive(true);
    return p;
}
