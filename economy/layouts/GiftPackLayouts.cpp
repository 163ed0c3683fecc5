/*
 * Builds the timed-gift panel: one host, PanelTimerGift, with seven pack pages on a strip and two
 * arrows that ask it to scroll. Each page is an object with its own pack component; Page gives it
 * the frame, Content and BuyButton add rewards and prices, and the title helpers add the
 * translated heading. The helpers append to the page's bonusText and priceText, so the order of
 * calls fixes which index belongs to which reward or offer. Taps on a buy button go to the page,
 * while taps on the exit go to the host, except on the Joker pack.
 */
#include "economy/layouts/GiftPackLayouts.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "economy/PanelExtraGold.h"
#include "economy/PanelJokerPack.h"
#include "economy/PanelLifeGift.h"
#include "economy/PanelProgressPack.h"
#include "economy/PanelSaleOff.h"
#include "economy/PanelSeasonGift.h"
#include "economy/PanelTimerGift.h"
#include "economy/PanelToolGift.h"
#include "engine/math/Color.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
// Shared by the pages and the strip that holds them. The fixed positions below are set for this
// size: the half-height is 450, so a title at 370 and a buy button at -300 both stay inside.
constexpr Vector2 kPageSize{640, 900};
constexpr Vector2 kBuySize{220, 90};
// The starter pack's title row of the text table.
constexpr int kStarterPackRow = 146;

// Titles with no row in the text table: one text per language, in the table's column order (English,
// Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Hindi, Russian, Italian,
// Indonesian, Turkish, Dutch, Swedish, Romanian, Polish, Greek, Hungarian).
const std::vector<std::string> kProgressPackTitle = {"Progress Pack",
                                                     "Pack de progreso",
                                                     "Pacote de progresso",
                                                     "حزمة التقدم",
                                                     "Pack de progression",
                                                     "進行パック",
                                                     "Fortschrittspaket",
                                                     "진행 팩",
                                                     "進度禮包",
                                                     "प्रगति पैक",
                                                     "Набор прогресса",
                                                     "Pacchetto progressi",
                                                     "Paket kemajuan",
                                                     "İlerleme paketi",
                                                     "Voortgangspakket",
                                                     "Framstegspaket",
                                                     "Pachet de progres",
                                                     "Pakiet postępu",
                                                     "Πακέτο προόδου",
                                                     "Haladási csomag"};
// Like the list above, this needs twenty entries in the same column order. Leaving one out would
// shift each later language by one and show a neighbour's text.
const std::vector<std::string> kExtraCoinsTitle = {
    "Extra Coins", "Monedas extra",  "Moedas extras",    "عملات إضافية",       "Pièces en plus",
    "追加コイン",  "Extra-Münzen",   "추가 코인",        "額外金幣",           "अतिरिक्त सिक्के",
    "Доп. монеты", "Monete extra",   "Koin tambahan",    "Ekstra altın",       "Extra munten",
    "Extra mynt",  "Monede în plus", "Dodatkowe monety", "Επιπλέον νομίσματα", "Extra érmék"};
const std::vector<std::string> kFireworkTitle = {"Firework Blast",
                                                 "Fuegos artificiales",
                                                 "Explosão de fogos",
                                                 "انفجار الألعاب النارية",
                                                 "Feu d'artifice",
                                                 "花火ブラスト",
                                                 "Feuerwerksknaller",
                                                 "불꽃놀이 팩",
                                                 "煙火禮包",
                                                 "आतिशबाज़ी धमाका",
                                                 "Салют",
                                                 "Fuochi d'artificio",
                                                 "Ledakan kembang api",
                                                 "Havai fişek paketi",
                                                 "Vuurwerkknaller",
                                                 "Fyrverkeripaket",
                                                 "Explozie de artificii",
                                                 "Pakiet fajerwerków",
                                                 "Πυροτεχνήματα",
                                                 "Tűzijáték-csomag"};
const std::vector<std::string> kLivesBundleTitle = {
    "Lives Bundle", "Paquete de vidas", "Pacote de vidas", "حزمة الأرواح", "Pack de vies",
    "ライフパック", "Lebenspaket",      "생명 번들",       "生命禮包",     "जीवन बंडल",
    "Набор жизней", "Pacchetto vite",   "Paket nyawa",     "Can paketi",   "Levenspakket",
    "Livspaket",    "Pachet de vieți",  "Pakiet żyć",      "Πακέτο ζωών",  "Életcsomag"};
