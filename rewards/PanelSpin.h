#pragma once
// The lucky-spin wheel, a stack panel: a paid turn (50 coins) that wins one of eight prizes by fixed
// odds and pays it through the shared reward panel. Also the milestone table and the rule that starts
// the event of a milestone the open levels have reached and says whether the wheel should announce
// itself.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelSpin : public PanelBase {
public:
    static constexpr int kRowCount = 16;
    static constexpr int kPrizeCount = 8;
    static constexpr const char* kSpinPanelTipKey = "SpinPanelTip";  // + row

    // Per row: the open-level milestone, the event's minutes, then the odds in percent of prizes 0 to 7.
    static constexpr int spinData[kRowCount][2 + kPrizeCount] = {
        {17, 30, 15, 15, 15, 15, 10, 10, 10, 10},  {26, 30, 15, 15, 15, 15, 10, 10, 10, 10},
        {35, 30, 15, 15, 15, 15, 10, 10, 10, 10},  {41, 30, 15, 15, 15, 15, 10, 10, 10, 10},
        {56, 30, 15, 15, 15, 15, 10, 10, 10, 10},  {73, 30, 15, 15, 15, 15, 10, 10, 10, 10},
        {84, 30, 15, 15, 15, 15, 10, 10, 10, 10},  {96, 30, 15, 15, 15, 15, 10, 10, 10, 10},
        {111, 30, 15, 15, 15, 15, 10, 10, 10, 10}, {122, 30, 15, 15, 15, 15, 10, 10, 10, 10},
        {135, 30, 15, 15, 15, 15, 10, 10, 10, 10}, {141, 30, 15, 15, 15, 15, 10, 10, 10, 10},
        {156, 30, 15, 15, 15, 15, 10, 10, 10, 10}, {173, 30, 15, 15, 15, 15, 10, 10, 10, 10},
        {184, 30, 15, 15, 15, 15, 10, 10, 10, 10}, {196, 30, 15, 15, 15, 15, 10, 10, 10, 10},
    };

    // The row of the event last started in this run; not saved (every row has the same odds).
    static inline int index = 0;

    // Prize i stands under the pointer when the wheel's z angle is -45 x i degrees; a turn ends five
    // clockwise turns beyond it.
    static constexpr float kPrizeAngle = 45;
    static constexpr float kExtraTurns = 1800;
    static constexpr float kTurnSeconds = 5;
    // The content slides in from above on opening and back up on closing.
    static constexpr float kSlideOffsetY = 1200;
    static constexpr float kSlideSeconds = 0.5f;

    // ---- Set in the layout ----
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> timer;
    // The wheel that turns.
    engine::Ref<engine::GameObject> table;
    // The turn button; every picture, text, outline, button and animator under it follows its state.
    engine::Ref<engine::GameObject> spinButton;
    // The prize of the running turn.
    int bonusIndex = 0;

    // Starts the event of the first reached milestone whose event has not run yet (at most one per
    // call, each restarting the 30-minute window) and answers whether the wheel should open by
    // itself for it: true once per row.
    static bool ShouldShowSpin();
    // The prize for a draw a (0 to 99) with the odds of row `index`: the first whose running sum of
    // odds is greater than a.
    static int PrizeFor(int a);

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;
    // The time left of the running event, as the level-screen icon shows it.
    void ShowTimer();
    // The turn button.
    void Spin();
    // The close button.
    void Exit();
    // White and live, or grey and dead: the turn button and everything under it.
    void SetSpinButtonEnabled(bool on);

private:
    static std::string SpinPanelTipKey(int row);
    // Hands the prize to the shared reward panel, which shows and grants it.
    static void PayPrize(int prize);
    void EndSpin(int prize);
    void Slide(float toY);
};
