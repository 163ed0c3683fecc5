/*
 * Builds everything that shows promoted games: two popups and a stack panel registered by name,
 * and the bottom bar, side ads, buttons and start picture that screens place themselves. The
 * builders create picture surfaces, marks and buttons, then pass them to the owning component,
 * which receives taps by entry index where there are several. Lists such as pictures and marks run
 * in parallel, so position i means the same entry in all of them. Several widgets keep the
 * component's object switched on and hide a child instead, which leaves the component able to show
 * it later. BuildMoreList serves both more-games screens.
 */
#include "economy/layouts/PromoLayouts.h"

#include <functional>
#include <string>

#include "economy/BottomAds.h"
#include "economy/IconAd.h"
#include "economy/LeftAd.h"
#include "economy/MoreAdButton.h"
#include "economy/MoreAdContent.h"
#include "economy/MoreAdCountTip.h"
#include "economy/MoreGamesItem.h"
#include "economy/PanelMoreGame.h"
#include "economy/StartAd.h"
#include "economy/UIBigAd.h"
#include "economy/UIMoreGames.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/UIPanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr int kMoreGamesRow = 153;  // "More games"
constexpr int kDownloadRow = 154;   // "Download"
constexpr int kCancelRow = 183;     // "Cancel"
constexpr int kExitRow = 184;       // "Exit"
constexpr int kPlayRow = 80;        // "Play!"

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kBarColour{0.16f, 0.2f, 0.3f, 0.92f};
const engine::Color kNewRed{0.9f, 0.2f, 0.2f, 1};
const engine::Color kGreen{0.3f, 0.72f, 0.3f, 1};

// Setting both anchors to one point keeps the node's size fixed and ties it to that point of the
// parent, with pos as the distance from there. The node must already have a RectTransform.
void Anchor(GameObject* object, Vector2 anchor, Vector2 pos) {
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(pos);
}

engine::RawImage* Surface(Scene& scene, GameObject* parent, const std::string& name, Vector2 size,
                          Vector2 pos = {}) {
    GameObject* node = LayoutKit::Node(scene, parent, name, size, pos);
    auto* image = node->AddComponent<engine::RawImage>();
    // Until its picture arrives the surface is a soft grey.
    image->SetColor(engine::Color::White());
    // Pictures must not catch taps, or they would block the button that lies behind them on the
    // icon bar and the left ad.
    image->SetRaycastTarget(false);
    return image;
}

// The red "new" mark at the top right of a picture.
GameObject* NewMark(Scene& scene, GameObject* parent, Vector2 pos) {
    // The image is used unchecked, so the node has to come from PictureNode and not from a plain
    // Node.
    GameObject* mark = LayoutKit::PictureNode(scene, parent, "New", "promo_new_mark", {34, 34}, pos);
    mark->GetComponent<engine::Image>()->SetColor(kNewRed);
    return mark;
}

// Shows the current language's text at once and attaches the row as a component too. Captioned
// buttons in this file are made with an empty caption and get their words through this helper.
// White is the default because most labels lie on coloured buttons.
engine::Text* RowLabel(Scene& scene, GameObject* parent, const std::string& name, int row, int fontSize,
                       Vector2 size, Vector2 pos = {}, engine::Color colour = engine::Color::White()) {
    engine::Text* label = LayoutKit::Label(scene, parent, name, MultiLanguage::GetLanguageStringById(row),
                                           fontSize, size, pos, colour);
    label->gameObject()->AddComponent<MultiLanguage>(row);
    return label;
}

// The count badge: a red disc whose child is the number.
engine::Text* CountBadge(Scene& scene, GameObject* parent, Vector2 pos) {
    // The caller receives the number, not the disc. Hiding the number alone leaves the disc in
    // view; the disc is the number's parent.
    GameObject* badge = LayoutKit::PictureNode(scene, parent, "Badge", "promo_count_badge", {44, 44}, pos);
    badge->GetComponent<engine::Image>()->SetColor(kNewRed);
    return LayoutKit::Label(scene, badge, "Count", "0", 26, {44, 44});
}

