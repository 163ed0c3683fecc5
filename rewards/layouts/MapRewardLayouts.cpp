#include "rewards/layouts/MapRewardLayouts.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"
#include "rewards/PanelBoxAgain.h"
#include "rewards/PanelBoxInfo.h"
#include "rewards/PanelDaily.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
// Text rows: "Next reward in", "Collect", "Play!", "Daily Bonus", "Day", "Return 7 days in a row for the
// sweetest rewards!", "Watch", "Reward".
constexpr int kNextRow = 10;
constexpr int kCollectRow = 47;
constexpr int kPlayRow = 80;
constexpr int kDailyBonusRow = 142;
constexpr int kDayRow = 143;
constexpr int kReturnRow = 144;
constexpr int kWatchRow = 54;
constexpr int kRewardRow = 46;

// The reward pictures of each day, by the reward panel's picture names.
const char* const kDayItems[PanelDaily::kDayCount][2] = {
    {"Undo", nullptr},   {"ForeseeACard", nullptr}, {"RemoveBarrier", nullptr}, {"Joker", nullptr},
    {"Hammer", nullptr}, {"Joker", "Undo"},         {"Hammer", "ForeseeACard"},
};

engine::Text* Row(engine::Text* label, int row) {
    label->gameObject()->AddComponent<MultiLanguage>(row);
    return label;
}

void BindButtonRow(engine::Button* button, int row) {
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) Row(label, row);
}

// Days 1 to 4 in the upper row, 5 to 7 below.
Vector2 DayPosition(int i) {
    if (i < 4) return {-225.0f + 150.0f * static_cast<float>(i), 130};
    return {-150.0f + 150.0f * static_cast<float>(i - 4), -110};
}

void BuildDay(Scene& scene, GameObject* body, PanelDaily* p, int i) {
    const auto k = static_cast<std::size_t>(i);
    GameObject* tile =
        LayoutKit::Node(scene, body, "Day" + std::to_string(i + 1), {140, 220}, DayPosition(i));
    p->slot[k] = tile;
    GameObject* mark = LayoutKit::PictureNode(scene, tile, "Mark", "DailyLoginCurrent", {156, 236});
    mark->GetComponent<engine::Image>()->SetColor({1, 0.85f, 0.3f, 1});
    mark->SetActive(false);
    p->markGo[k] = mark;
    p->slotImage[k] = LayoutKit::Picture(tile, "DailyLoginDay", {1, 0.95f, 0.85f, 1});
    engine::Text* day = Row(LayoutKit::Label(scene, tile, "DayText", "Day", 26, {130, 34}, {0, 88}), kDayRow);
    auto* outline = day->gameObject()->AddComponent<engine::Outline>();
    outline->SetEffectColor(p->bonusTextOutlineColor[0]);
    p->bonusTextOutline[k] = outline;
    engine::Text* number =
        LayoutKit::Label(scene, tile, "Number", std::to_string(i + 1), 30, {130, 36}, {0, 56});
    number->gameObject()->AddComponent<engine::Outline>()->SetEffectColor(p->bonusTextOutlineColor[0]);

    GameObject* reward = LayoutKit::Node(scene, tile, "Bonus", {120, 100}, {0, -20});
    const bool two = kDayItems[i][1] != nullptr;
    for (int item = 0; item < (two ? 2 : 1); ++item) {
        const std::string name = kDayItems[i][item];
        LayoutKit::PictureNode(scene, reward, name, "BonusGet_" + name,
                               two ? Vector2{64, 64} : Vector2{90, 90},
                               two ? Vector2{item == 0 ? -28.0f : 28.0f, 0} : Vector2{});
    }
    p->bonus[k] = reward;
    p->bonusPos[k] = LayoutKit::Node(scene, tile, "BonusPos", {10, 10}, {0, -90});

    GameObject* lock = LayoutKit::PictureNode(scene, tile, "Lock", "DailyLoginMask", {140, 220});
    lock->GetComponent<engine::Image>()->SetColor({0.2f, 0.2f, 0.25f, 0.55f});
    LayoutKit::PictureNode(scene, lock, "Check", "CheckMark", {80, 80}, {0, -20})
        ->GetComponent<engine::Image>()
        ->SetColor({0.3f, 0.85f, 0.3f, 1});
    lock->SetActive(false);
    p->lockGo[k] = lock;
}

