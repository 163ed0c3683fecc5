/*
 * Builds the three popups that end a level on the map: passed, failed and retry. Each builder
 * makes a full-screen root with a mask, adds the panel component, then creates the children and
 * stores those the panel has to change in its fields; the buttons call back into that panel. Build
 * makes all three under one parent, switches them off and gives the pass and fail popups to the
 * notification receiver. The retry popup is reached through its static instance instead.
 */
#include "map/layouts/MapEndLayouts.h"

#include <string>

#include "economy/SystemNotify.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"
#include "map/PanelFail.h"
#include "map/PanelPass.h"
#include "map/PanelRetry.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
// Text rows: "Share", "Watch", "Hard", "Ok", "Level", "Score", "Share" (the paid one), "Next", "Retry",
// "You failed to pass the level", "Exit".
constexpr int kShareRow = 13;
constexpr int kWatchRow = 54;
constexpr int kOkRow = 83;
constexpr int kLevelRow = 89;
constexpr int kScoreRow = 91;
constexpr int kGoldShareRow = 92;
constexpr int kNextRow = 93;
constexpr int kRetryRow = 94;
constexpr int kFailedRow = 95;
constexpr int kExitRow = 184;

// The name serves both as the object's name and as the label's first text. Callers pass as owner
// the same panel that the callback captures.
engine::Button* RowButton(Scene& scene, GameObject* parent, const std::string& name, int row, Vector2 size,
                          Vector2 pos, const engine::Object* owner, std::function<void()> onClick) {
    // The label is made with a text so that it exists; the row replaces it at once.
    engine::Button* button =
        LayoutKit::MakeButton(scene, parent, name, name, size, pos, owner, std::move(onClick));
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true))
        MultiLanguage::Bind(label, row);
    return button;
}

