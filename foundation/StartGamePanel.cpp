/*
 * Shows the title over the level screen, rains turning cards behind it and leads from the Play
 * button into a level. RegisterLayout must run before the overlay is built by name; the builder
 * then assembles the objects, fills in the component's fields and activates the root last. From
 * then on a repeating call drops batches of cards, each of which tweens itself down and is
 * destroyed at the end. The title goes away either through Play, which animates it out, or through
 * the start of a level by another road, which hides it at once.
 */
#include "foundation/StartGamePanel.h"

#include <string>

#include "board/CardArt.h"
#include "economy/SystemPorting.h"
#include "economy/layouts/PromoLayouts.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/AmbientMotion.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "foundation/ABTest.h"
#include "foundation/AudioManager.h"
#include "foundation/CardImage.h"
#include "foundation/CardSide.h"
#include "foundation/DataManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/UI_MainSceneAni.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"

void StartGamePanel::Awake() {
    instance = this;
    if (panel) panel->SetActive(true);
    // Four batches at different heights fill the screen from the first moment, instead of leaving
    // it empty until the first cards have come down.
    for (float y : {300.0f, 100.0f, -100.0f, -300.0f}) {
        posY = y;
        CardFall();
    }
    // Later batches all start from the top height. The name given to InvokeRepeating is the key
    // that CancelInvoke uses in HideForRun and ButtonPlay, so the three strings must stay equal.
    posY = 300;
    InvokeRepeating("CardFall", kRepeatTime, kRepeatTime, [this] { CardFall(); });
    // Play is not the only road to a level (the first run's intro enters level 1 by itself): whichever
    // road starts one, the title has been seen, and it must not greet every return to the level screen.
    SceneMngr::onInitializeGame.Add(this, [this] { HideForRun(); });
}

// Also runs after Play, at the midpoint of the switch to the board, when the overlay is already
// hidden; repeating both steps changes nothing.
void StartGamePanel::HideForRun() {
    CancelInvoke("CardFall");
    gameObject()->SetActive(false);
}

// Takes the last spare card that still exists, dropping entries whose object is gone, and copies
// the template when there is none. Returns null only without a template.
engine::GameObject* StartGamePanel::GetCard() {
    while (!cardPool.empty()) {
        engine::Ref<engine::GameObject> spare = cardPool.back();
        cardPool.pop_back();
        if (spare) {
            spare->SetActive(true);
            return spare.Get();
        }
    }
    if (!cardPrefab) return nullptr;
    engine::GameObject* card = scene().Instantiate(*cardPrefab);
    // The template waits inactive in the scene; its copies fall.
    card->SetActive(true);
    return card;
}

// Drops one batch around the current posY. Each card is placed and turned before StartFall, which
// reads its height to time the fall.
void StartGamePanel::CardFall() {
    engine::Random& random = engine::Random::Default();
    for (int i = 0; i < kCardsPerBatch; ++i) {
        ++cardCount;
        engine::GameObject* card = GetCard();
        if (!card) {
            engine::Log::Error("StartGamePanel", "no card template; no card falls");
            return;
        }
        if (transformMask) card->transform().SetParent(&transformMask->transform(), false);
        engine::Transform& t = card->transform();
        t.SetLocalScale({0.9f, 0.9f, 0.9f});
        const int a = random.Range(-80, 80);
        const int b = random.Range(50, 150);
        // Columns lie 150 apart, going left from x = 150 for i = 0, with a random shift of up to
        // 80 either way. The count gives each card its own depth, 100 apart, so turning cards do
        // not cut through one another.
        t.SetLocalPosition({static_cast<float>(a - 150 * i + 150), posY + static_cast<float>(b),
                            100.0f * static_cast<float>(cardCount)});
        const int e = random.Range(0, 180);
        const int f = random.Range(-40, 40);
        t.SetLocalEulerAngles({0, static_cast<float>(e), static_cast<float>(f)});
        StartFall(*card);
    }
    // Checked after the whole batch, so the count can pass 20 within one; the next batch then
    // starts again at depth 100.
    if (cardCount > 20) cardCount = 0;
}

