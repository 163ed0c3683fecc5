#pragma once
// The lucky-spin wheel. For now only its milestone table and the rule that starts the event of a
// milestone the open levels have reached and says whether the wheel should announce itself; the
// wheel panel itself comes with the lucky-spin work.
#include <string>

class PanelSpin {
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

    // Starts the event of the first reached milestone whose event has not run yet (at most one per
    // call, each restarting the 30-minute window) and answers whether the wheel should open by
    // itself for it: true once per row.
    static bool ShouldShowSpin();

private:
    static std::string SpinPanelTipKey(int row);
};