// Several parts share one place and take turns: score, piggy bank and the normal node at height
// 150, the two share buttons, and the two UFOs. When changing the layout, move such parts
// together.
GameObject* BuildPass(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, PanelPass::kLayoutName);
    LayoutKit::AddMask(root);
    // The component comes before the children because its fields are filled and its pointer
    // captured as they are made.
    auto* p = root->AddComponent<PanelPass>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 1000});
    LayoutKit::AddImage(body, "PassBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);

    GameObject* title = LayoutKit::Node(scene, body, "Title", {560, 80}, {0, 430});
    // The word and the number are separate labels, so a change of language replaces the word and
    // leaves the number alone.
    MultiLanguage::Bind(LayoutKit::Label(scene, title, "Level", "Level", 46, {300, 80}, {-60, 0}, kInk),
                        kLevelRow);
    p->levelText = LayoutKit::Label(scene, title, "Number", "", 46, {140, 80}, {150, 0}, kInk);

    GameObject* stars = LayoutKit::Node(scene, body, "StarSlot", {500, 160}, {0, 290});
    p->starSlot = stars;
    const Vector2 starAt[3] = {{-150, -10}, {0, 20}, {150, -10}};
    // Star i, its dark back and its sparkle share starAt[i], and star[i] and particle[i] keep the
    // same index. The back stays visible while the star is hidden, so a star not earned shows as
    // an empty place.
    for (int i = 0; i < 3; ++i) {
        LayoutKit::PictureNode(scene, stars, "StarBack" + std::to_string(i), "PassStarBack", {120, 120},
                               starAt[i])
            ->GetComponent<engine::Image>()
            ->SetColor({0.4f, 0.3f, 0.2f, 0.6f});
        GameObject* s = LayoutKit::PictureNode(scene, stars, "Star" + std::to_string(i), "map_level_star",
                                               {120, 120}, starAt[i]);
        s->GetComponent<engine::Image>()->SetColor({1, 0.85f, 0.2f, 1});
        s->SetActive(false);
        p->star[static_cast<std::size_t>(i)] = s;
        GameObject* sparkle =
            LayoutKit::Node(scene, stars, "Particle" + std::to_string(i), {10, 10}, starAt[i]);
        LayoutKit::Sparkle(scene, sparkle, "Sparkle");
        // The sparkle's holder starts inactive, so the effect can be switched on star by star.
        sparkle->SetActive(false);
        p->particle.emplace_back(sparkle);
    }

    GameObject* score = LayoutKit::Node(scene, body, "ScoreSlot", {500, 90}, {0, 150});
    p->scoreSlot = score;
    // Both fields point to the same node, so hiding it through one hides it for the other as well.
    p->panelScore = score;
    MultiLanguage::Bind(LayoutKit::Label(scene, score, "Label", "Score", 34, {200, 60}, {-110, 0}, kInk),
                        kScoreRow);
    p->scoreText = LayoutKit::Label(scene, score, "Score", "0", 40, {240, 60}, {110, 0}, kInk);

    GameObject* piggy = LayoutKit::Node(scene, body, "PiggyBank", {300, 160}, {0, 150});
    LayoutKit::PictureNode(scene, piggy, "Pig", "PiggyBankIcon", {140, 120}, {-60, 0})
        ->GetComponent<engine::Image>()
        ->SetColor({1, 0.6f, 0.7f, 1});
    p->piggyBankGoldCountText = LayoutKit::Label(scene, piggy, "Count", "0", 34, {140, 60}, {90, 0}, kInk);
    // It would cover the score, which has the same place, so it starts hidden.
    piggy->SetActive(false);
    p->piggyBankGo = piggy;
    p->normalGo = LayoutKit::Node(scene, body, "Normal", {300, 160}, {0, 150});

    GameObject* coin = LayoutKit::PictureNode(scene, body, "GoldEffect", "BonusGet_Coins", {40, 40});
    coin->SetActive(false);
    p->goldEffect = coin;

    // The button row, shown once the stars have been shown.
    GameObject* buttons = LayoutKit::Node(scene, body, "Buttons", {620, 400}, {0, -250});
    p->panelButton = buttons;
    // Switching off the row hides all its children whatever their own state. Those switched off
    // themselves further down, OK and the video popup, stay hidden when the row appears.
    buttons->SetActive(false);
    RowButton(scene, buttons, "NextButton", kNextRow, {260, 100}, {140, 120}, p, [p] { p->Next(); });
    RowButton(scene, buttons, "ExitButton", kExitRow, {200, 90}, {-160, 120}, p, [p] { p->Exit(); });
    p->normalShare = RowButton(scene, buttons, "ShareButton", kShareRow, {200, 80}, {-160, 10}, p, [p] {
                         p->Share();
                     })->gameObject();
    // The paid share button has the same size and place as the free one and calls the same Share.
    // They are kept in separate fields so that one can be shown in place of the other.
    engine::Button* paid = RowButton(scene, buttons, "GoldShareButton", kGoldShareRow, {200, 80}, {-160, 10},
                                     p, [p] { p->Share(); });
    LayoutKit::PictureNode(scene, paid->gameObject(), "Coin", "BonusGet_Coins", {36, 36}, {80, 26});
    p->goldShare = paid->gameObject();
    // This group holds both the video button and its small popup: switching off the group removes
    // both, while switching off videoButton leaves the popup's state alone.
    GameObject* video = LayoutKit::Node(scene, buttons, "Video", {260, 100}, {140, 10});
    p->objButtonVideo = video;
    engine::Button* watch =
        RowButton(scene, video, "VideoButton", kWatchRow, {260, 100}, {}, p, [p] { p->Video(); });
    p->videoButton = watch->gameObject();
    LayoutKit::PictureNode(scene, watch->gameObject(), "Seed", "SeedIcon", {36, 36}, {-90, -28});
    // Starts empty and stands beside the seed picture; the amount has to be filled in before the
    // button is shown.
    p->videoBonusText = LayoutKit::Label(scene, watch->gameObject(), "Seeds", "", 26, {80, 36}, {-40, -28});
    p->videoBonusText->gameObject()->AddComponent<engine::Outline>();
    engine::Button* ok =
        RowButton(scene, buttons, "OKButton", kOkRow, {200, 80}, {0, -100}, p, [p] { p->OK(); });
    p->buttonOK = ok->gameObject();
    ok->gameObject()->SetActive(false);
    GameObject* popUp = LayoutKit::PictureNode(scene, video, "VideoPopUp", "VideoPopUp", {60, 60}, {120, 40});
    popUp->SetActive(false);
    p->ojbVideoPopUp = popUp;

    // The UFO joker: the first time with its flight, later in its short form.
    engine::Button* ufo1 =
        LayoutKit::MakeButton(scene, root, "UFO1", "", {240, 140}, {0, 570}, p, [p] { p->UFO1Button(); });
    ufo1->GetComponent<engine::Image>()->SetSprite("ufo");
    // The joker is a child of the first UFO, so it is hidden and moved with it; the second UFO has
    // none.
    p->ufoJoker =
        LayoutKit::PictureNode(scene, ufo1->gameObject(), "Joker", "CardJoker", {50, 70}, {90, -40});
    ufo1->gameObject()->SetActive(false);
    p->UFO1 = ufo1->gameObject();
    engine::Button* ufo2 =
        LayoutKit::MakeButton(scene, root, "UFO2", "", {240, 140}, {0, 570}, p, [p] { p->UFO2Button(); });
    ufo2->GetComponent<engine::Image>()->SetSprite("ufo");
    ufo2->gameObject()->SetActive(false);
    p->UFO2 = ufo2->gameObject();
    return root;
}

