/*
 * Copies FeedController's hint answer to one object on every update.
 */
#include "farm/FarmTip.h"

#include "farm/FeedController.h"

void FarmTip::Update() {
    FeedController* farm = FeedController::instance;
    if (!farm) return;
    if (engine::GameObject* tips = objTips) tips->SetActive(farm->ShoudShowTips());
}
