/*
 * Fills the icon row from the links and textures held by AdManager, where one index ties together
 * image, tip, link and texture. Enabling hides the row, then fills it at once if the icons are
 * ready; the ready event fills it later otherwise.
 */
#include "economy/IconAd.h"

#include "economy/AdManager.h"
#include "economy/SystemPorting.h"

void IconAd::OnEnable() {
    if (engine::GameObject* content = objContent) content->SetActive(false);
    ready_ = AdManager::actionIconAdReady.Subscribe([this] { RefreshContent(); });
    if (AdManager::isIconAdReady) RefreshContent();
}

void IconAd::OnDisable() {
    ready_.Reset();
}

void IconAd::RefreshContent() {
    AdManager* manager = AdManager::Instance();
    if (!manager) return;
    const std::size_t n = imageAds.size();
    // With 3 images but only 2 textures loaded, nothing is changed.
    if (manager->adLoadedMarketURL.size() < n || manager->listAppIconSprite.size() < n) return;
    if (engine::GameObject* content = objContent) content->SetActive(true);
    for (std::size_t i = 0; i < n; ++i) {
        if (i < objTips.size())
            if (engine::GameObject* tip = objTips[i])
                tip->SetActive(AdManager::GetIconAdTapTimes(manager->adLoadedMarketURL[i]) == 0);
        if (engine::RawImage* image = imageAds[i]) image->SetTexture(manager->listAppIconSprite[i]);
    }
}

void IconAd::OnButtonAdTaped(int i) {
    AdManager* manager = AdManager::Instance();
    if (!manager || i < 0 || static_cast<std::size_t>(i) >= manager->adLoadedMarketURL.size()) return;
    // A copy, so the link stays valid even if the list changes during the calls below.
    const std::string link = manager->adLoadedMarketURL[static_cast<std::size_t>(i)];
    SystemPorting::SendStatisticsToAndroid(std::string(SystemPorting::kStatAdIconTaped));
    SystemPorting::OpenMarketUrl(link);
    // Counted before the refresh, which shows a tip only at zero taps.
    AdManager::AddIconTap(link);
    RefreshContent();
}
