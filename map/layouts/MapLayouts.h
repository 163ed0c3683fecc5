#pragma once
// Registers the layouts of the level screen and its panels under the names they are created by: "Menu"
// (the level screen's content), "StarToChest" (one star of the flight into the star chest) and
// "UIPlayGoal" (the level-start panel).
class MapLayouts {
public:
    // Safe to call more than once; the scene set-up and tests call it before building.
    static void Register();
};
