/*
 * Draws the daily quest from its model and pays the reward. Enabling the widget starts a redraw
 * each second and disabling stops it. Each redraw asks the model afresh, so a midnight that passes
 * while the widget is shown turns it back to an empty bar. Collecting marks the day, pays the
 * coins and reports them in the success panel.
 */
#include "rewards/QuestPassLevels.h"

#include <algorithm>
#include <string>

#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/DataManager.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/UISuccessful.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"
#include "rewards/QuestPassLevelsModel.h"

namespace {

constexpr int kTarget = QuestPassLevelsModel::kTarget;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The filled share of the bar: 4 levels give 0.4, and 13 stay at 1.
float Progress(int count) {
    return std::min(1.0f, static_cast<float>(count) / static_cast<float>(kTarget));
}

}  // namespace

void QuestPassLevels::OnEnable() {
    RefreshContent();
    const int count = QuestPassLevelsModel::Instance().IndexLevels();
    // Replays the latest step: with 4 levels the bar runs from 0.3 to 0.4. A count of 0 has no
    // step to replay, and from 11 on both ends are 1.
    if (engine::Image* bar = imageFill; bar && count > 0) {
        engine::Tweens::Kill(bar);
        bar->SetFillAmount(Progress(count - 1));
        engine::Tweens::Fill(*bar, Progress(count), kBarTweenTime);
    }
    // The first repeat comes after a full second, when the half-second fill is over; a redraw sets
    // the bar directly and would cut into it.
    InvokeRepeating("RefreshContent", kRefreshInterval, kRefreshInterval, [this] { RefreshContent(); });
}

void QuestPassLevels::OnDisable() {
    CancelInvoke("RefreshContent");
}

void QuestPassLevels::RefreshContent() {
    QuestPassLevelsModel& model = QuestPassLevelsModel::Instance();
    // This read can also write: on a new day it sets the count to 0 and stamps the day.
    const int count = model.IndexLevels();
    if (engine::Text* progress = textProgrees)
        progress->SetText(std::to_string(std::min(kTarget, count)) + "/" + std::to_string(kTarget));
    if (engine::Image* bar = imageFill) bar->SetFillAmount(Progress(count));

    if (count < kTarget) {
        Show(objCollect, false);
        Show(objSlider, true);
    } else {
        Show(objSlider, false);
        Show(objCollect, true);
        const bool collected = model.IsCollected();
        if (engine::Button* button = buttonCollect) button->SetInteractable(!collected);
        Show(objTextCollect, !collected);
        Show(objCheck, collected);
        // Has to follow the count text set above, since it replaces 10/10 in the same label.
        if (engine::Text* progress = textProgrees; progress && collected)
            progress->SetText(MultiLanguage::GetLanguageStringById(kComeBackLaterRow));
    }
    if (engine::Text* left = textLeftTime) left->SetText(Utility::GetFullTimeSting(model.GetDailyLeftTime()));
}

void QuestPassLevels::OnButtonCollectTaped() {
    // The mark is stored before the coins are added, and the redraw at the end relies on it to
    // disable the button and show the check.
    QuestPassLevelsModel::Instance().SetCollected();
    const int reward = QuestPassLevelsModel::kReward;
    DataManager::ChangeGoldCount(reward);
    UISuccessful::SetType(UISuccessfullType::Coins, MultiLanguage::GetLanguageStringById(kCongratulationsRow),
                          MultiLanguage::GetLanguageStringById(kYouHaveGotRow) + " " +
                              std::to_string(reward) + " " + MultiLanguage::GetLanguageStringById(kCoinsRow));
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    RefreshContent();
}
