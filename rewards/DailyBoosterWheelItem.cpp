/*
 * Shows the state of the daily booster wheel and opens its panel on a tap. The entry redraws from
 * the model when enabled and on each status change, keeping no state of its own.
 */
#include "rewards/DailyBoosterWheelItem.h"

#include "foundation/AudioManager.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"
#include "rewards/DailyBoosterWheelModel.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text) {
        t->SetText(value);
        MultiLanguage::SetFont(t);
    }
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void DailyBoosterWheelItem::Awake() {
    // Tied to this entry: dropped when it is removed.
    DailyBoosterWheelModel::actionStatusChanged.Add(this, [this] { RefreshContent(); });
}

void DailyBoosterWheelItem::OnEnable() {
    RefreshContent();
}

// The wait text is computed afresh here, so it advances only as often as this runs. A negative
// wait matches neither branch: only the content's visibility is updated, and texts, button and
// marker keep their last look.
void DailyBoosterWheelItem::RefreshContent() {
    const DailyBoosterWheelModel& model = DailyBoosterWheelModel::Instance();
    Show(objContent, model.IsValid());
    const int w = model.GetNextSpinTime();
    if (w > 0) {
        SetText(textLeftTime, Utility::GetWatchString(w));
        Show(objLeftTime, true);
        SetText(textButton, MultiLanguage::GetLanguageStringById(kOpenRow));
        SetText(textDescription, MultiLanguage::GetLanguageStringById(kComeBackRow));
        // The button is locked for the wait and must be unlocked again in the other branch.
        if (engine::Button* open = buttonOpen) open->SetInteractable(false);
        Show(objTips, false);
    } else if (w == 0) {
        SetText(textButton, MultiLanguage::GetLanguageStringById(kSpinRow));
        SetText(textDescription, MultiLanguage::GetLanguageStringById(kSpinDescriptionRow));
        if (engine::Button* open = buttonOpen) open->SetInteractable(true);
        Show(objLeftTime, false);
        Show(objTips, true);
    }
}

void DailyBoosterWheelItem::OnButtonOpenTaped() {
    // A missing audio manager only costs the sound; the panel opens regardless.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyBoosterWheel);
}
