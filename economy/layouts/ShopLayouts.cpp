/*
 * Builds the lives shop panel and four small coin controls for screens to place. Only the shop
 * goes through the scene's layout registry; the other builders are called directly and return
 * their component. The shop's three coin offers share one helper for button and price and another
 * for the caption. The three counters share CounterNode, which returns an inactive node, so each
 * builder must add its component, fill the fields and activate the node last.
 */
#include "economy/layouts/ShopLayouts.h"

#include <string>
#include <vector>

#include "economy/CoinItem.h"
#include "economy/Gold.h"
#include "economy/GoldFarm.h"
#include "economy/IconGold.h"
#include "economy/PanelLivesShop.h"
#include "economy/layouts/OfferLayouts.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kCoinTint{1, 0.8f, 0.2f, 1};
const engine::Color kLivesTint{0.9f, 0.25f, 0.3f, 1};
constexpr int kMaxLivesRow = 180;
constexpr int kUnlimitedLivesRow = 199;

// What the lives shop's refill buys, in the table's column order (the table has no row for it).
const std::vector<std::string> kRefillTexts = {
    "Refill lives",     "Recargar vidas",   "Recarregar vidas", "إعادة ملء الأرواح", "Remplir les vies",
    "ライフを回復",       "Leben auffüllen",  "생명 충전",          "補滿生命",           "जीवन फिर से भरें",
    "Восполнить жизни", "Ricarica le vite", "Isi ulang nyawa",  "Canları doldur",    "Levens aanvullen",
    "Fyll på liv",      "Reumple viețile",  "Uzupełnij życia",  "Γέμισμα ζωών",      "Életek feltöltése"};

// The offer's caption over its picture: what the coins buy.
void OfferCaption(Scene& scene, engine::Button* offer, const std::string& english, int row,
                  const std::vector<std::string>* own = nullptr) {
    // The label is created with the English text, then gets one translating component: Language
    // when own texts are given, in which case row is ignored, and otherwise MultiLanguage with the
    // table row.
    engine::Text* caption =
        LayoutKit::Label(scene, offer->gameObject(), "Caption", english, 26, {170, 80}, {0, 60}, kInk);
    if (own)
        caption->gameObject()->AddComponent<Language>(*own, "");
    else
        caption->gameObject()->AddComponent<MultiLanguage>(row);
}

// A button whose picture tells the offer, with its coin price under it.
engine::Button* Offer(Scene& scene, GameObject* body, const std::string& name, engine::Vector2 pos,
                      PanelLivesShop* p, void (PanelLivesShop::*handler)(),
                      engine::Ref<engine::Text>& price) {
    // The member pointer lets the three offers differ only in the panel method they call; the
    // lambda runs it on the panel captured here.
    engine::Button* button =
        LayoutKit::MakeButton(scene, body, name, "", {180, 220}, pos, p, [p, handler] { (p->*handler)(); });
    GameObject* tag = LayoutKit::Node(scene, button->gameObject(), "Price", {160, 56}, {0, -80});
    // The coin ignores raycasts, so a tap on it counts for the offer button behind it and not for
    // the picture.
    LayoutKit::AddImage(LayoutKit::Node(scene, tag, "Coin", {44, 44}, {-50, 0}), "Coins_icon", kCoinTint)
        ->SetRaycastTarget(false);
    // price refers to the panel's own field, so this assignment is what connects the panel to the
    // label. The label starts empty, and no figure is written to it while the layout is built.
    price = LayoutKit::Label(scene, tag, "Text", "", 32, {100, 56}, {20, 0}, kInk);
    return button;
}

GameObject* BuildLivesShop(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::LivesShop)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelLivesShop>();

    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 860});
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    LayoutKit::AddImage(body, "LivesShopBg");
    LayoutKit::PictureNode(scene, body, "Heart", "Lives_icon", {140, 140}, {0, 330})
        ->GetComponent<engine::Image>()
        ->SetColor(kLivesTint);
    p->textTimeLeft = LayoutKit::Label(scene, body, "TimeLeft", "", 32, {600, 60}, {0, 220}, kInk);

    // The three coin offers side by side.
    p->buttonRefill = Offer(scene, body, "Refill", {-210, 40}, p, &PanelLivesShop::Buy, p->textRefillPrice);
    // The 0 is only a filler: with own texts passed, the row is never read. front() is the English
    // entry.
    OfferCaption(scene, p->buttonRefill, kRefillTexts.front(), 0, &kRefillTexts);
    // The offers are 180 wide and stand 210 apart, which leaves 30 between neighbours. The outer
    // edges fall at 300, 30 inside the panel's edge at 330.
    p->buttonMax =
        Offer(scene, body, "MaxAdd", {0, 40}, p, &PanelLivesShop::ButAddMaxStrength, p->textMaxAddPrice);
    OfferCaption(scene, p->buttonMax, "Max lives +1 forever", kMaxLivesRow);
    // Kept in a local because the panel is given only this offer's price label, while the refill
    // and max buttons are also stored in its fields.
    engine::Button* unlimited =
        Offer(scene, body, "Unlimited", {210, 40}, p, &PanelLivesShop::BuyUnLimitLife, p->textUnlimitedPrice);
    OfferCaption(scene, unlimited, "unlimited lives", kUnlimitedLivesRow);

    // The video offer and the spare bonus lives, with the stock beside its button.
    p->buttonWatch =
        LayoutKit::MakeButton(scene, body, "Watch", "", {280, 110}, {-150, -160}, p, [p] { p->Video(); });
    // Two pictures tell the trade, a video for lives, so this button has no caption that would
    // need translating.
    LayoutKit::PictureNode(scene, p->buttonWatch->gameObject(), "Video", "Video_icon", {70, 70}, {-80, 0});
    LayoutKit::PictureNode(scene, p->buttonWatch->gameObject(), "Life", "Lives_icon", {60, 60}, {40, 0});
    engine::Button* jackpot = LayoutKit::MakeButton(scene, body, "Jackpot", "", {280, 110}, {150, -160}, p,
                                                    [p] { p->OnButtonJackpotTaped(); });
    // MakeButton was given no text, so the caption is a separate label that the panel can reach
    // through textJackpotButton.
    p->textJackpotButton =
        LayoutKit::Label(scene, jackpot->gameObject(), "Caption", "", 34, {260, 100}, {}, kInk);
    // A child of the panel body and not of the button. Its top edge is at -240 + 22 = -218, just
    // below the button's bottom edge at -160 - 55 = -215.
    p->textJackpotLeft = LayoutKit::Label(scene, body, "JackpotLeft", "", 28, {280, 44}, {150, -240}, kInk);

    LayoutKit::MakeButton(scene, body, "Share", "", {260, 90}, {0, -330}, p, [p] { p->Share(); });
    // The sweet gift's lives and boosters, for a player who ran out.
    OfferLayouts::BuildBallCatGiftIcon(scene, body, {-250, -315});
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {290, 400}, p, [p] { p->Exit(); });
    return root;
}

