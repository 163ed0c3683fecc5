/*
 * Builds the coin shop, the wait panel and the extra coins badge, and registers all three by name
 * with the scene. The shop is a scrolling list: each row builder adds one row to the list's
 * content and stores the labels, buttons or objects the panel needs in PanelGoldShop's fields. A
 * SlotGrid on the content stacks the rows that are active, in the order they were built. Purchases
 * go back through button listeners that call the panel with an item number. Texts come either from
 * the text table by row or from this file's own lists by language.
 */
#include "economy/layouts/StoreLayouts.h"

#include <cstddef>
#include <string>
#include <vector>

#include "economy/ExtraCoins.h"
#include "economy/PanelGoldShop.h"
#include "economy/PanelWait.h"
#include "economy/StoreItem.h"
#include "economy/layouts/SlotGrid.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/DataManager.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kGold{1, 0.8f, 0.2f, 1};
// Rows are 140 high on a pitch of 150, so 10 pixels stay free between two neighbours.
constexpr Vector2 kRowSize{620, 140};
constexpr float kRowPitch = 150;
// Rows of the list: first purchase, piggy bank, six big gifts, the more/less switch, six coin packs
// and the video.
constexpr int kRowCount = 16;
constexpr Vector2 kBuySize{180, 80};
// The button spans x 110 to 290 in a row that ends at 310, so row contents on the left should stay
// below 110.
constexpr Vector2 kBuyPos{200, 0};
// Text rows of the fixed labels.
constexpr int kRemoveAdsRow = 52;
constexpr int kWatchRow = 54;
constexpr int kFreeCoinsRow = 76;
constexpr int kGetCoinsRow = 152;

// The shop's own fixed texts, which the text table has no row for: one per language in the table's
// column order (English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese, Hindi,
// Russian, Italian, Indonesian, Turkish, Dutch, Swedish, Romanian, Polish, Greek, Hungarian).
const std::vector<std::string> kFirstPurchase = {
    "First purchase", "Primera compra", "Primeira compra", "أول عملية شراء", "Premier achat", "初回購入",
    "Erster Kauf",    "첫 구매",        "首次購買",        "पहली ख़रीद",       "Первая покупка", "Primo acquisto",
    "Pembelian pertama", "İlk satın alma", "Eerste aankoop", "Första köpet", "Prima achiziție",
    "Pierwszy zakup", "Πρώτη αγορά", "Első vásárlás"};
// The lists are matched to languages by position alone: an entry added or dropped in the middle
// would shift each later language onto the wrong text.
const std::vector<std::string> kFirstExtras = {
    "x5 lives  x5 jokers",  "x5 vidas  x5 comodines", "x5 vidas  x5 curingas", "x5 أرواح  x5 جوكر",
    "x5 vies  x5 jokers",   "ライフx5  ジョーカーx5", "x5 Leben  x5 Joker",     "생명 x5  조커 x5",
    "生命x5  小丑牌x5",     "x5 जान  x5 जोकर",        "x5 жизней  x5 джокеров", "x5 vite  x5 jolly",
    "x5 nyawa  x5 joker",   "x5 can  x5 joker",       "x5 levens  x5 jokers",   "x5 liv  x5 jokrar",
    "x5 vieți  x5 jokeri",  "x5 żyć  x5 jokerów",     "x5 ζωές  x5 τζόκερ",     "x5 élet  x5 joker"};
