/*
 * Books a loss as soon as it opens: mascot, labels and ad first, then the counters, the life and
 * the saved failure. Continue and to-map both close the screen and load the level screen. Continue
 * also asks for the play panel through Menu::nextAction.
 */
#include "map/UIFailed.h"

#include <string>

#include "economy/LivesModel.h"
#include "economy/SystemPorting.h"
#include "engine/store/Preferences.h"
#include "foundation/Avatar.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/SceneMngr.h"
#include "localization/MultiLanguage.h"
#include "map/Menu.h"

namespace {

constexpr int kLevelRow = 89;

// A missing key counts as 0, so the first loss stores 1.
void AddOne(const char* key) {
    engine::KeyValueStore& store = engine::Preferences::Store();
    store.SetInt(key, store.GetInt(key, 0) + 1);
}

}  // namespace

void UIFailed::OnEnter() {
    UIBasePanel::OnEnter();
    if (Avatar* mascot = Avatar::Instance()) mascot->DoSad1();
    PlayEffect("Fail");
    LevelDataManager& levels = LevelDataManager::Instance();
    const int level = levels.CurrentLevel();

    if (engine::Text* text = textLevel) {
        text->SetText(MultiLanguage::GetLanguageStringById(kLevelRow) + " " + std::to_string(level));
        MultiLanguage::SetFont(text);
    }
    if (engine::Text* text = textScore) {
        text->SetText(std::to_string(levels.CurrentScore()));
        MultiLanguage::SetFont(text);
    }

    SystemPorting::OpenBigAd();
    AddOne(kFailCountKey);
    AddOne(kSaleOffPackKey);
    // One report per play of a level, however often this screen opens before the board resets.
    if (!DataManager::isEndGame) {
        DataManager::isEndGame = true;
        SystemPorting::LoseStage(level);
    }
    // The guard above covers only the report; the life and the failed-times count go with each
    // opening.
    LivesModel::Instance().SubtracALife();
    LevelDataManager::SetGameFailedTimes(LevelDataManager::GameFailedTimes() + 1);
    levels.SaveFailed();
}

void UIFailed::OnButtonContinueTaped() {
    PlayEffect("button_taped");
    OnCloseAnimationFinshied();
    // Set before the scene change. The current level is not moved, so it is still the lost one.
    Menu::nextAction = LevelNextAction::PopUpPlayPanel;
    if (SceneMngr* switcher = SceneMngr::Instance()) switcher->GotoSceneLevel();
}

void UIFailed::OnBackKey() { OnButtonToMapTaped(); }

// Asks for no play panel: Menu::nextAction keeps its value.
void UIFailed::OnButtonToMapTaped() {
    PlayEffect("button_taped");
    OnCloseAnimationFinshied();
    if (SceneMngr* switcher = SceneMngr::Instance()) switcher->GotoSceneLevel();
}

void UIFailed::OnButtonShareTaped() {
    PlayEffect("button_taped");
    SystemPorting::OpenShare();
}
