/*
 * Builds the timed-quest widget of a screen and the popup that shows the quest's reward.
 * BuildLevelTask lays out one tree and fills the fields of its LevelTask component, with
 * BuildReward adding the reward corner and BuildStates the running, completed and timed-out slots
 * that share one place. The running slot starts visible, while the other two, the light and the
 * sparkles wait switched off. The popup takes another path: Register hands BuildTaskBonus to the
 * scene, which runs it when that layout is loaded. Both take their reward pictures from
 * kEntryPictures.
 */
#include "rewards/layouts/TaskLayouts.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"
#include "rewards/LevelTask.h"
#include "rewards/LevelTaskLight.h"
#include "rewards/PanelTaskBonus.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

namespace {

constexpr engine::Color kInk = LayoutKit::kInk;
// Rows of the shared text table, used through MultiLanguage::Bind. The texts in kTimeUp and kNext
// go through a Language component that carries its own list instead.
constexpr int kQuestRow = 17;       // "Quest"
constexpr int kCollectRow = 47;     // "Collect"
constexpr int kCompletedRow = 125;  // "Completed"

// Our own texts, in the text table's language order.
const std::vector<std::string> kTimeUp = {
    "Time's up!",    "¡Se acabó el tiempo!", "O tempo acabou!", "انتهى الوقت!",  "Temps écoulé !",
    "時間切れ！",    "Zeit abgelaufen!",     "시간 종료!",      "時間到！",      "समय समाप्त!",
    "Время вышло!",  "Tempo scaduto!",       "Waktu habis!",    "Süre doldu!",   "Tijd is om!",
    "Tiden är ute!", "Timpul a expirat!",    "Koniec czasu!",   "Τέλος χρόνου!", "Lejárt az idő!"};
// The position picks the language, so this list and kTimeUp need the same 20 entries in the same
// order; index 5, for instance, is Japanese in both. Leaving one out would shift each later
// language by one.
const std::vector<std::string> kNext = {"Next",  "Siguiente",  "Próxima",    "التالي",  "Suivante",
                                        "次へ",  "Weiter",     "다음",       "下一個",  "अगला",
                                        "Далее", "Avanti",     "Berikutnya", "Sonraki", "Volgende",
                                        "Nästa", "Următoarea", "Dalej",      "Επόμενο", "Következő"};

// The picture of each reward-vector entry, in entry order (the reward panels' pictures).
constexpr std::array<const char*, 10> kEntryPictures = {
    "BonusGet_Coins",     "BonusGet_Lives",     "BonusGet_Joker",        "BonusGet_Hammer",
    "BonusGet_Add5Cards", "BonusGet_AllFaceUp", "BonusGet_ForeseeACard", "BonusGet_RemoveBarrier",
    "BonusGet_Fireworks", "BonusGet_Undo"};

// Shared by the completed and timed-out slots. The button is made without a text because each
// caller adds its own translated label, and it is green unless the caller recolours it. It relies
// on MakeButton having put an Image on the button's object.
engine::Button* StateButton(Scene& scene, GameObject* parent, const std::string& name, Vector2 pos,
                            LevelTask* task, std::function<void()> onClick) {
    engine::Button* button =
        LayoutKit::MakeButton(scene, parent, name, "", {150, 54}, pos, task, std::move(onClick));
    button->GetComponent<engine::Image>()->SetColor({0.3f, 0.72f, 0.35f, 1});
    return button;
}

GameObject* BuildTaskBonus(Scene& scene, GameObject* parent) {
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::TaskBonus)));
    auto* p = root->AddComponent<PanelTaskBonus>();
    GameObject* slot = LayoutKit::Node(scene, root, "Slot", {220, 220});
    LayoutKit::Picture(slot, "TaskBonusGlow", {1, 0.9f, 0.5f, 0.9f});
    // Slot i belongs to entry i of the reward vector, so i = 3 is the hammer, and bonusSlot and
    // bonusSlotText must have room for all 10. The pictures lie on top of each other at {0, 10}
    // and start hidden, so the panel has to switch on the right one.
    for (std::size_t i = 0; i < kEntryPictures.size(); ++i) {
        GameObject* entry = LayoutKit::PictureNode(scene, slot, "Bonus" + std::to_string(i),
                                                   kEntryPictures[i], {140, 140}, {0, 10});
        entry->SetActive(false);
        p->bonusSlot[i] = entry;
        // A child of the entry, so the count appears and disappears together with its picture.
        engine::Text* count = LayoutKit::Label(scene, entry, "Count", "", 40, {200, 56}, {0, -90});
        count->gameObject()->AddComponent<engine::Outline>();
        p->bonusSlotText[i] = count;
    }
    GameObject* effect = LayoutKit::Sparkle(scene, slot, "Effect")->gameObject();
    effect->SetActive(false);
    p->effect = effect;
    p->slot = slot;
    // Unlike the quest widget, the popup is handed back switched off, so building it shows nothing
    // yet.
    root->SetActive(false);
    return root;
}

