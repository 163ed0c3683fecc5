/*
 * Draws the chest from LevelChestModel and the current level, and passes taps on to popups.
 * RefreshContent is the one place that draws, and it runs on enabling, on a language change and
 * when a chest is opened.
 */
#include "rewards/LevelChestItem.h"

#include <string>

#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/UIManager.h"
#include "localization/LanguageNew.h"
#include "localization/MultiLanguage.h"
#include "rewards/LevelChestModel.h"
#include "rewards/UIChestOpen.h"

namespace {

void Effect(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

}  // namespace

void LevelChestItem::Awake() {
    // This subscription lasts until destruction, so a chest opened while the item is disabled
    // still redraws it. The language one is dropped on disabling, and OnEnable redraws to catch
    // up.
    chestOpened_ = LevelChestModel::Instance().actionChestOpened.Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void LevelChestItem::OnEnable() {
    languageChanged_ = LanguageNew::languageChangeAction.Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void LevelChestItem::OnDisable() {
    languageChanged_.Reset();
}

void LevelChestItem::OnDestroy() {
    chestOpened_.Reset();
    languageChanged_.Reset();
}

// At level 30 the label names level 40 while chest 3 may still be due, since the target is
// strictly above the current level.
void LevelChestItem::RefreshContent() {
    const int level = LevelDataManager::Instance().CurrentLevel();
    if (engine::Text* text = textTargetLevel) {
        text->SetText(MultiLanguage::GetLanguageStringById(kLevelRow) + " " +
                      std::to_string(LevelChestModel::TargetLevel(level)));
        MultiLanguage::SetFont(text);
    }
    const bool due = LevelChestModel::Instance().IsChestDue(level);
    if (engine::GameObject* open = objOpen) open->SetActive(due);
    engine::SkeletonAnimation* chest = saChest;
    if (!chest) return;
    // A time scale of 0 holds the chest still on its standby pose until a chest is due.
    chest->SetTimeScale(due ? 1.0f : 0.0f);
    if (chest->skeletonData()) chest->SetAnimation(0, "standby", true);
}

void LevelChestItem::OnButtonChestOpenTaped() {
    // Ignores taps while a chest is already being opened, so the popup isn't opened a second time.
    if (LevelChestModel::Instance().isOpening) return;
    Effect("button_taped");
    UIChestOpen::chestType = ChestType::LevelChest;
    UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
}

void LevelChestItem::OnButtonChestInfoTaped() {
    Effect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UILevelChestInfo);
}
