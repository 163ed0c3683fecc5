#pragma once
// The tutorial overlay of the board as the scene lays it out: the overlay object with its tip-light
// template, the dimming canvas just under the lifted cards and the canvas of its explanations above
// them. Registered under the name "TipManager"; the scene builds it into the board side.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class TipManager;

class TutorialLayouts {
public:
    static constexpr const char* kLayoutName = "TipManager";
    // The pointer of a tip light plays this skeleton's clip, looping.
    static constexpr const char* kPointerSkeleton = "TipPointer";
    static constexpr const char* kPointerClip = "animation";
    // The dimming draws over every card on "Card" and under everything lifted onto "Tip".
    static constexpr const char* kMaskLayer = "Card";
    static constexpr int kMaskOrder = 1000;
    static constexpr const char* kTipLayer = "Tip";
    static constexpr int kTipCanvasOrder = 10;
    // Names below the overlay object.
    static constexpr const char* kLightTemplatePath = "TipTemplates/TipLight";
    static constexpr const char* kMaskPath = "TipMaskCanvas/Mask";
    static constexpr const char* kTipCanvasName = "TipCanvas";

    // The layout and the pointer's clip (once per process; repeating is harmless).
    static void Register();
    // Builds the overlay under the board side's root (while that root is still switched off, so the
    // overlay registers itself when the board side first wakes).
    static TipManager* Build(engine::Scene& scene, engine::GameObject* gameRoot);
};
