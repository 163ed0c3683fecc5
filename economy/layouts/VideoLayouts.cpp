/*
 * Builds the object trees of four video panels and of the level screen's door to the hub. Register
 * files one builder per panel under its type name; a builder creates the root, adds the panel
 * component, lays out the widgets and stores pointers to the ones the component needs. Button
 * callbacks hold the raw panel pointer, and the same panel is passed as the button's owner. Hub
 * cards share OfferRow, prompts share PromptBody, and translated captions carry a MultiLanguage
 * with their row number.
 */
#include "economy/layouts/VideoLayouts.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "economy/ButtonWatch.h"
#include "economy/EnterVideo.h"
#include "economy/FreeCoinsAndBoosters.h"
#include "economy/PanelVideo.h"
#include "economy/PanelVideoAgain.h"
#include "economy/VideoButton.h"
#include "economy/VideoItem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kTipRed{0.9f, 0.2f, 0.2f, 1};
const engine::Color kCoin{1, 0.8f, 0.2f, 1};
const engine::Color kWatchGreen{0.3f, 0.75f, 0.3f, 1};

// Row indices into the text table of MultiLanguage. Nothing ties a number to its English text at
// the call sites, so a row moved in the table has to be moved here too.
constexpr int kCongratulationsRow = 22;
constexpr int kWatchAdForRow = 1;        // "Watch an AD for"
constexpr int kFiveTimesRow = 60;        // "5 times of watching, you will get a wild card!"
constexpr int kJackpotFreeDropRow = 65;  // "Jackpot free drop"
constexpr int kFreeCoinsAndBoostersRow = 74;
constexpr int kFreeCoinsRow = 76;
constexpr int kDailyVideoRow = 78;
constexpr int kCoinsOrWildCardRow = 79;  // "Watch to get coins or a Wild card"
constexpr int kPlayRow = 80;
constexpr int kJackpotRow = 81;
constexpr int kOkRow = 83;
constexpr int kNoVideoRow = 169;
constexpr float kWatchPulseLength = 1.0f;

// The boosters of the three booster videos, by button index: picture and name row.
struct BoosterRow {
    const char* sprite;
    int nameRow;
};
// Sized by the panel's own count. An extra row fails to compile, but a raised count without a new
// row leaves a null sprite and row 0, and OfferRow takes the sprite as a std::string, which must
// not be built from null.
constexpr std::array<BoosterRow, FreeCoinsAndBoosters::kBoosterCount> kBoosterRows = {{
    {"AllFaceUp", 26},
    {"ForeseeACard", 27},
    {"RemoveBarrier", 28},
}};

// The label is created with text, then a MultiLanguage for the row is put on the label's own
// object, beside the Text it belongs to.
engine::Text* RowLabel(Scene& scene, GameObject* parent, const std::string& name, const std::string& text,
                       int row, int fontSize, engine::Vector2 size, engine::Vector2 pos) {
    engine::Text* label = LayoutKit::Label(scene, parent, name, text, fontSize, size, pos, kInk);
    label->gameObject()->AddComponent<MultiLanguage>(row);
    return label;
}

// The caption of a button made by LayoutKit, bound to a text row.
void BindCaption(engine::Button* button, int row) {
    // A button without a Text below it is left as it is.
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->gameObject()->AddComponent<MultiLanguage>(row);
}

// Decoration only: raycasts are switched off so that the picture does not catch touches.
engine::Image* PrizePicture(Scene& scene, GameObject* parent, const std::string& name,
                            const std::string& sprite, engine::Vector2 size, engine::Vector2 pos) {
    engine::Image* image = LayoutKit::AddImage(LayoutKit::Node(scene, parent, name, size, pos), sprite);
    image->SetRaycastTarget(false);
    return image;
}

// A watch button whose caption ("Watch", or "Loading..." while no video is ready) and animation follow
// the video status while it is shown.
engine::Button* WatchButton(Scene& scene, GameObject* parent, const std::string& name, engine::Vector2 pos,
                            const engine::Object* owner, std::function<void()> onClick) {
    engine::Button* button =
        LayoutKit::MakeButton(scene, parent, name, "Watch", {190, 84}, pos, owner, std::move(onClick));
    GameObject* o = button->gameObject();
    // The caption is the status's, written when the button shows.
    o->GetComponentInChildren<engine::Text>(true)->SetText("");
    // One face for every watch button, whatever its name would find in the picture table, so the
    // caption is never drawn over a picture.
    o->GetComponent<engine::Image>()->SetSprite("ButtonWatch");
    o->GetComponent<engine::Image>()->SetColor(kWatchGreen);
    // ButtonWatch is given the same Text that was emptied above and the animator of this very
    // object, so it works on its own button and not on a neighbour's.
    auto* watch = o->AddComponent<ButtonWatch>();
    watch->textContent = o->GetComponentInChildren<engine::Text>(true);
    watch->animator = LayoutKit::AddAnimator(o, VideoLayouts::kWatchPulseController);
    return button;
}

