/*
 * Runs the free-video panel: every watch button goes through Watch, which records what the video
 * is for and then either requests it or shows a tip. The display is redrawn on each video count
 * change while enabled, and once a second between OnEnter and OnExit.
 */
#include "economy/FreeCoinsAndBoosters.h"

#include "economy/BottomAds.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "economy/VideoBonusType.h"
#include "engine/store/Preferences.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/UIManager.h"
#include "foundation/UITips.h"
#include "localization/MultiLanguage.h"
#include "rewards/JackpotModle.h"

namespace {

const std::string kRefreshName = "RefreshContent";

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

// The free jackpot drops left.
int FreeJackpotDrops() {
    return JackpotModle::Instance().GetFreeCount();
}

}  // namespace

// Reads 0 until a first value has been saved.
int FreeCoinsAndBoosters::WatchRandomCount() {
    return engine::Preferences::Store().GetInt(kWatchRandomCountKey, 0);
}

void FreeCoinsAndBoosters::SetWatchRandomCount(int value) {
    engine::Preferences::Store().SetInt(kWatchRandomCountKey, value);
}

void FreeCoinsAndBoosters::OnEnter() {
    PanelBase::OnEnter();
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
    RefreshContent();
    // A panel brought to the front again must not gain a second repeat.
    CancelInvoke(kRefreshName);
    // The first repeat comes one interval later, as the content has just been drawn. The repeat is
    // also what keeps the jackpot mark current, since this panel subscribes only to the video
    // count.
    InvokeRepeating(kRefreshName, kRefreshInterval, kRefreshInterval, [this] { RefreshContent(); });
}

void FreeCoinsAndBoosters::OnExit() {
    PanelBase::OnExit();
    // Cancelled by the same name it was started under, so the two calls must keep sharing
    // kRefreshName.
    CancelInvoke(kRefreshName);
}

void FreeCoinsAndBoosters::OnEnable() {
    videoCountChanged_ = DataManager::OnVideoCountChange.Subscribe([this] { RefreshContent(); });
    RefreshContent();
}

void FreeCoinsAndBoosters::OnDisable() {
    videoCountChanged_.Reset();
}

void FreeCoinsAndBoosters::RefreshContent() {
    const int count = DataManager::GetVideoCount();
    if (engine::Text* text = textCurrent) text->SetText(std::to_string(count) + "/5");
    if (engine::Image* fill = imageFill)
        fill->SetFillAmount(static_cast<float>(count) / static_cast<float>(DataManager::videoCountMax));
    // The Joker picture disappears once the count reaches the maximum.
    if (engine::Image* joker = imageJoker) joker->gameObject()->SetActive(count < DataManager::videoCountMax);
    if (engine::GameObject* tip = objJackpotTip) tip->SetActive(FreeJackpotDrops() > 0);
}

void FreeCoinsAndBoosters::OnButtonWatch1Taped() {
    // The only button that passes true, so only coin videos raise the saved NormalVideoCount.
    Watch(static_cast<int>(VideoBonusType::VideoGold), true);
}

void FreeCoinsAndBoosters::OnButtonWatchRandomTaped() {
    Watch(static_cast<int>(VideoBonusType::WatchRandom), false);
}

void FreeCoinsAndBoosters::OnButtonWatchBooterTaped(int index) {
    // The index is added to the base purpose, so index 2 stores WatchBooster + 2; it is not
    // range-checked here, and the caller has to keep it within 0 to 2.
    Watch(static_cast<int>(VideoBonusType::WatchBooster) + index, false);
}

void FreeCoinsAndBoosters::OnButtonJackpotPlayTaped() {
    PlayTap();
    UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
}

void FreeCoinsAndBoosters::OnButtonCloseTaped() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}

void FreeCoinsAndBoosters::Watch(int videoBonusType, bool countNormalVideo) {
    // Set before the request so that the purpose is already in place when the video's result
    // arrives. A later tap overwrites it, as there is a single shared slot.
    SystemNotify::videoBonusType = videoBonusType;
    PlayTap();
    if (SystemNotify::isVideoReady) {
        // Counts requests made with a video ready, not videos watched to the end; a tap that ends
        // in the tip adds nothing.
        if (countNormalVideo) {
            engine::KeyValueStore& store = engine::Preferences::Store();
            store.SetInt(kNormalVideoCountKey, store.GetInt(kNormalVideoCountKey, 0) + 1);
        }
        SystemPorting::OpenVideoAd();
        return;
    }
    // The tip's text is a static field, filled in before the panel opens so that it is there to be
    // shown.
    UITips::content = MultiLanguage::GetLanguageStringById(kVideoNotReadyRow);
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
}
