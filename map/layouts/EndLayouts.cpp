#include "map/layouts/EndLayouts.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/UIPanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "map/PanelContinue.h"
#include "map/PanelQuitLevel.h"
#include "map/PanelSaveArea.h"
#include "map/UIComplete.h"
#include "map/UIFailed.h"
#include "map/UIWinMovesWheel.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

const engine::Color kInk{0.25f, 0.16f, 0.08f, 1};

template <class Handler>
GameObject* Button(Scene& scene, GameObject* parent, const std::string& name, const std::string& label,
                   Vector2 size, Vector2 pos, const engine::Object* owner, Handler handler) {
    return LayoutKit::MakeButton(scene, parent, name, label, size, pos, owner, handler)->gameObject();
}

// A second-framework panel's root covering the screen, its body with the open and close animations.
GameObject* PanelBody(Scene& scene, GameObject* root, UIBasePanel* panel, const std::string& sprite,
                      Vector2 size) {
    GameObject* body = LayoutKit::Node(scene, root, "Panel", size);
    LayoutKit::AddImage(body, sprite);
    panel->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    return body;
}

GameObject* BuildComplete(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "UIComplete");
    auto* p = root->AddComponent<UIComplete>();
    GameObject* body = PanelBody(scene, root, p, "CompletePanelBg", {620, 900});
    LayoutKit::Label(scene, body, "Title", "Level Complete", 48, {560, 80}, {0, 360}, kInk);
    p->textLevel = LayoutKit::Label(scene, body, "TextLevel", "", 40, {500, 60}, {0, 280}, kInk);
    for (int k = 0; k < 3; ++k) {
        GameObject* star = LayoutKit::Node(scene, body, "Star" + std::to_string(k + 1), {140, 140},
                                           {static_cast<float>(k - 1) * 160, 140});
        LayoutKit::AddImage(star, "pass_star", {1, 0.85f, 0.2f, 1});
        star->SetActive(false);
        p->stars[static_cast<size_t>(k)] = star;
    }
    p->textScore = LayoutKit::Label(scene, body, "TextScore", "0", 44, {500, 70}, {0, 0}, kInk);
    GameObject* cards = LayoutKit::Node(scene, body, "GoldCards", {300, 80}, {0, -100});
    LayoutKit::AddImage(cards, "gold_card_icon");
    p->textCardCount = LayoutKit::Label(scene, cards, "TextCardCount", "+0", 36, {200, 60}, {60, 0}, kInk);
    Button(scene, body, "ContinueButton", "Continue", {300, 110}, {0, -250}, p,
           [p] { p->OnButtonContinueTaped(); });
    Button(scene, body, "ShareButton", "Share", {200, 90}, {-180, -380}, p, [p] { p->OnButtonShareTaped(); });
    p->objClose =
        Button(scene, body, "CloseButton", "", {90, 90}, {270, 410}, p, [p] { p->OnButtonToMapTaped(); });
    p->objClose->SetActive(false);
    return root;
}

GameObject* BuildFailed(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "UIFailed");
    auto* p = root->AddComponent<UIFailed>();
    GameObject* body = PanelBody(scene, root, p, "FailedPanelBg", {620, 800});
    LayoutKit::Label(scene, body, "Title", "Level Failed", 48, {560, 80}, {0, 310}, kInk);
    p->textLevel = LayoutKit::Label(scene, body, "TextLevel", "", 40, {500, 60}, {0, 220}, kInk);
    p->textScore = LayoutKit::Label(scene, body, "TextScore", "0", 44, {500, 70}, {0, 80}, kInk);
    Button(scene, body, "ContinueButton", "Retry", {300, 110}, {0, -150}, p,
           [p] { p->OnButtonContinueTaped(); });
    Button(scene, body, "ShareButton", "Share", {200, 90}, {-180, -300}, p, [p] { p->OnButtonShareTaped(); });
    Button(scene, body, "CloseButton", "", {90, 90}, {270, 360}, p, [p] { p->OnButtonToMapTaped(); });
    return root;
}