// %d stands for the number of each booster.
const std::vector<std::string> kEachBooster = {
    "x%d each booster and undo",
    "x%d de cada potenciador y deshacer",
    "x%d de cada reforço e desfazer",
    "x%d من كل معزز وتراجع",
    "x%d de chaque bonus et annulation",
    "各ブースターと元に戻す x%d",
    "je x%d Booster und Rückgängig",
    "각 부스터와 되돌리기 x%d",
    "每種道具與復原 x%d",
    "हर बूस्टर और अनडू x%d",
    "x%d каждого бустера и отмены",
    "x%d di ogni potenziamento e annulla",
    "x%d tiap booster dan urungkan",
    "her güçlendirici ve geri al x%d",
    "x%d van elke booster en ongedaan maken",
    "x%d av varje boost och ångra",
    "x%d din fiecare bonus și anulare",
    "x%d każdego wzmocnienia i cofnięcia",
    "x%d από κάθε ενίσχυση και αναίρεση",
    "x%d minden erősítőből és visszavonásból"};
const std::vector<std::string> kMoreOffers = {
    "More offers",      "Más ofertas",    "Mais ofertas",      "عروض أكثر",       "Plus d'offres",
    "もっと見る",       "Mehr Angebote",  "더 보기",           "更多優惠",        "और ऑफ़र",
    "Больше предложений", "Altre offerte", "Tawaran lainnya",  "Daha fazla teklif", "Meer aanbiedingen",
    "Fler erbjudanden", "Mai multe oferte", "Więcej ofert",    "Περισσότερες προσφορές", "Több ajánlat"};
const std::vector<std::string> kFewerOffers = {
    "Fewer offers",    "Menos ofertas",   "Menos ofertas",  "عروض أقل",       "Moins d'offres",
    "閉じる",          "Weniger Angebote", "접기",          "收起優惠",       "कम ऑफ़र",
    "Меньше предложений", "Meno offerte", "Lebih sedikit",  "Daha az teklif", "Minder aanbiedingen",
    "Färre erbjudanden", "Mai puține oferte", "Mniej ofert", "Λιγότερες προσφορές", "Kevesebb ajánlat"};

// The texts with %d replaced by n.
std::vector<std::string> WithCount(const std::vector<std::string>& texts, int n) {
    // The loop below copies each text before changing it, so the constant list keeps its %d and
    // can serve the next gift with another number.
    std::vector<std::string> out;
    for (std::string text : texts) {
        // Only the first %d is replaced, and a text without one passes through unchanged. With n =
        // 3, "x%d each booster and undo" becomes "x3 each booster and undo". The marker lets a
        // language put the number where it needs it, as the Japanese text does at its end.
        if (const size_t at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(n));
        out.push_back(std::move(text));
    }
    return out;
}

// The label follows the player's language through its own texts.
engine::Text* Own(engine::Text* label, const std::vector<std::string>& texts) {
    // The label keeps the English text it was created with until this component sets another.
    // Returning the label lets a caller wrap the call that makes it.
    label->gameObject()->AddComponent<Language>(texts, "");
    return label;
}

// The label of a button made by the layout kit.
engine::Text* ButtonLabel(engine::Button* button) {
    // MakeButton returns the button and not its label, so the label is looked up among the
    // button's children.
    return button->gameObject()->GetComponentInChildren<engine::Text>(true);
}

// Rows are created without a position, since SlotGrid on the list places them and would overwrite
// one.
GameObject* Row(Scene& scene, GameObject* list, const std::string& name, const std::string& sprite) {
    GameObject* row = LayoutKit::Node(scene, list, name, kRowSize);
    LayoutKit::Picture(row, sprite);
    return row;
}

// A coin picture with the amount beside it, on the left of a row.
engine::Text* CoinAmount(Scene& scene, GameObject* row, Vector2 pos = {-200, 0}) {
    LayoutKit::PictureNode(scene, row, "Coin", "GoldShopCoin", {70, 70}, pos);
    // The amount stands 140 to the right of the coin, whatever pos is: the default -200 puts it at
    // -60, and the first purchase row's -250 puts it at -110.
    return LayoutKit::Label(scene, row, "Coins", "0", 40, {220, 60}, pos + Vector2{140, 0}, kInk);
}

