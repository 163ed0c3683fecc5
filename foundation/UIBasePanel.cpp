/*
 * Carries a panel from opening to hiding. UIManager calls Init and then OnEnter, which blocks
 * board taps and triggers the open animation. The close button only triggers the close animation;
 * the clip-end event tied by BindAnimationEvents then takes the panel off the stack, hides it and
 * releases the board.
 */
#include "foundation/UIBasePanel.h"

#include "engine/scene/GameObject.h"
#include "foundation/AudioManager.h"
#include "foundation/BoardTouch.h"
#include "foundation/UIManager.h"

void UIBasePanel::OnEnter() {
    BoardTouch::SetCanTouch(false);
    PlayEffect("dailog_enter");
    gameObject()->SetActive(true);
    if (engine::Animator* a = animator) a->SetTrigger(kOpenTrigger);
    transform().SetAsLastSibling();
    isActive = true;
}

void UIBasePanel::OnPause() {}

void UIBasePanel::OnResume() {
    transform().SetAsLastSibling();
}

void UIBasePanel::OnExit() {
    PlayEffect("dailog_exit");
    isActive = false;
    transform().SetAsFirstSibling();
}

void UIBasePanel::OnCloseAnimationFinshied() {
    // For a panel on the stack this also runs OnExit and hides it. For one no longer there
    // UIManager leaves the object alone, so the two lines below hide it in either case.
    UIManager::Instance().ClosePanel(*this);
    transform().SetAsFirstSibling();
    gameObject()->SetActive(false);
    BoardTouch::ReleaseAfterPanel();
}

void UIBasePanel::OnOpenAnimationFinshied() {}

void UIBasePanel::RefreshContent() {}

void UIBasePanel::OnCloseButtonTaped() {
    PlayEffect("button_taped");
    Close();
}

void UIBasePanel::OnBackKey() { OnCloseButtonTaped(); }

void UIBasePanel::Close() {
    // The panel stays on the stack until the clip-end event arrives; without an animator this call
    // does nothing.
    if (engine::Animator* a = animator) a->SetTrigger(kCloseTrigger);
}

void UIBasePanel::Init() {
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void UIBasePanel::BindAnimationEvents(engine::Animator& eventSource) {
    eventSource.AddEventHandler(kCloseFinishedEvent, this, [this] { OnCloseAnimationFinshied(); });
    eventSource.AddEventHandler(kOpenFinishedEvent, this, [this] { OnOpenAnimationFinshied(); });
}

void UIBasePanel::PlayEffect(const std::string& name) {
    if (AudioManager* audio = AudioManager::instance) audio->PlayEffect(name);
}