// One offer of the hub: a card with the reward's picture and name and its watch button.
GameObject* OfferRow(Scene& scene, GameObject* body, const std::string& name, float y,
                     const std::string& icon, engine::Color tint, const std::string& text, int row) {
    // Measured from the card's centre, the card spans x -290 to 290. The icon takes -268 to -172,
    // the name -165 to 85, and the callers' 190-wide button at 180 takes 85 to 275. Name and
    // button touch, so widening one means moving the other.
    GameObject* card = LayoutKit::Node(scene, body, name, {580, 140}, {0, y});
    LayoutKit::AddImage(card, "FreeVideoRow", {1, 0.95f, 0.85f, 1})->SetRaycastTarget(false);
    LayoutKit::AddImage(LayoutKit::Node(scene, card, "Icon", {96, 96}, {-220, 0}), icon, tint)
        ->SetRaycastTarget(false);
    RowLabel(scene, card, "Name", text, row, 28, {250, 60}, {-40, 30});
    return card;
}

// Stores three widgets in the panel: the bar's fill, the count and the Joker picture.
void BuildCoinVideo(Scene& scene, GameObject* body, FreeCoinsAndBoosters* p, float y) {
    GameObject* card = OfferRow(scene, body, "VideoGold", y, "FreeVideoCoins", kCoin,
                                "Watch to get coins or a Wild card", kCoinsOrWildCardRow);
    // The 220-wide bar centred at -60 ends at x 50, which is where the 56-wide Joker centred at 78
    // begins.
    p->imageFill = LayoutKit::Bar(scene, card, "Slider", {220, 30}, {-60, -30});
    // Same size and centre as the bar, so the count lies on it.
    p->textCurrent = LayoutKit::Label(scene, card, "Count", "0/5", 24, {220, 30}, {-60, -30});
    // The Joker prize waits at the end of the bar.
    p->imageJoker = PrizePicture(scene, card, "Joker", "Joker", {56, 56}, {78, -30});
    WatchButton(scene, card, "ButtonWatch1", {180, 0}, p, [p] { p->OnButtonWatch1Taped(); });
}

void BuildRandomVideo(Scene& scene, GameObject* body, FreeCoinsAndBoosters* p, float y) {
    GameObject* card =
        OfferRow(scene, body, "WatchRandom", y, "FreeVideoCoinPile", kCoin, "Free Coins", kFreeCoinsRow);
    // The panel gets no pointer to this label; the question mark stands for an amount not known
    // beforehand.
    LayoutKit::Label(scene, card, "Amount", "?", 30, {250, 40}, {-40, -30}, kInk);
    WatchButton(scene, card, "ButtonWatchRandom", {180, 0}, p, [p] { p->OnButtonWatchRandomTaped(); });
}

void BuildBoosterVideo(Scene& scene, GameObject* body, FreeCoinsAndBoosters* p, int index, float y) {
    // The index is not checked, so it must lie between 0 and kBoosterCount - 1. Index 1, for
    // example, gives the card "Booster1" the picture "ForeseeACard" and name row 27, and its
    // button reports 1.
    const BoosterRow& booster = kBoosterRows[static_cast<std::size_t>(index)];
    GameObject* card = OfferRow(scene, body, "Booster" + std::to_string(index), y, booster.sprite,
                                engine::Color::White(),
                                MultiLanguage::langStrings()[static_cast<std::size_t>(booster.nameRow)][1],
                                booster.nameRow);
    LayoutKit::Label(scene, card, "Amount", "x1", 30, {250, 40}, {-40, -30}, kInk);
    // The buttons of all booster cards have the same name; the index captured by value is what
    // tells the panel which one was tapped.
    WatchButton(scene, card, "ButtonWatchBooster", {180, 0}, p,
                [p, index] { p->OnButtonWatchBooterTaped(index); });
}

