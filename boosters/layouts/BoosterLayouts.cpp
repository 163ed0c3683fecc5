/*
 * Builds the interface of the boosters in code: it paints small pictures, assembles the in-level
 * bar and undo button, and assembles four panels. Register hands the painter and the panel
 * builders over under their names, and a panel is built when its layout is asked for; BuildInLevel
 * builds at once into the groups it is given. Each builder creates its component, fills that
 * component's references with the objects it makes and binds taps to its methods, so the behaviour
 * stays in the component. The bar's arrays are indexed by booster number, whereas the place on
 * screen comes from kSlotOrder.
 */
#include "boosters/layouts/BoosterLayouts.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "board/GameUIManager.h"
#include "boosters/ButtonPressEvents.h"
#include "boosters/PanelToolInfo.h"
#include "boosters/PanelToolShop2.h"
#include "boosters/PanelToolUnLock.h"
#include "boosters/PanelToolUseTip.h"
#include "boosters/UI_ToolInPlay.h"
#include "boosters/UI_UnDoButton.h"
#include "engine/math/Color.h"
#include "engine/render/PixelCanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"

using engine::Color;
using engine::GameObject;
using engine::PixelCanvas;
using engine::Scene;
using engine::Vector2;

namespace {

// ---- Places on the 720 x 1280 canvas (centre origin, y up) ----
// The bar lies under the goal counters; large slots are drawn at full size, small ones at 0.6.
constexpr Vector2 kBarAt{0, 365};
constexpr float kLargeSlot = 100;
// A large slot is 100 wide, so its step leaves a gap of 5; a small one is 60 wide once scaled, so
// its step of 70 leaves 10.
constexpr float kLargeStep = 105;
constexpr float kSmallStep = 70;
// The undo button sits in the bottom-left corner, under the card-bonus meter.
constexpr Vector2 kUnDoAt{-292, -556};
// Around the centre (-292, -556) the button spans -340 to -244 across and reaches down to -604,
// which is 20 from the left edge of the canvas and 36 from the bottom. The price badge hanging
// below it ends at -630, so moving the button lower soon cuts the price off.
constexpr Vector2 kUnDoSize{96, 96};
// Where a badge sits on its slot or button.
constexpr Vector2 kBadgeAt{34, -34};

// Text rows: the booster names by index, "Buy", "Claim", the free-booster line.
constexpr int kBoosterNameRow = 170;
constexpr int kBuyRow = 163;
constexpr int kClaimRow = 97;
constexpr int kFreeBoosterRow = 178;

// What each booster does, for the shop and the info panel.
constexpr int kOkRow = 83;
// What each booster does, in the table's column order (the table has no rows for these).
const std::array<std::vector<std::string>, 7> kDescriptions = {{
    {"Lays a joker on the open card: any card fits on it.",
     "Pone un comodín sobre la carta abierta: cualquier carta encaja.",
     "Coloca um curinga na carta aberta: qualquer carta serve.",
     "يضع جوكر على البطاقة المكشوفة: أي بطاقة تناسبه.",
     "Pose un joker sur la carte ouverte : toute carte s'y pose.",
     "表のカードにジョーカーを置きます。どのカードも重ねられます。",
     "Legt einen Joker auf die offene Karte: jede Karte passt darauf.",
     "펼친 카드 위에 조커를 놓습니다. 어떤 카드든 올릴 수 있어요.",
     "在翻開的牌上放一張百搭牌：任何牌都能接上。",
     "खुले कार्ड पर जोकर रखता है: कोई भी कार्ड उस पर आ सकता है।",
     "Кладёт джокер на открытую карту: к нему подходит любая карта.",
     "Mette un jolly sulla carta scoperta: ogni carta ci sta sopra.",
     "Menaruh joker di kartu terbuka: kartu apa pun cocok.",
     "Açık kartın üstüne joker koyar: her kart üstüne uyar.",
     "Legt een joker op de open kaart: elke kaart past erop.",
     "Lägger en joker på det öppna kortet: alla kort passar.",
     "Pune un joker pe cartea deschisă: orice carte se potrivește.",
     "Kładzie jokera na odkrytej karcie: pasuje do niej każda karta.",
     "Βάζει έναν τζόκερ στην ανοιχτή κάρτα: κάθε κάρτα ταιριάζει.",
     "Jokert tesz a nyitott lapra: bármelyik lap ráillik."},
    {"Strikes away one uncovered card of your choice.",
     "Elimina una carta descubierta que elijas.",
     "Remove uma carta descoberta à sua escolha.",
     "يزيل بطاقة مكشوفة من اختيارك.",
     "Retire une carte découverte de votre choix.",
     "好きな表向きのカードを1枚取り除きます。",
     "Schlägt eine freie Karte deiner Wahl weg.",
     "원하는 펼친 카드 한 장을 없앱니다.",
     "擊走一張你選擇的未被覆蓋的牌。",
     "अपनी पसंद का एक खुला कार्ड हटा देता है।",
     "Убирает одну открытую карту на ваш выбор.",
     "Toglie una carta scoperta a tua scelta.",
     "Menghapus satu kartu terbuka pilihanmu.",
     "Seçtiğin açık bir kartı kaldırır.",
     "Slaat een vrije kaart naar keuze weg.",
     "Slår bort ett fritt kort som du väljer.",
     "Înlătură o carte descoperită aleasă de tine.",
     "Zbija jedną odkrytą kartę według twojego wyboru.",
     "Αφαιρεί μια ακάλυπτη κάρτα της επιλογής σου.",
     "Eltávolít egy általad választott szabad lapot."},
    {"Adds five cards to the stock.", "Añade cinco cartas al mazo.", "Adiciona cinco cartas ao monte.",
     "يضيف خمس بطاقات إلى الرزمة.", "Ajoute cinq cartes à la pioche.", "山札にカードを5枚追加します。",
     "Legt fünf Karten in den Stapel.", "덱에 카드 다섯 장을 추가합니다.", "在牌堆中加入五張牌。",
     "गड्डी में पाँच कार्ड जोड़ता है।", "Добавляет пять карт в колоду.", "Aggiunge cinque carte al mazzo.",
     "Menambah lima kartu ke tumpukan.", "Desteye beş kart ekler.", "Voegt vijf kaarten aan de stapel toe.",
     "Lägger fem kort i leken.", "Adaugă cinci cărți în pachet.", "Dodaje pięć kart do talii.",
     "Προσθέτει πέντε κάρτες στην τράπουλα.", "Öt lapot tesz a pakliba."},
    {"Turns every card on the table face up.", "Da la vuelta a todas las cartas de la mesa.",
     "Vira todas as cartas da mesa para cima.", "يقلب كل بطاقات الطاولة على وجهها.",
     "Retourne face visible toutes les cartes de la table.", "場のカードをすべて表にします。",
     "Dreht alle Karten auf dem Tisch um.", "테이블의 모든 카드를 앞면으로 뒤집습니다.", "把桌上所有的牌翻到正面。",
     "मेज़ के सभी कार्ड सीधे पलट देता है।", "Переворачивает все карты на столе лицом вверх.",
     "Scopre tutte le carte del tavolo.", "Membuka semua kartu di meja.", "Masadaki tüm kartları açar.",
     "Draait alle kaarten op tafel open.", "Vänder upp alla kort på bordet.",
     "Întoarce cu fața în sus toate cărțile de pe masă.", "Odkrywa wszystkie karty na stole.",
     "Γυρίζει όλες τις κάρτες του τραπεζιού ανοιχτές.", "Az asztal összes lapját felfordítja."},
    {"Shows the next card of the stock.", "Muestra la siguiente carta del mazo.",
     "Mostra a próxima carta do monte.", "يكشف البطاقة التالية في الرزمة.",
     "Montre la prochaine carte de la pioche.", "山札の次のカードを見せます。",
     "Zeigt die nächste Karte des Stapels.", "덱의 다음 카드를 보여 줍니다.", "顯示牌堆的下一張牌。",
     "गड्डी का अगला कार्ड दिखाता है।", "Показывает следующую карту колоды.",
     "Mostra la prossima carta del mazzo.", "Menampilkan kartu berikutnya di tumpukan.",
     "Destedeki sıradaki kartı gösterir.", "Toont de volgende kaart van de stapel.",
     "Visar nästa kort i leken.", "Arată următoarea carte din pachet.", "Pokazuje następną kartę z talii.",
     "Δείχνει την επόμενη κάρτα της τράπουλας.", "Megmutatja a pakli következő lapját."},
    {"Strips every blocker from the table.", "Quita todos los bloqueos de la mesa.",
     "Remove todos os bloqueios da mesa.", "يزيل كل العوائق من الطاولة.",
     "Retire tous les obstacles de la table.", "場の障害物をすべて取り除きます。",
     "Entfernt alle Hindernisse vom Tisch.", "테이블의 모든 방해물을 없앱니다.", "清除桌上所有的障礙。",
     "मेज़ से सारी रुकावटें हटा देता है।", "Снимает все препятствия со стола.",
     "Toglie tutti gli ostacoli dal tavolo.", "Menghapus semua penghalang di meja.",
     "Masadaki tüm engelleri kaldırır.", "Haalt alle blokkades van tafel.", "Tar bort alla hinder från bordet.",
     "Înlătură toate obstacolele de pe masă.", "Usuwa wszystkie przeszkody ze stołu.",
     "Αφαιρεί όλα τα εμπόδια από το τραπέζι.", "Minden akadályt levesz az asztalról."},
    {"Collects the last five cards of the table.", "Recoge las últimas cinco cartas de la mesa.",
     "Recolhe as últimas cinco cartas da mesa.", "يجمع آخر خمس بطاقات من الطاولة.",
     "Ramasse les cinq dernières cartes de la table.", "場の最後の5枚のカードを集めます。",
     "Sammelt die letzten fünf Karten vom Tisch.", "테이블의 마지막 카드 다섯 장을 모읍니다.", "收走桌上最後五張牌。",
     "मेज़ के आख़िरी पाँच कार्ड इकट्ठा करता है।", "Собирает последние пять карт со стола.",
     "Raccoglie le ultime cinque carte del tavolo.", "Mengumpulkan lima kartu terakhir di meja.",
     "Masadaki son beş kartı toplar.", "Verzamelt de laatste vijf kaarten van tafel.",
     "Samlar de fem sista korten på bordet.", "Adună ultimele cinci cărți de pe masă.",
     "Zbiera ostatnie pięć kart ze stołu.", "Μαζεύει τις πέντε τελευταίες κάρτες του τραπεζιού.",
     "Összegyűjti az asztal utolsó öt lapját."},
}};

// Takes red, green and blue from the high, middle and low byte, with the alpha given apart:
// 0xFFB300 becomes 255, 179, 0 at full opacity. An eight-digit value would lose its top byte to
// the masks.
constexpr Color Hex(uint32_t rgb, float a = 1) {
    return Color::FromBytes(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)).WithAlpha(a);
}

