/*
 * Decides whether the big advert may open and fills the panel when it does. TryToShow stores the
 * layout choice in a static flag, which OnEnter reads to switch between the exit and plain
 * layouts. The try counter is static too, so it outlasts a single panel.
 */
#include "economy/UIBigAd.h"

#include "economy/BigAd.h"
#include "economy/BottomAds.h"
#include "economy/SystemPorting.h"
#include "engine/core/Loop.h"
#include "engine/store/Preferences.h"
#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/UIManager.h"

bool UIBigAd::TryToShow(bool isShowExit) {
    isShowExitButton = isShowExit;
    if (engine::Preferences::Store().GetInt("HaveBoughtGold", 0) != 0) return false;
    if (!BigAd::Instance().hasBigAdLoaded) return false;
    if (LevelDataManager::Instance().OpenLevelsCount() <= 2) return false;
    // An exit request skips the counter and leaves it unchanged.
    if (isShowExit) {
        UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
        return true;
    }
    // Counts of 0, 1 and 2 make the third plain try open the panel, then the sixth. Tries refused
    // by the checks above are not counted.
    const bool show = trySHowTimes % 3 == 2;
    if (show) UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
    ++trySHowTimes;
    return show;
}

void UIBigAd::ResetRun() {
    isShowExitButton = false;
    trySHowTimes = 0;
}

void UIBigAd::OnEnter() {
    UIBasePanel::OnEnter();
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
    if (engine::GameObject* o = objWithButtons) o->SetActive(isShowExitButton);
    if (engine::GameObject* o = objFull) o->SetActive(!isShowExitButton);
    // Fetched once, so both layouts get the same picture.
    AdManager::Picture picture = BigAd::Instance().GetAdSprite();
    if (engine::RawImage* image = imageAd) image->SetTexture(picture);
    if (engine::RawImage* image = imageAd1) image->SetTexture(picture);
}

void UIBigAd::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
}

// Testing isActive first leaves the back key untaken while the panel is inactive.
void UIBigAd::Update() {
    // Where the stack framework's manager has not taken this frame's press already.
    if (isActive && PanelManager::TakeBackKey()) OnBackKey();
}

void UIBigAd::OnButtonDownloadTaped() {
    PlayEffect("button_taped");
    SystemPorting::SendStatisticsToAndroid(std::string(SystemPorting::kStatAdBigTaped));
    BigAd::Instance().OpenMarket();
}

void UIBigAd::OnButtonExitTaped() {
    PlayEffect("button_taped");
    if (engine::Loop* loop = engine::Loop::Current()) loop->RequestQuit();
}
