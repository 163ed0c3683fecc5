/*
 * Decides in one delayed check whether to show BigAd's picture. Check clears canShowAd whatever it
 * finds, so a list that loads later stays unseen unless ResetRun sets the flag and the check is
 * scheduled again. Showing and hiding go through SetShown, and IsShow reads the state back from
 * the same object.
 */
#include "economy/StartAd.h"

#include "economy/BigAd.h"
#include "economy/SystemPorting.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Preferences.h"

void StartAd::Start() {
    // A non-zero mark means Check is never scheduled, so canShowAd stays as it was.
    if (engine::Preferences::Store().GetInt("no_ads", 0) != 0) return;
    Invoke("Check", kCheckDelay, [this] { Check(); });
}

void StartAd::Check() {
    if (canShowAd) {
        BigAd& list = BigAd::Instance();
        // A list that has handled its first entry may still hold no picture: nothing to show then.
        if (list.hasStartAdLoaded && !list.spriteBigAd.empty()) {
            if (engine::RawImage* image = rawImage) image->SetTexture(list.GetAdSprite());
            SetShown(true);
        } else {
            SetShown(false);
        }
    }
    canShowAd = false;
}

void StartAd::OnButtonAdTaped() {
    SystemPorting::SendStatisticsToAndroid(std::string(SystemPorting::kStatAdStartTaped));
    BigAd::Instance().OpenMarket();
    SetShown(false);
}

void StartAd::OnButtonPlayGameTaped() {
    SetShown(false);
}

bool StartAd::IsShow() const {
    const engine::RawImage* image = rawImage;
    return image && image->gameObject()->activeSelf();
}

void StartAd::SetShown(bool shown) {
    if (engine::RawImage* image = rawImage) image->gameObject()->SetActive(shown);
}
