/*
 * Shows the guiding hand when this food's feed count, written by FeedController::DoFeed, is still
 * 0 and a matching animal is hungry. It is judged on enable and whenever RefreshContent is called.
 */
#include "farm/FeedButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/store/Preferences.h"
#include "farm/FeedController.h"

void FeedButton::OnEnable() {
    RefreshContent();
}

void FeedButton::RefreshContent() {
    const int fed =
        engine::Preferences::Store().GetInt(FeedController::kFeedTimesKey + std::to_string(foodType), 0);
    engine::SkeletonAnimation* guide = sgGuide;
    if (!guide) return;
    guide->gameObject()->SetActive(false);
    FeedController* farm = FeedController::instance;
    if (farm && fed == 0 && farm->IsAnimalHungry(foodType)) guide->gameObject()->SetActive(true);
}
