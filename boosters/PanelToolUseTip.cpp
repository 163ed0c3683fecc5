#include "boosters/PanelToolUseTip.h"

#include "economy/BottomAds.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/ImageNum.h"
#include "foundation/PanelManager.h"

namespace {
const std::string kExitCall = "Exit";
}

void PanelToolUseTip::GetData() {
    PanelBase::GetData();
}

void PanelToolUseTip::OnEnter() {
    // Opened again while it shrinks away: the shrink's end must not put the new showing away.
    if (engine::GameObject* body = panel.Get()) {
        engine::Tweens::Kill(body->transform());
        body->transform().SetLocalScale({1, 1, 1});
    }
    PanelBase::OnEnter();
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::UseTool);
    if (engine::Image* image = toolImage;
        image && toolIndex >= 0 && toolIndex < static_cast<int>(toolSprite.size())) {
        image->SetSprite(toolSprite[static_cast<size_t>(toolIndex)]);
        ImageNum::SetNativeSize(*image);
    }
    // A close of an earlier showing that is still pending must not cut this one short.
    CancelInvoke(kExitCall);
    closeDue = false;
    Invoke(kExitCall, kShowSeconds, [this] { Exit(); });
}

void PanelToolUseTip::OnExit() {
    CancelInvoke(kExitCall);
    closeDue = false;
    engine::GameObject* body = panel.Get();
    if (!body) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Ref<engine::GameObject> bodyRef = body;
    engine::Ref<engine::GameObject> self = gameObject();
    engine::Tweens::Kill(body->transform());
    engine::Tweens::Scale(body->transform(), 0.0f, kShrinkSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([bodyRef, self] {
            if (engine::GameObject* b = bodyRef) b->transform().SetLocalScale({1, 1, 1});
            if (engine::GameObject* s = self) s->SetActive(false);
        });
}

void PanelToolUseTip::Exit() {
    // The close is timed: it closes this panel only, never one opened over it in the meantime.
    PanelManager* panels = PanelManager::instance;
    if (!panels || !panels->IsOpen(this)) return;
    if (panels->TopPanel() == this)
        panels->ExitPanel();
    else
        closeDue = true;
}

void PanelToolUseTip::OnResume() {
    PanelBase::OnResume();
    if (!closeDue) return;
    closeDue = false;
    Exit();
}