// Follows the same steps as BuildPass. The goal pictures start from the panel's own sprite tables,
// so the component has to exist before them.
GameObject* BuildFail(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, PanelFail::kLayoutName);
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelFail>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 900});
    LayoutKit::AddImage(body, "FailBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "", 36, {600, 110}, {0, 370}, kInk),
                        kFailedRow);

    GameObject* hearts = LayoutKit::Node(scene, body, "Hearts", {200, 80}, {0, 260});
    LayoutKit::PictureNode(scene, hearts, "Heart", "Lives_icon", {64, 64}, {-40, 0})
        ->GetComponent<engine::Image>()
        ->SetColor({0.9f, 0.25f, 0.3f, 1});
    p->heartCount = LayoutKit::Label(scene, hearts, "Count", "", 40, {90, 64}, {40, 0}, kInk);

    GameObject* goals = LayoutKit::Node(scene, body, "Goals", {600, 160}, {0, 110});
    // The combo card takes the place of the first normal card: both are at x -250, and both marks
    // are at -220. A level's goals therefore need either the combo card or the normal card in that
    // slot.
    p->comboCard =
        LayoutKit::Picture(LayoutKit::Node(scene, goals, "ComboCard", {90, 120}, {-250, 0}), "GoalCombo");
    p->comboMark = LayoutKit::Picture(LayoutKit::Node(scene, goals, "ComboMark", {44, 44}, {-220, -45}),
                                      p->markSprite[0]);
    for (int i = 0; i < PanelFail::kGoalSlots; ++i) {
        // Slots run to the right in steps of 100: slot 0 is at -250, slot 1 at -150, slot 2 at
        // -50. Cards are 80 wide, which leaves a gap of 20, and each mark sits 30 right of its
        // card's centre.
        const float x = -250.0f + 100.0f * static_cast<float>(i);
        // Card and mark are created in pairs, so the same index in both arrays belongs to one
        // goal.
        p->normalCard[static_cast<std::size_t>(i)] = LayoutKit::Picture(
            LayoutKit::Node(scene, goals, "Card" + std::to_string(i), {80, 110}, {x, 0}), p->cardSprite[0]);
        p->noramlMark[static_cast<std::size_t>(i)] = LayoutKit::Picture(
            LayoutKit::Node(scene, goals, "Mark" + std::to_string(i), {44, 44}, {x + 30, -45}),
            p->markSprite[0]);
    }

    GameObject* points = LayoutKit::Node(scene, body, "Point", {400, 80}, {0, -40});
    LayoutKit::PictureNode(scene, points, "Seed", "SeedIcon", {56, 56}, {-60, 0});
    p->seedText = LayoutKit::Label(scene, points, "Seeds", "0", 40, {160, 60}, {40, 0}, kInk);
    p->pointGo = points;
    // The button sits in a holder of its own, and the panel is given the holder: switching it
    // hides or shows the button without touching the button's state.
    GameObject* retry = LayoutKit::Node(scene, body, "Retry", {300, 110}, {0, -150});
    RowButton(scene, retry, "RetryButton", kRetryRow, {280, 110}, {}, p, [p] { p->Retry(); });
    p->retryGo = retry;
    engine::Button* video =
        RowButton(scene, body, "VideoButton", kWatchRow, {220, 90}, {0, -270}, p, [p] { p->ButtonVideo(); });
    LayoutKit::PictureNode(scene, video->gameObject(), "Video", "VideoButton", {46, 36}, {-80, 0});
    p->videoButton = video->gameObject();
    engine::Button* ok =
        RowButton(scene, body, "OKButton", kOkRow, {200, 80}, {180, -370}, p, [p] { p->ButtonOK(); });
    // OK starts hidden. It stands opposite the back button, at 180 against -180, so both fit when
    // it is shown.
    ok->gameObject()->SetActive(false);
    p->okButton = ok;
    p->backToMapButton = RowButton(scene, body, "BackButton", kExitRow, {200, 80}, {-180, -370}, p, [p] {
                             p->Exit();
                         })->gameObject();
    return root;
}

