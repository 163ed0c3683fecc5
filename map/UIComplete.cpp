/*
 * Books a win and shows it in one pass through OnEnter. The star steps run on as sequences after
 * OnEnter returns, each paying its own coins into the piggy bank. Continue and to-map both close
 * the screen and load the level screen, but Continue first moves the current level on and leaves a
 * request in Menu::nextAction.
 */
#include "map/UIComplete.h"

#include <algorithm>
#include <string>

#include "board/GameManager.h"
#include "boosters/UI_ToolInPlay.h"
#include "economy/CardGold.h"
#include "economy/PiggyBankModel.h"
#include "economy/SystemPorting.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/ScoreAdd.h"
#include "localization/MultiLanguage.h"
#include "map/Menu.h"
#include "rewards/PanelDailyTask.h"

namespace {

// The row of the language table whose text stands before the level number.
constexpr int kLevelRow = 89;
// More open levels than this show the close button.
constexpr int kCloseButtonLevels = 5;

}  // namespace

void UIComplete::OnEnter() {
    UIBasePanel::OnEnter();
    PlayEffect("pass");
    LevelDataManager& levels = LevelDataManager::Instance();
    const int level = levels.CurrentLevel();

    PanelDailyTask::CountLevelComplete();
    if (DataManager::GetTaskType() == TaskType::WinCount) DataManager::ChangetTaskCount(1);
    // The pass count is raised for every index from 0 up to this level: winning level 3 touches 0,
    // 1, 2 and 3.
    for (int i = 0; i <= level; ++i) DataManager::ChangePassCount(i, 1);

    if (engine::Text* text = textLevel) {
        text->SetText(MultiLanguage::GetLanguageStringById(kLevelRow) + " " + std::to_string(level));
        MultiLanguage::SetFont(text);
    }
    if (engine::Text* text = textScore) {
        ScoreAdd::Instance().StartAdding(text, levels.CurrentScore());
        MultiLanguage::SetFont(text);
    }

    const int starCount = levels.GetLevelStarCount(level);
    if (stars[0]) {
        for (int k = 1; k <= 3; ++k) {
            engine::GameObject* star = stars[static_cast<size_t>(k - 1)];
            if (!star) continue;
            star->SetActive(k <= starCount);
            // The steps start half a second apart: about 0.33, 0.83 and 1.33 s after opening for
            // stars 1, 2 and 3.
            if (k <= starCount)
                StartSequence(DelayPlayStarSound(k, static_cast<float>(k) * 0.5f - 1.0f / 6.0f));
        }
    }

    if (std::find(kRateLevels.begin(), kRateLevels.end(), level) != kRateLevels.end())
        Invoke("ShowRateUs", 1, [this] { ShowRateUs(); });
    else
        SystemPorting::OpenBigAd();
    SystemPorting::WinStage(level);

    // The board's score is final here: the win waits for every clearing point before this opens.
    if (GameManager* board = GameManager::instance) {
        DataManager::SetStageScore(level, board->currentScore);
        DataManager::SetStageStars(level, board->currentStarCount);
    }

    // The stored total takes in the cards of this level, while the label shows only the gain, such
    // as "+4".
    CardGold::SetCount(CardGold::Count() + CardGold::collectCardCount);
    if (engine::Text* text = textCardCount) text->SetText("+" + std::to_string(CardGold::collectCardCount));

    if (engine::GameObject* close = objClose) close->SetActive(levels.OpenLevelsCount() > kCloseButtonLevels);

    // The boosters in the bar's order.
    for (int i : {0, 1, 2, 6, 3, 4, 5})
        if (!DataManager::IsToolLocked(i) && UI_ToolInPlay::IsUnlimited(i)) UI_ToolInPlay::Setlimited(i);
}

engine::Sequence UIComplete::DelayPlayStarSound(int k, float delay) {
    co_await engine::seconds(delay);
    PlayEffect("pass_star" + std::to_string(k));
    // With the block in the layout the coins go through it; otherwise the model is paid directly.
    // Either way star k uses index k - 1.
    if (PiggyBankContent* content = piggyBankContent) {
        content->TryAddCoinsToPiggy(k - 1);
    } else {
        PiggyBankModel& piggy = PiggyBankModel::Instance();
        // Compares the statuses by number, so it depends on the order of PiggyStatus: CanNotBuy
        // and the values after it take coins, lower ones take none.
        if (static_cast<int>(piggy.GetStatus()) >= static_cast<int>(PiggyStatus::CanNotBuy))
            piggy.AddGems(PiggyBankModel::starGems[k - 1]);
    }
    engine::Tweens::ShakePosition(transform(), 0.15f, engine::Vector3{30, 30, 0}, 50, 90);
}

void UIComplete::OnButtonContinueTaped() {
    PlayEffect("button_taped");
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.SetCurrentLevel(levels.PlayableLevel(levels.CurrentLevel() + 1));
    OnCloseAnimationFinshied();
    // Left before the scene change so that the level screen can find it on arrival. UIMap::Init
    // drops it if the map comes up instead.
    Menu::nextAction = LevelNextAction::PopUpPlayPanel;
    if (SceneMngr* switcher = SceneMngr::Instance()) switcher->GotoSceneLevel();
}

void UIComplete::OnBackKey() { OnButtonToMapTaped(); }

// Leaves Menu::nextAction and the current level as they are, so no play panel is asked for.
void UIComplete::OnButtonToMapTaped() {
    PlayEffect("button_taped");
    OnCloseAnimationFinshied();
    if (SceneMngr* switcher = SceneMngr::Instance()) switcher->GotoSceneLevel();
}

void UIComplete::OnButtonShareTaped() {
    PlayEffect("button_taped");
    SystemPorting::OpenShare();
}

void UIComplete::ShowRateUs() {
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::UIRateUS);
}
