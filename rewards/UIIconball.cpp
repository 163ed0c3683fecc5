/*
 * Swaps a pin's two pictures and plays the hit sound, but only when the state changes, in either
 * direction.
 */
#include "rewards/UIIconball.h"

#include "foundation/AudioManager.h"

void UIIconball::OnClick(bool trigger) {
    if (trigger == isTrigger) return;
    isTrigger = trigger;
    if (engine::GameObject* lit = ballStates[0]) lit->SetActive(isTrigger);
    if (engine::GameObject* unlit = ballStates[1]) unlit->SetActive(!isTrigger);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("JackpotCollision");
}
