/*
 * Builds the node trees of the sweet-gift panel, the remove-ads panel and the coin store, plus
 * four small widgets that a screen places directly. Register hands the three panel builders to the
 * scene as functions, keyed by panel name. A builder makes the root, adds the panel's component to
 * it, hangs pictures, labels and buttons beneath, and stores the nodes the component works with in
 * its fields. Control comes back through the buttons, whose listeners mostly capture the component
 * and call its methods. Fixed words are bound either to a text-table row or to the per-language
 * lists held here.
 */
#include "economy/layouts/OfferLayouts.h"

#include <cstddef>
#include <string>
#include <vector>

#include "economy/BallCatGiftIcon.h"
#include "economy/PanelBallCatGift.h"
#include "economy/PanelCloseAds.h"
#include "economy/RabbitGiftItem.h"
#include "economy/SaleOff.h"
#include "economy/TimerGiftIcon.h"
#include "economy/UIStore.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/UIPanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kGold{1, 0.8f, 0.2f, 1};
const engine::Color kSaleRed{0.86f, 0.2f, 0.22f, 1};
// Partly clear, so the tag's red still shows through the digit shadows.
const engine::Color kShadow{0, 0, 0, 0.45f};

// Text rows.
constexpr int kRemoveAdsRow = 52;
constexpr int kOfferRow = 53;
// Shared by the gift panel's title, the rabbit item and the ball-cat icon, so a different row here
// changes the caption in all three places.
constexpr int kSweetGiftRow = 56;
constexpr int kPiggyBankRow = 155;
constexpr int kBuyRow = 163;
constexpr int kStoreRow = 165;

// Display prices of the two one-offer panels; the store on the Android side charges its own.
constexpr const char* kSweetGiftPrice = "$2.99";
constexpr const char* kRemoveAdsPrice = "$1.99";

// Labels with no row in the text table: one text per language, in the table's column order (English,
// Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Hindi, Russian, Italian,
// Indonesian, Turkish, Dutch, Swedish, Romanian, Polish, Greek, Hungarian).
const std::vector<std::string> kSaleTitle = {"Sale",       "Oferta",   "Promoção",  "تخفيضات",   "Soldes",
                                             "セール",     "Angebot",  "세일",      "特賣",      "सेल",
                                             "Распродажа", "Saldi",    "Diskon",    "İndirim",   "Uitverkoop",
                                             "Rea",        "Reduceri", "Wyprzedaż", "Εκπτώσεις", "Akció"};
// Entry 0 of such a list doubles as the label's starting text before BindTexts attaches the whole
// list. The lists are filled during static initialisation, so a builder must not be run from
// another file's static initialiser.
const std::vector<std::string> kRemoveAdsTitle = {
    "Remove Ads",         "Quitar anuncios",   "Remover anúncios",         "إزالة الإعلانات",
    "Supprimer les pubs", "広告を削除",        "Werbung entfernen",        "광고 제거",
    "移除廣告",           "विज्ञापन हटाएँ",      "Убрать рекламу",           "Rimuovi pubblicità",
    "Hapus iklan",        "Reklamları kaldır", "Advertenties verwijderen", "Ta bort annonser",
    "Elimină reclamele",  "Usuń reklamy",      "Αφαίρεση διαφημίσεων",     "Reklámok eltávolítása"};
const std::vector<std::string> kFirstPurchase = {
    "First purchase", "Primera compra",  "Primeira compra",   "أول عملية شراء", "Premier achat",
    "初回購入",       "Erster Kauf",     "첫 구매",           "首次購買",       "पहली खरीद",
    "Первая покупка", "Primo acquisto",  "Pembelian pertama", "İlk satın alma", "Eerste aankoop",
    "Första köpet",   "Prima achiziție", "Pierwszy zakup",    "Πρώτη αγορά",    "Első vásárlás"};
const std::vector<std::string> kMore = {"More",       "Más",      "Mais",    "المزيد",      "Plus",
                                        "もっと見る", "Mehr",     "더 보기", "更多",        "और",
                                        "Ещё",        "Altro",    "Lainnya", "Daha fazla",  "Meer",
                                        "Mer",        "Mai mult", "Więcej",  "Περισσότερα", "Több"};
const std::vector<std::string> kLess = {"Less",   "Menos",     "Menos",         "أقل",      "Moins",
                                        "閉じる", "Weniger",   "접기",          "收起",     "कम",
                                        "Меньше", "Meno",      "Lebih sedikit", "Daha az",  "Minder",
                                        "Färre",  "Mai puțin", "Mniej",         "Λιγότερα", "Kevesebb"};