GameObject* BuildDaily(Scene& scene, GameObject* parent) {
    GameObject* root =
        LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::UIDailyLogin)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelDaily>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {660, 900});
    LayoutKit::AddImage(body, "MapDailyBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    Row(LayoutKit::Label(scene, body, "Title", "Daily Bonus", 46, {560, 70}, {0, 385}, kInk), kDailyBonusRow);
    Row(LayoutKit::Label(scene, body, "Return", "", 24, {600, 60}, {0, 320}, kInk), kReturnRow);
    for (int i = 0; i < PanelDaily::kDayCount; ++i) BuildDay(scene, body, p, i);

    GameObject* wait = LayoutKit::Node(scene, body, "Wait", {600, 50}, {0, -275});
    Row(LayoutKit::Label(scene, wait, "Label", "Next reward in", 26, {330, 50}, {-120, 0}, kInk), kNextRow);
    p->textTimeLeft = LayoutKit::Label(scene, wait, "TimeLeft", "", 28, {240, 50}, {170, 0}, kInk);

    GameObject* collect = LayoutKit::Node(scene, body, "Collect", {300, 100}, {0, -360});
    BindButtonRow(LayoutKit::MakeButton(scene, collect, "CollectButton", "Collect", {280, 100}, {}, p,
                                        [p] { p->ButtonCollect(); }),
                  kCollectRow);
    collect->SetActive(false);
    p->collectGo = collect;
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {290, 420}, p, [p] { p->Exit(); });

    // The flying reward pictures, their trails and the landing burst: templates, switched off.
    const char* flights[2] = {"MapDailyFly0", "MapDailyFly1"};
    for (int f = 0; f < 2; ++f) {
        GameObject* fly = LayoutKit::PictureNode(scene, body, flights[f], flights[f], {70, 70});
        fly->SetActive(false);
        p->bonusGo[static_cast<std::size_t>(f)] = fly;
        GameObject* trail =
            LayoutKit::PictureNode(scene, body, "Trail" + std::to_string(f), "MapDailyTrail", {30, 30});
        trail->GetComponent<engine::Image>()->SetColor({1, 1, 0.7f, 0.7f});
        trail->SetActive(false);
        p->trail[static_cast<std::size_t>(f)] = trail;
    }
    GameObject* effect = LayoutKit::Node(scene, body, "AddEffect", {10, 10});
    LayoutKit::Sparkle(scene, effect, "Sparkle");
    effect->SetActive(false);
    p->addEffect = effect;
    return root;
}

GameObject* BuildBoxInfo(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::BoxInfo)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelBoxInfo>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {600, 620});
    LayoutKit::AddImage(body, "BoxInfoBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    Row(LayoutKit::Label(scene, body, "Title", "Reward", 46, {500, 70}, {0, 245}, kInk), kRewardRow);
    LayoutKit::PictureNode(scene, body, "Box", "map_level_box", {160, 140}, {0, 120})
        ->GetComponent<engine::Image>()
        ->SetColor({0.75f, 0.5f, 0.25f, 1});
    p->desText = LayoutKit::Label(scene, body, "Description", "", 28, {520, 90}, {0, 0}, kInk);
    p->sliderImage = LayoutKit::Bar(scene, body, "Slider", {440, 44}, {0, -90});
    p->sliderText = LayoutKit::Label(scene, body, "SliderText", "", 28, {440, 44}, {0, -90});
    BindButtonRow(LayoutKit::MakeButton(scene, body, "PlayButton", "Play!", {260, 100}, {0, -210}, p,
                                        [p] { p->Play(); }),
                  kPlayRow);
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {260, 270}, p, [p] { p->Exit(); });
    return root;
}

GameObject* BuildBoxAgain(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, PanelBoxAgain::kLayoutName);
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelBoxAgain>();
    GameObject* body = LayoutKit::Node(scene, root, "Panel", {560, 560});
    LayoutKit::AddImage(body, "BoxAgainBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    Row(LayoutKit::Label(scene, body, "Title", "Reward", 46, {480, 70}, {0, 215}, kInk), kRewardRow);
    p->boxImage =
        LayoutKit::Picture(LayoutKit::Node(scene, body, "Box", {180, 160}, {0, 60}), p->boxSprite[0]);
    engine::Button* watch = LayoutKit::MakeButton(scene, body, "WatchButton", "Watch", {260, 100}, {0, -160},
                                                  p, [p] { p->WatchVideo(); });
    BindButtonRow(watch, kWatchRow);
    LayoutKit::PictureNode(scene, watch->gameObject(), "Video", "VideoButton", {50, 40}, {-95, 0});
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {240, 240}, p, [p] { p->Exit(); });
    return root;
}

}  // namespace

void MapRewardLayouts::Register() {
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::BoxInfo)), BuildBoxInfo);
    Scene::RegisterLayout(PanelBoxAgain::kLayoutName, BuildBoxAgain);
}

GameObject* MapRewardLayouts::BuildPanelDaily(Scene& scene, GameObject* stackPanels) {
    GameObject* panel = BuildDaily(scene, stackPanels);
    panel->SetActive(false);
    return panel;
}
