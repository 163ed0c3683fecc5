#pragma once
// Registers the layouts of the early-game guides under the names the scene builds them by: "TalkAni"
// (the intro dialogue, above the level screen and its popups) and "GameGuide" (the first-level guide on
// the board's display canvas), and puts the colour test on an add-five-cards button.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class Add5ColorTest;

class GuideLayouts {
public:
    static constexpr const char* kTalkAniLayout = "TalkAni";
    static constexpr const char* kGameGuideLayout = "GameGuide";
    // The dialogue sorts on its own above the popups of both panel frameworks and below the black fade
    // of a scene switch.
    static constexpr const char* kTalkLayer = "BonusTip";
    static constexpr int kTalkOrder = 500;
    // Where the two speech panels wait outside the screen and where they settle (reference pixels).
    static constexpr float kSlotOffScreenX = 720;
    static constexpr float kSlotY[2] = {230, -170};
    // The text table's row of the guide's line.
    static constexpr int kGuideRow = 185;

    // Safe to call more than once; the scene set-up and tests call it before building.
    static void Register();

    // The dialogue under a UI parent covering the screen (the level side's canvas); built switched off
    // and switched on last, so its creation steps see the whole layout.
    static engine::GameObject* BuildTalkAni(engine::Scene& scene, engine::GameObject* parent);
    // The guide holder under the board's display canvas, with the level-1 guide as its child "Guide1".
    static engine::GameObject* BuildGameGuide(engine::Scene& scene, engine::GameObject* parent);
    // Adds the colour test to a button object and binds its tap; null when the object has no Button.
    static Add5ColorTest* AttachAdd5ColorTest(engine::GameObject* button);
};
