#pragma once
// The in-level display as the scene lays it out: the hub and its widgets on the board side's canvas, the
// goal banner, the pause button, the play-screen slide-in and the effect manager, with the pictures,
// clips and controllers they use. The game scene calls it once while it builds the board side.
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class GameUIManager;

class GameUIManagerLayout {
public:
    // Paths below the board side's root that tests and other parts find the display by.
    static constexpr const char* kPlayScenePath = "GameCanvas/PlayScene";
    static constexpr const char* kPausePath = "GameCanvas/PauseButton";
    static constexpr const char* kStartTipPath = "GameCanvas/StartTip";
    static constexpr const char* kEffectManagerName = "EffectManager";
    // Where the goal banner and the praise words draw: above the cards.
    static constexpr const char* kOverCardsLayer = "Tip";

    // The skeletal clips, animator controllers and painted pictures of the display (once per process;
    // repeating is harmless).
    static void RegisterResources();
    static void RegisterArt(engine::SpriteLibrary& library = engine::SpriteLibrary::Instance());

    // Builds the display under gameRoot and its canvas; eventSystem is the object whose switching turns
    // UI taps on and off (null: the running event system is switched directly).
    static GameUIManager* Build(engine::Scene& scene, engine::GameObject* gameRoot,
                                engine::GameObject* canvas, engine::GameObject* eventSystem);
};
