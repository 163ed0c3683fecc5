/*
 * Initialize hides the widget and, from kFirstLevel on, puts it at kHiddenX with a paused slide
 * for PlayAni to start. The slide's start activates the widget, and OnEnable then sets the
 * collider for the current level. ResetData drops the slide and hides the widget.
 */
#include "board/UI_SaveArea.h"

#include "board/GameManager.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"

namespace {

int CurrentLevel() {
    return LevelDataManager::Instance().CurrentLevel();
}

}  // namespace

void UI_SaveArea::Initialize() {
    // Cleared before the level check, so a lower level leaves PlayAni no slide from an earlier
    // one.
    ani.Kill();
    ani = {};
    gameObject()->SetActive(false);
    if (addMark) addMark->SetActive(CurrentLevel() > kAddMarkAbove);
    if (CurrentLevel() < kFirstLevel) return;

    engine::Transform& t = transform();
    const engine::Vector3 at = t.localPosition();
    t.SetLocalPosition({kHiddenX, at.y, at.z});
    engine::Ref<engine::GameObject> widget = gameObject();
    auto show = [widget] {
        if (widget) widget->SetActive(true);
    };
    ani = engine::Tweens::LocalMoveX(t, kShownX, kSlideTime)
              .SetEase(engine::Ease::InOutQuad)
              .SetAutoPlay(false)
              .OnStart(show)
              .OnComplete(show);
}

void UI_SaveArea::OnEnable() {
    // The collider is on for the tutorial level only, where OnButtonTaped ignores the tap.
    if (engine::BoxCollider* collider = boxCollider.Get())
        collider->SetEnabled(CurrentLevel() == kTutorialLevel);
}

void UI_SaveArea::OnButtonTaped() {
    if (CurrentLevel() == kTutorialLevel) return;
    // The mark decides the tap: while it shows, the purchase panel opens and no card moves.
    if (addMark && addMark->activeSelf()) {
        if (PanelManager* panels = PanelManager::instance.Get()) panels->EnterPanel(PanelType::SaveArea);
        return;
    }
    if (GameManager* board = GameManager::instance.Get()) board->SaveCard();
}

void UI_SaveArea::ResetData() {
    ani.Kill();
    ani = {};
    gameObject()->SetActive(false);
}
