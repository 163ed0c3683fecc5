#include "boosters/layouts/TutorialLayouts.h"

#include <string>
#include <vector>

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
#include "localization/Language.h"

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

// The explanations' fixed lines, which the text table has no row for: one text per language in the
// table's column order (English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese,
// Hindi, Russian, Italian, Indonesian, Turkish, Dutch, Swedish, Romanian, Polish, Greek, Hungarian).
const std::vector<std::string> kComboTipText = {
    "Play cards in a row to reach the streak goal!",
    "¡Juega cartas seguidas para alcanzar la meta de racha!",
    "Jogue cartas em sequência para alcançar a meta de sequência!",
    "العب البطاقات على التوالي لتصل إلى هدف السلسلة!",
    "Jouez des cartes à la suite pour atteindre l'objectif de série !",
    "カードを続けて出して、連続の目標を達成しよう！",
    "Spiele Karten hintereinander, um das Serienziel zu erreichen!",
    "카드를 연속으로 내서 연속 목표를 달성하세요!",
    "連續出牌，達成連擊目標！",
    "लगातार कार्ड खेलें और सिलसिले का लक्ष्य पूरा करें!",
    "Играйте карты подряд, чтобы выполнить цель серии!",
    "Gioca carte di fila per raggiungere l'obiettivo della serie!",
    "Mainkan kartu berturut-turut untuk mencapai target beruntun!",
    "Seri hedefine ulaşmak için kartları art arda oyna!",
    "Speel kaarten achter elkaar om het reeksdoel te halen!",
    "Spela kort i följd för att nå målet för sviten!",
    "Joacă cărți la rând ca să atingi obiectivul seriei!",
    "Zagrywaj karty pod rząd, aby osiągnąć cel serii!",
    "Παίξε κάρτες στη σειρά για να φτάσεις τον στόχο του σερί!",
    "Játssz ki lapokat egymás után, hogy elérd a sorozat célját!"};
const std::vector<std::string> kBlueTipText = {
    "Collect every blue card to pass the level!",
    "¡Consigue todas las cartas azules para superar el nivel!",
    "Colete todas as cartas azuis para passar de nível!",
    "اجمع كل البطاقات الزرقاء لتجتاز المستوى!",
    "Récupérez toutes les cartes bleues pour réussir le niveau !",
    "青いカードを全部集めてレベルをクリアしよう！",
    "Sammle alle blauen Karten, um das Level zu schaffen!",
    "파란 카드를 모두 모아 레벨을 통과하세요!",
    "收集所有藍色卡牌即可過關！",
    "स्तर पार करने के लिए हर नीला कार्ड इकट्ठा करें!",
    "Соберите все синие карты, чтобы пройти уровень!",
    "Raccogli tutte le carte blu per superare il livello!",
    "Kumpulkan semua kartu biru untuk lulus level!",
    "Bölümü geçmek için bütün mavi kartları topla!",
    "Verzamel alle blauwe kaarten om het level te halen!",
    "Samla alla blå kort för att klara nivån!",
    "Adună toate cărțile albastre ca să treci nivelul!",
    "Zbierz wszystkie niebieskie karty, aby przejść poziom!",
    "Μάζεψε όλες τις μπλε κάρτες για να περάσεις την πίστα!",
    "Gyűjtsd össze az összes kék lapot a pálya teljesítéséhez!"};
const std::vector<std::string> kGoldTipText = {
    "Collect the gold cards too!",
    "¡Consigue también las cartas doradas!",
    "Colete também as cartas douradas!",
    "اجمع البطاقات الذهبية أيضًا!",
    "Récupérez aussi les cartes dorées !",
    "金のカードも集めよう！",
    "Sammle auch die goldenen Karten!",
    "황금 카드도 모으세요!",
    "金色卡牌也要收集！",
    "सुनहरे कार्ड भी इकट्ठा करें!",
    "Соберите и золотые карты!",
    "Raccogli anche le carte d'oro!",
    "Kumpulkan juga kartu emasnya!",
    "Altın kartları da topla!",
    "Verzamel ook de gouden kaarten!",
    "Samla guldkorten också!",
    "Adună și cărțile aurii!",
    "Zbierz też złote karty!",
    "Μάζεψε και τις χρυσές κάρτες!",
    "Gyűjtsd össze az arany lapokat is!"};

// An explanation panel: a picture with a fixed line of text in the player's language, hidden until its
// tip opens.
GameObject* Panel(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                  const std::vector<std::string>& texts, Vector2 pos) {
    GameObject* panel = LayoutKit::Node(scene, parent, name, {560, 200}, pos);
    LayoutKit::AddImage(panel, sprite, {0.98f, 0.95f, 0.85f, 1});
    LayoutKit::Label(scene, panel, "Text", texts.front(), 32, {500, 150}, {}, {0.25f, 0.2f, 0.15f, 1})
        ->gameObject()
        ->AddComponent<Language>(texts, "");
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
    tips->comboTip = Panel(scene, canvas, "ComboTip", "tip_panel", kComboTipText, {0, 300});
    tips->buleTipGo1 = Panel(scene, canvas, "BlueTip1", "tip_panel", kBlueTipText, {0, 300});
    tips->buleTipGo2 = Panel(scene, canvas, "BlueTip2", "tip_panel", kGoldTipText, {0, 300});

    GameObject* undo = LayoutKit::Node(scene, canvas, "ObjUndo", {560, 200}, {0, -120});
    LayoutKit::AddImage(undo, "tip_panel", {0.98f, 0.95f, 0.85f, 1});
    tips->textCommon = LayoutKit::Label(scene, undo, "Text", "", 32, {500, 150}, {}, {0.25f, 0.2f, 0.15f, 1});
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
