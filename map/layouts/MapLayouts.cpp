#include "map/layouts/MapLayouts.h"

#include <string>

#include "economy/CardGold.h"
#include "economy/TopLivesItem.h"
#include "boosters/BoosterGuide.h"
#include "economy/layouts/OfferLayouts.h"
#include "economy/layouts/PiggyLayouts.h"
#include "economy/layouts/RateLayouts.h"
#include "economy/layouts/ShopLayouts.h"
#include "economy/layouts/VideoLayouts.h"
#include "engine/math/Color.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"
#include "map/Menu.h"
#include "map/PanelLevel.h"
#include "map/layouts/EndlessMapLayouts.h"
#include "rewards/StarChestItem.h"
#include "rewards/layouts/ChestLayouts.h"
#include "rewards/layouts/JackpotLayouts.h"
#include "rewards/layouts/PopupLayouts.h"
#include "rewards/layouts/RewardLayouts.h"
#include "rewards/layouts/TaskLayouts.h"
#include "rewards/layouts/WheelLayouts.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;

// A counter of the top bar: an icon with its number beside it.
engine::Text* Counter(Scene& scene, GameObject* bar, const std::string& name, engine::Vector2 pos,
                      engine::Color tint) {
    GameObject* item = LayoutKit::Node(scene, bar, name, {160, 70}, pos);
    LayoutKit::AddImage(LayoutKit::Node(scene, item, "Icon", {60, 60}, {-45, 0}), name + "_icon", tint)
        ->SetRaycastTarget(false);
    return LayoutKit::Label(scene, item, "Text", "0", 34, {100, 60}, {30, 0});
}

// The lives counter of the top bar: the heart with the count on it, or the unlimited sign in its place,
// the countdown beside it, and the whole counter a button to the lives shop.
void LivesCounter(Scene& scene, GameObject* bar, engine::Vector2 pos) {
    GameObject* item = LayoutKit::Node(scene, bar, "Lives", {180, 70}, pos);
    auto* lives = item->AddComponent<TopLivesItem>();
    // A clear picture under the whole counter takes the tap.
    LayoutKit::AddImage(item, "", engine::Color::Clear());
    item->AddComponent<engine::Button>()->AddListener(lives, [lives] { lives->OnButtonLivesTaped(); });
    GameObject* heart = LayoutKit::Node(scene, item, "Icon", {64, 64}, {-55, 0});
    LayoutKit::AddImage(heart, "Lives_icon", {0.9f, 0.25f, 0.3f, 1})->SetRaycastTarget(false);
    lives->textLivesCount = LayoutKit::Label(scene, heart, "Count", "5", 32, {64, 64});
    lives->textUnlimited = LayoutKit::Label(scene, heart, "Unlimited", "\u221E", 40, {64, 64})->gameObject();
    lives->textUnlimited->SetActive(false);
    lives->textCountDown = LayoutKit::Label(scene, item, "CountDown", "", 24, {116, 60}, {32, 0});
}