void BuildFirstGo(Scene& scene, GameObject* list, PanelGoldShop* p) {
    GameObject* row = Row(scene, list, "FirstGo", "GoldShopFirstRow");
    Own(LayoutKit::Label(scene, row, "Title", kFirstPurchase[0], 28, {300, 40}, {-120, 45}, kInk), kFirstPurchase);
    p->textFirstCoinsCount = CoinAmount(scene, row, {-250, -10});
    Own(LayoutKit::Label(scene, row, "Extras", kFirstExtras[0], 24, {260, 40}, {0, -45}, kInk), kFirstExtras);
    LayoutKit::MakeButton(scene, row, "BuyButton", "$0.99", kBuySize, kBuyPos, p,
                          [p] { p->Buy(StoreItem::kFirstGo); });
    // BuildList hangs the sparkle on this object, so the field must be set before that step.
    p->firstGo = row;
}

void BuildPiggyBank(Scene& scene, GameObject* list, PanelGoldShop* p) {
    GameObject* row = Row(scene, list, "PiggyBank", "GoldShopPiggyRow");
    LayoutKit::PictureNode(scene, row, "Piggy", "GoldShopPiggy", {90, 90}, {-240, 0});
    p->piggyBankGoldCountText = LayoutKit::Label(scene, row, "Coins", "0", 40, {200, 60}, {-80, 0}, kInk);
    engine::Button* buy = LayoutKit::MakeButton(scene, row, "BuyButton", "$2.99", kBuySize, kBuyPos, p,
                                                [p] { p->BuyPiggyBank(); });
    // The panel gets the button's picture and not the button itself, so through this field it can
    // change the look but not the listener.
    p->piggyBankButtonImage = buy->gameObject()->GetComponent<engine::Image>();
    LayoutKit::MakeButton(scene, row, "TipButton", "?", {60, 60}, {60, 0}, p, [p] { p->PiggyBankTip(); });
    p->piggyBankGo = row;
}

void BuildGift(Scene& scene, GameObject* list, PanelGoldShop* p, int j) {
    GameObject* row = Row(scene, list, "Gift" + std::to_string(j), "GoldShopGiftRow");
    // This and the two other push_back calls below run once per gift with j rising from 0, so
    // index j means the same gift in textBundleCoinsCounts, textBundlePrices and gift, and matches
    // item kBigGift + j. Adding a gift out of order would pair prices with the wrong rows.
    p->textBundleCoinsCounts.push_back(CoinAmount(scene, row, {-250, 25}));
    // giftToolValue is read at index j, so it needs an entry for each of the
    // StoreItem::kBigGiftCount gifts.
    const std::vector<std::string> tools = WithCount(kEachBooster, DataManager::giftToolValue[j]);
    Own(LayoutKit::Label(scene, row, "Boosters", tools[0], 22, {340, 40}, {-100, -40}, kInk), tools);
    engine::Button* buy = LayoutKit::MakeButton(scene, row, "BuyButton", "$0.00", kBuySize, kBuyPos, p,
                                                [p, j] { p->Buy(StoreItem::kBigGift + j); });
    // "$0.00" is only a starting text; the label is stored so that the real price can be written
    // to it.
    p->textBundlePrices.push_back(ButtonLabel(buy));
    p->gift.push_back(row);
}

void BuildMoreLess(Scene& scene, GameObject* list, PanelGoldShop* p) {
    // A plain node and not Row, so the switch has no background picture but still takes one full
    // row of the list.
    GameObject* row = LayoutKit::Node(scene, list, "MoreLess", kRowSize);
    // Both buttons sit at the same spot in the row, so just one of them should be active at a
    // time. The fields hold the objects, which is what switching them on and off needs.
    p->moreButton = LayoutKit::MakeButton(scene, row, "MoreButton", "More offers", {260, 80}, {}, p, [p] {
                        p->ShowMore(true);
                    })->gameObject();
    p->lessButton = LayoutKit::MakeButton(scene, row, "LessButton", "Fewer offers", {260, 80}, {}, p, [p] {
                        p->ShowMore(false);
                    })->gameObject();
    // The fields hold game objects, so the button component is fetched again to find its label.
    // The texts are attached before the less button is hidden.
    Own(ButtonLabel(p->moreButton->GetComponent<engine::Button>()), kMoreOffers);
    Own(ButtonLabel(p->lessButton->GetComponent<engine::Button>()), kFewerOffers);
    // The list starts with the more button on show. This sets only the button; no gift or coin row
    // is hidden here.
    p->lessButton->SetActive(false);
}

