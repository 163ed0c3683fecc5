#pragma once
// The rate prompt's schedule: the open-level counts at which the prompt asks once per install, and the
// player's good and bad answers counted in the saved state.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/BaseSingleton.h"

class ItemRateModel : public BaseSingleton<ItemRateModel> {
public:
    static constexpr const char* kHasPopUpKey = "rate_has_popup";
    static constexpr const char* kGoodKey = "rate_good";
    static constexpr const char* kBadKey = "rate_bad";
    static inline const std::vector<int> kDefaultPopUpLevels = {3, 12, 15, 22, 32, 43, 57, 69, 80, 102};

    // Raised on a due level and by each counted answer.
    static inline engine::Event<> actionChange;
    // The schedule of this run; the game-configuration reply may replace it, the default comes back at
    // every start.
    static inline std::vector<int> popUplevels = kDefaultPopUpLevels;

    // True when `level` is on the schedule and not yet marked as prompted.
    bool ShouldRateUIPopUp(int level);
    void SetRateUIHasPopUp(int level);
    int GetUserGoodTimes();
    int GetUserBadTimes();
    void GoodTaped();
    void BadTaped();

    // "rate_has_popup" followed by the level in decimal.
    static std::string HasPopUpKey(int level);
};
