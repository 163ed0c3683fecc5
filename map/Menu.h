#pragma once
// The level screen between levels: it offers the highest open level, lets the last level's stars fly
// into the star chest, makes one popup pass on each arrival and starts a level through the lives check.
#include <array>

#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "farm/FeedController.h"
#include "foundation/MonoSingleton.h"

// What the level-complete and level-failed screens leave for the level screen to do next.
enum class LevelNextAction { NoAction = 0, PopUpPlayPanel = 1 };

class Menu : public MonoSingleton<Menu> {
public:
    // Set to 1 once the farm notice has been shown.
    static constexpr const char* kChickenHasOpenKey = "chicken_has_open";
    // Set to 1 the first time the level screen is shown.
    static constexpr const char* kHasShowWelcomeKey = "has_show_welcome";
    // The farm's opening level.
    static constexpr int kFarmOpenLevel = FeedController::openLevel;
    // Above this many open levels a level starts through the level-start panel.
    static constexpr int kDirectStartLevels = 5;
    // The layout of one flying star.
    static constexpr const char* kStarLayoutName = "StarToChest";
    static constexpr const char* kLayoutName = "Menu";
    // Text rows: "Level", "Congratulations!", "You have got", "Chicken".
    static constexpr int kLevelRow = 89;
    static constexpr int kCongratulationsRow = 22;
    static constexpr int kYouHaveGotRow = 23;
    static constexpr int kChickenRow = 40;

    // Timings of the entry and of the star flight, in seconds.
    static constexpr float kPassDelay = 0.1f;
    static constexpr float kStarAppear = 0.3f;
    static constexpr float kStarInterval = 1.0f / 6.0f;
    static constexpr float kStarDip = 0.1f;
    static constexpr float kStarToChest = 0.3f;
    static constexpr float kStarFadeDelay = 0.2f;
    static constexpr float kStarFade = 0.1f;
    static constexpr float kStarLife = 0.63f;
    static constexpr float kFlightEndWait = 0.6f;

    // The pending start; memory only.
    static inline LevelNextAction nextAction = LevelNextAction::NoAction;

    // Set in the scene. The start and stay positions are children of the screen's own object, so their
    // local positions are the stars' local positions; the end position is the star chest icon.
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::GameObject> objWelcome;
    engine::Ref<engine::GameObject> transformStartPos;
    std::array<engine::Ref<engine::GameObject>, 3> transformstarStayPos;
    engine::Ref<engine::GameObject> transformStarEndPos;
    // The counters of the screen's top bar; any may be missing. The lives counter draws itself.
    engine::Ref<engine::Text> textCoins;
    engine::Ref<engine::Text> textChestStars;

    // The stars of `level` fly into the chest unless they have flown already or the chest is full.
    static bool CanStarsFly(int level);
    // From 7 open levels on, until the notice has been shown once.
    static bool IsFarmNoticeDue();
    // The current piggy bank is on offer and has not been announced yet.
    static bool IsNewPiggyDue();

    // Buttons.
    void OnButtonPlayTaped();
    void OnButtonMenuTaped();

    // Starts the highest open level, or the lives shop or the level-start panel in front of it. Also the
    // road of the title overlay's Play.
    static void TryGotoGameScene();
    // One popup pass: the first due popup of farm notice, new piggy bank, lucky spin and daily login, or,
    // when none is due, the pending start.
    void DoNextAction();
    // The server time has arrived: a pass at once while the screen shows.
    void NetTimeHaveGot();
    // The level text, in the current language's font.
    void RefreshContent();
    // Scales a sprite object so that it covers the main camera's view, and centres it on the camera,
    // keeping its own depth.
    static void MatchingAnimatorToCamera(engine::GameObject* obj);
    // The counters of coins and chest stars.
    void RefreshCounters();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Stars already credited to the chest fly to its icon; the pass follows unless the chest is full.
    engine::Sequence StarFly(int count);

    bool flying_ = false;
    engine::Subscription languageChanged_;
    engine::Subscription netTimeGot_;
    engine::Subscription goldChanged_;
    engine::Subscription starsChanged_;
};
