#include "economy/layouts/StoreLayouts.h"

#include <cstddef>
#include <string>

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
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/DataManager.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kGold{1, 0.8f, 0.2f, 1};
constexpr Vector2 kRowSize{620, 140};
constexpr float kRowPitch = 150;
// Rows of the list: first purchase, piggy bank, six big gifts, the more/less switch, six coin packs
// and the video.
constexpr int kRowCount = 16;
constexpr Vector2 kBuySize{180, 80};
constexpr Vector2 kBuyPos{200, 0};
// Text rows of the fixed labels.
constexpr int kRemoveAdsRow = 52;
constexpr int kWatchRow = 54;
constexpr int kFreeCoinsRow = 76;
constexpr int kGetCoinsRow = 152;

// The label of a button made by the layout kit.
engine::Text* ButtonLabel(engine::Button* button) {
    return button->gameObject()->GetComponentInChildren<engine::Text>(true);
}

GameObject* Row(Scene& scene, GameObject* list, const std::string& name, const std::string& sprite) {
    GameObject* row = LayoutKit::Node(scene, list, name, kRowSize);
    LayoutKit::Picture(row, sprite);
    return row;
}

// A coin picture with the amount beside it, on the left of a row.
engine::Text* CoinAmount(Scene& scene, GameObject* row, Vector2 pos = {-200, 0}) {
    LayoutKit::PictureNode(scene, row, "Coin", "GoldShopCoin", {70, 70}, pos);
    return LayoutKit::Label(scene, row, "Coins", "0", 40, {220, 60}, pos + Vector2{140, 0}, kInk);
}

void BuildFirstGo(Scene& scene, GameObject* list, PanelGoldShop* p) {
    GameObject* row = Row(scene, list, "FirstGo", "GoldShopFirstRow");
    LayoutKit::Label(scene, row, "Title", "First purchase", 28, {300, 40}, {-120, 45}, kInk);
    p->textFirstCoinsCount = CoinAmount(scene, row, {-250, -10});
    LayoutKit::Label(scene, row, "Extras", "x5 lives  x5 jokers", 24, {260, 40}, {0, -45}, kInk);
    LayoutKit::MakeButton(scene, row, "BuyButton", "$0.99", kBuySize, kBuyPos, p,
                          [p] { p->Buy(StoreItem::kFirstGo); });
    p->firstGo = row;
}

void BuildPiggyBank(Scene& scene, GameObject* list, PanelGoldShop* p) {
    GameObject* row = Row(scene, list, "PiggyBank", "GoldShopPiggyRow");
    LayoutKit::PictureNode(scene, row, "Piggy", "GoldShopPiggy", {90, 90}, {-240, 0});
    p->piggyBankGoldCountText = LayoutKit::Label(scene, row, "Coins", "0", 40, {200, 60}, {-80, 0}, kInk);
    engine::Button* buy = LayoutKit::MakeButton(scene, row, "BuyButton", "$2.99", kBuySize, kBuyPos, p,
                                                [p] { p->BuyPiggyBank(); });
    p->piggyBankButtonImage = buy->gameObject()->GetComponent<engine::Image>();
    LayoutKit::MakeButton(scene, row, "TipButton", "?", {60, 60}, {60, 0}, p, [p] { p->PiggyBankTip(); });
    p->piggyBankGo = row;
}

void BuildGift(Scene& scene, GameObject* list, PanelGoldShop* p, int j) {
    GameObject* row = Row(scene, list, "Gift" + std::to_string(j), "GoldShopGiftRow");
    p->textBundleCoinsCounts.push_back(CoinAmount(scene, row, {-250, 25}));
    const std::string tools = "x" + std::to_string(DataManager::giftToolValue[j]) + " each booster and undo";
    LayoutKit::Label(scene, row, "Boosters", tools, 22, {340, 40}, {-100, -40}, kInk);
    engine::Button* buy = LayoutKit::MakeButton(scene, row, "BuyButton", "$0.00", kBuySize, kBuyPos, p,
                                                [p, j] { p->Buy(StoreItem::kBigGift + j); });
    p->textBundlePrices.push_back(ButtonLabel(buy));
    p->gift.push_back(row);
}

