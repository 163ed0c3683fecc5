/*
 * When enabled, the component picks the link with the lowest stored tap count and shows the
 * picture at its index. A tap opens that link and raises its count, so a later refresh can settle
 * on another game. adIndex carries the choice from RefreshContent to the tap handler.
 */
#include "economy/LeftAd.h"

#include "economy/AdManager.h"
#include "economy/SystemPorting.h"
#include "engine/store/Preferences.h"
#include "foundation/AudioManager.h"

void LeftAd::RefreshContent() {
    AdManager* manager = AdManager::Instance();
    const bool usable = manager && manager->isLeftLoaded && !manager->leftAdSprite.empty() &&
                        manager->leftAdUrl.size() >= manager->leftAdSprite.size();
    if (engine::Preferences::Store().GetInt("no_ads", 0) != 0 || !usable) {
        if (engine::GameObject* ad = leftAd) ad->SetActive(false);
        return;
    }
    if (engine::GameObject* ad = leftAd) ad->SetActive(true);
    int bound = 1000;
    for (std::size_t i = 0; i < manager->leftAdUrl.size(); ++i) {
        const int count = AdManager::GetLinkCount(manager->leftAdUrl[i]);
        // The strict comparison lets the first of equal counts win: counts 2, 0, 0 choose index 1.
        // If no count is below 1000, adIndex keeps its earlier value.
        if (count < bound) {
            adIndex = static_cast<int>(i);
            bound = count;
        }
    }
    const std::size_t shown = static_cast<std::size_t>(adIndex) % manager->leftAdSprite.size();
    if (engine::RawImage* image = leftAdImage) image->SetTexture(manager->leftAdSprite[shown]);
    if (engine::GameObject* tip = objTips)
        tip->SetActive(AdManager::GetLinkCount(manager->leftAdUrl[shown]) < 1);
}

void LeftAd::OnButtonPlayGameTadped() {
    AdManager* manager = AdManager::Instance();
    if (!manager || manager->leftAdSprite.empty() || manager->leftAdUrl.size() < manager->leftAdSprite.size())
        return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    SystemPorting::SendStatisticsToAndroid(std::string(SystemPorting::kStatAdLeftTaped));
    const std::string link =
        manager->leftAdUrl[static_cast<std::size_t>(adIndex) % manager->leftAdSprite.size()];
    SystemPorting::OpenMarketUrl(link);
    AdManager::SetLinkCount(link, AdManager::GetLinkCount(link) + 1);
    // Only the mark changes here; the picture stays until RefreshContent runs again.
    if (engine::GameObject* tip = objTips) tip->SetActive(false);
}
