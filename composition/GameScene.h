#pragma once
// The game's one scene, composed from every subsystem: the level-screen and board root groups, the
// managers, the canvases with their sorting, the camera, the fade image and the title overlay. The app
// and the test harness build it into a fresh scene; nothing in the game folders depends on it.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/layouts/LayoutKit.h"

class GameScene {
public:
    // Paths and names other parts find objects by.
    static constexpr const char* kCameraName = "Main Camera";
    static constexpr const char* kManagerName = "Manager";
    static constexpr const char* kDataManagerPath = "/Manager/DataManager";
    static constexpr const char* kLevelRootName = "Level";
    static constexpr const char* kGameRootName = "Game";
    static constexpr const char* kPopupCanvasName = "PopupCanvas";
    static constexpr const char* kFadeCanvasName = "FadeCanvas";

    // Canvas sorting. Board cards draw on "Card" and the display canvases on "Default"; popups of both
    // panel frameworks must cover the cards and the tutorial's dimming and lifted cards, and the fade
    // covers everything, so both sit on the last layer with rising orders.
    static constexpr const char* kPopupLayer = "BonusTip";
    static constexpr int kPopupOrder = 100;
    static constexpr int kFadeOrder = 1000;
    static constexpr float kCameraHalfHeight = LayoutKit::kCameraHalfHeight;
    static constexpr float kUiScale = LayoutKit::kUiScale;

    // Registers the layouts and character data the scene uses (once per process; repeating is harmless)
    // and builds every object into `scene`, whose creation steps run as the groups are switched on.
    // The board side ends inactive, the level screen shows under the title overlay.
    static void Build(engine::Scene& scene);
    static void RegisterResources();
};