const std::vector<std::string> kJokerPackTitle = {
    "Joker Pack",       "Pack de comodines", "Pacote de curingas", "حزمة الجوكر",
    "Pack de jokers",   "ジョーカーパック",  "Joker-Paket",        "조커 팩",
    "小丑牌禮包",       "जोकर पैक",           "Набор джокеров",     "Pacchetto jolly",
    "Paket joker",      "Joker paketi",      "Jokerpakket",        "Jokerpaket",
    "Pachet de jokeri", "Pakiet jokerów",    "Πακέτο τζόκερ",      "Joker-csomag"};
// Indexed by season: 0 spring, 1 summer, 2 autumn, 3 winter. BuildSeasonGift uses the same index
// for the tittle array, so the two must keep the same order.
const std::vector<std::string> kSeasonTitles[4] = {
    {"Spring Gift",
     "Regalo de primavera",
     "Presente de primavera",
     "هدية الربيع",
     "Cadeau de printemps",
     "春のギフト",
     "Frühlingsgeschenk",
     "봄 선물",
     "春季禮物",
     "वसंत उपहार",
     "Весенний подарок",
     "Regalo di primavera",
     "Hadiah musim semi",
     "Bahar hediyesi",
     "Lentecadeau",
     "Vårgåva",
     "Cadou de primăvară",
     "Wiosenny prezent",
     "Ανοιξιάτικο δώρο",
     "Tavaszi ajándék"},
    {"Summer Gift",    "Regalo de verano", "Presente de verão",  "هدية الصيف",       "Cadeau d'été",
     "夏のギフト",     "Sommergeschenk",   "여름 선물",          "夏季禮物",         "ग्रीष्म उपहार",
     "Летний подарок", "Regalo d'estate",  "Hadiah musim panas", "Yaz hediyesi",     "Zomercadeau",
     "Sommargåva",     "Cadou de vară",    "Letni prezent",      "Καλοκαιρινό δώρο", "Nyári ajándék"},
    {"Autumn Gift",     "Regalo de otoño",  "Presente de outono", "هدية الخريف",       "Cadeau d'automne",
     "秋のギフト",      "Herbstgeschenk",   "가을 선물",          "秋季禮物",          "शरद उपहार",
     "Осенний подарок", "Regalo d'autunno", "Hadiah musim gugur", "Sonbahar hediyesi", "Herfstcadeau",
     "Höstgåva",        "Cadou de toamnă",  "Jesienny prezent",   "Φθινοπωρινό δώρο",  "Őszi ajándék"},
    {"Winter Gift",    "Regalo de invierno", "Presente de inverno", "هدية الشتاء",       "Cadeau d'hiver",
     "冬のギフト",     "Wintergeschenk",     "겨울 선물",           "冬季禮物",          "शीत उपहार",
     "Зимний подарок", "Regalo d'inverno",   "Hadiah musim dingin", "Kış hediyesi",      "Wintercadeau",
     "Vintergåva",     "Cadou de iarnă",     "Zimowy prezent",      "Χειμωνιάτικο δώρο", "Téli ajándék"}};

// Returns the label so that the caller can attach the component that translates it. The name can
// be changed for a page that needs several titles side by side in the tree.
engine::Text* Title(Scene& scene, GameObject* page, const std::string& english,
                    const std::string& name = "Title") {
    return LayoutKit::Label(scene, page, name, english, 46, {460, 80}, {0, 370}, kInk);
}

// For titles that have a row in the text table. Column 1 of the row gives the starting text, and
// the MultiLanguage component gets the row number. The lookup has no bounds check, so the row must
// exist in the table.
void TitleRow(Scene& scene, GameObject* page, int row) {
    Title(scene, page, MultiLanguage::langStrings()[static_cast<std::size_t>(row)][1])
        ->gameObject()
        ->AddComponent<MultiLanguage>(row);
}

// For titles kept in this file. The first entry, English, is the starting text, so the list must
// not be empty; the Language component gets the whole list.
void TitleTexts(Scene& scene, GameObject* page, const std::vector<std::string>& texts) {
    Title(scene, page, texts[0])->gameObject()->AddComponent<Language>(texts, "");
}

