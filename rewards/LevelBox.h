#pragma once
// One treasure box along the endless map, behind a fixed level: it starts its wait on the device clock
// when the map arrives after that level was beaten, opens free once the wait is over or early for coins,
// and shows its closed or opened look. Also the rules the box panel uses: the time left, the skip price
// falling with it, the skip by coins and the opening.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class LevelBox : public engine::Component {
public:
    static constexpr int kBoxCount = 12;
    static constexpr const char* kSkeletonName = "LevelBox";
    // Raised when the box panel has opened the current box; every box redraws its look.
    static inline engine::Event<> OnOpenBox;

    // Set in the scene: the row of the box table and the level the box waits behind.
    int index = 0;
    int levelIndex = 0;
    // The box itself, and the glow that plays only in the opened look.
    engine::Ref<engine::SkeletonAnimation> ani;
    engine::Ref<engine::SkeletonAnimation> ani1;

    // The map's arrival pass: starts the box when its level has been beaten and it has neither been
    // started nor opened, and answers whether it did. Redraws the look either way.
    bool ShowState();
    // The look from the saved state.
    void ShowBox();
    // The box's button: the box panel for the current box, the info panel for a box ahead, nothing for
    // an opened or passed box.
    void ShowBoxPanel();

    // Opened, or passed by a later box.
    bool IsOpenedLook() const;
    static bool IsOpenedLook(int box);

    // ---- Rules of the current box ----
    // Whole seconds until the current box opens free; never negative.
    static int TimeLeft();
    // Coins to open box `box` early with `secondsLeft` left: the full skip price in proportion to the
    // part of the wait left, truncated, and never above the full price (a clock set back lengthens the
    // wait but not the price).
    static int SkipPrice(int box, int secondsLeft);
    static int CurrentSkipPrice();
    enum class SkipResult { Opened, NotEnoughCoins, NoBox };
    // The box panel's coin button: spends the price of the time left (nothing once the wait is over)
    // and ends the wait, so the box can be opened. Not enough coins spends nothing; a box already
    // opened, or no box, is refused, so nothing is ever paid twice.
    static SkipResult SkipByCoins();
    // Marks the current box opened and its wait over; done together with paying its reward.
    static void OpenCurrentBox();
    // The box panel's video button: asks for the video that shortens the wait, or opens the
    // video-not-ready panel.
    static void SkipByVideo();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Subscription openBox_;
};
