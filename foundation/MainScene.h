#pragma once
// Button handlers in the scene: back to the level screen, and the maker's other games.
#include "engine/scene/Component.h"

class MainScene : public engine::Component {
public:
    // The button sound, then the switch back to the level screen.
    void PlayGame();
    // The button sound, then the promoted games: the game's own list when it is loaded, otherwise the
    // Android side's page; then the more-games listeners are told.
    void MoreGame();
};