// The reward corner: one picture per reward kind (the one of the quest shows) and the reward's text.
void BuildReward(Scene& scene, GameObject* root, LevelTask* task) {
    // Below the title, which would otherwise be drawn under its top edge.
    GameObject* reward = LayoutKit::Node(scene, root, "BonusIcon", {116, 120}, {-148, -14});
    LayoutKit::Picture(reward, "LevelTaskRewardBg", {1, 0.93f, 0.75f, 1});
    // The widget stores its pictures by LevelBonusType, but kEntryPictures is ordered by
    // reward-vector entry, so BonusEntry translates one numbering into the other. Its result is
    // used as an index and must lie from 0 to 9; a new reward kind therefore needs a valid entry
    // there and room in task->icon.
    for (int i = 0; i < kLevelBonusTypeCount; ++i) {
        const auto type = static_cast<LevelBonusType>(i);
        const auto entry = static_cast<std::size_t>(LevelTask::BonusEntry(type));
        GameObject* picture =
            LayoutKit::PictureNode(scene, reward, "Icon" + std::string(LevelBonusTypeName(type)),
                                   kEntryPictures[entry], {62, 62}, {0, 24});
        picture->SetActive(false);
        task->icon[static_cast<std::size_t>(i)] = picture;
    }
    task->bonusTextGo = LayoutKit::Label(scene, reward, "BonusText", "", 16, {116, 56}, {0, -30}, kInk);
    // The whole corner with its background and text, whereas task->icon holds the single pictures
    // inside it.
    task->bonusIcon = reward;
}

void BuildStates(Scene& scene, GameObject* root, LevelTask* task) {
    // All three state slots are centred at {60, -50} and would cover each other, so no more than
    // one should be on at a time. This one is left on as the starting state.
    GameObject* running = LayoutKit::Node(scene, root, "CollectSlot", {300, 50}, {60, -50});
    LayoutKit::PictureNode(scene, running, "Clock", "LevelTaskClock", {36, 36}, {-80, 0});
    task->timeTextGo = LayoutKit::Label(scene, running, "Time", "00:00:00", 28, {170, 44}, {20, 0}, kInk);
    task->collectSlot = running;

    GameObject* completed = LayoutKit::Node(scene, root, "CompletedSlot", {300, 54}, {60, -50});
    engine::Text* done = LayoutKit::Label(scene, completed, "CompletedTip", "Completed", 24, {140, 44},
                                          {-78, 0}, {0.15f, 0.55f, 0.2f, 1});
    MultiLanguage::Bind(done, kCompletedRow);
    // Kept as well as the slot, so that LevelTask can switch the "Completed" line without touching
    // the collect button beside it.
    task->completedTip = done->gameObject();
    engine::Button* collect =
        StateButton(scene, completed, "CollectButton", {75, 0}, task, [task] { task->ButtonCollect(); });
    MultiLanguage::Bind(LayoutKit::Label(scene, collect->gameObject(), "Label", "Collect", 26, {140, 50}),
                        kCollectRow);
    completed->SetActive(false);
    task->completedSlot = completed;

    GameObject* timeout = LayoutKit::Node(scene, root, "TimeOutSlot", {300, 54}, {60, -50});
    LayoutKit::Label(scene, timeout, "Text", "Time's up!", 22, {140, 44}, {-78, 0}, {0.75f, 0.2f, 0.15f, 1})
        ->gameObject()
        ->AddComponent<Language>(kTimeUp, "");
    engine::Button* next = StateButton(scene, timeout, "ResetButton", {75, 0}, task,
                                       [task] { task->ButtonReset(TaskLayouts::kResetSeconds); });
    // Orange replaces the green that StateButton has just set, which tells this button apart from
    // the collect button in the same spot.
    next->GetComponent<engine::Image>()->SetColor({0.95f, 0.6f, 0.15f, 1});
    LayoutKit::Label(scene, next->gameObject(), "Label", "Next", 26, {140, 50})
        ->gameObject()
        ->AddComponent<Language>(kNext, "");
    timeout->SetActive(false);
    task->timeOutSlot = timeout;
}

}  // namespace

// No animation controllers are registered here, because neither builder in this class attaches an
// animator.
void TaskLayouts::Register() {
    Scene::RegisterLayout(std::string(PanelTypeName(PanelType::TaskBonus)), BuildTaskBonus);
}