// The page's frame: its picture, the animator with the close trigger, the countdown under the title and
// the exit, which closes the pack panel.
GameObject* Page(Scene& scene, PanelGiftBase* page, std::function<void()> exit) {
    // Taking the base class lets one frame serve each kind of pack, since timeText and exitButton
    // are filled through PanelGiftBase. The page object was already made by NewPage; this only
    // adds to it and returns it as the parent for the rest.
    GameObject* root = page->gameObject();
    LayoutKit::AddImage(root, "GiftPackBg");
    LayoutKit::AddAnimator(root, LayoutKit::kStackPanelController);
    LayoutKit::PictureNode(scene, root, "Clock", "gift_pack_clock", {44, 44}, {-90, 300});
    // The zeros are a starting text; the label is kept in timeText so the page can write the
    // remaining time into it.
    page->timeText = LayoutKit::Label(scene, root, "TimeText", "00:00:00", 34, {200, 50}, {30, 300}, kInk);
    // The exit action comes from the caller because the pages differ in what they close. The
    // button's object is stored, not the button, so the page can handle it as a whole.
    page->exitButton =
        LayoutKit::MakeButton(scene, root, "ExitButton", "", {90, 90}, {280, 410}, page, std::move(exit))
            ->gameObject();
    return root;
}

// A reward picture with its amount label under it, the label one of the page's content labels.
void Content(Scene& scene, GameObject* parent, PanelGiftBase* page, const std::string& item, Vector2 pos,
             float size = 100) {
    // The number is the label's index to be, read before the label is added, so picture and label
    // share it. On an empty page, Coins gives "Coins0" and "Bonus0". It also keeps names apart
    // when a page shows the same item more than once.
    LayoutKit::PictureNode(scene, parent, item + std::to_string(page->bonusText.size()), "BonusGet_" + item,
                           {size, size}, pos);
    // The label's centre lies half the picture plus 22 below the picture's centre. A 100-wide
    // picture at y -40 ends at -90 and its label is centred at -112; being 40 high, the label
    // starts at -92, leaving a gap of 2.
    page->bonusText.emplace_back(LayoutKit::Label(scene, parent,
                                                  "Bonus" + std::to_string(page->bonusText.size()), "", 30,
                                                  {160, 40}, pos + Vector2{0, -size / 2 - 22}, kInk));
}

void BuyButton(Scene& scene, GameObject* parent, PanelGiftBase* page, Vector2 pos, std::function<void()> buy,
               Vector2 size = kBuySize) {
    // Numbered by the prices added so far, so the first button of a page is "BuyButton0" and its
    // text becomes priceText[0]. Offers must therefore be added in the order the page counts them.
    engine::Button* button =
        LayoutKit::MakeButton(scene, parent, "BuyButton" + std::to_string(page->priceText.size()), "$", size,
                              pos, page, std::move(buy));
    // Keeps the button's own text child, so writing a price changes the button's caption and
    // replaces the "$" it starts with.
    page->priceText.emplace_back(button->gameObject()->GetComponentInChildren<engine::Text>(true));
}

// Creates the page's object under the strip and returns the pack component, typed so that the
// caller can reach its own Buy methods.
template <class T>
T* NewPage(Scene& scene, GameObject* strip, const std::string& name) {
    return LayoutKit::Node(scene, strip, name, kPageSize)->AddComponent<T>();
}

// The exit lambda holds the host and the buy lambda holds the page: leaving closes the whole gift
// panel, while buying concerns this pack alone. The Joker amount is bonusText[0] and the coins are
// bonusText[1].
void BuildStarterPack(Scene& scene, GameObject* strip, PanelTimerGift* panel) {
    auto* p = NewPage<PanelSaleOff>(scene, strip, "PanelSaleOff");
    GameObject* page = Page(scene, p, [panel] { panel->Exit(); });
    TitleRow(scene, page, kStarterPackRow);
    Content(scene, page, p, "Joker", {-120, 100}, 140);
    Content(scene, page, p, "Coins", {120, 100}, 140);
    BuyButton(scene, page, p, {0, -300}, [p] { p->Buy(); });
}

