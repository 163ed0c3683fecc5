/*
 * Runs a gift page with two purchases. Init picks the season title and starts the delay of the
 * exit control, while OnEnter and OnExit start and stop the countdown.
 */
#include "economy/PanelSeasonGift.h"

#include "economy/StoreItem.h"
#include "engine/util/DeviceInfo.h"

std::size_t PanelSeasonGift::SeasonOf(int month) {
    if (month >= 3 && month <= 5) return 0;
    if (month >= 6 && month <= 8) return 1;
    if (month >= 9 && month <= 11) return 2;
    // Months 12, 1 and 2 end here, since winter wraps around the year and fits no single range.
    return 3;
}

void PanelSeasonGift::Init() {
    InitPage(GiftType::SeasonGift, false);
    ShowTittle();
}

void PanelSeasonGift::ShowTittle() {
    if (engine::GameObject* exit = exitButton) exit->SetActive(false);
    CancelInvoke(kShowExitCall);
    Invoke(kShowExitCall, kExitDelay, [this] { ShowExit(); });
    const std::size_t season = SeasonOf(engine::DeviceInfo::Default().Clock().Now().month);
    for (std::size_t i = 0; i < tittle.size(); ++i)
        if (engine::GameObject* title = tittle[i]) title->SetActive(i == season);
}

void PanelSeasonGift::OnEnter() {
    EnterPage();
    CancelInvoke(kShowTimeCall);
    InvokeRepeating(kShowTimeCall, 1, 1, [this] { ShowTime(); });
    // The repeating call first fires after a second, so the time is shown once at once.
    ShowTime();
}

void PanelSeasonGift::OnExit() {
    CancelInvoke(kShowTimeCall);
}

void PanelSeasonGift::Buy1() {
    BuyStoreItem(StoreItem::kSeasonGift1);
}

void PanelSeasonGift::Buy2() {
    BuyStoreItem(StoreItem::kSeasonGift2);
}