void BuildJackpot(Scene& scene, GameObject* body, FreeCoinsAndBoosters* p, float y) {
    GameObject* card =
        OfferRow(scene, body, "Jackpot", y, "JackpotIcon", engine::Color::White(), "Jackpot", kJackpotRow);
    // Made without WatchButton, so this button has no ButtonWatch: its caption comes from a text
    // row and not from the video status.
    engine::Button* play = LayoutKit::MakeButton(scene, card, "ButtonJackpotPlay", "Play!", {190, 84},
                                                 {180, 0}, p, [p] { p->OnButtonJackpotPlayTaped(); });
    play->GetComponent<engine::Image>()->SetColor({0.95f, 0.62f, 0.12f, 1});
    BindCaption(play, kPlayRow);

    // Takes the place that the amount label has on the random and booster cards.
    GameObject* tip = LayoutKit::Node(scene, card, "JackpotTip", {250, 40}, {-40, -30});
    LayoutKit::AddImage(tip, "TipDot", kTipRed)->SetRaycastTarget(false);
    // Inside the tag's rounded ends, so a long text does not run into them.
    RowLabel(scene, tip, "Text", "Jackpot free drop", kJackpotFreeDropRow, 22, {220, 40}, {});
    // Built hidden and handed to the panel, which can switch it on through the pointer.
    tip->SetActive(false);
    p->objJackpotTip = tip;
}

GameObject* BuildFreeCoinsAndBoosters(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::FreeCoinsAndBoosters)));
    LayoutKit::AddMask(root);
    // Added before the children because the buttons below need it as owner and as the target of
    // their callbacks.
    auto* p = root->AddComponent<FreeCoinsAndBoosters>();

    // The body's animator comes before the watch buttons' in the tree, so the panel takes it as its own.
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {640, 1160});
    LayoutKit::AddImage(body, "FreeCoinsAndBoostersBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    // Narrow enough to stay clear of the close button in the corner.
    RowLabel(scene, body, "Title", "Free coins and boosters", kFreeCoinsAndBoostersRow, 40, {420, 80},
             {0, 520});
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {280, 540}, p,
                          [p] { p->OnButtonCloseTaped(); });

    // Centre of the first card; each further card is one step lower. With three boosters the
    // centres are 360, 200, 40, -120, -280 and -440. Cards are 140 high, so a step of 160 leaves a
    // gap of 20. The body ends at -580, so a fourth booster would push the jackpot card's centre
    // to -600, below the edge.
    float y = 360;
    constexpr float kStep = 160;
    BuildCoinVideo(scene, body, p, y);
    // The argument lowers y before the call and leaves it lowered for the next card. y appears
    // only once in the call, so the order in which arguments are evaluated does not matter.
    BuildRandomVideo(scene, body, p, y -= kStep);
    for (int i = 0; i < FreeCoinsAndBoosters::kBoosterCount; ++i)
        BuildBoosterVideo(scene, body, p, i, y -= kStep);
    BuildJackpot(scene, body, p, y -= kStep);
    return root;
}

// The body of a prompt: its picture and animator, a title and the close button bound to onClose.
GameObject* PromptBody(Scene& scene, GameObject* root, PanelBase* p, const std::string& title, int titleRow,
                       std::function<void()> onClose) {
    // Takes the panel as a PanelBase so that prompts with their own panel class and the one using
    // the plain base can share it. The caller adds its content to the returned body.
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {560, 560});
    LayoutKit::AddImage(body, "VideoPromptBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    // The title spans x -190 to 190 and the close button 195 to 285, so a wider title would run
    // under the button.
    RowLabel(scene, body, "Title", title, titleRow, 44, {380, 80}, {0, 210});
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {240, 240}, p, std::move(onClose));
    return body;
}

GameObject* BuildVideoAgain(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::VideoAgain)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelVideoAgain>();
    GameObject* body =
        PromptBody(scene, root, p, "Congratulations!", kCongratulationsRow, [p] { p->Exit(); });

    RowLabel(scene, body, "Offer", "Watch an AD for", kWatchAdForRow, 34, {460, 60}, {0, 90});
    PrizePicture(scene, body, "Coin", "FreeVideoCoins", {90, 90}, {-50, -10})->SetColor(kCoin);
    // Fixed text: the panel is given no pointer to it, so an amount changed elsewhere has to be
    // changed here as well.
    LayoutKit::Label(scene, body, "Amount", "5", 44, {100, 70}, {50, -10}, kInk);
    // Goes through WatchButton, so the caption follows the video status while the prompt is shown,
    // unlike the button in BuildVideo.
    WatchButton(scene, body, "ButtonWatch", {0, -170}, p, [p] { p->VideoAgain(); });
    return root;
}

