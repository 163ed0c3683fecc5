/*
 * Builds the daily-task panel and three level-side widgets as object trees in code, and hands each
 * component pointers to the parts it later shows, hides or fills. Register files the panel's
 * builder under the panel's name, so the scene runs it when that layout is loaded, while a screen
 * calls the widget builders directly. Check marks and red dots are made switched off and left to
 * the component. Taps travel back through button listeners that hold a raw pointer to the
 * component on the same tree.
 */
#include "rewards/layouts/RewardLayouts.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"
#include "rewards/EnterDaily.h"
#include "rewards/EnterDailyTask.h"
#include "rewards/PanelDailyTask.h"
#include "rewards/QuestPassLevels.h"

using engine::GameObject;
using engine::Scene;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
const engine::Color kTipRed{0.9f, 0.2f, 0.2f, 1};
const engine::Color kCheckGreen{0.3f, 0.85f, 0.3f, 1};

// Row numbers in the text table, passed to MultiLanguage::Bind. They follow the table's order, so
// moving a row there without changing its number here would put another text on the label.
constexpr int kQuestRow = 17;         // "Quest"
constexpr int kDailyQuestRow = 36;    // "Daily Quest"
constexpr int kCollectRow = 47;       // "Collect"
constexpr int kPassLevelsRow = 48;    // "Pass 10 levels"
constexpr int kUseBoostersRow = 145;  // "Use booster 3 times"

// The streak task's label, which has no row in the text table: one text per language, in the table's
// column order.
const std::vector<std::string> kStreakLabel = {"Play 15 cards in a row",
                                               "Juega 15 cartas seguidas",
                                               "Jogue 15 cartas seguidas",
                                               "العب 15 بطاقة متتالية",
                                               "Jouez 15 cartes d'affilée",
                                               "15枚連続でカードを出そう",
                                               "Spiele 15 Karten in Folge",
                                               "카드 15장을 연속으로 내기",
                                               "連續打出15張牌",
                                               "लगातार 15 कार्ड खेलें",
                                               "Сыграйте 15 карт подряд",
                                               "Gioca 15 carte di fila",
                                               "Mainkan 15 kartu berturut-turut",
                                               "Art arda 15 kart oyna",
                                               "Speel 15 kaarten achter elkaar",
                                               "Spela 15 kort i rad",
                                               "Joacă 15 cărți la rând",
                                               "Zagraj 15 kart z rzędu",
                                               "Παίξε 15 κάρτες στη σειρά",
                                               "Játssz ki 15 lapot egymás után"};

// The check starts hidden and takes no raycasts, so a tap on it reaches the button beneath.
// Callers store the returned object, because switching it on is left to the panel or widget.
GameObject* CheckMark(Scene& scene, GameObject* parent, engine::Vector2 size, engine::Vector2 pos) {
    GameObject* check = LayoutKit::Node(scene, parent, "Check", size, pos);
    LayoutKit::AddImage(check, "CheckMark", kCheckGreen)->SetRaycastTarget(false);
    check->SetActive(false);
    return check;
}

// Hidden and deaf to taps in the same way as the check mark. The position counts from the centre
// of parent, so {55, 55} on the 140-wide EnterDaily slot lands on its upper right corner.
GameObject* TipDot(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* tip = LayoutKit::Node(scene, parent, "Tip", {32, 32}, pos);
    LayoutKit::AddImage(tip, "TipDot", kTipRed)->SetRaycastTarget(false);
    tip->SetActive(false);
    return tip;
}