// Puts two complete layouts on one body, a full one and an exit one, and leaves the full one on.
// Node names repeat across the two, so the fields are the reliable way to tell them apart.
GameObject* BuildUIBigAd(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(UIPanelTypeName(UIPanelType::UIBigAd)));
    auto* p = root->AddComponent<UIBigAd>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {700, 900});
    LayoutKit::AddImage(body, "BigAdPanelBg");
    p->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));

    // Full layout: the picture with its download control and a close control.
    GameObject* full = LayoutKit::FullScreen(scene, body, "Full");
    p->objFull = full;
    // 660 by 371 is close to 16:9 (660 * 9 / 16 = 371.25). A picture of another shape would be
    // stretched unless the size changes with it.
    p->imageAd = Surface(scene, full, "Picture", {660, 371}, {0, 120});
    engine::Button* download = LayoutKit::MakeButton(scene, full, "PromoDownloadButton", "", {320, 100},
                                                     {0, -200}, p, [p] { p->OnButtonDownloadTaped(); });
    download->GetComponent<engine::Image>()->SetColor(kGreen);
    RowLabel(scene, download->gameObject(), "Label", kDownloadRow, 36, {300, 90});
    LayoutKit::MakeButton(scene, full, "PromoCloseButton", "", {80, 80}, {300, 410}, p,
                          [p] { p->OnCloseButtonTaped(); });

    // Exit layout: the same picture with download, quit and cancel.
    GameObject* exit = LayoutKit::FullScreen(scene, body, "WithButtons");
    p->objWithButtons = exit;
    // A second surface for the same advert, so a loaded picture has to be given to both imageAd
    // and imageAd1 to appear in either layout.
    p->imageAd1 = Surface(scene, exit, "Picture", {660, 371}, {0, 160});
    // Calls the same handler as the other download button, so the component doesn't learn from the
    // call which layout was tapped.
    engine::Button* download1 = LayoutKit::MakeButton(scene, exit, "PromoDownloadButton", "", {320, 100},
                                                      {0, -110}, p, [p] { p->OnButtonDownloadTaped(); });
    download1->GetComponent<engine::Image>()->SetColor(kGreen);
    RowLabel(scene, download1->gameObject(), "Label", kDownloadRow, 36, {300, 90});
    engine::Button* quit = LayoutKit::MakeButton(scene, exit, "PromoQuitButton", "", {260, 90}, {-150, -270},
                                                 p, [p] { p->OnButtonExitTaped(); });
    RowLabel(scene, quit->gameObject(), "Label", kExitRow, 32, {240, 80});
    p->buttonExit = quit;
    // Cancel shares its handler with the full layout's close control: both just close the popup,
    // while quit has a handler of its own.
    engine::Button* cancel = LayoutKit::MakeButton(scene, exit, "PromoCancelButton", "", {260, 90},
                                                   {150, -270}, p, [p] { p->OnCloseButtonTaped(); });
    RowLabel(scene, cancel->gameObject(), "Label", kCancelRow, 32, {240, 80});
    p->buttonCancel = cancel;
    // Switched off after its children are built and stored, so the fields are already valid when
    // the component swaps the layouts.
    exit->SetActive(false);
    return root;
}