GameObject* BuildContinue(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "UIAddMovesAndBoosters");
    auto* p = root->AddComponent<PanelContinue>();
    GameObject* body = PanelBody(scene, root, p, "ContinuePanelBg", {640, 760});
    body->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -200});
    LayoutKit::Label(scene, body, "Title", "Out of moves!", 44, {560, 70}, {0, 330}, kInk);

    GameObject* timer = LayoutKit::Node(scene, body, "Timer", {120, 120}, {0, 185});
    p->timer = timer;
    p->timerImage = LayoutKit::AddImage(timer, "continue_timer", {1, 0.8f, 0.2f, 1});
    p->timerImage->SetFillMethod(engine::Image::FillMethod::Radial360);
    p->timerText = LayoutKit::Label(scene, timer, "Digit", "3", 48, {100, 100}, {}, kInk);

    // The offer's buttons, each on a holder that slides in at every showing.
    auto holder = [&](const std::string& name, Vector2 pos) {
        GameObject* h = LayoutKit::Node(scene, body, name, {640, 140});
        GameObject* inner = LayoutKit::Node(scene, h, "Content", {600, 130}, pos);
        p->buttons.emplace_back(h->GetComponent<engine::RectTransform>());
        return inner;
    };
    GameObject* add = holder("Add5Holder", {0, 60});
    Button(scene, add, "AddCardButton", "+5 cards", {360, 120}, {}, p, [p] { p->AddCard(); });
    p->add5Price = LayoutKit::Node(scene, add, "Add5Price", {160, 60}, {220, 0});
    p->peiceText = LayoutKit::Label(scene, p->add5Price.Get(), "Price", "", 34, {160, 60}, {}, kInk);
    p->add5Count = LayoutKit::Label(scene, add, "Add5Count", "", 34, {160, 60}, {220, 0}, kInk);

    GameObject* video = holder("VideoHolder", {0, -80});
    p->objAddByVideo = Button(scene, video, "VideoButton", "+3 cards (video)", {360, 110}, {}, p,
                              [p] { p->OnButtonWatchTaped(); });

    GameObject* wheel = holder("WheelHolder", {0, -210});
    p->buttonWinMoves = LayoutKit::MakeButton(scene, wheel, "WinMovesButton", "Lucky wheel", {360, 110}, {},
                                              p, [p] { p->OnButtonWinCardsTaped(); });
    p->textNextFreeSpin =
        LayoutKit::Label(scene, wheel, "TextNextFreeSpin", "", 24, {560, 40}, {0, -70}, kInk);

    auto endGame = [&](const std::string& name, Vector2 size, Vector2 pos) {
        GameObject* b = Button(scene, body, name, "End game", size, pos, p, [p] { p->ButtonEndGame(); });
        b->SetActive(false);
        return b;
    };
    p->buttenEndGameSmall = endGame("EndGameSmall", {200, 90}, {200, 185});
    p->buttenEndGameBig = endGame("EndGameBig", {300, 100}, {0, 185});
    p->endGameImage = p->buttenEndGameBig->GetComponent<engine::Image>();
    GameObject* outline = LayoutKit::Node(scene, p->buttenEndGameBig.Get(), "Outline", {310, 110});
    LayoutKit::AddImage(outline, "end_game_outline", {1, 0.2f, 0.2f, 0.6f})->SetRaycastTarget(false);

    // The hint box stands above the end-game button and lets taps through, so the second tap reaches
    // the button.
    GameObject* tip = LayoutKit::Node(scene, root, "QuitTip", {600, 150}, {0, 104});
    LayoutKit::AddImage(tip, "QuitTipBg")->SetRaycastTarget(false);
    p->quitTip = tip->GetComponent<engine::RectTransform>();
    auto hint = [&](const std::string& name, const std::string& text) {
        GameObject* h = LayoutKit::Label(scene, tip, name, text, 30, {560, 130}, {}, kInk)->gameObject();
        h->SetActive(false);
        return h;
    };
    p->goldcardTip = hint("GoldCardTip", "Only one gold card left! Tap again to give up.");
    p->ufoTip = hint("UfoTip", "You will lose your UFO joker! Tap again to give up.");
    p->lifeTip = hint("LifeTip", "You will lose a life! Tap again to give up.");
    tip->SetActive(false);
    return root;
}