LevelTask* TaskLayouts::BuildLevelTask(Scene& scene, GameObject* parent, Vector2 pos, GameObject* tipMask) {
    GameObject* root = LayoutKit::Node(scene, parent, "LevelTask", {430, 160}, pos);
    // Off before the first component is added: LevelTask gets its fields one by one below and must
    // not start working with half of them set.
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Drawn in its screen's order (so a screen shown over the level screen, the farm, covers it) until
    // the first-completion tip lifts it above the dimming.
    canvas->SetOverrideSorting(false);
    canvas->SetSortingLayerName(LevelTask::kDefaultLayer);
    canvas->SetSortingOrder(LevelTask::kDefaultOrder);
    // The first-completion tip dims the screen around the widget; the dimming sits behind it.
    GameObject* mask = tipMask;
    // A mask passed in is used as it stands, and its on or off state is not touched here. The
    // fallback is 2000 x 3000 because it has to reach far past the 430 x 160 widget, and it is
    // made before the other children so that they are drawn over it. It takes no raycasts, so the
    // dimming doesn't catch taps.
    if (!mask) {
        mask = LayoutKit::Node(scene, root, "TipMask", {2000, 3000});
        LayoutKit::AddImage(mask, "", {0, 0, 0, 0.6f})->SetRaycastTarget(false);
        mask->SetActive(false);
    }

    LayoutKit::AddImage(LayoutKit::Node(scene, root, "Bg", {430, 160}), "LevelTaskBg", {1, 0.97f, 0.88f, 1})
        ->SetRaycastTarget(false);
    auto* task = root->AddComponent<LevelTask>();
    task->taskCanvas = canvas;
    task->tipMask = mask;
    MultiLanguage::Bind(LayoutKit::Label(scene, root, "Title", "Quest", 22, {140, 30}, {-148, 62}, kInk),
                        kQuestRow);
    task->taskTextGo = LayoutKit::Label(scene, root, "TaskText", "", 22, {300, 54}, {60, 50}, kInk);
    BuildReward(scene, root, task);

    task->slider = LayoutKit::Bar(scene, root, "Slider", {280, 32}, {60, 6});
    task->countTextGo = LayoutKit::Label(scene, root, "Count", "0/0", 24, {280, 32}, {60, 6});
    task->countTextGo->gameObject()->AddComponent<engine::Outline>();
    // These marks are the two ends of the bar: 280 wide and centred at x 60, it runs from 60 - 140
    // = -80 to 60 + 140 = 200. If the bar is moved or resized, both marks and the spark's starting
    // place must follow.
    task->sliderStartPos = LayoutKit::Node(scene, root, "SliderStart", {4, 4}, {-80, 6});
    task->sliderEndPos = LayoutKit::Node(scene, root, "SliderEnd", {4, 4}, {200, 6});
    // Starts at the left end of the bar, in the same place as SliderStart.
    GameObject* spark =
        LayoutKit::PictureNode(scene, root, "SliderEffect", "LevelTaskSpark", {30, 30}, {-80, 6});
    spark->GetComponent<engine::Image>()->SetColor({1, 1, 0.7f, 1});
    task->taskSliderEffect = spark;
    BuildStates(scene, root, task);

    GameObject* mark = LayoutKit::PictureNode(scene, root, "CompletedMark", "CheckMark", {54, 54}, {190, 58});
    mark->GetComponent<engine::Image>()->SetColor({0.2f, 0.75f, 0.3f, 1});
    mark->SetActive(false);
    task->completedMark = mark;

    GameObject* light = LayoutKit::Node(scene, root, "EffectLight", {430, 160});
    auto* glow = LayoutKit::Picture(light, "LevelTaskLight0", {1, 0.95f, 0.6f, 0.5f});
    auto* frames = light->AddComponent<LevelTaskLight>();
    frames->image = glow;
    // Four frames of 0.08 s give 0.32 s of light, and with the 1.5 s pause a full cycle lasts 1.82
    // s. The first name matches the picture the image was created with, so the light opens on its
    // first frame.
    frames->sprite = {"LevelTaskLight0", "LevelTaskLight1", "LevelTaskLight2", "LevelTaskLight3"};
    frames->time = kLightFrameSeconds;
    frames->interval = kLightInterval;
    light->SetActive(false);
    task->effectLight = light;
    // For the trail and the burst, LevelTask is given the objects, not the emitters, and both are
    // off until it switches them on.
    GameObject* trail = LayoutKit::Sparkle(scene, root, "EffectTrail", {0, 0})->gameObject();
    trail->SetActive(false);
    task->effectTrail = trail;
    GameObject* burst = LayoutKit::Sparkle(scene, root, "Burst")->gameObject();
    burst->SetActive(false);
    task->burstEffect = burst;
    // Every field of task is set by now. A part added later has to go above this line, or the
    // first showing would miss it.
    root->SetActive(true);
    return task;
}
