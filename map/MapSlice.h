#pragma once
// One of the endless map's three recycled pages of level buttons: placed in cycle c, its button i shows
// level i + startIndex + c x totalLevelButtonCount.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "map/LevelButton.h"

class MapSlice : public engine::Component {
public:
    // Set in the layout: the level of the first button in cycle 0.
    int startIndex = 1;
    // The levels of one cycle of the three pages.
    int totalLevelButtonCount = 48;
    std::vector<engine::Ref<LevelButton>> levelButton;

    // The page's cycle when it was last relabelled.
    int cycle = 0;

    // Gives every button its level for cycle `index` and redraws it.
    void SetMapSlice(int index);
};
