#pragma once
// Switches between the two sides of the one scene, the level screen and the board, behind a black fade,
// and records which side shows. It also runs the start-of-run set-up of the saved state, switches all UI
// taps on and off, and holds the two text fonts and the level screen's bottom tab bar for others to read.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvents.h"
#include "foundation/MonoSingleton.h"

enum class CurrentScene { Level = 0, Game = 1 };

class SceneMngr : public MonoSingleton<SceneMngr> {
public:
    // Each fade of a switch lasts this long; a switch is two fades.
    static constexpr float kFadeTime = 0.5f;

    // Set in the scene.
    engine::Ref<engine::GameObject> objLevel;
    engine::Ref<engine::GameObject> objGame;
    // The UI event system; null means the running one (UiEvents::Current()), which the app or the test
    // harness owns.
    engine::UiEvents* eventSystem = nullptr;
    // Font names for engine::Text; the text binders pick one by language.
    std::string fontDefalut = "DejaVuSans";
    std::string fontChinese = "DroidSansFallbackFull";
    // The level screen's bottom tab bar; the level screen reads it.
    engine::Ref<engine::GameObject> mapBottomItems;
    // The full-screen fade; its object is inactive except during a switch.
    engine::Ref<engine::Image> imageSceneChange;

    // Which side shows. During a switch it still names the side being left.
    static inline CurrentScene currentScene = CurrentScene::Level;

    // The board controller's part of a switch. The board lives in a folder built on this one, so it
    // adds its handlers here when it is created (tied to its object), in place of calls on
    // GameManager::instance:
    //   onResetActionTime   GameManager.actionTime = 0, when the switch to the board begins
    //   onInitializeGame    GameManager.Initialize, at the midpoint of that switch (screen black)
    //   onResetGameData     GameManager.ResetData, when the switch back begins
    static inline engine::Event<> onResetActionTime;
    static inline engine::Event<> onInitializeGame;
    static inline engine::Event<> onResetGameData;

    // Level screen to board: 0.5 s to black, the root groups swap and the level starts, 0.5 s back.
    void GotoSceneGame();
    // Board to level screen: the second framework's panels close and the board resets first, then the
    // same two fades with the swap at the midpoint.
    void GotoSceneLevel();
    void EnableEventSystem();
    void DisableEventSystem();

    // Registers the instance, runs the saved state's start-up set-up, switches UI taps on and readies
    // the fade image.
    void Awake() override;

private:
    engine::UiEvents* EventSystem() const;
    // Shows the fade image at transparent black and starts its fade to black.
    engine::Tween FadeToBlack();
};