const Color kInk = Hex(0xFFFFFF);
const Color kDarkInk{0.25f, 0.16f, 0.08f, 1};

// Booster 3 gives "booster_icon_3". PaintBoosterArt has no branch for these names, so the icons
// have to reach the sprite library by another way.
std::string ToolSprite(int index) {
    return "booster_icon_" + std::to_string(index);
}

// ---- Pictures ----

bool PaintBoosterArt(std::string_view name, PixelCanvas& c) {
    // Most measures are fractions of the canvas, so a picture keeps its proportions at another
    // size; a few insets and line widths stay fixed in pixels. Here y grows downwards, unlike on
    // the layout canvas: the tip of tool_arrow, which points down, lies at y = h.
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const Vector2 centre = c.size() * 0.5f;
    if (name == "tool_slot") {
        // On 100 pixels the plate runs from 3 to 97 with corners of radius 22. The rim is stroked
        // after the fill, on the same outline, so that the translucent plate does not darken it.
        c.FillRoundedRect(3, 3, w - 6, h - 6, w * 0.22f, Hex(0x0B3B25, 0.8f));
        c.StrokeRoundedRect(3, 3, w - 6, h - 6, w * 0.22f, 4, Hex(0xFFE08A));
    } else if (name == "tool_lock") {
        // The shackle is the upper half of a circle whose centre lies on the top edge of the body,
        // at 0.42 of the height, so both its ends meet the body. The body is filled afterwards and
        // covers them.
        c.StrokeArc({centre.x, h * 0.42f}, w * 0.18f, 180, 360, w * 0.07f, Hex(0xCFD8DC));
        c.FillRoundedRect(w * 0.26f, h * 0.42f, w * 0.48f, h * 0.4f, 6, Hex(0xFFB300));
        c.FillCircle({centre.x, h * 0.6f}, w * 0.06f, Hex(0x5D4037));
    } else if (name == "tool_badge" || name == "undo_badge") {
        // On 40 pixels the radius is 18.4, which leaves 1.6 to the edge for the white ring.
        c.FillCircle(centre, w * 0.46f, Hex(0xE53935));
        c.StrokeCircle(centre, w * 0.46f, 3, kInk);
    } else if (name == "tool_none") {
        c.FillCircle(centre, w * 0.46f, Hex(0x2EB84B));
        // Two crossing bars make a plus sign; on 40 pixels each runs from 11.2 to 28.8 and is 5.6
        // thick.
        c.StrokeLine({w * 0.28f, centre.y}, {w * 0.72f, centre.y}, w * 0.14f, kInk);
        c.StrokeLine({centre.x, h * 0.28f}, {centre.x, h * 0.72f}, w * 0.14f, kInk);
    } else if (name == "tool_free") {
        c.FillCircle(centre, w * 0.46f, Hex(0x7E57C2));
        // Each ring's radius equals its distance from the middle, so the two touch there and read
        // as an infinity sign. On 40 pixels both values are 5.6.
        c.StrokeCircle({centre.x - w * 0.14f, centre.y}, w * 0.14f, w * 0.07f, kInk);
        c.StrokeCircle({centre.x + w * 0.14f, centre.y}, w * 0.14f, w * 0.07f, kInk);
    } else if (name == "tool_free_glow") {
        // Eight ellipses shrink from the full picture to an eighth of it. The middle is covered by
        // all eight and the outermost band by just one, which gives a soft falloff; with ordinary
        // alpha blending the middle reaches about 0.57 opacity, as 1 - 0.9^8.
        for (int i = 8; i >= 1; --i)
            c.FillEllipse(centre,
                          {centre.x * static_cast<float>(i) / 8, centre.y * static_cast<float>(i) / 8},
                          Hex(0xB388FF, 0.1f));
    } else if (name == "tool_arrow") {
        // The outline runs from the top of the shaft down the right side, round the head and back
        // up the left. On 60 x 80 the shaft spans 21 to 39, the head spreads from 6 to 54 at y 44,
        // and the tip is at (30, 80).
        const std::array<Vector2, 7> arrow = {Vector2{w * 0.35f, 0},         Vector2{w * 0.65f, 0},
                                              Vector2{w * 0.65f, h * 0.55f}, Vector2{w * 0.9f, h * 0.55f},
                                              Vector2{w * 0.5f, h},          Vector2{w * 0.1f, h * 0.55f},
                                              Vector2{w * 0.35f, h * 0.55f}};
        c.FillPolygon(arrow, Hex(0xFFEB3B));
        c.StrokePolyline(arrow, 3, Hex(0xE65100), true);
    } else if (name == "tool_add") {
        c.FillCircle(centre, w * 0.46f, Hex(0x43A047));
        c.DrawTextFitted("+", centre, w * 0.7f, h * 0.7f, kInk);
    } else if (name == "undo_button") {
        c.FillRoundedRect(3, 3, w - 6, h - 6, w * 0.22f, Hex(0x1E88E5));
        c.StrokeRoundedRect(3, 3, w - 6, h - 6, w * 0.22f, 4, kInk);
    } else if (name == "undo_icon") {
        // The sweep covers 280 degrees and leaves a gap of 80. The end is written as 480 rather
        // than 120 so that it stays above the start. The arc begins on the left, just above the
        // arrowhead, whose base is centred at 0.22 of the width.
        c.StrokeArc(centre, w * 0.3f, 200, 480, w * 0.1f, kInk);
        const std::array<Vector2, 3> head = {Vector2{w * 0.08f, h * 0.45f}, Vector2{w * 0.36f, h * 0.45f},
                                             Vector2{w * 0.22f, h * 0.72f}};
        c.FillPolygon(head, kInk);
    } else if (name == "undo_coin") {
        // The radius is half of the inset height, which rounds the ends fully: at a height of 36
        // the plate is 34 high with radius 17. The coin is placed by height too, so it keeps to
        // the left end however wide the plate is.
        c.FillRoundedRect(1, 1, w - 2, h - 2, h * 0.5f - 1, Hex(0x000000, 0.6f));
        c.FillCircle({h * 0.5f, h * 0.5f}, h * 0.38f, Hex(0xFFC83D));
    } else {
        return false;
    }
    return true;
}