void BuildCoinPack(Scene& scene, GameObject* list, PanelGoldShop* p, int i) {
    GameObject* row = Row(scene, list, "Coins" + std::to_string(i), "GoldShopCoinRow");
    // As with the gifts, goldValue and goldPrice are filled in step, so index i is the same pack
    // in both and matches item kCoinPack + i.
    p->goldValue.push_back(CoinAmount(scene, row));
    engine::Button* buy = LayoutKit::MakeButton(scene, row, "BuyButton", "$0.00", kBuySize, kBuyPos, p,
                                                [p, i] { p->Buy(StoreItem::kCoinPack + i); });
    p->goldPrice.push_back(ButtonLabel(buy));
}

void BuildVideo(Scene& scene, GameObject* list, PanelGoldShop* p) {
    GameObject* row = Row(scene, list, "Video", "GoldShopVideoRow");
    LayoutKit::PictureNode(scene, row, "Movie", "GoldShopVideo", {80, 80}, {-240, 0});
    // Unlike the first purchase row, these labels take their translations from the text table, so
    // they are bound to a row number and need no list here.
    MultiLanguage::Bind(LayoutKit::Label(scene, row, "Title", "Free Coins", 36, {260, 60}, {-60, 0}, kInk),
                        kFreeCoinsRow);
    MultiLanguage::Bind(ButtonLabel(LayoutKit::MakeButton(scene, row, "WatchButton", "Watch", kBuySize,
                                                          kBuyPos, p, [p] { p->VideoGold(); })),
                        kWatchRow);
}