// The level screen: the counters along the top, the settings button, the Play button whose label names
// the highest open level, and the places the won stars pass on their way into the star chest icon.
GameObject* BuildMenu(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, Menu::kLayoutName);
    auto* menu = root->AddComponent<Menu>();

    GameObject* bar = LayoutKit::Node(scene, root, "TopBar", {720, 100}, {0, 570});
    LivesCounter(scene, bar, {-260, 0});
    ShopLayouts::BuildGold(scene, bar, {-90, 0});
    engine::Text* goldCards = Counter(scene, bar, "GoldCards", {80, 0}, {1, 0.65f, 0.1f, 1});
    goldCards->gameObject()->AddComponent<CardGold>()->cardText = goldCards;
    StarChestItem* chest = ChestLayouts::BuildStarChestItem(scene, bar, {270, 0});
    menu->textChestStars = chest->textCurrentMaxStars;
    menu->transformStarEndPos = chest->gameObject();

    // The offer-wall icon beside the coin counter; it shows only while the offer wall is ready.
    ShopLayouts::BuildIconGold(scene, root, {-90, 470});

    LayoutKit::MakeButton(scene, root, "SettingButton", "", {90, 90}, {290, 460}, menu,
                          [menu] { menu->OnButtonMenuTaped(); });
    // The way to the endless level map.
    EndlessMapLayouts::BuildMapButton(scene, root, {-280, 480});

    engine::Button* play = LayoutKit::MakeButton(scene, root, "PlayButton", "", {360, 140}, {0, -60}, menu,
                                                 [menu] { menu->OnButtonPlayTaped(); });
    play->GetComponent<engine::Image>()->SetColor({0.95f, 0.62f, 0.12f, 1});
    menu->textLevel = LayoutKit::Label(scene, play->gameObject(), "LevelText", "", 48, {340, 120});

    menu->transformStartPos = LayoutKit::Node(scene, root, "StartPos", {10, 10}, {0, -60});
    const engine::Vector2 stays[3] = {{-150, 180}, {0, 230}, {150, 180}};
    for (int i = 0; i < 3; ++i)
        menu->transformstarStayPos[i] =
            LayoutKit::Node(scene, root, "StayPos" + std::to_string(i), {10, 10}, stays[i]);

    // The day's quest under Play, and the two doors to the daily tasks at the sides.
    RewardLayouts::BuildQuestPassLevels(scene, root, {0, -300});
    RewardLayouts::BuildEnterDaily(scene, root, {-290, 120});
    RewardLayouts::BuildEnterDailyTask(scene, root, {290, 120});
    // The daily-login button and the lucky-spin icon above the daily-task doors.
    PopupLayouts::BuildDailyItem(scene, root, {-290, 290});
    PopupLayouts::BuildSpinIcon(scene, root, {290, 290});
    // The free-video hub's door, shown past level 9.
    VideoLayouts::BuildEnterVideo(scene, root, {-290, -60});
    // The power-ups button (the daily booster wheel inside) and the rate icon.
    WheelLayouts::BuildPowerUpsItem(scene, root, {290, -60});
    RateLayouts::BuildGoodIcon(scene, root, {-290, -310});
    // The level chest: the next chest and the level that opens it.
    JackpotLayouts::BuildLevelChestItem(scene, root, {290, -200});
    // The jackpot's hub item under the level chest, and the timed quest between the daily-login button
    // and the lucky-spin icon, under the coin offer.
    JackpotLayouts::BuildJackpotItem(scene, root, {290, -345});
    TaskLayouts::BuildLevelTask(scene, root, {0, 335});
    // The piggy bank's button and, beside it, the older gold piggy's (shown only while that is on).
    PiggyLayouts::BuildPiggyItem(scene, root, {-290, -440});
    PiggyLayouts::BuildPiggyBankIcon(scene, root, {-150, -440});
    // The sale, the sweet gift and the timed gift packs under the counters.
    OfferLayouts::BuildLevelScreenOffers(scene, root);
    return root;
}

GameObject* BuildStar(Scene& scene, GameObject* parent) {
    GameObject* star = LayoutKit::Node(scene, parent, Menu::kStarLayoutName, {110, 110});
    LayoutKit::AddImage(star, Menu::kStarLayoutName, {1, 0.85f, 0.2f, 1})->SetRaycastTarget(false);
    return star;
}

