/*
 * Keeps the button in step with the daily wheel's model, redrawing on the model's change event and
 * whenever the item is enabled. The tap itself changes nothing in the model and just opens the
 * panel.
 */
#include "rewards/PowerUpsItem.h"

#include "foundation/AudioManager.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "rewards/DailyBoosterWheelModel.h"

void PowerUpsItem::Awake() {
    // Tied to this item: dropped when it is removed.
    DailyBoosterWheelModel::actionStatusChanged.Add(this, [this] { RefreshContent(); });
}

void PowerUpsItem::OnEnable() {
    RefreshContent();
}

void PowerUpsItem::RefreshContent() {
    const DailyBoosterWheelModel& model = DailyBoosterWheelModel::Instance();
    if (engine::GameObject* content = objContent) content->SetActive(model.IsValid());
    // A wait of zero means the spin is due now.
    if (engine::GameObject* tips = objTips) tips->SetActive(model.GetNextSpinTime() == 0);
}

void PowerUpsItem::OnButtonTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIPowerUps);
}