GameObject* BuildWheel(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "UIWinMovesWheel");
    auto* p = root->AddComponent<UIWinMovesWheel>();
    GameObject* body = PanelBody(scene, root, p, "WheelPanelBg", {640, 900});
    GameObject* wheel = LayoutKit::Node(scene, body, "Wheel", {520, 520}, {0, 80});
    LayoutKit::AddImage(wheel, "win_moves_wheel", {0.9f, 0.7f, 0.3f, 1});
    p->rectTransformWheel = wheel->GetComponent<engine::RectTransform>();
    static const char* const kSlotNames[8] = {"Joker",   "Play on", "Foresee", "Play on",
                                              "Barrier", "Play on", "Face up", "Play on"};
    for (int i = 0; i < 8; ++i) {
        // Slot i stands under the pointer (at the top) once the wheel has turned by 45 x i degrees.
        const float angle = 45.0f * static_cast<float>(i) * 3.14159265f / 180.0f;
        LayoutKit::Label(scene, wheel, "Slot" + std::to_string(i), kSlotNames[i], 26, {140, 40},
                         {200 * std::sin(angle), 200 * std::cos(angle)}, kInk);
    }
    GameObject* pointer = LayoutKit::Node(scene, body, "Pointer", {60, 80}, {0, 370});
    LayoutKit::AddImage(pointer, "wheel_pointer", {0.8f, 0.1f, 0.1f, 1});

    p->buttonSpin = LayoutKit::MakeButton(scene, body, "SpinButton", "", {300, 110}, {0, -300}, p,
                                          [p] { p->OnButtonSpinTaped(); });
    p->spinAnimator = p->buttonSpin->gameObject()->AddComponent<engine::Animator>();
    p->objSpinFree = LayoutKit::Label(scene, p->buttonSpin->gameObject(), "Free", "Free spin", 32, {280, 60})
                         ->gameObject();
    p->objSpinGems =
        LayoutKit::Label(scene, p->buttonSpin->gameObject(), "Gems", "Spin: 70", 32, {280, 60})->gameObject();
    p->objPlayOn = Button(scene, body, "PlayOnButton", "Play on", {300, 110}, {0, -420}, p,
                          [p] { p->OnButtonPlayOnTaped(); });
    p->objPlayOn->SetActive(false);
    p->buttonClose = LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {270, 410}, p,
                                           [p] { p->OnCloseButtonTaped(); });
    return root;
}

GameObject* BuildQuitLevel(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "QuitLevel");
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelQuitLevel>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 520});
    LayoutKit::AddImage(body, "QuitPanelBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    LayoutKit::Label(scene, body, "Title", "Give up the level?", 40, {540, 70}, {0, 170}, kInk);
    LayoutKit::Label(scene, body, "Content", "You will lose a life.", 32, {540, 60}, {0, 60}, kInk);
    Button(scene, body, "OKButton", "Give up", {220, 100}, {-130, -150}, p, [p] { p->OK(); });
    Button(scene, body, "CancelButton", "Play on", {220, 100}, {130, -150}, p, [p] { p->Cancel(); });
    Button(scene, body, "CloseButton", "", {90, 90}, {260, 220}, p, [p] { p->Exit(); });
    return root;
}

GameObject* BuildSaveArea(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, "SaveArea");
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelSaveArea>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 560});
    LayoutKit::AddImage(body, "SaveAreaPanelBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    LayoutKit::Label(scene, body, "Title", "Save slot", 40, {540, 70}, {0, 200}, kInk);
    LayoutKit::Label(scene, body, "Content", "Keep a card aside for the rest of the level.", 30, {540, 100},
                     {0, 90}, kInk);
    GameObject* video = LayoutKit::Node(scene, body, "VideoGroup", {240, 110}, {-130, -120});
    p->canvasGroup = video->AddComponent<engine::CanvasGroup>();
    p->videoButton = LayoutKit::MakeButton(scene, video, "VideoButton", "Video", {240, 110}, {}, p,
                                           [p] { p->ButtonVideo(); });
    Button(scene, body, "GoldButton", "30 coins", {240, 110}, {130, -120}, p, [p] { p->ButtonGold(); });
    Button(scene, body, "CloseButton", "", {90, 90}, {260, 240}, p, [p] { p->Exit(); });
    return root;
}

}  // namespace

void EndLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIComplete)), BuildComplete);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIFailed)), BuildFailed);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIAddMovesAndBoosters)), BuildContinue);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIWinMovesWheel)), BuildWheel);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::QuitLevel)), BuildQuitLevel);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::SaveArea)), BuildSaveArea);
}