// The five entries of a more-games list: entry 0's large picture over two rows of two small ones.
MoreAdContent::Views BuildMoreList(Scene& scene, GameObject* body, const engine::Object* owner,
                                   const std::function<void(int)>& tap) {
    // Filled in one pass and returned by value. iconImage, mark and downloadButton gain one item
    // per turn of the loop, so index i in each belongs to entry i.
    MoreAdContent::Views v;
    RowLabel(scene, body, "Title", kMoreGamesRow, 44, {500, 70}, {0, 420}, kInk);
    v.count = CountBadge(scene, body, {200, 420});
    // Positions and sizes are matched by index. If kMoreEntries grows, both tables need new rows,
    // since missing ones would be default-made instead of causing a build error.
    const Vector2 positions[PromoLayouts::kMoreEntries] = {
        {0, 230}, {-150, -50}, {150, -50}, {-150, -300}, {150, -300}};
    const Vector2 sizes[PromoLayouts::kMoreEntries] = {
        {520, 220}, {260, 170}, {260, 170}, {260, 170}, {260, 170}};
    for (int i = 0; i < PromoLayouts::kMoreEntries; ++i) {
        // The extra 70 in height is the strip for the button below the picture. Entry 0 is 290
        // high, and its 220 picture, raised by 35, spans -75 to 145, exactly up to the top edge.
        GameObject* entry = LayoutKit::Node(scene, body, "Entry" + std::to_string(i),
                                            {sizes[i].x, sizes[i].y + 70}, positions[i]);
        v.iconImage.push_back(Surface(scene, entry, "Picture", sizes[i], {0, 35}));
        // Puts the mark's centre 14 in from the picture's right and top edges. For entry 0 that is
        // x = 260 - 14 = 246 and y = 110 + 21 = 131, against a top edge at 145.
        v.mark.push_back(NewMark(scene, entry, {sizes[i].x / 2 - 14, sizes[i].y / 2 + 21}));
        // The centre of entry 0's button is -110 + 2 = -108, so it spans -136 to -80 and fits the
        // strip from -145 to -75. The lambda copies tap and i, so neither has to outlive this
        // call.
        engine::Button* download =
            LayoutKit::MakeButton(scene, entry, "PromoDownloadButton", "", {200, 56},
                                  {0, -(sizes[i].y / 2) + 2}, owner, [tap, i] { tap(i); });
        download->GetComponent<engine::Image>()->SetColor(kGreen);
        RowLabel(scene, download->gameObject(), "Label", kDownloadRow, 26, {190, 50});
        v.downloadButton.push_back(download->gameObject());
    }
    return v;
}

// The popup's own component owns the list and takes the taps; the list is stored whole in views
// once all entries exist.
GameObject* BuildUIMoreGames(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(UIPanelTypeName(UIPanelType::UIMoreGames)));
    auto* p = root->AddComponent<UIMoreGames>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 960});
    LayoutKit::AddImage(body, "MoreGamesPanelBg");
    p->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    p->views = BuildMoreList(scene, body, p, [p](int i) { p->OnButtonMoreGamesTaped(i); });
    LayoutKit::MakeButton(scene, body, "PromoCloseButton", "", {80, 80}, {290, 440}, p,
                          [p] { p->OnCloseButtonTaped(); });
    return root;
}

// Here the list belongs to a separate content component and just the close button belongs to the
// panel, so entry taps don't pass through PanelMoreGame.
GameObject* BuildPanelMoreGame(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::MoreGame)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelMoreGame>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 960});
    LayoutKit::AddImage(body, "MoreGamesPanelBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    // The content is built switched off so its fields are set before it first shows.
    GameObject* contentObject = LayoutKit::FullScreen(scene, body, "MoreAdContent");
    contentObject->SetActive(false);
    auto* content = contentObject->AddComponent<MoreAdContent>();
    // The content is both the owner of the buttons and the target of the callback, unlike in
    // BuildUIMoreGames, where the popup plays both parts.
    content->views = BuildMoreList(scene, contentObject, content,
                                   [content](int i) { content->OnButtonMoreGamesTaped(i); });
    contentObject->SetActive(true);
    LayoutKit::MakeButton(scene, body, "PromoCloseButton", "", {80, 80}, {290, 440}, p, [p] { p->Exit(); });
    return root;
}

// Describes the bar's movement as three states chosen by one integer: 1 shows the bar, -1 sends it
// away, 0 puts it at rest. It starts at rest, so a bar that nobody has given a status stays there.
void RegisterBarController() {
    engine::AnimatorController bar;
    bar.AddState(BottomAds::kRestState, 0.05f)
        .AddState(BottomAds::kShowState, 0.3f)
        .AddState(BottomAds::kAwayState, 0.3f)
        .AddIntegerTransition("", BottomAds::kShowState, BottomAds::kStatus, 1)
        .AddIntegerTransition("", BottomAds::kAwayState, BottomAds::kStatus, -1)
        .AddIntegerTransition("", BottomAds::kRestState, BottomAds::kStatus, 0);
    bar.defaultState = BottomAds::kRestState;
    engine::AnimatorController::Register(PromoLayouts::kBottomAdsController, std::move(bar));
}

}  // namespace