// Attaches the per-language list to the label's own object. The label is dereferenced unchecked,
// so it must not be null; texts must follow the column order given above the lists, since no
// language code travels with them.
void BindTexts(engine::Text* label, const std::vector<std::string>& texts) {
    label->gameObject()->AddComponent<Language>(texts, "");
}

// Finds the caption inside a button so that it can be bound to a translation. The callers here use
// it on buttons made with a caption and use the result without a null check.
engine::Text* ButtonLabel(engine::Button* button) {
    return button->gameObject()->GetComponentInChildren<engine::Text>(true);
}

// With no audio manager present, as may happen in a bare scene, the tap is silent and the caller
// carries on.
void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

// A reward picture with its amount under it.
void Content(Scene& scene, GameObject* parent, const std::string& item, const std::string& amount,
             Vector2 pos) {
    // The item name is used three ways: as the node name, as the picture suffix and as the stem of
    // the label name. "Lives" gives node "Lives", picture "BonusGet_Lives" and label "LivesCount",
    // so renaming an item also needs a picture of the matching name.
    LayoutKit::PictureNode(scene, parent, item, "BonusGet_" + item, {90, 90}, pos);
    LayoutKit::Label(scene, parent, item + "Count", amount, 30, {120, 40}, pos + Vector2{0, -65}, kInk);
}

// The root takes its name from the same PanelTypeName call that Register uses as the key, so the
// two can't drift apart. The mask goes on the root and the animator on the body, which leaves the
// mask outside the animated part.
GameObject* BuildSweetGift(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::SweetGift)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelBallCatGift>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {620, 780});
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    LayoutKit::AddImage(body, "SweetGiftBg");
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Sweet Gift", 48, {440, 80}, {0, 320}, kInk),
                        kSweetGiftRow);
    LayoutKit::PictureNode(scene, body, "Rabbit", "rabbit_gift", {150, 150}, {0, 190});

    // What the gift grants: five lives and two of each of six boosters.
    GameObject* contents = LayoutKit::Node(scene, body, "Contents", {560, 300}, {0, -20});
    // These lists only draw the contents. Changing them doesn't change what Buy grants, so the two
    // must be kept in step by hand.
    const char* top[] = {"Lives", "Joker", "Hammer", "Add5Cards"};
    const char* bottom[] = {"AllFaceUp", "ForeseeACard", "RemoveBarrier"};
    // Four columns 140 apart centred on zero: -210, -70, 70 and 210. Index 0 is Lives, the one
    // item shown with five; the rest show two.
    for (std::size_t i = 0; i < 4; ++i)
        Content(scene, contents, top[i], i == 0 ? "x5" : "x2",
                {-210.0f + 140.0f * static_cast<float>(i), 80});
    // Three columns at the same 140 pitch, -140, 0 and 140, so the shorter row stays centred under
    // the longer one.
    for (std::size_t i = 0; i < 3; ++i)
        Content(scene, contents, bottom[i], "x2", {-140.0f + 140.0f * static_cast<float>(i), -80});
    LayoutKit::MakeButton(scene, body, "BuyButton", kSweetGiftPrice, {260, 100}, {0, -290}, p,
                          [p] { p->Buy(); });
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {270, 350}, p, [p] { p->Exit(); });
    return root;
}

// Follows the same pattern as BuildSweetGift, but its title comes from the language list here
// while the line below the icon comes from the text table.
GameObject* BuildCloseAds(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::CloseAds)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelCloseAds>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 700});
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    LayoutKit::AddImage(body, "CloseAdsBg");
    BindTexts(LayoutKit::Label(scene, body, "Title", kRemoveAdsTitle[0], 46, {420, 80}, {0, 270}, kInk),
              kRemoveAdsTitle);
    LayoutKit::PictureNode(scene, body, "Icon", "no_ads_icon", {200, 200}, {0, 90});
    // The same table row serves the store's line under its title, so the promise reads alike in
    // both places.
    MultiLanguage::Bind(
        LayoutKit::Label(scene, body, "Info", "Any purchase will remove ads", 30, {520, 100}, {0, -70}, kInk),
        kRemoveAdsRow);
    LayoutKit::MakeButton(scene, body, "BuyButton", kRemoveAdsPrice, {260, 100}, {0, -230}, p,
                          [p] { p->CloseAds(); });
    // The close control is kept as an object, not as a button, because exitButton is what the
    // panel uses to reach it after the build.
    p->exitButton = LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {260, 310}, p, [p] {
                        p->Exit();
                    })->gameObject();
    return root;
}

