#pragma once
// The booster bar and the undo button of the in-level display, and the layouts of the booster panels
// under the names the stack framework loads them by: "ToolShop2" (PanelToolShop2), "ToolUnLock"
// (PanelToolUnLock), "ToolUseTip" (PanelToolUseTip) and "ToolInfo" (PanelToolInfo).
#include <array>
#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class GameUIManager;

class BoosterLayouts {
public:
    // Names the bar and the button are found by, below the groups they are built into.
    static constexpr const char* kToolInPlayName = "ToolInPlay";
    static constexpr const char* kUnDoButtonName = "UnDoButton";
    // Boosters in their places on screen, left to right.
    static constexpr std::array<int, 7> kSlotOrder = {0, 1, 2, 6, 3, 4, 5};

    // The panel layouts and the pictures of this file (once per process; repeating is harmless).
    static void Register();
    static void RegisterArt(engine::SpriteLibrary& library = engine::SpriteLibrary::Instance());

    // Builds the booster bar into the display's booster group and the undo button into its bottom
    // group, and hands both to the hub. Call while the board side is still switched off.
    static void BuildInLevel(engine::Scene& scene, engine::GameObject* topBoosters,
                             engine::GameObject* bottom, GameUIManager* hub);
    // The name of booster index's slot below the bar ("Slot0" for the Joker).
    static std::string SlotName(int index);
};