// One row of the daily-task panel: the task's name, its bar with the count, the collect button and the
// check mark in the button's place.
void BuildTaskRow(Scene& scene, GameObject* body, PanelDailyTask* p, int i) {
    // The panel's per-row fields are indexed with k, so i must stay from 0 to
    // PanelDailyTask::kTaskCount - 1, as the loop in BuildDailyTask keeps it.
    const auto k = static_cast<std::size_t>(i);
    // Rows are 150 high and step down by 190, which leaves 40 between them: row 0 is centred at y
    // 120, row 1 at -70, row 2 at -260. The body is 760 high and ends at -380, so row 2 fits with
    // its lower edge at -335, but a row 3 at -450 would fall outside.
    GameObject* row = LayoutKit::Node(scene, body, "Task" + std::to_string(i), {580, 150},
                                      {0, 120.0f - 190.0f * static_cast<float>(i)});
    LayoutKit::AddImage(row, "DailyTaskRow", {1, 0.95f, 0.85f, 1})->SetRaycastTarget(false);
    engine::Text* name = LayoutKit::Label(scene, row, "Name", "", 30, {360, 50}, {-90, 35}, kInk);
    // The label depends on the index alone, so this order has to match the order in which the
    // panel counts its tasks. An index of 2 or more gets the booster text; a further task would
    // need its own branch.
    if (i == 0)
        MultiLanguage::Bind(name, kPassLevelsRow);
    else if (i == 1)
        name->gameObject()->AddComponent<Language>(kStreakLabel, "");
    else
        MultiLanguage::Bind(name, kUseBoostersRow);

    p->sliderImage[k] = LayoutKit::Bar(scene, row, "Slider", {340, 36}, {-100, -25});
    // Same place and size as the bar and made after it, so the count is drawn on top.
    p->sliderText[k] = LayoutKit::Label(scene, row, "SliderText", "0/0", 26, {340, 36}, {-100, -25});

    // The listener captures i by value, so each button keeps its own row number after this
    // function has returned. A reference would dangle by the time of the first tap.
    engine::Button* collect = LayoutKit::MakeButton(scene, row, "CollectButton", "Collect", {170, 80},
                                                    {185, 0}, p, [p, i] { p->Collect(i); });
    // The label is searched for because MakeButton hands back the button only. If none is found,
    // the button is left without a table row.
    if (auto* label = collect->gameObject()->GetComponentInChildren<engine::Text>(true))
        MultiLanguage::Bind(label, kCollectRow);
    // The grey look is the panel's own tint; the button's tint would darken it twice.
    collect->SetTransition(engine::Button::Transition::None);
    p->collectButton[k] = collect;
    p->mark[k] = CheckMark(scene, row, {80, 80}, {185, 0});
}

// The panel component goes on the root before the rows are built, because BuildTaskRow writes
// bars, texts, buttons and marks straight into it.
GameObject* BuildDailyTask(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::DailyTask)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelDailyTask>();

    GameObject* body = LayoutKit::Node(scene, root, "Panel", {640, 760});
    LayoutKit::AddImage(body, "DailyTaskBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    MultiLanguage::Bind(LayoutKit::Label(scene, body, "Title", "Daily Quest", 48, {460, 80}, {0, 310}, kInk),
                        kDailyQuestRow);
    for (int i = 0; i < PanelDailyTask::kTaskCount; ++i) BuildTaskRow(scene, body, p, i);
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {280, 340}, p, [p] { p->Exit(); });
    p->particle.emplace_back(LayoutKit::Sparkle(scene, body, "Sparkle", {0, 310})->gameObject());
    return root;
}

}  // namespace

void RewardLayouts::Register() {
    // BuildDailyTask attaches kStackPanelController, so the controllers have to be registered
    // before the scene can build the panel.
    LayoutKit::RegisterControllers();
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::DailyTask)), BuildDailyTask);
}