// One booster slot of the level-start panel: its picture (the choose-or-buy button), the lock, the check
// mark, the count badge and text, the buy sign with its price, and the info button.
void BuildSlot(Scene& scene, GameObject* body, PanelLevel* p, int k) {
    const std::string index = std::to_string(k);
    const float x = -200.0f + 200.0f * static_cast<float>(k);
    engine::Button* slot = LayoutKit::MakeButton(scene, body, "Tool" + index, "", {160, 160}, {x, 20}, p,
                                                 [p, k] { p->UseTool(k); });
    GameObject* o = slot->gameObject();
    p->toolImage[k] = o->GetComponent<engine::Image>();
    // The booster's "new" mark: up from its unlock until the slot is first tapped.
    GameObject* guideMark = LayoutKit::PictureNode(scene, o, "Guide", "booster_guide_new", {48, 48}, {-55, 55});
    o->SetActive(false);
    auto* guide = o->AddComponent<BoosterGuide>();
    guide->index = k + PanelLevel::kFirstTool;
    guide->objContent = guideMark;
    slot->AddListener(guide, [guide] { guide->OnButtonTaped(); });
    o->SetActive(true);
    p->button.emplace_back(o);

    GameObject* lock = LayoutKit::Node(scene, o, "Lock", {70, 70});
    LayoutKit::AddImage(lock, "ToolLock")->SetRaycastTarget(false);
    p->toolLock[k] = lock;
    GameObject* mark = LayoutKit::Node(scene, o, "Mark", {60, 60}, {55, -55});
    LayoutKit::AddImage(mark, "ToolMark", {0.3f, 0.85f, 0.3f, 1})->SetRaycastTarget(false);
    p->mark[k] = mark;
    GameObject* badge = LayoutKit::Node(scene, o, "Count", {56, 56}, {55, -55});
    LayoutKit::AddImage(badge, "ToolCount", {0.85f, 0.2f, 0.2f, 1})->SetRaycastTarget(false);
    p->count[k] = badge;
    p->countText[k] = LayoutKit::Label(scene, o, "CountText", "0", 28, {56, 56}, {55, -55});
    GameObject* add = LayoutKit::Node(scene, o, "Add", {140, 50}, {0, -105});
    LayoutKit::AddImage(add, "ToolAdd", {0.2f, 0.55f, 0.9f, 1})->SetRaycastTarget(false);
    p->toolAdd[k] = add;
    p->toolPriceText.emplace_back(LayoutKit::Label(scene, add, "Price", "", 28, {130, 46}));

    LayoutKit::MakeButton(scene, o, "Info", "?", {44, 44}, {-58, 58}, p, [p, k] { p->ShowToolTip(k + 3); });
}

GameObject* BuildPlayGoal(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::UIPlayGoal)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelLevel>();

    GameObject* body = LayoutKit::Node(scene, root, "Panel", {640, 760});
    LayoutKit::AddImage(body, "PlayGoalBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    p->levelText = LayoutKit::Label(scene, body, "Title", "", 52, {460, 90}, {0, 300}, kInk);
    // The balance the boosters are bought from.
    ShopLayouts::BuildCoinItem(scene, body, {-200, 210});
    for (int k = 0; k < PanelLevel::kSlotCount; ++k) BuildSlot(scene, body, p, k);

    GameObject* ufo = LayoutKit::Node(scene, body, "UFO", {90, 70}, {-230, 220});
    LayoutKit::AddImage(ufo, "ufo")->SetRaycastTarget(false);
    ufo->SetActive(false);
    p->ufoGo = ufo;

    engine::Button* play = LayoutKit::MakeButton(scene, body, "PlayButton", "Play!", {300, 120}, {0, -250}, p,
                                                 [p] { p->Play(); });
    if (auto* label = play->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->gameObject()->AddComponent<MultiLanguage>(80);
    p->playButton = play->gameObject();
    p->button.insert(p->button.begin(), engine::Ref<GameObject>(play->gameObject()));

    GameObject* video = LayoutKit::Node(scene, body, "VideoButton", {120, 100}, {220, -250});
    LayoutKit::AddImage(video, "VideoButton");
    video->SetActive(false);
    p->videoButton = video;

    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {280, 340}, p, [p] { p->Exit(); });
    return root;
}

}  // namespace

void MapLayouts::Register() {
    Scene::RegisterLayout(Menu::kLayoutName, BuildMenu);
    Scene::RegisterLayout(Menu::kStarLayoutName, BuildStar);
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::UIPlayGoal)), BuildPlayGoal);
}