void BuildMoreLess(Scene& scene, GameObject* list, PanelGoldShop* p) {
    GameObject* row = LayoutKit::Node(scene, list, "MoreLess", kRowSize);
    p->moreButton = LayoutKit::MakeButton(scene, row, "MoreButton", "More offers", {260, 80}, {}, p, [p] {
                        p->ShowMore(true);
                    })->gameObject();
    p->lessButton = LayoutKit::MakeButton(scene, row, "LessButton", "Fewer offers", {260, 80}, {}, p, [p] {
                        p->ShowMore(false);
                    })->gameObject();
    p->lessButton->SetActive(false);
}

void BuildCoinPack(Scene& scene, GameObject* list, PanelGoldShop* p, int i) {
    GameObject* row = Row(scene, list, "Coins" + std::to_string(i), "GoldShopCoinRow");
    p->goldValue.push_back(CoinAmount(scene, row));
    engine::Button* buy = LayoutKit::MakeButton(scene, row, "BuyButton", "$0.00", kBuySize, kBuyPos, p,
                                                [p, i] { p->Buy(StoreItem::kCoinPack + i); });
    p->goldPrice.push_back(ButtonLabel(buy));
}

void BuildVideo(Scene& scene, GameObject* list, PanelGoldShop* p) {
    GameObject* row = Row(scene, list, "Video", "GoldShopVideoRow");
    LayoutKit::PictureNode(scene, row, "Movie", "GoldShopVideo", {80, 80}, {-240, 0});
    MultiLanguage::Bind(LayoutKit::Label(scene, row, "Title", "Free Coins", 36, {260, 60}, {-60, 0}, kInk),
                        kFreeCoinsRow);
    MultiLanguage::Bind(ButtonLabel(LayoutKit::MakeButton(scene, row, "WatchButton", "Watch", kBuySize,
                                                          kBuyPos, p, [p] { p->VideoGold(); })),
                        kWatchRow);
}

// The scrolling list: a window with the rows closed up in one column on its content.
void BuildList(Scene& scene, GameObject* body, PanelGoldShop* p) {
    GameObject* window = LayoutKit::Node(scene, body, "Scroll", {640, 960}, {0, -60});
    auto* scroll = window->AddComponent<engine::ScrollView>();
    scroll->SetHorizontal(false);
    GameObject* content = LayoutKit::Node(scene, window, "Content", {640, kRowPitch * kRowCount});
    // Hung from the window's top edge, so fitting it to the shown rows keeps the first row in place.
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    contentRect->SetAnchorMin({0.5f, 1});
    contentRect->SetAnchorMax({0.5f, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetAnchoredPosition({0, 0});
    scroll->SetContent(contentRect);
    auto* grid = content->AddComponent<SlotGrid>(1, Vector2{0, kRowPitch});

    BuildFirstGo(scene, content, p);
    BuildPiggyBank(scene, content, p);
    for (int j = 0; j < StoreItem::kBigGiftCount; ++j) BuildGift(scene, content, p, j);
    BuildMoreLess(scene, content, p);
    for (int i = 0; i < StoreItem::kCoinPackCount; ++i) BuildCoinPack(scene, content, p, i);
    BuildVideo(scene, content, p);
    grid->Arrange();
    scroll->onValueChanged().Add(p, [p](Vector2) { p->OnMove(); });
    p->scroll = scroll;
    p->listRowPitch = kRowPitch;

    p->particle.emplace_back(LayoutKit::Sparkle(scene, p->firstGo, "Sparkle", {200, 50})->gameObject());
}

GameObject* BuildGoldShop(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::GoldShop)));
    LayoutKit::AddMask(root);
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
    if (GameObject* badge = scene.CreateFromLayout(StoreLayouts::kExtraCoinsLayout, body))
        badge->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-230, 520});
    BuildList(scene, body, p);
    return root;
}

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
    badge->objContent = content;
    badge->text = LayoutKit::Label(scene, content, "Text", "+0%", 34, {140, 60}, {}, kInk);
    return root;
}

}  // namespace

void StoreLayouts::Register() {
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::Wait)), BuildWait);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::GoldShop)), BuildGoldShop);
    Scene::RegisterLayout(kExtraCoinsLayout, BuildExtraCoins);
}
