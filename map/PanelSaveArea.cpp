/*
 * Offers two ways to pay for the save slot. The video choice starts dimmed and is lit only when a
 * video is ready and the ad gate is open, while gold is charged and the slot opened right here.
 */
#include "map/PanelSaveArea.h"

#include "board/GameUIManager.h"
#include "board/UI_SaveArea.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"

void PanelSaveArea::OnEnter() {
    PanelBase::OnEnter();
    if (engine::CanvasGroup* group = canvasGroup) group->SetAlpha(kDimmedAlpha);
    if (engine::Button* button = videoButton) button->SetInteractable(false);
    const bool videoReady = SystemNotify::isVideoReady;
    const bool gateOpen = DataManager::showFullAd && DataManager::CanShowAD() &&
                          LevelDataManager::Instance().OpenLevelsCount() >= DataManager::showFullAdLevel;
    if (gateOpen && videoReady) {
        if (engine::CanvasGroup* group = canvasGroup) group->SetAlpha(1);
        if (engine::Button* button = videoButton) button->SetInteractable(true);
    }
}

void PanelSaveArea::ButtonVideo() {
    // Set before the ad opens, to note which bonus the video is for.
    SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::SaveArea);
    Exit();
    SystemPorting::OpenVideoAd();
}

void PanelSaveArea::ButtonGold() {
    PanelManager* panels = PanelManager::instance;
    // Exactly 30 coins is enough. With fewer, nothing is charged and this panel stays open while
    // the shop is entered.
    if (DataManager::GetGoldCount() < kPrice) {
        if (panels) panels->EnterPanel(PanelType::GoldShop);
        return;
    }
    DataManager::ChangeGoldCount(-kPrice);
    if (GameUIManager* display = GameUIManager::Instance())
        if (UI_SaveArea* slot = display->saveArea)
            if (engine::GameObject* mark = slot->addMark) mark->SetActive(false);
    Exit();
}

void PanelSaveArea::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