// The bar's controller is registered here and once more in BuildBottomAds; the repeat replaces it
// with the same definition.
void PromoLayouts::Register() {
    LayoutKit::RegisterControllers();
    RegisterBarController();
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIBigAd)), BuildUIBigAd);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIMoreGames)), BuildUIMoreGames);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::MoreGame)), BuildPanelMoreGame);
}

GameObject* PromoLayouts::BuildBottomAds(Scene& scene, GameObject* canvas) {
    // Lets a screen build the bar without having called Register first. It must come before the
    // animator below, which refers to the controller by name.
    RegisterBarController();
    GameObject* barObject = LayoutKit::FullScreen(scene, canvas, "BottomAds");
    auto* bar = barObject->AddComponent<BottomAds>();
    // The animator is on the full-screen object together with BottomAds, while the part that moves
    // is the strip beneath, passed on through bar->strip.
    bar->animator = LayoutKit::AddAnimator(barObject, kBottomAdsController);

    GameObject* strip = LayoutKit::Node(scene, barObject, "Strip", {720, 150});
    // Tied to the middle of the bottom edge and placed at its hidden height, so the strip starts
    // out of view whatever the screen's height.
    Anchor(strip, {0.5f, 0}, {0, BottomAds::kHiddenY});
    LayoutKit::AddImage(strip, "promo_bottom_bar", kBarColour);
    bar->strip = strip;

    // A second component on the strip looks after the icons; the bar reaches it through iconAd.
    // Its content node can be hidden apart from the strip's background.
    auto* icons = strip->AddComponent<IconAd>();
    bar->iconAd = icons;
    GameObject* content = LayoutKit::FullScreen(scene, strip, "Content");
    icons->objContent = content;
    constexpr float kStep = 136;
    for (int i = 0; i < kIconCount; ++i) {
        // Centres the row for any count. With five icons, say, the places are -272, -136, 0, 136
        // and 272; with four the middle falls between two icons, which is why the division is by
        // 2.0f. A step of 136 leaves 16 between icons 120 wide.
        const Vector2 pos{(static_cast<float>(i) - (kIconCount - 1) / 2.0f) * kStep, 0};
        engine::Button* button = LayoutKit::MakeButton(scene, content, "PromoIconFrame", "", {120, 120}, pos,
                                                       icons, [icons, i] { icons->OnButtonAdTaped(i); });
        // The buttons are all made under one name and renamed afterwards, which gives each a
        // distinct node name.
        button->gameObject()->SetName("Icon" + std::to_string(i));
        // The picture is smaller than its 120 frame, leaving a border of 6 all round. Pictures and
        // marks are added in icon order to match the index sent to OnButtonAdTaped.
        icons->imageAds.push_back(Surface(scene, button->gameObject(), "Picture", {108, 108}));
        icons->objTips.push_back(NewMark(scene, button->gameObject(), {48, 48}));
    }
    return barObject;
}

void PromoLayouts::BuildLevelSide(Scene& scene, GameObject* canvas) {
    // The left ad: at the left edge, between the top counters and the tab bar.
    GameObject* leftRoot = LayoutKit::Node(scene, canvas, "LeftAd", {150, 158});
    // Off while the component is added and its fields are filled, so that it first becomes active
    // with the whole ad in place.
    leftRoot->SetActive(false);
    // Tied to the left edge at mid height, so the ad keeps its distance from that edge on screens
    // of any width.
    Anchor(leftRoot, {0, 0.5f}, {90, -250});
    auto* left = leftRoot->AddComponent<LeftAd>();
    GameObject* whole = LayoutKit::Node(scene, leftRoot, "Ad", {150, 158});
    left->leftAd = whole;
    LayoutKit::AddImage(whole, "PromoLeftFrame");
    whole->AddComponent<engine::Button>()->AddListener(left, [left] { left->OnButtonPlayGameTadped(); });
    left->leftAdImage = Surface(scene, whole, "Picture", {140, 148});
    left->objTips = NewMark(scene, whole, {62, 66});
    // The ad itself stays hidden, but its root goes on next, so LeftAd is active and can show the
    // ad when it has one.
    whole->SetActive(false);
    leftRoot->SetActive(true);

    // The more-games control: hidden until the list has loaded.
    GameObject* moreRoot = LayoutKit::Node(scene, canvas, "MoreGamesItem", {120, 120});
    // The mirror case: tied to the right edge, so x is negative to bring the control inward.
    Anchor(moreRoot, {1, 0.5f}, {-80, -250});
    auto* more = moreRoot->AddComponent<MoreGamesItem>();
    LayoutKit::AddImage(moreRoot, "PromoMoreGamesButton", {0.95f, 0.62f, 0.12f, 1});
    moreRoot->AddComponent<engine::Button>()->AddListener(more, [more] { more->OnButtonMoreGamesTaped(); });
    RowLabel(scene, moreRoot, "Label", kMoreGamesRow, 22, {116, 60}, {0, -10});
    more->textCount = CountBadge(scene, moreRoot, {48, 48});
}