constexpr std::array<LayoutKit::PictureSize, 11> kPictureSizes = {{
    {"tool_slot", 100, 100},
    {"tool_lock", 56, 56},
    {"tool_badge", 40, 40},
    {"tool_none", 40, 40},
    {"tool_free", 40, 40},
    {"tool_free_glow", 100, 100},
    {"tool_arrow", 60, 80},
    {"tool_add", 40, 40},
    {"undo_button", 96, 96},
    {"undo_icon", 64, 64},
    {"undo_coin", 80, 36},
}};

// ---- Objects ----

// A label that shows a row of the text table in the current language.
engine::Text* RowLabel(Scene& scene, GameObject* parent, const std::string& name, int row, int fontSize,
                       Vector2 size, Vector2 pos = {}, Color color = kDarkInk) {
    engine::Text* text = LayoutKit::Label(scene, parent, name, "", fontSize, size, pos, color);
    // The label is created blank, and the row number decides its words. Its target is set only
    // after the component has been added, so MultiLanguage cannot use it while being constructed.
    auto* label = text->gameObject()->AddComponent<MultiLanguage>(row);
    label->text = text;
    return text;
}

// A button's own label shows a row of the text table.
void RowCaption(engine::Button* button, int row) {
    // If the button has no child called "Label", or that child has no Text, nothing is attached
    // and the button keeps the caption it was made with.
    if (GameObject* caption = button->gameObject()->FindChild("Label"))
        if (auto* text = caption->GetComponent<engine::Text>()) {
            auto* label = caption->AddComponent<MultiLanguage>(row);
            label->text = text;
        }
}

