#pragma once
// The level-won screen: when it opens it records the level's result (counters, saved score and stars,
// gold cards, piggy-bank coins, the Android report) and shows it; its buttons only choose where to go.
#include <array>

#include "economy/PiggyBankContent.h"
#include "engine/core/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/UIBasePanel.h"

class UIComplete : public UIBasePanel {
public:
    // The levels after which the rate prompt shows instead of an interstitial.
    static constexpr std::array<int, 8> kRateLevels = {3, 7, 12, 21, 35, 45, 54, 80};
    // The board's booster flags "booster_is_unlimited" + index, 1 once the free first use has ended.
    static constexpr const char* kUnlimitedKey = "booster_is_unlimited";
    static constexpr int kBoosterCount = 7;

    // Set in the layout.
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textCardCount;
    // The three stars; the star display is skipped when the first is missing.
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    engine::Ref<engine::GameObject> objClose;
    // The piggy-bank block; without it the stars' coins still go into the piggy.
    engine::Ref<PiggyBankContent> piggyBankContent;

    void OnEnter() override;
    void OnButtonContinueTaped();
    void OnButtonToMapTaped();
    // Back to the level screen, as the to-map button.
    void OnBackKey() override;
    void OnButtonShareTaped();
    void ShowRateUs();
    // The step of star k (1 to 3): its sound, its piggy-bank coins and a shake of the panel.
    engine::Sequence DelayPlayStarSound(int k, float delay);
};
