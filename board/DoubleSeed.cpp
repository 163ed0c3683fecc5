/*
 * Shows one of two things, the offer or the watched mark: the video-double event and each enabling
 * run the same refresh, and a press only records the video's purpose before opening the ad.
 */
#include "board/DoubleSeed.h"

#include "board/UI_SeedCount.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "foundation/LevelDataManager.h"

void DoubleSeed::Start() {
    UI_SeedCount::OnVideoDouble.Add(this, [this] { Refresh(); });
}

void DoubleSeed::Refresh() {
    if (UI_SeedCount::VideoDouble()) {
        if (slot) slot->SetActive(false);
        if (objWatched) objWatched->SetActive(true);
        return;
    }
    // A set hook replaces the ad service's flag.
    const bool ready = isVideoReady ? isVideoReady() : SystemNotify::isVideoReady;
    if (slot) slot->SetActive(ready && LevelDataManager::Instance().OpenLevelsCount() > kMinOpenLevels);
    if (objWatched) objWatched->SetActive(false);
}

void DoubleSeed::Button() {
    if (UI_SeedCount::VideoDouble()) return;
    SystemNotify::videoBonusType = kVideoBonusType;
    SystemPorting::OpenVideoAd();
}