// Starts three independent tweens on the card: an endless turn about y, the fall, and a fade-in of
// its images.
void StartGamePanel::StartFall(engine::GameObject& card) {
    engine::Random& random = engine::Random::Default();
    engine::Transform& t = card.transform();

    const int r = random.Range(-10, 10);
    // The sign of the random number picks the direction of the turn, and zero counts with the
    // negative ones.
    const float turn = r <= 0 ? -360.0f : 360.0f;
    engine::Tweens::LocalRotate(t, {0, turn, 0}, random.Range(1.0f, 2.0f), engine::RotateMode::FastBeyond360)
        .SetLoops(-1, engine::LoopType::Incremental);

    const float y = t.localPosition().y;
    const int s = random.Range(100, 150);
    engine::Ref<engine::GameObject> fallen = &card;
    // The time grows with the height, so high and low cards fall at a similar pace. From y = 400
    // with s = 100 the card takes 800 / 100 = 8 seconds for 750 units. The lowest opening batch
    // starts at about -250, which still gives a positive time of at least one second.
    engine::Tweens::LocalMoveY(t, -350, (y + 400) / static_cast<float>(s)).OnComplete([fallen] {
        if (fallen) fallen->scene().Destroy(fallen.Get());
    });

    for (engine::Image* image : card.GetComponentsInChildren<engine::Image>(true)) {
        // Starts invisible, waits a quarter of a second and fades in over another, so a card is
        // fully visible after half a second and does not pop into view.
        image->SetColor({1, 1, 1, 0});
        engine::Tweens::Fade(*image, 1, 0.25f).SetDelay(0.25f);
    }
}

void StartGamePanel::ButtonPlay() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (ABTest::GetTestParam("test_start") == 1)
        SystemPorting::OnEvent(std::string(SystemPorting::kEventTestStart1Reached));
    // No new cards fall while the title animates out; those already falling carry on until the
    // overlay is hidden.
    CancelInvoke("CardFall");
    if (engine::Image* image = GetComponent<engine::Image>()) engine::Tweens::Fade(*image, 0, 0.25f);
    // The completion handler captures this Ref and not the panel itself, so it can still go to the
    // level if the overlay has been destroyed in the meantime.
    engine::Ref<engine::GameObject> overlay = gameObject();
    if (panel) {
        engine::Tweens::Scale(panel->transform(), engine::Vector3::Zero(), 0.3f)
            .SetEase(engine::Ease::InBack)
            .OnComplete([overlay] {
                // The overlay is hidden before the level is entered, and only once the body has
                // shrunk away.
                if (overlay) overlay->SetActive(false);
                GoToLevel();
            });
    } else {
        gameObject()->SetActive(false);
        GoToLevel();
    }
    // Counted at the tap, without waiting for the animation or for a level to start.
    if (DataManager::GetTaskType() == TaskType::PlayCount) DataManager::ChangetTaskCount(1);
}

// When tryGotoGameScene is set it decides alone what Play leads to; the direct switch to the board
// is the fallback.
void StartGamePanel::GoToLevel() {
    if (tryGotoGameScene) {
        tryGotoGameScene();
        return;
    }
    engine::Log::Info("StartGamePanel", "no level screen yet: Play goes straight to the board");
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneGame();
}

namespace {

using engine::GameObject;
using engine::Scene;

engine::Text* Caption(Scene& scene, GameObject* parent, const std::string& text, int size,
                      engine::Vector2 box) {
    GameObject* object = LayoutKit::Node(scene, parent, "Text", box);
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFont("DejaVuSans");
    label->SetFontSize(size);
    label->SetColor(engine::Color::White());
    label->SetAlignment(engine::Text::Alignment::MiddleCenter);
    // The caption lies on top of the Play button, so it must let taps through to it.
    label->SetRaycastTarget(false);
    return label;
}

// A falling card: a back and two front layers (face and a random value) that swap as the card turns.
GameObject* BuildCardTemplate(Scene& scene, GameObject* parent) {
    GameObject* card = LayoutKit::Node(scene, parent, "Card", {120, 168});
    card->SetActive(false);
    GameObject* back = LayoutKit::FullScreen(scene, card, "Back");
    LayoutKit::AddImage(back, "card_back");
    GameObject* face = LayoutKit::FullScreen(scene, card, "Face");
    LayoutKit::AddImage(face, "card_face");
    GameObject* value = LayoutKit::FullScreen(scene, card, "Value");
    auto* front = card->AddComponent<CardImage>();
    front->ImageFront = LayoutKit::AddImage(value, CardArt::ValueSprite(0, 0));
    // The sprites are stored rank by rank with two suits each, 26 in all, so a value sits at rank
    // * 2 + suit: rank 3 with suit 1 is entry 7.
    for (int rank = 0; rank < 13; ++rank)
        for (int suit = 0; suit < 2; ++suit) front->cardFronts.push_back(CardArt::ValueSprite(rank, suit));
    auto* side = card->AddComponent<CardSide>();
    side->back = back;
    // Face and value are listed together because both belong to the front and have to show and
    // hide as one.
    side->fronts = {face, value};
    // The cards are decoration and must not catch taps meant for the title's buttons.
    for (engine::Image* image : card->GetComponentsInChildren<engine::Image>(true))
        image->SetRaycastTarget(false);
    return card;
}

// The overlay: its backdrop image (faded on Play), the container the cards fall in, the card template
// and the body with the logo and the Play button, drawn over the falling cards.
GameObject* BuildOverlay(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, StartGamePanel::kLayoutName);
    // Fields are set before the overlay's creation steps run.
    root->SetActive(false);
    // A plain backdrop over the whole level screen.
    LayoutKit::AddImage(root, "", {0.10f, 0.36f, 0.24f, 1});
    GameObject* mask = LayoutKit::FullScreen(scene, root, "CardMask");
    // The falling cards are scenery: shown at a lower frame rate than the title's own changes.
    mask->AddComponent<engine::AmbientMotion>();
    GameObject* card = BuildCardTemplate(scene, root);