GameObject* BuildVideo(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::Video)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelVideo>();
    GameObject* body = PromptBody(scene, root, p, "Daily Video", kDailyVideoRow, [p] { p->Exit(); });

    RowLabel(scene, body, "Offer", "5 times of watching, you will get a wild card!", kFiveTimesRow, 28,
             {460, 90}, {0, 100});
    // The bar spans x -180 to 140, and the 64-wide Joker centred at 175 starts at 143, just past
    // its end.
    p->slider = LayoutKit::Bar(scene, body, "Slider", {320, 36}, {-20, -10});
    p->countText = LayoutKit::Label(scene, body, "Count", "0/5", 26, {320, 36}, {-20, -10});
    PrizePicture(scene, body, "Joker", "Joker", {64, 64}, {175, -10});
    // Made directly with LayoutKit: the caption is a fixed text row, and VideoButton instead of
    // ButtonWatch deals with the video status.
    engine::Button* watch = LayoutKit::MakeButton(scene, body, "ButtonWatch", "Watch", {220, 90}, {0, -170},
                                                  p, [p] { p->WatchVideo(); });
    watch->GetComponent<engine::Image>()->SetColor(kWatchGreen);
    BindCaption(watch, ButtonWatch::kWatchRow);
    // Greyed out for this showing when no video is ready.
    watch->gameObject()->AddComponent<VideoButton>();
    return root;
}

GameObject* BuildPassVideoNotReady(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::PassVideoNotReady)));
    LayoutKit::AddMask(root);
    // The notice has no behaviour of its own, so the plain base class is enough.
    auto* p = root->AddComponent<PanelBase>();
    // Captures nothing and looks the manager up at the time of the tap; without a manager the tap
    // does nothing. The close button and the Ok button each get a copy.
    auto close = [] {
        if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
    };
    GameObject* body = PromptBody(scene, root, p, "No video", kNoVideoRow, close);
    RowLabel(scene, body, "Text", "Video is not ready, try again later",
             FreeCoinsAndBoosters::kVideoNotReadyRow, 32, {460, 120}, {0, 40});
    BindCaption(LayoutKit::MakeButton(scene, body, "OkButton", "Ok", {220, 90}, {0, -170}, p, close), kOkRow);
    return root;
}

}  // namespace

void VideoLayouts::Register() {
    LayoutKit::RegisterControllers();
    // WatchButton asks for this controller by the same name constant.
    engine::AnimatorController pulse;
    pulse.AddState("Pulse", kWatchPulseLength, true);
    engine::AnimatorController::Register(kWatchPulseController, std::move(pulse));

    // Each builder names its root with the same PanelTypeName value, so the registered name and
    // the object's name stay equal if a type is renamed.
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::FreeCoinsAndBoosters)),
                          BuildFreeCoinsAndBoosters);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::VideoAgain)), BuildVideoAgain);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::Video)), BuildVideo);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::PassVideoNotReady)), BuildPassVideoNotReady);
}

GameObject* VideoLayouts::BuildEnterVideo(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* root = LayoutKit::Node(scene, parent, "EnterVideo", {140, 160}, pos);
    // Switched off before VideoItem is added, since objContent, slider, countText and imgJoker are
    // still unset at that point.
    root->SetActive(false);
    auto* item = root->AddComponent<VideoItem>();

    // The button is a child, so the slot keeps listening while it hides the button.
    GameObject* content = LayoutKit::Node(scene, root, "Content", {140, 160});
    LayoutKit::AddImage(content, "EnterVideo");
    auto* e = content->AddComponent<EnterVideo>();
    // Sits on the same object as EnterVideo, which is both owner and target of the tap.
    content->AddComponent<engine::Button>()->AddListener(e, [e] { e->Enter(); });
    item->objContent = content;

    LayoutKit::AddImage(LayoutKit::Node(scene, content, "Icon", {90, 90}, {0, 20}), "EnterVideoIcon")
        ->SetRaycastTarget(false);
    // Holds both the bar and its count, which are centred in it, so the two move together.
    GameObject* bar = LayoutKit::Node(scene, content, "Slider", {120, 26}, {0, -55});
    e->slider = LayoutKit::Bar(scene, bar, "Bar", {120, 26}, {});
    e->countText = LayoutKit::Label(scene, bar, "Text", "0/5", 22, {120, 26});
    // Centred at x 62, next to the bar's right end at 60, so it covers that end.
    e->imgJoker = PrizePicture(scene, content, "Joker", "Joker", {44, 44}, {62, -55});
    root->SetActive(true);
    return root;
}
