/*
 * Checks the daily tasks when enabled and, if one is ready, shows a dot and starts an endless
 * scale tween on the highlight. Pressing the button clears both before the panel opens.
 */
#include "rewards/EnterDailyTask.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "rewards/PanelDailyTask.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool AnyTaskReady() {
    for (int i = 0; i < PanelDailyTask::kTaskCount; ++i)
        if (PanelDailyTask::IsTaskReady(i)) return true;
    return false;
}

}  // namespace

void EnterDailyTask::OnEnable() {
    ShowTip();
    Show(slot, false);
}

void EnterDailyTask::ShowTip() {
    Show(tipPoint, false);
    if (!AnyTaskReady()) return;
    // The tween loops without end, so an earlier one is killed first; otherwise two would drive
    // the same scale.
    StopPulse();
    Show(tipPoint, true);
    // Each half of the yoyo takes 0.5 seconds, from scale 1 up to 1.1 and back.
    if (engine::GameObject* s = slot)
        engine::Tweens::Scale(s->transform(), kPulseScale, kPulseTime)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void EnterDailyTask::EnterButton() {
    StopPulse();
    Show(tipPoint, false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::DailyTask);
}

void EnterDailyTask::StopPulse() {
    if (engine::GameObject* s = slot) {
        engine::Tweens::Kill(s->transform());
        // Killing the tween leaves the scale wherever the pulse stood, so it is put back to 1 for
        // the next pulse to start from.
        s->transform().SetLocalScale({1, 1, 1});
    }
}