// A sorting of its own, so the tutorial overlay can lift the object above its dimming.
void OwnCanvas(GameObject* object) {
    // The bar's slots and the undo button all start on the same resting layer, named by
    // UI_ToolInPlay. Whoever lifts one of them has to put it back on that layer afterwards.
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(UI_ToolInPlay::kRestLayer);
}

// A badge picture with its number.
GameObject* Badge(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                  Vector2 size, Vector2 pos, engine::Text*& text) {
    // The number's Text comes back through the reference argument. Callers pass a plain local
    // pointer and copy it on, because a Ref field such as countText cannot bind to a Text*&.
    GameObject* badge = LayoutKit::PictureNode(scene, parent, name, sprite, size, pos);
    text = LayoutKit::Label(scene, badge, "Text", "", 24, size, {}, kInk);
    return badge;
}

float SlotX(int place) {
    // Centres the whole row: four large steps and three small ones make 630, so the left edge is
    // -315. Place 0 lands at -262.5, place 3 at 52.5, place 4 at 140 and place 6 at 280. The first
    // four entries of kSlotOrder must therefore be the boosters that IsLargeSlot accepts, or sizes
    // and steps no longer match.
    const float left = -(4 * kLargeStep + 3 * kSmallStep) / 2;
    return place < 4 ? left + kLargeStep * (static_cast<float>(place) + 0.5f)
                     : left + 4 * kLargeStep + kSmallStep * (static_cast<float>(place - 4) + 0.5f);
}

