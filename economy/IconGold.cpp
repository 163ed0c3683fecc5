/*
 * Sets the slot from the SystemNotify ready flag on each enable and, once Start has subscribed, on
 * each offer-wall event, even while disabled.
 */
#include "economy/IconGold.h"

#include "economy/AndroidMessageCode.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"

void IconGold::OnEnable() {
    Refresh();
}

void IconGold::Start() {
    offerWallChanged_ = SystemNotify::OnOfferWall.Subscribe([this] { Refresh(); });
}

void IconGold::Refresh() {
    if (engine::GameObject* s = slot) s->SetActive(SystemNotify::isOfferwallsReady);
}

void IconGold::ButtonGold() {
    SystemPorting::SendMesseageToAndroid(AndroidMessageCode::Offerwall);
}
