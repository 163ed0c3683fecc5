#pragma once
// The game's one scene, authored in code: the level-screen and board root groups, the managers, the
// canvases with their sorting, the camera, the fade image and the title overlay. The app and the test
// harness build it into a fresh scene.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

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
    // World units per UI reference pixel: the 1280 reference pixels fill the camera's view height.
    // A view 36 units tall (20.25 wide at 9:16) holds the widest boards at their true card size, and
    // it is the size the camera's SetSize grows from on taller screens, so no shape jumps at 16:9.
    static constexpr float kCameraHalfHeight = 18.0f;
    static constexpr float kUiScale = 2 * kCameraHalfHeight / 1280.0f;

    // Registers the layouts and character data the scene uses (once per process; repeating is harmless)
    // and builds every object into `scene`, whose creation steps run as the groups are switched on.
    // The board side ends inactive, the level screen shows under the title overlay.
    static void Build(engine::Scene& scene);
    static void RegisterResources();
    // A canvas of 720 x 1280 reference pixels over the camera's view, under parent, drawn on this
    // sorting layer and order.
    static engine::GameObject* CanvasRoot(engine::Scene& scene, engine::GameObject* parent,
                                          const std::string& name, const std::string& layer, int order);
};