void BuildSlot(Scene& scene, GameObject* bar, UI_ToolInPlay* tools, int index, int place) {
    // The index selects the booster and its entry in each array, while place affects only the x
    // position. Booster 6 stands at place 3, so its slot sits at x 52.5 but is still stored under
    // 6.
    const auto i = static_cast<size_t>(index);
    GameObject* slot = LayoutKit::Node(scene, bar, BoosterLayouts::SlotName(index), {kLargeSlot, kLargeSlot},
                                       {SlotX(place), 0});
    const float rest =
        UI_ToolInPlay::IsLargeSlot(index) ? UI_ToolInPlay::kLargeRest : UI_ToolInPlay::kSmallRest;
    // The slot is laid out at 100 x 100 and scaled as a whole, so its children keep one set of
    // coordinates for both sizes. At 0.6 a 40-wide badge shows 24 wide, and its offset of 34
    // becomes 20.4.
    slot->transform().SetLocalScale({rest, rest, 1});
    tools->toolSlot[i] = LayoutKit::AddImage(slot, "tool_slot");
    OwnCanvas(slot);
    auto* button = slot->AddComponent<engine::Button>();
    // The index is captured by value because the parameter is gone by the time of a tap; a
    // reference would dangle.
    button->AddListener(tools, [tools, index] { tools->UseTool(index); });
    auto* feedback = slot->AddComponent<ButtonPressEvents>();
    // Press and release drive only the scaling, apart from the click that uses the booster.
    feedback->onPress = [tools, index] { tools->DoScaleDwon(index); };
    feedback->onRelease = [tools, index] { tools->DoScaleUp(index); };

    // The children are added from back to front: the glow, the icon, the lock, then the corner
    // badges.
    tools->objUnlimitedImages[i] =
        LayoutKit::PictureNode(scene, slot, "UnlimitedImage", "tool_free_glow", {100, 100});
    tools->toolImage[i] = LayoutKit::PictureNode(scene, slot, "ToolImage", ToolSprite(index), {80, 80});
    tools->objLocks[i] = LayoutKit::PictureNode(scene, slot, "Lock", "tool_lock", {56, 56});
    engine::Text* count = nullptr;
    tools->toolCountSlot[i] = Badge(scene, slot, "CountSlot", "tool_badge", {40, 40}, kBadgeAt, count);
    tools->toolCount[i] = count;
    // The count, this plus sign, the unlimited mark and the add mark share one corner. They would
    // cover one another if shown together, so the bar chooses between them by switching objects on
    // and off, not by moving them.
    tools->objNoBoosters[i] =
        LayoutKit::PictureNode(scene, slot, "NoBooster", "tool_none", {40, 40}, kBadgeAt);
    tools->objUnlimiteds[i] =
        LayoutKit::PictureNode(scene, slot, "Unlimited", "tool_free", {40, 40}, kBadgeAt);
    tools->toolAdd[i] = LayoutKit::PictureNode(scene, slot, "Add", "tool_add", {40, 40}, kBadgeAt);
    // Of the four corner marks only this one starts hidden; the others stay active until the bar
    // sets them.
    tools->toolAdd[i]->SetActive(false);
}