// A counter's coin icon and balance label, the whole counter a clear button.
GameObject* CounterNode(Scene& scene, GameObject* parent, const std::string& name, engine::Vector2 pos,
                        GameObject*& icon, engine::Text*& label) {
    GameObject* item = LayoutKit::Node(scene, parent, name, {180, 70}, pos);
    // The invisible picture covers the full 180 by 70 area, so a tap between the icon and the
    // number still hits the counter.
    LayoutKit::AddImage(item, "", engine::Color::Clear());
    // Icon and label go back through the reference parameters, since each counter keeps them in
    // fields of a different component class.
    icon = LayoutKit::Node(scene, item, "Icon", {60, 60}, {-55, 0});
    LayoutKit::AddImage(icon, "Coins_icon", kCoinTint)->SetRaycastTarget(false);
    label = LayoutKit::Label(scene, item, "Text", "0", 34, {100, 60}, {20, 0});
    // Built inactive: the caller adds the counter's component, sets its fields and then activates it,
    // so the component is first enabled with everything in place.
    item->SetActive(false);
    return item;
}

}  // namespace

void ShopLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::LivesShop)), BuildLivesShop);
}

Gold* ShopLayouts::BuildGold(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* icon = nullptr;
    engine::Text* label = nullptr;
    GameObject* item = CounterNode(scene, parent, "Coins", pos, icon, label);
    LayoutKit::PictureNode(scene, item, "Add", "Add_icon", {36, 36}, {75, 0});
    auto* gold = item->AddComponent<Gold>();
    gold->goldText = label;
    // The icon's object is handed over and not a fixed position, so the target stays right
    // wherever pos puts the counter.
    gold->goldPos = icon;
    item->AddComponent<engine::Button>()->AddListener(gold, [gold] { gold->ButtonAdd(); });
    item->SetActive(true);
    return gold;
}

GoldFarm* ShopLayouts::BuildGoldFarm(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* icon = nullptr;
    engine::Text* label = nullptr;
    GameObject* item = CounterNode(scene, parent, "FarmCoins", pos, icon, label);
    GameObject* effect = LayoutKit::Sparkle(scene, item, "GoldEffect")->gameObject();
    // The effect needs its own switch-off: activating the counter at the end would otherwise show
    // it at once.
    effect->SetActive(false);
    auto* farm = item->AddComponent<GoldFarm>();
    farm->goldText = label;
    farm->icon = icon;
    farm->goldEffect = effect;
    item->AddComponent<engine::Button>()->AddListener(farm, [farm] { farm->ButtonAdd(); });
    item->SetActive(true);
    return farm;
}

CoinItem* ShopLayouts::BuildCoinItem(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* icon = nullptr;
    engine::Text* label = nullptr;
    GameObject* item = CounterNode(scene, parent, "CoinItem", pos, icon, label);
    auto* coins = item->AddComponent<CoinItem>();
    // CoinItem takes only the label; the icon that CounterNode returns stays as plain decoration
    // here.
    coins->TextCount = label;
    item->AddComponent<engine::Button>()->AddListener(coins, [coins] { coins->OnButtonTaped(); });
    item->SetActive(true);
    return coins;
}

IconGold* ShopLayouts::BuildIconGold(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* item = LayoutKit::Node(scene, parent, "IconGold", {90, 90}, pos);
    // This node does not come from CounterNode, so the same order is kept by hand: inactive,
    // component, slot, then active.
    item->SetActive(false);
    auto* icon = item->AddComponent<IconGold>();
    engine::Button* button =
        LayoutKit::MakeButton(scene, item, "Slot", "", {90, 90}, {}, icon, [icon] { icon->ButtonGold(); });
    button->GetComponent<engine::Image>()->SetColor(kCoinTint);
    // The slot is the child button, so hiding it removes picture and tap area together while
    // IconGold on the parent stays active.
    icon->slot = button->gameObject();
    item->SetActive(true);
    return icon;
}