// One pack row of the store: coins and their amount, the buy button.
GameObject* StoreRow(Scene& scene, GameObject* body, UIStore* p, int i, float y) {
    // The index goes into the node name and into the purchase callback, so row i must stand for
    // pack i in the component.
    GameObject* row = LayoutKit::Node(scene, body, "StoreItem" + std::to_string(i), {580, 110}, {0, y});
    LayoutKit::Picture(row, "StoreRowBg");
    LayoutKit::PictureNode(scene, row, "Coins", "GoldShopCoin", {80, 80}, {-220, 0});
    // Appended, not stored by index, so rows have to be built in ascending order. Building them
    // out of order would pair a count label with another row's storeItems entry.
    p->textGemsCount.emplace_back(LayoutKit::Label(scene, row, "Count", "0", 38, {220, 60}, {-60, 0}, kInk));
    // The lambda copies i, which keeps its row number after the caller's loop has moved on.
    MultiLanguage::Bind(ButtonLabel(LayoutKit::MakeButton(scene, row, "BuyButton", "Buy", {170, 80}, {190, 0},
                                                          p, [p, i] { p->OnButtonBuyTaped(i); })),
                        kBuyRow);
    return row;
}

// The component is added first because every later step either fills one of its fields or wires a
// button to it. Amounts start as "0" and are placeholders for the component to replace.
GameObject* BuildUIStore(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(UIPanelTypeName(UIPanelType::UIStore)));
    auto* p = root->AddComponent<UIStore>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 1160});
    LayoutKit::AddImage(body, "StoreBg");
    // Unlike the two stack panels above, this popup is handed its animator's events, so the
    // animator has to exist before the binding.
    p->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Store", 50, {460, 80}, {0, 510}, kInk),
                        kStoreRow);
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "RemoveAds", "Any purchase will remove ads", 26,
                                         {600, 40}, {0, 450}, kInk),
                        kRemoveAdsRow);
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {285, 535}, p,
                          [p] { p->OnCloseButtonTaped(); });

    // The rows from the top; More sits where the second row would, Less under the last.
    constexpr float kTop = 360;
    constexpr float kPitch = 125;
    // Row i lies at 360 - 125 * i: row 0 at 360, row 1 at 235, row 2 at 110. The same two
    // constants place the More and Less buttons, so a change of pitch moves them along with the
    // rows.
    for (int i = 0; i < UIStore::kRowCount; ++i)
        p->storeItems[static_cast<std::size_t>(i)] =
            StoreRow(scene, body, p, i, kTop - kPitch * static_cast<float>(i));
    // Parented to row 0, so the badge moves and hides with that row. This must come after the
    // loop, which is what fills storeItems[0].
    GameObject* first = LayoutKit::PictureNode(scene, p->storeItems[0].Get(), "First", "StoreFirstBadge",
                                               {200, 44}, {-170, 50});
    first->GetComponent<engine::Image>()->SetColor(kGold);
    BindTexts(LayoutKit::Label(scene, first, "Text", kFirstPurchase[0], 22, {196, 40}, {}, kInk),
              kFirstPurchase);
    p->objFirst = first;

    // Placed at 360 - 125 = 235, the exact height of row 1. The two overlap, so they are not meant
    // to be seen together.
    engine::Button* more = LayoutKit::MakeButton(scene, body, "MoreButton", kMore[0], {240, 80},
                                                 {0, kTop - kPitch}, p, [p] { p->OnButtonMoreTaped(); });
    BindTexts(ButtonLabel(more), kMore);
    p->buttonMore = more->gameObject();
    // The height uses kRowCount itself, one pitch below the last row at kRowCount - 1, and so
    // follows the list if rows are added.
    engine::Button* less =
        LayoutKit::MakeButton(scene, body, "LessButton", kLess[0], {240, 80},
                              {0, kTop - kPitch * UIStore::kRowCount}, p, [p] { p->OnButtonLessTaped(); });
    BindTexts(ButtonLabel(less), kLess);
    p->buttonLess = less->gameObject();
    // The store starts folded as far as the buttons go: More is on and Less is off. The rows
    // themselves are left switched on by this builder.
    p->buttonLess->SetActive(false);

    // The piggy teaser at the foot of the panel.
    GameObject* piggy = LayoutKit::Node(scene, body, "Piggy", {580, 90}, {0, -500});
    LayoutKit::Picture(piggy, "StorePiggyBg");
    LayoutKit::PictureNode(scene, piggy, "Icon", "piggy_bank", {90, 80}, {-230, 0});
    MultiLanguage::Bind(LayoutKit::Label(scene, piggy, "Title", "Piggy bank", 30, {240, 50}, {-50, 0}, kInk),
                        kPiggyBankRow);
    LayoutKit::PictureNode(scene, piggy, "Coin", "GoldShopCoin", {50, 50}, {120, 0});
    // The count and its group go to separate fields, so the component can change the number or
    // hide the whole teaser.
    p->textPiggyCount = LayoutKit::Label(scene, piggy, "Count", "0", 32, {120, 50}, {205, 0}, kInk);
    p->objPiggy = piggy;
    return root;
}

}  // namespace

