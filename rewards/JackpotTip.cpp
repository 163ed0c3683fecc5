/*
 * Keeps the badge matched to whether the free jackpot count is above zero, listening for changes
 * only while the component is enabled.
 */
#include "rewards/JackpotTip.h"

#include "rewards/JackpotModle.h"

void JackpotTip::OnEnable() {
    freeTimesChanged_ = JackpotModle::Instance().OnChangeFreeTimes.Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void JackpotTip::OnDisable() {
    freeTimesChanged_.Reset();
}

void JackpotTip::RefreshContent() {
    if (engine::GameObject* tip = objTip) tip->SetActive(JackpotModle::Instance().GetFreeCount() > 0);
}
