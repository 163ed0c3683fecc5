/*
 * Relabels a page's buttons for a cycle, skipping missing ones.
 */
#include "map/MapSlice.h"

void MapSlice::SetMapSlice(int index) {
    cycle = index;
    for (std::size_t i = 0; i < levelButton.size(); ++i) {
        LevelButton* button = levelButton[i];
        if (!button) continue;
        // With startIndex 17 and 48 levels per cycle, button 0 in cycle 2 shows 17 + 96 = 113.
        button->levelIndex = static_cast<int>(i) + startIndex + index * totalLevelButtonCount;
        button->ShowButtonState();
    }
}