void BuildToolInPlay(Scene& scene, GameObject* topBoosters, GameUIManager* hub) {
    GameObject* bar =
        LayoutKit::Node(scene, topBoosters, BoosterLayouts::kToolInPlayName, {720, 110}, kBarAt);
    auto* tools = bar->AddComponent<UI_ToolInPlay>();
    // The loop counter is the place and the array's value is the booster. Reordering kSlotOrder
    // moves slots on screen without changing their names or their array entries.
    for (size_t place = 0; place < BoosterLayouts::kSlotOrder.size(); ++place)
        BuildSlot(scene, bar, tools, BoosterLayouts::kSlotOrder[place], static_cast<int>(place));
    // Points down at the slot it is moved under.
    tools->tipArrow = LayoutKit::PictureNode(scene, bar, "TipArrow", "tool_arrow", {60, 80}, {0, 100});
    // Centred 100 above the bar and 80 tall, the arrow ends at 60, ten above the top of a large
    // slot at rest. It keeps that height if only its x is changed.
    tools->tipArrow->SetActive(false);
    hub->toolInPlay = tools;
}

void BuildUnDoButton(Scene& scene, GameObject* bottom, GameUIManager* hub) {
    GameObject* object = LayoutKit::Node(scene, bottom, BoosterLayouts::kUnDoButtonName, kUnDoSize, kUnDoAt);
    LayoutKit::AddImage(object, "undo_button");
    OwnCanvas(object);
    auto* undo = object->AddComponent<UI_UnDoButton>();
    // The component is added before the button because the listener names it as owner and captures
    // its pointer.
    object->AddComponent<engine::Button>()->AddListener(undo, [undo] { undo->UnDo(); });
    undo->icon = LayoutKit::PictureNode(scene, object, "Icon", "undo_icon", {64, 64});
    engine::Text* countText = nullptr;
    undo->count = Badge(scene, object, "Count", "undo_badge", {40, 40}, kBadgeAt, countText);
    undo->countText = countText;
    engine::Text* priceText = nullptr;
    // The plate spans -38 to -74 below the button's centre, so it overlaps the lower edge, at -48,
    // by 10.
    undo->price = Badge(scene, object, "Price", "undo_coin", {80, 36}, {0, -56}, priceText);
    // Moves the number right of the centre, since the coin takes up the left end of the plate.
    priceText->GetComponent<engine::RectTransform>()->SetAnchoredPosition({10, 0});
    undo->priceText = priceText;
    hub->unDoButton = undo;
}

// ---- Panels ----

// A stack panel's root covering the screen with its dimming mask, and its body with the open and
// close animations.
template <class Panel>
GameObject* PanelRoot(Scene& scene, GameObject* parent, PanelType type, Panel*& panel, Vector2 size,
                      bool animated = true) {
    // One name serves twice: it is the root's name and the stem of the background sprite, as in
    // "ToolShop2PanelBg". Renaming a panel type therefore also changes the picture it looks for.
    const std::string name(PanelTypeName(type));
    GameObject* root = LayoutKit::FullScreen(scene, parent, name);
    LayoutKit::AddMask(root);
    // The caller's pointer is null until this line, and the tap handlers copy it when they are
    // made. PanelRoot has to run before any button of the panel is built.
    panel = root->AddComponent<Panel>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", size);
    LayoutKit::AddImage(body, name + "PanelBg");
    if (animated) LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    return body;
}