GameObject* BuildRetry(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, PanelRetry::kLayoutName);
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelRetry>();
    // The pointer is set while building because Build switches the popup off right away; other
    // code can thus find the panel before it has ever been shown. Building again replaces the
    // pointer with the newer panel.
    PanelRetry::instance = p;
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {620, 560});
    LayoutKit::AddImage(body, "FailBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    // Unlike the pass popup, this one has a single label for the whole level line and binds no
    // text row to it, so the panel's code has to supply the full text.
    p->levelText = LayoutKit::Label(scene, body, "Level", "", 46, {560, 90}, {0, 190}, kInk);
    GameObject* score = LayoutKit::Node(scene, body, "Score", {500, 70}, {0, 60});
    MultiLanguage::Bind(LayoutKit::Label(scene, score, "Label", "Score", 34, {200, 60}, {-110, 0}, kInk),
                        kScoreRow);
    p->scoreText = LayoutKit::Label(scene, score, "Score", "00000", 40, {240, 60}, {110, 0}, kInk);
    RowButton(scene, body, "ExitButton", kExitRow, {220, 90}, {-140, -150}, p, [p] { p->Exit(); });
    RowButton(scene, body, "RetryButton", kRetryRow, {220, 90}, {140, -150}, p, [p] { p->Retry(); });
    return root;
}

}  // namespace

// Each popup is built active and then switched off at its root, so activating the root later shows
// it with its children in the states set by the builders.
void MapEndLayouts::Build(Scene& scene, GameObject* stackPanels) {
    GameObject* pass = BuildPass(scene, stackPanels);
    pass->SetActive(false);
    GameObject* fail = BuildFail(scene, stackPanels);
    fail->SetActive(false);
    // The result is not kept: BuildRetry has already stored the panel in its static instance.
    BuildRetry(scene, stackPanels)->SetActive(false);
    // The receiver is built before the popups and wakes with the scene, after this.
    engine::GameObject* receiver = scene.Find(std::string("/Manager/") + SystemNotify::kObjectName, true);
    // If the object or its component is not found, the popups still exist but the receiver is not
    // given them.
    if (SystemNotify* notify = receiver ? receiver->GetComponent<SystemNotify>() : nullptr) {
        // The receiver gets the root objects, the same ones that were switched off above, so it
        // can show a popup by activating what it holds.
        notify->panelPass = pass;
        notify->panelFail = fail;
    }
}