GameObject* RewardLayouts::BuildQuestPassLevels(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* root = LayoutKit::WidgetRoot(scene, parent, "QuestPassLevels", {320, 210}, pos);
    LayoutKit::AddImage(root, "QuestPassLevelsBg", {1, 0.95f, 0.85f, 1});
    auto* q = root->AddComponent<QuestPassLevels>();
    MultiLanguage::Bind(LayoutKit::Label(scene, root, "Title", "Daily Quest", 30, {270, 40}, {0, 80}, kInk),
                        kDailyQuestRow);

    // The bar is wrapped in an object of its own so that it can be hidden in one piece. The
    // progress text hangs from the root instead and stays visible when objSlider is off.
    GameObject* slider = LayoutKit::Node(scene, root, "Slider", {280, 40}, {0, 28});
    q->imageFill = LayoutKit::Bar(scene, slider, "Bar", {280, 36}, {});
    q->objSlider = slider;
    // Over the bar, and in the collected state the "come back later" line in its place.
    q->textProgrees = LayoutKit::Label(scene, root, "Progress", "0/10", 22, {300, 60}, {0, 28});

    // The button, its label and its check all hang from this object, so one switch shows or hides
    // the whole collect area.
    GameObject* collect = LayoutKit::Node(scene, root, "Collect", {300, 70}, {0, -36});
    collect->SetActive(false);
    q->objCollect = collect;
    engine::Button* button = LayoutKit::MakeButton(scene, collect, "ButtonCollect", "Collect", {170, 60}, {},
                                                   q, [q] { q->OnButtonCollectTaped(); });
    q->buttonCollect = button;
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        MultiLanguage::Bind(label, kCollectRow);
        // Stored apart from the button so that the label can give way to the check mark below,
        // which is centred on the same button.
        q->objTextCollect = label->gameObject();
    }
    q->objCheck = CheckMark(scene, button->gameObject(), {56, 56}, {});

    q->textLeftTime = LayoutKit::Label(scene, root, "LeftTime", "", 22, {300, 30}, {0, -86}, kInk);
    root->SetActive(true);
    return root;
}

GameObject* RewardLayouts::BuildEnterDaily(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* root = LayoutKit::WidgetRoot(scene, parent, "EnterDaily", {140, 140}, pos);
    auto* e = root->AddComponent<EnterDaily>();
    engine::Button* slot =
        LayoutKit::MakeButton(scene, root, "Slot", "", {140, 140}, {}, e, [e] { e->Enter(); });
    // The icon, bar, text and dot all hang from this button's object, so switching e->slot off
    // hides everything while the root with EnterDaily on it stays active.
    GameObject* s = slot->gameObject();
    e->slot = s;
    LayoutKit::AddImage(LayoutKit::Node(scene, s, "Icon", {90, 90}, {0, 15}), "DailyTaskIcon")
        ->SetRaycastTarget(false);

    // The bar and the "Quest" text share the strip at y -50 and would overlap if both were shown.
    // Each is stored as a separate object so that EnterDaily can choose between them.
    GameObject* bar = LayoutKit::Node(scene, s, "Slider", {120, 24}, {0, -50});
    e->imageFill = LayoutKit::Bar(scene, bar, "Bar", {120, 24}, {});
    e->objSlider = bar;
    engine::Text* label = LayoutKit::Label(scene, s, "Text", "Quest", 26, {140, 32}, {0, -50});
    MultiLanguage::Bind(label, kQuestRow);
    e->objText = label->gameObject();
    e->objTip = TipDot(scene, s, {55, 55});
    root->SetActive(true);
    return root;
}

GameObject* RewardLayouts::BuildEnterDailyTask(Scene& scene, GameObject* parent, engine::Vector2 pos) {
    GameObject* root = LayoutKit::WidgetRoot(scene, parent, "EnterDailyTask", {130, 130}, pos);
    LayoutKit::AddImage(root, "EnterDailyTask");
    auto* e = root->AddComponent<EnterDailyTask>();
    // The button sits on the root itself. The glow, icon and dot above it take no raycasts, so
    // they don't catch taps meant for it.
    root->AddComponent<engine::Button>()->AddListener(e, [e] { e->EnterButton(); });

    // The highlight that pulses around the icon; the button hides it at each showing.
    GameObject* glow = LayoutKit::Node(scene, root, "Slot", {150, 150});
    // At 150 against the root's 130, the glow sticks out by 10 on each side. It is made before the
    // icon so that the icon is drawn over it.
    LayoutKit::AddImage(glow, "EnterDailyTaskGlow", {1, 0.9f, 0.4f, 0.6f})->SetRaycastTarget(false);
    e->slot = glow;
    LayoutKit::AddImage(LayoutKit::Node(scene, root, "Icon", {90, 90}), "DailyTaskIcon")
        ->SetRaycastTarget(false);
    e->tipPoint = TipDot(scene, root, {50, 50});
    root->SetActive(true);
    return root;
}