    // Created after the mask, so as a later sibling it is drawn over the falling cards. It is also
    // the object that shrinks on Play, which is why the logo and buttons are its children and the
    // backdrop is not.
    GameObject* body = LayoutKit::FullScreen(scene, root, "Panel");
    GameObject* logo = LayoutKit::Node(scene, body, "Logo", {560, 220}, {0, -210});
    // Both anchors go to the top centre, so the offset of -210 is measured from the top edge and
    // the logo keeps its distance from it on screens of other heights.
    logo->GetComponent<engine::RectTransform>()->SetAnchorMin({0.5f, 1});
    logo->GetComponent<engine::RectTransform>()->SetAnchorMax({0.5f, 1});
    LayoutKit::AddImage(logo, "title_logo")->SetRaycastTarget(false);
    // The game's name as a title: large gold letters with a dark outline on the ribbon.
    engine::Text* title = Caption(scene, logo, "quillarbo", 96, {520, 150});
    title->SetColor({1.0f, 0.84f, 0.31f, 1});
    auto* outline = title->gameObject()->AddComponent<engine::Outline>();
    outline->SetEffectColor({0.30f, 0.12f, 0.02f, 1});
    outline->SetEffectDistance({4, -4});

    GameObject* play = LayoutKit::Node(scene, body, "PlayButton", {320, 120}, {0, -380});
    LayoutKit::AddImage(play, "button_play", {0.95f, 0.62f, 0.12f, 1});
    auto* button = play->AddComponent<engine::Button>();
    // Row 80 of the text table, in the player's language.
    Caption(scene, play, "Play!", 48, {300, 110})->gameObject()->AddComponent<MultiLanguage>(80);

    PromoLayouts::BuildStartAd(scene, body);
    GameObject* moreGame = PromoLayouts::BuildMoreAdButton(scene, body, {250, -380});

    auto* entry = body->AddComponent<UI_MainSceneAni>();
    entry->moreGame = moreGame;
    entry->logo = logo;
    entry->playButton = play;

    auto* overlay = root->AddComponent<StartGamePanel>();
    overlay->transformMask = mask;
    overlay->cardPrefab = card;
    overlay->panel = body;
    // The listener is tied to the overlay component, whose pointer the handler uses.
    button->AddListener(overlay, [overlay] { overlay->ButtonPlay(); });

    // Activation comes after the last field is set because Awake drops cards straight away and
    // needs the mask, the template and the body by then.
    root->SetActive(true);
    return root;
}

}  // namespace

// Only registers: the overlay is built when the layout is asked for by name, and the ribbon comes
// from a painter function, not from an image file.
void StartGamePanel::RegisterLayout() {
    engine::Scene::RegisterLayout(kLayoutName, BuildOverlay);
    // The title's ribbon: a deep red banner with folded ends and a gold rim.
    engine::SpriteLibrary::Instance().RegisterPainter(
        "title_logo", 560, 220, [](std::string_view name, engine::PixelCanvas& c) {
            // False tells the library that this painter did not draw the requested name.
            if (name != "title_logo") return false;
            const engine::Color dark{0.45f, 0.07f, 0.07f, 1}, red{0.80f, 0.16f, 0.14f, 1},
                light{0.93f, 0.30f, 0.24f, 1}, gold{1.0f, 0.80f, 0.25f, 1};
            for (float side : {-1.0f, 1.0f}) {
                const float x = side < 0 ? 0.0f : 560.0f, in = side < 0 ? 70.0f : 490.0f;
                // Each tail is a rectangle with a notch cut 40 into its outer edge: the left one
                // has its notch point at x = 40, the right one at x = 520.
                const engine::Vector2 tail[5] = {{x, 70}, {in, 70}, {in, 190}, {x, 190}, {x + side * -40, 130}};
                c.FillPolygon(tail, dark);
            }
            // Painted after the tails and spanning x from 40 to 520, the band covers their inner
            // ends at 70 and 490, which makes them look folded behind it.
            c.FillRoundedRectGradient(40, 30, 480, 150, 26, light, red);
            c.StrokeRoundedRect(40, 30, 480, 150, 26, 7, gold);
            // The thin inner line is the band's outline moved in by 12 on each side: 480 - 24 =
            // 456 wide and 150 - 24 = 126 high.
            c.StrokeRoundedRect(52, 42, 456, 126, 18, 2, gold.WithAlpha(0.6f));
            return true;
        });
}
