/*
 * Writes the level of the next chest into the popup on every entry, so the number follows the
 * current level; without a text label it stops after the base entry.
 */
#include "rewards/UILevelChestInfo.h"

#include <string>

#include "foundation/LevelDataManager.h"
#include "localization/MultiLanguage.h"
#include "rewards/LevelChestModel.h"

void UILevelChestInfo::OnEnter() {
    UIBasePanel::OnEnter();
    engine::Text* text = textContent;
    if (!text) return;
    const int target = LevelChestModel::TargetLevel(LevelDataManager::Instance().CurrentLevel());
    text->SetText(MultiLanguage::GetLanguageStringById(kReachRow) + " " + std::to_string(target) + " " +
                  MultiLanguage::GetLanguageStringById(kToOpenRow));
    MultiLanguage::SetFont(text);
}