// The controllers are registered before the layouts because the builders attach animators by
// controller name.
void OfferLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::SweetGift)), BuildSweetGift);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::CloseAds)), BuildCloseAds);
    Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIStore)), BuildUIStore);
}

void OfferLayouts::BuildLevelScreenOffers(Scene& scene, GameObject* menu) {
    // A screen without a menu node simply gets no offers. The single-widget builders make no such
    // check and pass parent straight on.
    if (!menu) return;
    // Between the map button and the star chest, the packs' icon under them.
    BuildSaleOff(scene, menu, {-110, 470});
    // The sale is 190 wide at -110 and ends at -15; this item is 110 wide at 58 and starts at 3,
    // leaving a gap of 18. Check that gap when moving or widening either one.
    BuildRabbitGiftItem(scene, menu, {58, 470});
    BuildTimerGiftIcon(scene, menu, {-60, 335});
}

// Fills the component's lists as it builds. WidgetRoot starts the tree and the last step switches
// it on, so an early return added in between would leave the widget without that step.
SaleOff* OfferLayouts::BuildSaleOff(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::WidgetRoot(scene, parent, "SaleOff", {190, 100}, pos);
    auto* p = root->AddComponent<SaleOff>();
    engine::Image* tag = LayoutKit::AddImage(root, "sale_tag", kSaleRed);
    p->image.emplace_back(tag);
    // The tap is handled entirely by the layout: the sound plays first, then the shop opens if a
    // panel manager exists. The lambda captures nothing; p is passed just as the listener's owner.
    root->AddComponent<engine::Button>()->AddListener(p, [] {
        PlayTap();
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
    });
    engine::Text* title =
        LayoutKit::Label(scene, root, "Title", kSaleTitle[0], 24, {180, 30}, {0, 31}, engine::Color::White());
    BindTexts(title, kSaleTitle);
    // The text list collects the title, both colons and the readout, while the image list collects
    // the tag and all digit pictures. A new visible part belongs in one of them if it is to be
    // treated like the rest.
    p->text.emplace_back(title);

    // The clock in digit pictures, each over its shadow: two digits, a colon, two, a colon, two.
    GameObject* clock = LayoutKit::Node(scene, root, "Clock", {180, 40}, {0, -3});
    // Narrow enough to stay on the tag.
    constexpr float kDigit = 19;
    // The total is 6 * 19 + 2 * 10 = 134, well inside the 190 of the tag.
    constexpr float kColon = 10;
    // Half the total width to the left, then half a digit back, because nodes are placed by their
    // centres: -67 + 9.5 = -57.5. The digits fall at -57.5, -38.5, -9.5, 9.5, 38.5 and 57.5,
    // symmetric about zero. The literal 6 must agree with kDigitSlots.
    float x = -(6 * kDigit + 2 * kColon) / 2 + kDigit / 2;
    for (int d = 0; d < SaleOff::kDigitSlots; ++d) {
        const auto slot = static_cast<std::size_t>(d);
        const std::string index = std::to_string(d);
        GameObject* shadow =
            LayoutKit::PictureNode(scene, clock, "Shadow" + index, "ui_num_0", {kDigit, 28}, {x + 2, -2});
        GameObject* front =
            LayoutKit::PictureNode(scene, clock, "Digit" + index, "effect_num_0", {kDigit, 28}, {x, 0});
        // Set 2 is the shadow and set 1 the front, matching timer2Sprite and timer1Sprite below.
        // Swapping one pair alone would put the front's pictures on the shadow.
        p->timerImage2[slot] = shadow->GetComponent<engine::Image>();
        p->timerImage1[slot] = front->GetComponent<engine::Image>();
        p->timerImage2[slot]->SetColor(kShadow);
        p->image.emplace_back(p->timerImage2[slot]);
        p->image.emplace_back(p->timerImage1[slot]);
        x += kDigit;
        // Here x is already the next digit's centre. Stepping back half a digit finds the free
        // edge, and half a colon more gives the colon's centre: after slot 1, -19.5 - 9.5 + 5 =
        // -24. Adding kColon then makes room for it.
        if (d == 1 || d == 3) {
            engine::Text* colon = LayoutKit::Label(scene, clock, "Colon" + index, ":", 24, {kColon, 32},
                                                   {x - kDigit / 2 + kColon / 2, 2}, kGold);
            p->text.emplace_back(colon);
            x += kColon;
        }
    }
    // Index n holds the picture of digit n, so a digit value can pick its picture directly. Both
    // sets use the name stems of the zeros shown at the start.
    for (int n = 0; n < 10; ++n) {
        p->timer1Sprite[static_cast<std::size_t>(n)] = "effect_num_" + std::to_string(n);
        p->timer2Sprite[static_cast<std::size_t>(n)] = "ui_num_" + std::to_string(n);
    }
    // The time as text too, in small print under the clock.
    engine::Text* readout =
        LayoutKit::Label(scene, root, "Timer", "00:00:00", 16, {180, 22}, {0, -36}, engine::Color::White());
    // The readout is in two lists on purpose: timer for its changing content, text for its share
    // in what happens to all the labels.
    p->timer.emplace_back(readout);
    p->text.emplace_back(readout);
    GameObject* sparkle = LayoutKit::Sparkle(scene, root, "Sparkle", {80, 40})->gameObject();
    p->effect.emplace_back(sparkle);
    root->SetActive(true);
    return p;
}

