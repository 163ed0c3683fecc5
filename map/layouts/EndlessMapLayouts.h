#pragma once
// Registers the endless level map's layout ("UIMap": the scroll view with its three pages of level
// buttons, the road, the twelve level boxes, the avatar, its highlight, the welcome sign and the
// unlock effect) and builds the level screen's button that opens the map.
#include <array>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class EndlessMapLayouts {
public:
    // The pages of one cycle: their heights (5758 together), the level of each one's first button and
    // their button counts (48 together).
    static constexpr std::array<float, 3> kPageHeight = {1918, 1920, 1920};
    static constexpr std::array<int, 3> kStartIndex = {1, 17, 33};
    static constexpr std::array<int, 3> kButtonCount = {16, 16, 16};
    // Where the content stands at the map's start, and the bottom of page 0 in the content then: the
    // first level sits at the bottom of the screen.
    static constexpr float kContentStartY = 99990;
    static constexpr float kPageBaseY = -99990;
    // The twelve boxes by box index: the level each one waits behind.
    static constexpr std::array<int, 12> kBoxLevel = {10, 22, 35, 50, 70, 95, 125, 160, 200, 250, 320, 400};

    // A button's place on its page (pivot at the page's bottom centre).
    static engine::Vector2 ButtonPosition(int buttonIndex);
    // Where level `level` stands in the scroll content: the place its button takes whichever page
    // shows it.
    static engine::Vector2 LevelPosition(int level);

    static void Register();
    // The level screen's button to the map, on the level screen's own object.
    static void BuildMapButton(engine::Scene& scene, engine::GameObject* menu, engine::Vector2 pos);
};