// Shares its name with engine::Button, which is why the class is written with its namespace
// throughout.
template <class Handler>
engine::Button* Button(Scene& scene, GameObject* parent, const std::string& name, const std::string& label,
                       Vector2 size, Vector2 pos, const engine::Object* owner, Handler handler) {
    return LayoutKit::MakeButton(scene, parent, name, label, size, pos, owner, handler);
}

template <class Panel>
void ToolSprites(Panel* panel) {
    // Fills entries 0 to 6, one per booster, so a panel's toolSprite needs room for at least
    // seven.
    for (int i = 0; i < 7; ++i) panel->toolSprite[static_cast<size_t>(i)] = ToolSprite(i);
}

// One description object per booster: its name and what it does.
template <size_t N>
void Descriptions(Scene& scene, GameObject* body, std::array<engine::Ref<GameObject>, N>& textGo, float y) {
    // N comes from the panel's own array and must not exceed the seven entries of kDescriptions,
    // which is indexed without a check.
    for (size_t i = 0; i < N; ++i) {
        GameObject* holder = LayoutKit::Node(scene, body, "Text" + std::to_string(i), {540, 140}, {0, y});
        // The name rows follow one another in booster order: booster 0 reads row 170 and booster 6
        // row 176.
        RowLabel(scene, holder, "Name", kBoosterNameRow + static_cast<int>(i), 40, {540, 60}, {0, 40});
        // The first entry is the English text, which the label holds from the start; the Language
        // component below receives the full list for the other languages.
        engine::Text* description =
            LayoutKit::Label(scene, holder, "Description", kDescriptions[i].front(), 28, {540, 70}, {0, -30}, kDarkInk);
        description->gameObject()->AddComponent<Language>(kDescriptions[i], "");
        // The holders all lie at the same spot, so they start hidden and the panel has to switch
        // on the one for its booster.
        holder->SetActive(false);
        textGo[i] = holder;
    }
}

GameObject* BuildToolShop2(Scene& scene, GameObject* parent) {
    PanelToolShop2* p = nullptr;
    GameObject* body = PanelRoot(scene, parent, PanelType::ToolShop2, p, {640, 760});
    ToolSprites(p);
    Descriptions(scene, body, p->textGo, 250);
    for (int k = 0; k < PanelToolShop2::kPackCount; ++k) {
        // Packs 0, 1 and 2 stand at -200, 0 and 200. At 180 wide they leave gaps of 20 and take up
        // 580 of the body's 640; the formula centres the row for three packs only.
        const float x = static_cast<float>(k - 1) * 200;
        GameObject* pack = LayoutKit::Node(scene, body, "Pack" + std::to_string(k), {180, 360}, {x, -80});
        GameObject* picture =
            LayoutKit::PictureNode(scene, pack, "ToolImage", ToolSprite(0), {96, 96}, {0, 90});
        // The images and prices are appended, while buyButton is filled by index. The loop must
        // keep its rising order, and the vectors must start empty, for entry k to mean the same
        // pack in all of them.
        p->toolImage.emplace_back(picture->GetComponent<engine::Image>());
        // The amount is read from the panel's own toolCount when the layout is built, so it is not
        // updated if that array changes later. The price label, by contrast, starts blank.
        LayoutKit::Label(scene, pack, "Count", "x" + std::to_string(p->toolCount[static_cast<size_t>(k)]), 36,
                         {160, 50}, {0, 10}, kDarkInk);
        // Bound to Buy when the shop opens.
        engine::Button* buy = Button(scene, pack, "BuyButton", "", {170, 90}, {0, -100}, p, [] {});
        // MakeButton takes a handler, so an empty one is passed and removed again, leaving the
        // list clear for the real one.
        buy->RemoveAllListeners();
        LayoutKit::PictureNode(scene, buy->gameObject(), "Coin", "effect_gold", {36, 36}, {-55, 0});
        p->priceText.emplace_back(
            LayoutKit::Label(scene, buy->gameObject(), "Price", "", 32, {110, 60}, {18, 0}));
        p->buyButton[static_cast<size_t>(k)] = buy;
    }
    RowLabel(scene, body, "Title", kBuyRow, 48, {400, 70}, {0, 330});
    Button(scene, body, "CloseButton", "", {90, 90}, {280, 330}, p, [p] { p->Exit(); });
    // PanelRoot returned the body, but a layout has to hand back its root, which is the body's
    // parent. Returning the body would leave out the dimming mask and the panel component.
    return body->transform().parent()->gameObject();
}

