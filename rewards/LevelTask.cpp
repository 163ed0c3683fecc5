/*
 * Runs one timed quest at a time. GetTaskData copies the current quest into the fields and fills
 * the texts, ShowIcon draws them and animates the bar, and ShowTime redraws the countdown each
 * second. Progress, quest index and time live in DataManager, so they outlast the widget.
 * Collecting goes through ButtonReset, which animates the widget out, starts the next quest with
 * ResetTaskData and brings it back, while GetBonus hands the finished quest's reward to the bonus
 * panel.
 */
#include "rewards/LevelTask.h"

#include <algorithm>
#include <cstddef>

#include "economy/BonusVector.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/TaskType.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"
#include "rewards/PanelTaskBonus.h"
#include "rewards/TaskData.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

// Pads only single digits: 7 gives "07", while 120 stays "120". Expects a value that is not
// negative.
std::string TwoDigits(int value) {
    const std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

// The vector order differs from the enum order from Rocket on: Rocket is enum value 5 but entry 8,
// and CardsFaceup is 6 but entry 5. A plain cast would therefore pay the wrong reward. A value
// outside the enum falls back to entry 0, gold.
int LevelTask::BonusEntry(LevelBonusType type) {
    switch (type) {
        case LevelBonusType::Gold:
            return 0;
        case LevelBonusType::Life:
            return 1;
        case LevelBonusType::Joker:
            return 2;
        case LevelBonusType::Add5Card:
            return 3;
        case LevelBonusType::Hammer:
            return 4;
        case LevelBonusType::Rocket:
            return 8;
        case LevelBonusType::CardsFaceup:
            return 5;
        case LevelBonusType::SeeNextCard:
            return 6;
        case LevelBonusType::RemoveAllBlockers:
            return 7;
        case LevelBonusType::Undo:
            return 9;
    }
    return 0;
}

// Replaces just the first "{0}", so "Win {0} of {0}" with 5 gives "Win 5 of {0}". A template
// without the mark is returned unchanged.
std::string LevelTask::Fill(std::string_view templ, int value) {
    std::string text(templ);
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

void LevelTask::Awake() {
    // ShowIcon draws from the language index and texts that GetTaskData loads, so the reload is
    // subscribed ahead of the redraw.
    languageReload_ = MultiLanguage::languageChangeAction.Subscribe([this] { GetTaskData(); });
    languageRedraw_ = MultiLanguage::languageChangeAction.Subscribe([this] { ShowIcon(); });
    // On the first run no quest has been started yet, so one is started before GetTaskData reads
    // it.
    if (Store().GetInt(kFirstKey) == 0) {
        Store().SetInt(kFirstKey, 1);
        ResetTaskData();
    }
    GetTaskData();
    // Sets the bar straight to the saved progress, for example 3 of 5 as 0.6, so the tween in
    // ShowIcon starts from there. A quest saved as complete starts with a full bar and goes to the
    // completed state without replaying CompleteAni.
    if (engine::Image* bar = slider)
        bar->SetFillAmount(taskCount > 0 ? static_cast<float>(DataManager::GetTaskCount()) /
                                               static_cast<float>(taskCount)
                                         : 0);
}

void LevelTask::OnDestroy() {
    languageReload_.Reset();
    languageRedraw_.Reset();
}

void LevelTask::OnEnable() {
    Refresh();
}

void LevelTask::Refresh() {
    GetTaskData();
    ShowIcon();
    // Drops the earlier repeat first, otherwise each showing would add another countdown. ShowTime
    // is then called directly because the repeat first fires after one second.
    CancelInvoke(kCountdownCall);
    ShowTime();
    InvokeRepeating(kCountdownCall, 1, 1, [this] { ShowTime(); });
}

void LevelTask::GetTaskData() {
    // A stored index naming no quest, or a quest with a broken child, reads as the first quest, so the
    // widget never reads outside the list; the next quest started puts the index right.
    const auto quest = TaskData::Current();
    // Without a quest the fields keep their old values, and ShowIcon draws nothing while this is
    // false.
    loaded_ = quest.has_value();
    if (!quest) {
        engine::Log::Error("LevelTask", "no quest to show: the quest list is empty or damaged");
        return;
    }
    time = quest->time;
    taskCount = quest->count;
    bonusValue = quest->bonusValue;
    bonusType = quest->bonusType;
    const int saved = MultiLanguage::SavedLanguageIndex();
    // A negative saved index means row 0 is used, since the index selects an array row.
    languageIndex = saved < 0 ? 0 : saved;
    for (int row = 0; row < LevelTaskTemplates::kLanguageCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        for (std::size_t c = 0; c < LevelTaskTemplates::kTaskColumns; ++c)
            taskText[r][c] = Fill(LevelTaskTemplates::kTask[r][c], taskCount);
        for (std::size_t c = 0; c < LevelTaskTemplates::kBonusColumns; ++c)
            bonusText[r][c] = Fill(LevelTaskTemplates::kBonus[r][c], bonusValue);
    }
}

// Quest numbers start at 1 and wrap after the last: in a list of 5, quest 5 is followed by 6,
// which becomes 1. An empty list leaves the saved quest untouched, though the bar is already
// cleared.
void LevelTask::ResetTaskData() {
    SetFill(0);
    const TaskData::List list = TaskData::Load();
    if (list.count == 0) {
        engine::Log::Error("LevelTask", "no quest to start: the quest list is empty or damaged");
        return;
    }
    int next = DataManager::GetTaskIndex() + 1;
    if (next >= list.count + 1 || next < 1) next = 1;
    DataManager::SetTaskIndex(next);
    const auto quest = list.AtOrFirst(next);
    if (quest) DataManager::SetTaskType(quest->taskType);
    // The count is changed by a difference, so subtracting its own value brings it to zero.
    DataManager::ChangetTaskCount(-DataManager::GetTaskCount());
    DataManager::SetTaskTime();
}

void LevelTask::SetFill(float fill) {
    if (engine::Image* bar = slider) bar->SetFillAmount(fill);
}

// Places the spark on the straight line between the two markers: from x -100 to 100, a fill of
// 0.25 gives -50. Local positions are used, so all three objects need the same parent space.
void LevelTask::MoveSliderEffect(float fill) {
    engine::GameObject* spark = taskSliderEffect;
    engine::GameObject* from = sliderStartPos;
    engine::GameObject* to = sliderEndPos;
    if (!spark || !from || !to) return;
    const engine::Vector3 a = from->transform().localPosition();
    const engine::Vector3 b = to->transform().localPosition();
    spark->transform().SetLocalPosition(a + (b - a) * fill);
}

// The state follows the bar's fill, not the saved progress. When progress reaches 5 of 5 with the
// bar at 0.8, the running state is drawn first, the bar fills, and CompleteAni then switches to
// completed.
void LevelTask::ShowIcon() {
    if (!loaded_) return;
    for (int i = 0; i < kLevelBonusTypeCount; ++i)
        Show(icon[static_cast<std::size_t>(i)], i == static_cast<int>(bonusType));
    const auto row = static_cast<std::size_t>(languageIndex);
    SetText(taskTextGo, taskText[row][static_cast<std::size_t>(DataManager::GetTaskType())]);
    const int progress = DataManager::GetTaskCount();
    SetText(countTextGo, std::to_string(progress) + "/" + std::to_string(taskCount));
    SetText(bonusTextGo, bonusText[row][static_cast<std::size_t>(bonusType)]);

    const int left = DataManager::GetTaskTime(time);
    engine::Image* bar = slider;
    const float fill = bar ? bar->fillAmount() : 0;
    // A full bar counts only with at least one second left; at zero the timed-out slot shows
    // instead.
    if (left >= 1 && fill >= 1) {
        Show(bonusIcon, true);
        Show(completedSlot, true);
        Show(effectLight, true);
        Show(effectTrail, true);
        Show(collectSlot, false);
        Show(timeOutSlot, false);
    } else {
        Show(effectLight, false);
        Show(effectTrail, false);
        Show(completedSlot, false);
        Show(bonusIcon, left > 0);
        Show(collectSlot, left > 0);
        Show(timeOutSlot, left <= 0);
    }
    if (!bar || fill >= 1) return;
    // Progress can pass the goal: 7 of 5 would be 1.4 and is held at 1. A goal of zero gives an
    // empty bar instead of a division by zero.
    const float target = engine::Mathf::Clamp01(
        taskCount > 0 ? static_cast<float>(progress) / static_cast<float>(taskCount) : 0);
    engine::Tweens::Fill(*bar, target, kFillSeconds)
        .OnUpdate([this, bar] { MoveSliderEffect(bar->fillAmount()); })
        .OnComplete([this, bar] {
            if (bar->fillAmount() >= 1) CompleteAni();
        });
}

void LevelTask::ShowTime() {
    const int t = DataManager::GetTaskTime(time);
    // A quest past its time shows 00:00:00 until the widget is shown again and switches to timed out.
    const int shown = std::max(t, 0);
    // 3725 seconds are split into 1 hour, 2 minutes and 5 seconds, shown as 01:02:05.
    SetText(timeTextGo,
            TwoDigits(shown / 3600) + ":" + TwoDigits(shown % 3600 / 60) + ":" + TwoDigits(shown % 60));
}

// Plays in steps, each started by the end of the one before: the tip shrinks from double size, the
// widget punches, then the mark does the same. The mark is hidden first so that it appears only at
// its own step. A missing tip or mark ends the chain there, and the one-time hint is not shown.
void LevelTask::CompleteAni() {
    Show(collectSlot, false);
    Show(completedMark, false);
    Show(completedSlot, true);
    Show(effectLight, true);
    Show(effectTrail, true);
    engine::GameObject* tip = completedTip;
    if (!tip) return;
    tip->transform().SetLocalScale({2, 2, 1});
    engine::Tweens::Scale(tip->transform(), 1.0f, 0.5f).SetEase(engine::Ease::InQuad).OnComplete([this] {
        engine::Tweens::PunchScale(transform(), {0.05f, 0.05f, 0.05f}, 0.5f, 10, 1);
        engine::GameObject* mark = completedMark;
        if (!mark) return;
        mark->SetActive(true);
        mark->transform().SetLocalScale({2, 2, 1});
        engine::Tweens::Scale(mark->transform(), 1.0f, 0.5f)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([this, mark] {
                engine::Tweens::PunchScale(mark->transform(), {0.05f, 0.05f, 0.05f}, 0.5f, 10, 1)
                    .OnComplete([this] {
                        if (Store().GetInt(kTipKey) == 0) {
                            // Saved before the hint shows, so it appears once even if the widget
                            // goes away while it is up.
                            Store().SetInt(kTipKey, 1);
                            ShowTip();
                        }
                    });
            });
    });
}

void LevelTask::ShowTip() {
    if (engine::Canvas* canvas = taskCanvas) {
        // Lifted out of its screen's drawing order only while the tip shows.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(kFrontLayer);
        canvas->SetSortingOrder(kFrontOrder);
    }
    Show(tipMask, true);
}

// Undoes what ShowTip did to the canvas, then starts the replacement. GetBonus can follow
// ButtonReset because the next quest loads only when the 0.25 second exit tween completes, so
// bonusType and bonusValue still belong to the finished quest.
void LevelTask::ButtonCollect() {
    if (engine::Canvas* canvas = taskCanvas) {
        canvas->SetSortingLayerName(kDefaultLayer);
        canvas->SetSortingOrder(kDefaultOrder);
        canvas->SetOverrideSorting(false);
    }
    Show(tipMask, false);
    ButtonReset(1);
    GetBonus();
}

// Clears the whole vector first so no earlier reward remains in it. A Rocket reward of 2 puts 2 in
// entry 8 and leaves the others as cleared. The position comes from the first icon whatever the
// reward kind.
void LevelTask::GetBonus() {
    if (engine::GameObject* first = icon[0]) PanelTaskBonus::pos = first->transform().position();
    PanelTaskBonus::bonus = BonusVector{};
    PanelTaskBonus::bonus[static_cast<std::size_t>(BonusEntry(bonusType))] = bonusValue;
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::TaskBonus);
}

void LevelTask::ButtonReset(float duration) {
    Show(effectLight, false);
    Show(effectTrail, false);
    // Stops tweens still running on the widget, such as the punch from CompleteAni, so they don't
    // compete with the exit.
    engine::Tweens::Kill(transform());
    const engine::Vector3 home = transform().localPosition();
    const float y = home.y;
    // Runs after this method has returned, so duration and y are captured by value.
    auto secondHalf = [this, duration, y] {
        if (engine::GameObject* burst = burstEffect) {
            // Made under the widget's parent, so the burst is not shrunk along with the widget,
            // which is at scale 0 at this point in the scaling variant.
            engine::GameObject* copy = scene().Instantiate(*burst, gameObject()->parent());
            copy->transform().SetPosition(transform().position());
            copy->SetActive(true);
            scene().Destroy(copy, kBurstSeconds);
        }
        SetFill(0);
        // The next quest must be saved before Refresh, which loads whatever quest is current.
        ResetTaskData();
        Refresh();
        if (isScaleAnimation)
            engine::Tweens::Scale(transform(), 1.0f, duration);
        else
            engine::Tweens::LocalMoveY(transform(), y, duration);
    };
    // The way out takes 0.25 seconds, shrinking to nothing or rising 200 units; the way back takes
    // the caller's duration.
    if (isScaleAnimation)
        engine::Tweens::Scale(transform(), 0.0f, kReplaceSeconds).OnComplete(secondHalf);
    else
        engine::Tweens::LocalMoveY(transform(), y + kReplaceRise, kReplaceSeconds).OnComplete(secondHalf);
}
