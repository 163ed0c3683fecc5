#pragma once
// The promotion views' layouts: the bottom bar with its icon row on a canvas of its own, the left ad
// and the more-games control on the level screen, the start ad on the title overlay, and the panels
// UIBigAd, UIMoreGames (second framework) and MoreGame (stack framework).
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class PromoLayouts {
public:
    static constexpr const char* kBottomAdsController = "BottomAds";
    static constexpr const char* kAdCanvasName = "AdCanvas";
    static constexpr int kIconCount = 5;
    static constexpr int kMoreEntries = 5;

    // Safe to call more than once.
    static void Register();
    // The bar, full-screen on the canvas the scene gives it (its own, in front of the popups).
    static engine::GameObject* BuildBottomAds(engine::Scene& scene, engine::GameObject* canvas);
    // The left ad and the more-games control on the level screen's canvas.
    static void BuildLevelSide(engine::Scene& scene, engine::GameObject* canvas);
    // The more-games control of the title overlay: shown while the list is loaded, it opens UIMoreGames.
    static engine::GameObject* BuildMoreAdButton(engine::Scene& scene, engine::GameObject* parent,
                                                 engine::Vector2 pos);
    // The more-games badge of the settings panel: shown while untapped games are listed, it opens the
    // stack panel MoreGame.
    static engine::GameObject* BuildMoreAdCountTip(engine::Scene& scene, engine::GameObject* parent,
                                                   engine::Vector2 pos);
    // The start ad on the title overlay's body.
    static engine::GameObject* BuildStartAd(engine::Scene& scene, engine::GameObject* parent);
};