void BuildProgressPack(Scene& scene, GameObject* strip, PanelTimerGift* panel) {
    auto* p = NewPage<PanelProgressPack>(scene, strip, "PanelProgressPack");
    GameObject* page = Page(scene, p, [panel] { panel->Exit(); });
    TitleTexts(scene, page, kProgressPackTitle);
    // The coins come first and take bonusText[0]; the four boosters below take 1 to 4 in the order
    // of the array.
    Content(scene, page, p, "Coins", {0, 160}, 130);
    const char* boosters[] = {"Add5Cards", "Joker", "ForeseeACard", "Hammer"};
    // Columns are 150 apart and centred on the page: x is -225, -75, 75 and 225.
    for (int i = 0; i < 4; ++i)
        Content(scene, page, p, boosters[i], {-225.0f + 150.0f * static_cast<float>(i), -40});
    BuyButton(scene, page, p, {0, -300}, [p] { p->Buy(); });
}

void BuildExtraCoins(Scene& scene, GameObject* strip, PanelTimerGift* panel) {
    auto* p = NewPage<PanelExtraGold>(scene, strip, "PanelExtraGold");
    GameObject* page = Page(scene, p, [panel] { panel->Exit(); });
    TitleTexts(scene, page, kExtraCoinsTitle);
    // Each pass adds one reward and one button, so bonusText[i], priceText[i] and Buy(i) all speak
    // of the same offer.
    for (int i = 0; i < PanelExtraGold::kOfferCount; ++i) {
        // Columns are 200 apart, and the coin picture grows by 25 with each offer: offer 0 stands
        // at x -200 with size 90, offer 1 at x 0 with size 115.
        const float x = -200.0f + 200.0f * static_cast<float>(i);
        Content(scene, page, p, "Coins", {x, 60}, 90.0f + 25.0f * static_cast<float>(i));
        // The index is captured by value, so each button keeps its own offer after the loop ends.
        // The width of 180 leaves 20 between buttons in columns 200 apart; the default 220 would
        // overlap.
        BuyButton(scene, page, p, {x, -200}, [p, i] { p->Buy(i); }, {180, 90});
    }
}

void BuildFireworkBlast(Scene& scene, GameObject* strip, PanelTimerGift* panel) {
    auto* p = NewPage<PanelToolGift>(scene, strip, "PanelToolGift");
    GameObject* page = Page(scene, p, [panel] { panel->Exit(); });
    TitleTexts(scene, page, kFireworkTitle);
    // The fireworks amount is bonusText[0] and the coins bonusText[1]; swapping these two calls
    // would swap the amounts under the pictures.
    Content(scene, page, p, "Fireworks", {-120, 100}, 140);
    Content(scene, page, p, "Coins", {120, 100}, 140);
    BuyButton(scene, page, p, {0, -300}, [p] { p->Buy(); });
}

void BuildLivesBundle(Scene& scene, GameObject* strip, PanelTimerGift* panel) {
    auto* p = NewPage<PanelLifeGift>(scene, strip, "PanelLifeGift");
    GameObject* page = Page(scene, p, [panel] { panel->Exit(); });
    TitleTexts(scene, page, kLivesBundleTitle);
    // Lives take bonusText[0] and coins bonusText[1], in the same two-picture arrangement as the
    // starter pack.
    Content(scene, page, p, "Lives", {-120, 100}, 140);
    Content(scene, page, p, "Coins", {120, 100}, 140);
    BuyButton(scene, page, p, {0, -300}, [p] { p->Buy(); });
}

void BuildSeasonGift(Scene& scene, GameObject* strip, PanelTimerGift* panel) {
    auto* p = NewPage<PanelSeasonGift>(scene, strip, "PanelSeasonGift");
    GameObject* page = Page(scene, p, [panel] { panel->Exit(); });
    // The four season titles are built at the same position, so only one can be readable at a
    // time. Each is stored in tittle under its season index, which lets the page switch them
    // separately; the suffix gives "Title0" to "Title3".
    for (std::size_t s = 0; s < 4; ++s) {
        engine::Text* title = Title(scene, page, kSeasonTitles[s][0], "Title" + std::to_string(s));
        title->gameObject()->AddComponent<Language>(kSeasonTitles[s], "");
        p->tittle[s] = title->gameObject();
    }
    // Two offers, one above the other; the booster in each is drawn when the gift is granted.
    const char* first[] = {"Coins", "Booster", "Lives", "Joker"};
    // Both offers append to the same bonusText: the upper one fills 0 to 3 and the lower one 4 to
    // 8. Adding an item to the first list would move all the indices of the second.
    const char* second[] = {"Coins", "Booster", "Lives", "Fireworks", "Undo"};
    // The plates are 270 high. This one spans 255 down to -15 and the lower one -55 down to -325,
    // which leaves 40 between them and keeps both below the countdown.
    GameObject* top = LayoutKit::Node(scene, page, "Offer1", {580, 270}, {0, 120});
    LayoutKit::Picture(top, "GiftOfferPlate");
    // Positions are relative to the plate, not the page: four pictures 120 apart, at x -180, -60,
    // 60 and 180.
    for (int i = 0; i < 4; ++i)
        Content(scene, top, p, first[i], {-180.0f + 120.0f * static_cast<float>(i), 50}, 80);
    // Added before the lower button, so priceText[0] belongs to Buy1 and priceText[1] to Buy2.
    BuyButton(scene, top, p, {0, -85}, [p] { p->Buy1(); }, {180, 80});
    GameObject* bottom = LayoutKit::Node(scene, page, "Offer2", {580, 270}, {0, -190});
    LayoutKit::Picture(bottom, "GiftOfferPlate");
    // Five pictures need a closer step: 110 apart, from x -220 to 220. At size 76 the outer ones
    // reach 258, inside the plate's half-width of 290.
    for (int i = 0; i < 5; ++i)
        Content(scene, bottom, p, second[i], {-220.0f + 110.0f * static_cast<float>(i), 50}, 76);
    BuyButton(scene, bottom, p, {0, -85}, [p] { p->Buy2(); }, {180, 80});
}