// The root and the button are separate so that the component can be active while nothing is seen.
// The root is off during the build and on at the end; the button is switched off before that, so
// it doesn't flash up.
GameObject* PromoLayouts::BuildMoreAdButton(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::Node(scene, parent, "MoreAdButton", {120, 120}, pos);
    root->SetActive(false);
    auto* more = root->AddComponent<MoreAdButton>();
    engine::Button* button = LayoutKit::MakeButton(scene, root, "PromoMoreGamesButton", "", {120, 120}, {},
                                                   more, [more] { more->OnButtonMoreTaped(); });
    button->GetComponent<engine::Image>()->SetColor({0.95f, 0.62f, 0.12f, 1});
    RowLabel(scene, button->gameObject(), "Label", kMoreGamesRow, 22, {116, 60});
    more->objContent = button->gameObject();
    button->gameObject()->SetActive(false);
    root->SetActive(true);
    return root;
}

// Built in the same order as BuildMoreAdButton, with a smaller button and a count.
GameObject* PromoLayouts::BuildMoreAdCountTip(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::Node(scene, parent, "MoreAdCountTip", {100, 100}, pos);
    root->SetActive(false);
    auto* tip = root->AddComponent<MoreAdCountTip>();
    engine::Button* button = LayoutKit::MakeButton(scene, root, "PromoMoreGamesButton", "", {100, 100}, {},
                                                   tip, [tip] { tip->OnButtonMoreTaped(); });
    button->GetComponent<engine::Image>()->SetColor({0.95f, 0.62f, 0.12f, 1});
    RowLabel(scene, button->gameObject(), "Label", kMoreGamesRow, 18, {96, 50});
    // The badge hangs from the button, so hiding objContent hides the count as well.
    tip->textCount = CountBadge(scene, button->gameObject(), {40, 40});
    tip->objContent = button->gameObject();
    button->gameObject()->SetActive(false);
    root->SetActive(true);
    return root;
}

// The root holds the component and stays on; what is seen lives under the picture node.
GameObject* PromoLayouts::BuildStartAd(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::Node(scene, parent, "StartAd", {680, 480}, {0, 60});
    auto* ad = root->AddComponent<StartAd>();
    GameObject* picture = LayoutKit::Node(scene, root, "Picture", {680, 382}, {0, 40});
    // Made directly instead of through Surface, because this picture is itself the tap area of the
    // button added below and so must keep receiving taps.
    auto* image = picture->AddComponent<engine::RawImage>();
    ad->rawImage = image;
    picture->AddComponent<engine::Button>()->AddListener(ad, [ad] { ad->OnButtonAdTaped(); });
    // The play control beside the picture only puts the advert away.
    engine::Button* play = LayoutKit::MakeButton(scene, picture, "PromoStartPlayButton", "", {220, 80},
                                                 {0, -240}, ad, [ad] { ad->OnButtonPlayGameTaped(); });
    play->GetComponent<engine::Image>()->SetColor({0.95f, 0.62f, 0.12f, 1});
    RowLabel(scene, play->gameObject(), "Label", kPlayRow, 34, {210, 76});
    // Hidden until the check shows it.
    picture->SetActive(false);
    return root;
}
