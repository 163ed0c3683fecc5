#pragma once
// One stop on the endless level map: the level's number, its best stars, whether it is open and
// whether it is hard; an open button opens the level-start panel for its level. It can also play the
// star collection, in which its uncollected stars fly to a point and count for the map's star bonus.
#include <array>
#include <string>

#include "engine/core/Sequence.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelButton : public engine::Component {
public:
    static constexpr float kStarTime = 0.3f;

    // The level shown, from 1; written by the map page.
    int levelIndex = 0;

    // ---- Set in the layout ----
    // Its outline's colour marks the state.
    engine::Ref<engine::Text> levelIndexText;
    engine::Ref<engine::Image> levelButtonImage;
    // [0] a normal level, [1] a hard level.
    std::array<std::string, 2> levelButtonSprite = {"map_level_button", "map_level_button_hard"};
    std::array<engine::Ref<engine::GameObject>, 3> levelButtonStar;
    engine::Ref<engine::GameObject> starTrailPrefab;
    std::array<engine::Vector3, 3> starPos = {engine::Vector3{-41.2f, 3.1f, 0}, engine::Vector3{0, -7.56f, 0},
                                              engine::Vector3{42.8f, 3.1f, 0}};
    // Outline of the number by open + 2 x hard: locked normal, open normal, locked hard, open hard.
    std::array<engine::Color, 4> color = {
        engine::Color{0.35f, 0.35f, 0.35f, 1}, engine::Color{0.1f, 0.35f, 0.7f, 1},
        engine::Color{0.4f, 0.3f, 0.3f, 1}, engine::Color{0.75f, 0.1f, 0.1f, 1}};
    // The tint that greys a locked button; an open one is drawn untinted.
    engine::Color materialGray{0.55f, 0.55f, 0.55f, 1};
    // The "Hard" tag over a hard level's button.
    engine::Ref<engine::GameObject> hardTag;

    // The level the map's unlock animation draws locked while it runs; 0 for none.
    static inline int lockedLookLevel = 0;

    static bool IsHardLevel(int level);

    // Redraws the button for levelIndex from the saved stage data.
    void ShowButtonState();
    // Draws it open (tappable) or locked (grey, no tap).
    void ShowButtonState(bool open);
    // The tap on an open button.
    void ShowLevelPanel();
    // The earned stars drop into place, then each one not yet collected flies to `target` (a world
    // position) and adds one star to the star bonus.
    engine::Sequence CollectStar(engine::Vector3 target);
    void StarFlyAni(int starIndex, engine::Vector3 target);

    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};