GameObject* BuildToolUnLock(Scene& scene, GameObject* parent) {
    PanelToolUnLock* p = nullptr;
    GameObject* body = PanelRoot(scene, parent, PanelType::ToolUnLock, p, {600, 700});
    ToolSprites(p);
    RowLabel(scene, body, "Title", kFreeBoosterRow, 34, {420, 120}, {0, 240});
    p->toolImage = LayoutKit::PictureNode(scene, body, "ToolImage", ToolSprite(0), {96, 96}, {0, 60})
                       ->GetComponent<engine::Image>();
    engine::Button* claim =
        Button(scene, body, "ClaimButton", " ", {220, 100}, {-125, -200}, p, [p] { p->Cliam(); });
    // Only the claim button gets a fixed row of the text table. The caption of the video button is
    // handed to the panel as textX2Button instead, so the panel can set its words.
    RowCaption(claim, kClaimRow);
    engine::Button* video =
        Button(scene, body, "VideoButton", " ", {220, 100}, {125, -200}, p, [p] { p->Video(); });
    p->buttonX2 = video;
    // Without a "Label" child the reference stays unset, so the panel has to allow for an empty
    // textX2Button.
    if (GameObject* caption = video->gameObject()->FindChild("Label"))
        p->textX2Button = caption->GetComponent<engine::Text>();
    Button(scene, body, "CloseButton", "", {90, 90}, {260, 300}, p, [p] { p->Exit(); });
    return body->transform().parent()->gameObject();
}

GameObject* BuildToolUseTip(Scene& scene, GameObject* parent) {
    PanelToolUseTip* p = nullptr;
    // The body shrinks away on its own; it has no close clip.
    GameObject* body = PanelRoot(scene, parent, PanelType::ToolUseTip, p, {300, 300}, false);
    ToolSprites(p);
    p->toolImage = LayoutKit::PictureNode(scene, body, "ToolImage", ToolSprite(3), {96, 96})
                       ->GetComponent<engine::Image>();
    return body->transform().parent()->gameObject();
}

GameObject* BuildToolInfo(Scene& scene, GameObject* parent) {
    PanelToolInfo* p = nullptr;
    GameObject* body = PanelRoot(scene, parent, PanelType::ToolInfo, p, {600, 620});
    ToolSprites(p);
    p->toolImage = LayoutKit::PictureNode(scene, body, "ToolImage", ToolSprite(3), {96, 96}, {0, 150})
                       ->GetComponent<engine::Image>();
    // Each holder is 140 tall and spans -90 to 50, between the icon, which ends at 102, and the OK
    // button, which begins at -170.
    Descriptions(scene, body, p->textGo, -20);
    // The caption "Ok" gives way to the row of the text table. This button and the close button
    // both just call Exit.
    RowCaption(Button(scene, body, "OKButton", "Ok", {220, 100}, {0, -220}, p, [p] { p->Exit(); }), kOkRow);
    Button(scene, body, "CloseButton", "", {90, 90}, {260, 260}, p, [p] { p->Exit(); });
    return body->transform().parent()->gameObject();
}

}  // namespace

std::string BoosterLayouts::SlotName(int index) {
    // Building and looking up a slot both go through this name, which carries the booster number
    // and not the place: the fourth slot from the left is "Slot6".
    return "Slot" + std::to_string(index);
}

void BoosterLayouts::RegisterArt(engine::SpriteLibrary& library) {
    LayoutKit::RegisterPainters(library, kPictureSizes, PaintBoosterArt);
}

void BoosterLayouts::Register() {
    LayoutKit::RegisterControllers();
    // Controllers and pictures are registered ahead of the layouts, because the builders refer to
    // both by name.
    RegisterArt();
    // The key is the same PanelTypeName that PanelRoot gives the root object. Only the function is
    // stored here; no panel is built yet.
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::ToolShop2)), BuildToolShop2);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::ToolUnLock)), BuildToolUnLock);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::ToolUseTip)), BuildToolUseTip);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::ToolInfo)), BuildToolInfo);
}

void BoosterLayouts::BuildInLevel(Scene& scene, GameObject* topBoosters, GameObject* bottom,
                                  GameUIManager* hub) {
    // Both builders write their component into the hub without a check, so nothing is built when
    // there is none. A missing group skips only its own half, and the matching hub field is then
    // left as it was.
    if (!hub) return;
    if (topBoosters) BuildToolInPlay(scene, topBoosters, hub);
    if (bottom) BuildUnDoButton(scene, bottom, hub);
}
