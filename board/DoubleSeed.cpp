#include "board/DoubleSeed.h"

#include "board/UI_SeedCount.h"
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
    const bool ready = isVideoReady && isVideoReady();
    if (slot) slot->SetActive(ready && LevelDataManager::Instance().OpenLevelsCount() > kMinOpenLevels);
    if (objWatched) objWatched->SetActive(false);
}

void DoubleSeed::Button() {
    if (UI_SeedCount::VideoDouble()) return;
    // TODO(SystemNotify): SystemNotify::videoBonusType = kVideoBonusType, so the reward sets
    // UI_SeedCount::SetVideoDouble(true) when the video has been watched.
    SystemPorting::OpenVideoAd();
}