// The scrolling list: a window with the rows closed up in one column on its content.
void BuildList(Scene& scene, GameObject* body, PanelGoldShop* p) {
    // The window spans y 420 to -540 in the body, just under the remove-ads line whose bottom edge
    // is 440. At 960 high it shows 6.4 rows of 150.
    GameObject* window = LayoutKit::Node(scene, body, "Scroll", {640, 960}, {0, -60});
    // Rows scrolled out of the window are cut off at its edges, and a drag between two rows still
    // moves the list.
    window->AddComponent<engine::RectMask2D>();
    LayoutKit::AddImage(window, "", engine::Color::Clear());
    auto* scroll = window->AddComponent<engine::ScrollView>();
    scroll->SetHorizontal(false);
    // Starts at the height of a full list, 16 * 150 = 2400. If a row is added to the list,
    // kRowCount has to grow with it.
    GameObject* content = LayoutKit::Node(scene, window, "Content", {640, kRowPitch * kRowCount});
    // Hung from the window's top edge, so fitting it to the shown rows keeps the first row in place.
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    // Anchors and pivot all lie on the top edge, so a change of height moves only the bottom edge.
    contentRect->SetAnchorMin({0.5f, 1});
    contentRect->SetAnchorMax({0.5f, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetAnchoredPosition({0, 0});
    scroll->SetContent(contentRect);
    // One column, so x is 0 for each row and the cell needs no width. With 16 rows the first
    // centre is 7.5 * 150 = 1125 above the middle, 75 below the content's top edge at 1200. With
    // 10 rows it is 675, so the content must then be 1500 high to keep the same 75.
    auto* grid = content->AddComponent<SlotGrid>(1, Vector2{0, kRowPitch});

    // The order of these calls is the order on screen, because SlotGrid numbers the active
    // children as it meets them.
    BuildFirstGo(scene, content, p);
    BuildPiggyBank(scene, content, p);
    for (int j = 0; j < StoreItem::kBigGiftCount; ++j) BuildGift(scene, content, p, j);
    BuildMoreLess(scene, content, p);
    for (int i = 0; i < StoreItem::kCoinPackCount; ++i) BuildCoinPack(scene, content, p, i);
    BuildVideo(scene, content, p);
    // Placed once by hand so that the rows do not lie on top of each other until the grid's first
    // Update.
    grid->Arrange();
    // The new scroll position is dropped; OnMove is told only that the list moved. The listener is
    // added after the rows are in place.
    scroll->onValueChanged().Add(p, [p](Vector2) { p->OnMove(); });
    p->scroll = scroll;
    // The panel gets the same pitch the grid uses; a different value would make a content height
    // worked out from it disagree with where the rows stand.
    p->listRowPitch = kRowPitch;

    // Needs firstGo, so it has to come after BuildFirstGo. As a child of that row, the sparkle
    // scrolls and hides with it.
    p->particle.emplace_back(LayoutKit::Sparkle(scene, p->firstGo, "Sparkle", {200, 50})->gameObject());
}

GameObject* BuildGoldShop(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::GoldShop)));
    LayoutKit::AddMask(root);
    // Added before the body because the listeners below capture this pointer and the row builders
    // write into its fields.
    auto* p = root->AddComponent<PanelGoldShop>();

    GameObject* body = LayoutKit::Node(scene, root, "Panel", {680, 1180});
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    LayoutKit::Picture(body, "GoldShopBg");
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Get Coins", 52, {400, 80}, {0, 520}, kInk),
                        kGetCoinsRow);
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "RemoveAds", "Any purchase will remove ads", 26,
                                         {600, 40}, {0, 460}, kInk),
                        kRemoveAdsRow);
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {290, 540}, p, [p] { p->Exit(); });
    // The badge is made by its registered name. If no object comes back, the shop is built without
    // it and the rest is unaffected.
    if (GameObject* badge = scene.CreateFromLayout(StoreLayouts::kExtraCoinsLayout, body))
        badge->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-230, 520});
    BuildList(scene, body, p);
    return root;
}

// No button is built here, so the panel offers the player no control of its own for closing it.
// PanelWait gets no references either, since no label or picture is handed to it.
GameObject* BuildWait(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::Wait)));
    LayoutKit::AddMask(root);
    root->AddComponent<PanelWait>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {360, 220});
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    LayoutKit::Picture(body, "WaitBg");
    LayoutKit::PictureNode(scene, body, "Spinner", "WaitSpinner", {80, 80}, {0, 30});
    LayoutKit::Label(scene, body, "Text", "Please wait...", 32, {320, 50}, {0, -60});
    return root;
}

GameObject* BuildExtraCoins(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::Node(scene, parent, StoreLayouts::kExtraCoinsLayout, {150, 70});
    auto* badge = root->AddComponent<ExtraCoins>();
    GameObject* content = LayoutKit::PictureNode(scene, root, "Content", "ExtraCoinsBadge", {150, 70});
    content->GetComponent<engine::Image>()->SetColor(kGold);
    // The component sits on the root and the visible part is a child, so the badge can be hidden
    // through objContent while ExtraCoins stays active.
    badge->objContent = content;
    badge->text = LayoutKit::Label(scene, content, "Text", "+0%", 34, {140, 60}, {}, kInk);
    return root;
}

}  // namespace

void StoreLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::Wait)), BuildWait);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::GoldShop)), BuildGoldShop);
    // The shop asks for this layout only while it is being built, so the badge may be registered
    // after it, but both must be registered before the first shop is opened for the badge to
    // appear.
    Scene::RegisterLayout(kExtraCoinsLayout, BuildExtraCoins);
}
