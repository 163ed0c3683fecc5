/*
 * Runs the panel shown before a level starts: it titles the level, draws three booster slots, and
 * turns Play into stock changes, a scene switch and a prefetch. ShowTool draws a slot from
 * DataManager's lock and stock plus the static isUseLevelTool choice, so UseTool changes those
 * values first and redraws after. The choice outlives the panel, which is why OnEnter drops
 * choices whose stock is gone before drawing. Play checks lives before it spends boosters, then
 * leaves the rest to sequences on the panel manager.
 */
#include "map/PanelLevel.h"

#include <string>

#include "board/LevelLoader.h"
#include "boosters/PanelToolInfo.h"
#include "boosters/PanelToolUnLock.h"
#include "economy/LivesModel.h"
#include "economy/SystemPorting.h"
#include "engine/math/Color.h"
#include "engine/store/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "localization/MultiLanguage.h"

namespace {

constexpr engine::Color kLockedGrey{0.7f, 0.7f, 0.7f, 1};

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

bool IsShown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Language ids count from 1, so id 2 with level 12 takes entry 1, "Nivel {0}", and gives "Nivel
// 12". An id outside 1 to 20 falls back to entry 0.
std::string PanelLevel::LevelTitle(int level) {
    const int column = MultiLanguage::GetLangageId();
    const size_t index = column >= 1 && column <= static_cast<int>(kTitleFormats.size()) ? column - 1 : 0;
    std::string title(kTitleFormats[index]);
    const size_t at = title.find("{0}");
    if (at != std::string::npos) title.replace(at, 3, std::to_string(level));
    return title;
}

// Goes by booster index, not by unlock level: at a level past all three thresholds with 3 and 5
// both locked it returns 3, and 5 comes up once 3 is unlocked.
int PanelLevel::ToolToUnlock(int level) {
    for (int tool : {3, 4, 5})
        if (level >= DataManager::toolUnlockLevel[tool] && DataManager::IsToolLocked(tool)) return tool;
    return -1;
}

void PanelLevel::GetData() {
    PanelBase::GetData();
    DataManager::OnToolChange.Add(this, [this] { ShowAllTool(); });
}

void PanelLevel::OnEnter() {
    PanelBase::OnEnter();
    ++enterTimes;
    // A choice left over from an earlier visit is dropped when its stock is 0; otherwise Play
    // would take the count to -1. Choices still in stock stay ticked.
    for (int k = 0; k < kSlotCount; ++k)
        if (DataManager::GetToolCount(k + kFirstTool) < 1) isUseLevelTool[k] = false;
    ShowLevel();
    ShowAllTool();

    // Ends bounce loops from an earlier entry, or each button would be driven by two at once. The
    // kill and scale reset below matter because a loop can be cut off mid-squash.
    StopAllSequences();
    for (size_t i = 0; i < button.size(); ++i) {
        engine::GameObject* target = button[i];
        if (!target) continue;
        engine::Tweens::Kill(target->transform());
        target->transform().SetLocalScale({1, 1, 1});
        StartSequence(Bounce(button[i], i == 0 ? 1.9f : 1.5f));
    }
    CancelInvoke("UnLockTool");
    Invoke("UnLockTool", kUnlockDelay, [this] { UnLockTool(); });
    canPlay = true;
    ShowUFO();
    Show(videoButton, false);
}

void PanelLevel::OnExit() {
    PanelBase::OnExit();
    Show(ufoGo, false);
}

// Loops until its target is gone. The reference is held by value and tested before each step,
// because the button can disappear while the sequence sleeps.
engine::Sequence PanelLevel::Bounce(engine::Ref<engine::GameObject> target, float firstWait) {
    co_await engine::seconds(firstWait);
    struct Step {
        float x, y, time;
    };
    constexpr float s = kBounce;
    // With s = 0.08 the scales run (1.08, 0.96), (0.92, 1.04), (1.064, 0.96), (0.936, 1.04), (1,
    // 1). The times add up to 0.85 s, so the closing wait is 3.65 s and bounces start 4.5 s apart.
    constexpr Step steps[] = {{1 + s, 1 - s / 2, 0.2f},
                              {1 - s, 1 + s / 2, 0.2f},
                              {1 + 0.8f * s, 1 - s / 2, 0.15f},
                              {1 - 0.8f * s, 1 + s / 2, 0.15f},
                              {1, 1, 0.15f}};
    for (;;) {
        float spent = 0;
        for (const Step& step : steps) {
            if (!target) co_return;
            engine::Tweens::Scale(target->transform(), {step.x, step.y, 1}, step.time);
            co_await engine::seconds(step.time);
            spent += step.time;
        }
        // A new bounce begins 3 s after this one began, then waits 1.5 s.
        co_await engine::seconds(3.0f - spent + 1.5f);
    }
}

void PanelLevel::ShowLevel() {
    if (engine::Text* text = levelText) {
        text->SetText(LevelTitle(LevelDataManager::Instance().CurrentLevel()));
        if (SceneMngr* scenes = SceneMngr::Instance()) text->SetFont(scenes->fontDefalut);
    }
}

void PanelLevel::ShowUFO() {
    Show(ufoGo, engine::Preferences::Store().GetInt(kUfoKey, 0) == 1);
}

void PanelLevel::ShowAllTool() {
    for (int k = 0; k < kSlotCount; ++k) ShowTool(k);
}

void PanelLevel::ShowTool(int toolIndex) {
    if (toolIndex < 0 || toolIndex >= kSlotCount) return;
    const int k = toolIndex;
    const bool locked = DataManager::IsToolLocked(k + kFirstTool);
    const int n = DataManager::GetToolCount(k + kFirstTool);
    const bool chosen = isUseLevelTool[k];

    if (engine::Image* image = toolImage[k]) image->SetColor(locked ? kLockedGrey : engine::Color::White());
    Show(toolLock[k], locked);
    // An unlocked slot shows the mark when chosen and in stock, the count when in stock but not
    // chosen, and the add sign at 0. A locked slot shows none of these.
    const bool markShown = !locked && chosen && n > 0;
    // Must run before the mark is shown below: the pop plays only on the change from hidden to
    // shown, so a plain redraw doesn't repeat it.
    if (markShown && !IsShown(mark[k]) && mark[k]) {
        // The check mark pops in when it appears.
        engine::Transform& t = mark[k]->transform();
        engine::Tweens::Kill(t);
        t.SetLocalScale({3, 3, 3});
        engine::Ref<engine::GameObject> popped = mark[k];
        engine::Tweens::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::InQuad).OnComplete([popped] {
            if (popped) engine::Tweens::PunchScale(popped->transform(), {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1);
        });
    }
    Show(mark[k], markShown);
    Show(count[k], !locked && n > 0 && !chosen);
    Show(toolAdd[k], !locked && n == 0);
    if (engine::Text* text = countText[k]) {
        text->gameObject()->SetActive(!chosen && n != 0);
        text->SetText(std::to_string(n));
    }
    for (size_t j = 0; j < toolPriceText.size() && j < toolPrice.size(); ++j)
        if (engine::Text* text = toolPriceText[j]) text->SetText(std::to_string(toolPrice[j]));
}

void PanelLevel::UseTool(int toolIndex) {
    if (toolIndex < 0 || toolIndex >= kSlotCount) return;
    const int k = toolIndex;
    const int tool = k + kFirstTool;
    if (DataManager::IsToolLocked(tool)) return;
    PlayTap();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("item_select");
    if (DataManager::GetToolCount(tool) < 1) {
        if (DataManager::GetGoldCount() < toolPrice[k]) {
            if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::GoldShop);
            return;
        }
        // Buying also chooses: with 60 gold and none of slot 0, gold falls to 0, stock rises to 1
        // and the choice flips on. Stock has to rise before ShowTool, which hides the mark at 0.
        DataManager::ChangeGoldCount(-toolPrice[k]);
        DataManager::ChangeToolCount(tool, 1);
        isUseLevelTool[k] = !isUseLevelTool[k];
        ShowTool(k);
        SystemPorting::SendStatisticsToAndroid(SystemPorting::BuyToolEvent(tool, 1));
        SystemPorting::OnExchange(SystemPorting::ToolItem(tool), 1);
    } else {
        isUseLevelTool[k] = !isUseLevelTool[k];
        ShowTool(k);
    }
    SystemPorting::OnUse(SystemPorting::ToolItem(tool), 1);
}

