/*
 * Announces the booster named by toolIndex and clears its status flag on the way out through
 * ShowUnLock. Cliam adds one booster itself, while Video adds none: it records the video's purpose
 * and opens the ad. Both end in PointAtSlot, which acts once for each time showTip is raised.
 */
#include "boosters/PanelToolUnLock.h"

#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "boosters/UI_ToolInPlay.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/ImageNum.h"
#include "foundation/PanelManager.h"
#include "foundation/UIManager.h"
#include "foundation/UITips.h"
#include "localization/MultiLanguage.h"

namespace {

bool IsToolIndex(int index) {
    return index >= 0 && index < 7;
}

}  // namespace

void PanelToolUnLock::GetData() {
    PanelBase::GetData();
    if (engine::Image* image = toolImage) image->gameObject()->SetActive(true);
}

void PanelToolUnLock::OnEnter() {
    if (engine::Image* image = toolImage) image->gameObject()->SetActive(true);
    PanelBase::OnEnter();
    if (engine::Text* label = textX2Button) label->SetText(MultiLanguage::GetLanguageStringById(kNoVideoRow));
    if (engine::Button* button = buttonX2) {
        button->SetInteractable(false);
        button->gameObject()->SetActive(false);
    }
    if (engine::Image* image = toolImage; image && IsToolIndex(toolIndex)) {
        image->SetSprite(toolSprite[static_cast<size_t>(toolIndex)]);
        ImageNum::SetNativeSize(*image);
    }
}

void PanelToolUnLock::OnExit() {
    PanelBase::OnExit();
    ShowUnLock();
}

void PanelToolUnLock::ShowUnLock() {
    // False is the unlocked state. One tap on Cliam comes through here more than once, with the
    // same value each time.
    if (IsToolIndex(toolIndex)) DataManager::SetToolStatus(toolIndex, false);
}

void PanelToolUnLock::Exit() {
    ShowUnLock();
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}

void PanelToolUnLock::Cliam() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    ShowUnLock();
    Exit();
    // The gift is booked after the closing; an index outside 0 to 6 closes the panel and gives
    // nothing.
    if (IsToolIndex(toolIndex)) DataManager::ChangeToolCount(toolIndex, 1);
    PointAtSlot();
}

void PanelToolUnLock::Video() {
    const bool videoReady = SystemNotify::isVideoReady;
    // Without a ready video the panel stays open and showTip keeps its value, so a later Cliam can
    // still point at the slot.
    if (!videoReady) {
        UITips::content = MultiLanguage::GetLanguageStringById(kVideoNotReadyRow);
        UIManager::Instance().OpenPanel(UIPanelType::UITips);
        return;
    }
    Exit();
    // Stored before the ad opens, so the purpose is in place by the time a result can arrive.
    SystemNotify::videoBonusType = kVideoBonusType;
    SystemPorting::OpenVideoAd();
    PointAtSlot();
}

void PanelToolUnLock::PointAtSlot() {
    if (!showTip) return;
    // Lowered before the arrow is shown, so the next booster taken does not point again unless the
    // flag is raised anew.
    showTip = false;
    if (GameManager* board = GameManager::instance) board->canTouch = false;
    if (GameUIManager* display = GameUIManager::Instance())
        if (UI_ToolInPlay* bar = display->toolInPlay) bar->ShowArrow(true, toolIndex);
}
