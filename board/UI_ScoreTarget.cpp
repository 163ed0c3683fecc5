/*
 * Writes the level's target as text and controls the mark beside it, which is hidden at the start
 * and on a reset. TargetComplete shows or hides it.
 */
#include "board/UI_ScoreTarget.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/LevelDataManager.h"

void UI_ScoreTarget::Initialize(int targetScore) {
    if (mark) mark->SetActive(false);
    if (socreText) socreText->SetText(std::to_string(targetScore));
}

void UI_ScoreTarget::TargetComplete(bool isComplete) {
    engine::GameObject* m = mark.Get();
    if (!m) return;
    if (!isComplete) {
        m->SetActive(false);
        return;
    }
    if (m->activeSelf()) return;
    engine::Transform& t = m->transform();
    // Hiding the mark does not stop its tweens, so one left over would fight the scale set below.
    engine::Tweens::Kill(t);
    m->SetActive(true);
    t.SetLocalScale({3, 3, 3});
    // The callback runs after 0.3 s, when the mark may be gone, so it holds a Ref and tests it.
    engine::Ref<engine::GameObject> popping = m;
    engine::Tweens::Scale(t, 1, 0.3f).SetEase(engine::Ease::InCubic).OnComplete([popping] {
        if (popping) engine::Tweens::PunchScale(popping->transform(), {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1);
    });
}

void UI_ScoreTarget::ResetData() {
    if (socreText) socreText->SetText("0");
    if (mark) mark->SetActive(false);
    LevelDataManager::Instance().SetCurrentScore(0);
}