void PanelLevel::Play() {
    if (!canPlay) return;
    // Blocks a second tap from spending boosters twice; the lives shop branch and the next OnEnter
    // lift it.
    canPlay = false;
    PlayTap();
    PanelManager* panels = PanelManager::instance;
    LivesModel& lives = LivesModel::Instance();
    if (lives.GetUnlimitedLeftTime() <= 0 && lives.CurrentLives() <= 0) {
        canPlay = true;
        // No life to play with and no unlimited period: the lives shop instead.
        if (panels) panels->EnterPanel(PanelType::LivesShop);
        return;
    }
    engine::KeyValueStore& store = engine::Preferences::Store();
    for (int k = 0; k < kSlotCount; ++k) {
        if (!isUseLevelTool[k]) continue;
        DataManager::ChangeToolCount(k + kFirstTool, -1);
        store.SetInt(kToolUseCountKey, store.GetInt(kToolUseCountKey, 0) + 1);
    }
    if (panels) {
        panels->ExitPanel();
        panels->StartSequence(LoadScene());
    }
    if (DataManager::GetTaskType() == TaskType::PlayCount) DataManager::ChangetTaskCount(1);
    if (panels) panels->StartSequence(LoadMap(LevelDataManager::Instance().CurrentLevel() + 1));
}

engine::Sequence PanelLevel::LoadScene() {
    co_await engine::seconds(kStartDelay);
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneGame();
}

engine::Sequence PanelLevel::LoadMap(int index) {
    // The loader keeps to levels 1 to 500 and asks nothing for a level already held.
    co_await LevelLoader::LoadMap(index, httpClient);
}

void PanelLevel::UnLockTool() {
    const int tool = ToolToUnlock(LevelDataManager::Instance().CurrentLevel());
    if (tool < 0) return;
    PanelToolUnLock::toolIndex = tool;
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::ToolUnLock);
}

// The index goes on unchanged, with no kFirstTool added, so the button must already use
// PanelToolInfo's numbering.
void PanelLevel::ShowToolTip(int index) {
    PlayTap();
    PanelToolInfo::toolIndex = index;
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::ToolInfo);
}

void PanelLevel::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
