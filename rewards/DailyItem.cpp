/*
 * Takes the badge's state from DailyLoginMode each time the content is refreshed, and leaves the
 * reward itself to the panel that a tap opens.
 */
#include "rewards/DailyItem.h"

#include "foundation/AudioManager.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "rewards/DailyLoginMode.h"

void DailyItem::OnEnable() {
    RefreshContent();
}

void DailyItem::RefreshContent() {
    const DailyLoginMode& model = DailyLoginMode::Instance();
    // Only 0 means due; −1 stands for unavailable and must not light the badge.
    if (engine::GameObject* badge = objContent)
        badge->SetActive(model.IsValid() && model.GetNextBonusTime() == 0);
}

void DailyItem::OnButtonTaped(int /*unused*/) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
}