// The button sits on the root beside the component, so the whole picture is the tap area, and the
// tap goes straight to the component.
RabbitGiftItem* OfferLayouts::BuildRabbitGiftItem(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::WidgetRoot(scene, parent, "RabbitGiftItem", {110, 110}, pos);
    auto* p = root->AddComponent<RabbitGiftItem>();
    LayoutKit::AddImage(root, "rabbit_gift");
    root->AddComponent<engine::Button>()->AddListener(p, [p] { p->OnButtonTaped(); });
    MultiLanguage::Bind(
        LayoutKit::Label(scene, root, "Text", "Sweet Gift", 20, {140, 30}, {0, -62}, engine::Color::White()),
        kSweetGiftRow);
    root->SetActive(true);
    return p;
}

// Starts from a plain node instead of WidgetRoot, hence no switching on at the end. Its caption
// uses the dark ink where the rabbit item uses white.
BallCatGiftIcon* OfferLayouts::BuildBallCatGiftIcon(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::Node(scene, parent, "BallCatGiftIcon", {100, 90}, pos);
    auto* p = root->AddComponent<BallCatGiftIcon>();
    LayoutKit::AddImage(root, "ball_cat_gift");
    root->AddComponent<engine::Button>()->AddListener(p, [p] { p->Enter(); });
    MultiLanguage::Bind(LayoutKit::Label(scene, root, "Text", "Sweet Gift", 18, {130, 28}, {0, -58}, kInk),
                        kSweetGiftRow);
    return p;
}

// The component stays on the root while the picture, button and labels live under the slot, so the
// slot can be moved or hidden without touching the component's own object.
TimerGiftIcon* OfferLayouts::BuildTimerGiftIcon(Scene& scene, GameObject* parent, Vector2 pos) {
    GameObject* root = LayoutKit::WidgetRoot(scene, parent, "TimerGiftIcon", {110, 130}, pos);
    auto* p = root->AddComponent<TimerGiftIcon>();
    GameObject* slot = LayoutKit::Node(scene, root, "Slot", {110, 130});
    LayoutKit::AddImage(slot, "timer_gift_icon", kGold);
    // Its own operation only sounds; the layout opens the pack panel by its name.
    slot->AddComponent<engine::Button>()->AddListener(p, [p] {
        p->Enter();
        if (PanelManager* panels = PanelManager::instance)
            panels->EnterPanel(std::string(PanelTypeName(PanelType::TimerGift1)));
    });
    // The two labels share one spot under the icon; the offer words wait below it.
    GameObject* labels = LayoutKit::Node(scene, slot, "Labels", {110, 30}, {0, -50});
    p->timeText =
        LayoutKit::Label(scene, labels, "TimeText", "00:00:00", 20, {110, 30}, {}, engine::Color::White());
    // Bound to its table row before it is made clear; the binding supplies the words and the alpha
    // keeps them unseen.
    engine::Text* offer = LayoutKit::Label(scene, labels, "OfferText", "Offer", 22, {110, 30},
                                           {0, TimerGiftIcon::kLabelBelow}, engine::Color::White());
    MultiLanguage::Bind(offer, kOfferRow);
    // Out of its spot, so out of sight until its first turn.
    offer->SetColor(engine::Color::White().WithAlpha(0));
    p->offerText = offer;
    p->slot = slot;
    root->SetActive(true);
    return p;
}
