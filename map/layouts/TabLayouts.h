#pragma once
// Fills the level screen's bottom tab bar (tabs to the flower garden, the level screen and the farm,
// settings and leaderboard buttons, the views' animator) and builds the level screen's three icons.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class MapBottomItems;

class TabLayouts {
public:
    // The views' animator controller: states "flower", "map" (default) and "farm", moved by the
    // bar's triggers.
    static inline const char* const kViewsController = "MapViews";

    // Safe to call more than once; Build calls it too.
    static void Register();
    // Fills bar (the scene's "MapBottomItems" object) and puts the views' animator beside it.
    static MapBottomItems* Build(engine::Scene& scene, engine::GameObject* bar);
    // The flower, leaderboard and UFO icons on the level screen (parent); the flower icon's button
    // becomes the bar's second flower button when bar is given.
    static void BuildIcons(engine::Scene& scene, engine::GameObject* parent, MapBottomItems* bar);
};
