#include "economy/UIBigAd.h"

#include "economy/BigAd.h"
#include "economy/BottomAds.h"
#include "economy/SystemPorting.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/store/Preferences.h"
#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/UIManager.h"

namespace {
// The frame whose back key the advert has handled, so the key is acted on once.
std::uint64_t backKeyFrame = 0;
const engine::Loop* backKeyLoop = nullptr;
}  // namespace

bool UIBigAd::TryToShow(bool isShowExit) {
    isShowExitButton = isShowExit;
    if (engine::Preferences::Store().GetInt("HaveBoughtGold", 0) != 0) return false;
    if (!BigAd::Instance().hasBigAdLoaded) return false;
    if (LevelDataManager::Instance().OpenLevelsCount() <= 2) return false;
    if (isShowExit) {
        UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
        return true;
    }
    const bool show = trySHowTimes % 3 == 2;
    if (show) UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
    ++trySHowTimes;
    return show;
}

void UIBigAd::ResetRun() {
    isShowExitButton = false;
    trySHowTimes = 0;
    backKeyFrame = 0;
    backKeyLoop = nullptr;
}

void UIBigAd::OnEnter() {
    UIBasePanel::OnEnter();
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
    if (engine::GameObject* o = objWithButtons) o->SetActive(isShowExitButton);
    if (engine::GameObject* o = objFull) o->SetActive(!isShowExitButton);
    AdManager::Picture picture = BigAd::Instance().GetAdSprite();
    if (engine::RawImage* image = imageAd) image->SetTexture(picture);
    if (engine::RawImage* image = imageAd1) image->SetTexture(picture);
}

void UIBigAd::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
}

void UIBigAd::Update() {
    TakeBackKey();
}

bool UIBigAd::TakeBackKey() {
    engine::Loop* loop = engine::Loop::Current();
    if (!loop || !loop->input().GetKeyDown(engine::Key::Escape)) return false;
    if (backKeyLoop == loop && backKeyFrame == loop->frameCount()) return true;
    UIBigAd* panel = Instance();
    if (!panel || !panel->isActive || !panel->gameObject()->activeInHierarchy()) return false;
    backKeyLoop = loop;
    backKeyFrame = loop->frameCount();
    panel->OnCloseAnimationFinshied();
    return true;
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