// Takes no host, unlike the other pages, because its exit button calls the page's own Exit.
void BuildJokerPack(Scene& scene, GameObject* strip) {
    auto* p = NewPage<PanelJokerPack>(scene, strip, "PanelJokerPack");
    GameObject* page = Page(scene, p, [p] { p->Exit(); });
    TitleTexts(scene, page, kJokerPackTitle);
    for (int j = 0; j < PanelJokerPack::kOfferCount; ++j) {
        // Rows are 170 high and 190 apart, leaving a gap of 20: row 0 is centred at y 170, row 1
        // at -20.
        const float y = 170.0f - 190.0f * static_cast<float>(j);
        GameObject* row = LayoutKit::Node(scene, page, "Row" + std::to_string(j), {600, 170}, {0, y});
        // Each row adds two labels and one price. Row j owns bonusText[2j] for the Jokers,
        // bonusText[2j + 1] for the coins and priceText[j]; for row 1 those are 2, 3 and 1.
        Content(scene, row, p, "Joker", {-200, 20}, 90);
        Content(scene, row, p, "Coins", {-40, 20}, 90);
        BuyButton(scene, row, p, {180, 0}, [p, j] { p->Buy(j); }, {180, 90});
    }
}

GameObject* BuildTimerGift(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::TimerGift1)));
    LayoutKit::AddMask(root);
    // The host component must exist before the pages are built, because their exit buttons capture
    // its pointer.
    auto* p = root->AddComponent<PanelTimerGift>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {720, 1000});
    GameObject* strip = LayoutKit::Node(scene, body, "Strip", kPageSize);
    // The host gets the strip before the pages are put under it. The pages follow in a fixed
    // order, starter pack first and Joker pack last, so moving a call changes a page's place among
    // the strip's children.
    p->scrollRect = strip;
    BuildStarterPack(scene, strip, p);
    BuildProgressPack(scene, strip, p);
    BuildExtraCoins(scene, strip, p);
    BuildFireworkBlast(scene, strip, p);
    BuildLivesBundle(scene, strip, p);
    BuildSeasonGift(scene, strip, p);
    BuildJokerPack(scene, strip);
    // The arrows hang on the body rather than the strip, so moving the strip does not carry them
    // along. At x 320 and 70 wide, each straddles the page's edge and still fits the body, whose
    // half-width is 360.
    p->last = LayoutKit::MakeButton(scene, body, "Last", "<", {70, 130}, {-320, 0}, p, [p] {
                  p->ScrollGift(-1);
              })->gameObject();
    // The two arrows differ only in the sign of the step handed to ScrollGift: -1 for the previous
    // page, 1 for the next.
    p->next = LayoutKit::MakeButton(scene, body, "Next", ">", {70, 130}, {320, 0}, p, [p] {
                  p->ScrollGift(1);
              })->gameObject();
    return root;
}

}  // namespace

// Registers the controllers before the layout, since each page's animator names one of them. The
// panel is not built here; the layout name comes from the same PanelTypeName call as the root
// object's name, so the two stay equal.
void GiftPackLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::TimerGift1)), BuildTimerGift);
}
