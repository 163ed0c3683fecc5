#pragma once
// The free coins and boosters panel: rewarded videos the player may watch at any time from the level
// screen (coins towards the day's five, a random amount of coins, one of three boosters) and the way
// into the jackpot. A watch button only stores the video's purpose and asks for a video; the reward
// comes when the Android side reports the video watched.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class FreeCoinsAndBoosters : public PanelBase {
public:
    // Saved ints: random-coin videos granted so far, and coin videos asked for while one was ready.
    static constexpr const char* kWatchRandomCountKey = "watch_random_count";
    static constexpr const char* kNormalVideoCountKey = "NormalVideoCount";
    // Text row "Video is not ready, try again later".
    static constexpr int kVideoNotReadyRow = 63;
    static constexpr float kRefreshInterval = 1.0f;
    // The booster videos' purposes are this plus the button's index (0, 1 or 2).
    static constexpr int kBoosterCount = 3;

    // Random-coin videos granted so far; the grant reads it and adds one after each such video.
    static int WatchRandomCount();
    static void SetWatchRandomCount(int value);

    // ---- Set in the layout ----
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::Text> textCurrent;
    engine::Ref<engine::Image> imageJoker;
    // Marks that free jackpot drops are left.
    engine::Ref<engine::GameObject> objJackpotTip;

    void OnEnter() override;
    void OnExit() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshContent();

    // ---- Buttons ----
    void OnButtonWatch1Taped();
    void OnButtonWatchRandomTaped();
    // index 0, 1 or 2: the booster's video.
    void OnButtonWatchBooterTaped(int index);
    void OnButtonJackpotPlayTaped();
    void OnButtonCloseTaped();

private:
    // The steps every watch button shares: the purpose is stored whether or not a video is ready.
    void Watch(int videoBonusType, bool countNormalVideo);

    engine::Subscription videoCountChanged_;
};
