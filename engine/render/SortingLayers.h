#pragma once
// The one place the sorting layers are declared, in the order they are drawn (first is farthest back).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // The layers in draw order. Why this order:
    //  - "Default": the board, its backgrounds and the display canvases over the board.
    //  - "Card": cards draw above the board's display canvases.
    //  - "UIFront": a level-screen widget lifted above the rest of its screen for a tip (the timed
    //    quest's first completion), still under the popups and the tutorial.
    //  - "Tip": the tutorial lifts cards and controls onto this layer so they show above its dimming,
    //    which sits below "Tip" (on "Card" with a high order, or lower).
    //  - "BonusTip": above the tutorial's lifted objects and its own dimming (the save slot's tip).
    static const std::vector<std::string>& Names();
    // Index in draw order; an unknown name logs a warning and draws as "Default" (index 0). Components
    // resolve their layer name when it is set, so this is not called per frame.
    static int IndexOf(std::string_view name);
};

}  // namespace engine
