#pragma once
// The level screen. For now only the tests it makes itself before its popup pass opens anything:
// whether the last level's stars fly into the star chest, whether the farm notice or a new piggy
// bank is due. The screen itself, its popup pass and the level start come with the level-road work.

class Menu {
public:
    // Set to 1 once the farm notice has been shown.
    static constexpr const char* kChickenHasOpenKey = "chicken_has_open";
    // TODO(FeedController): use FeedController::openLevel once the farm exists; the farm opens at 7.
    static constexpr int kFarmOpenLevel = 7;

    // The stars of `level` fly into the chest unless they have flown already or the chest is full.
    static bool CanStarsFly(int level);
    // From 7 open levels on, until the notice has been shown once.
    static bool IsFarmNoticeDue();
    // The current piggy bank is on offer and has not been announced yet.
    static bool IsNewPiggyDue();
};
