#pragma once
// Registers the layouts of the one-offer panels and the store popup under the names their frameworks
// load them by ("SweetGift", "CloseAds", "UIStore"), and builds the offer widgets where a screen places
// them: the sale countdown, the sweet-gift icons and the timed gift packs' icon.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class BallCatGiftIcon;
class RabbitGiftItem;
class SaleOff;
class TimerGiftIcon;

class OfferLayouts {
public:
    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();

    // The level screen's offers along its top, under the counters: the sale, the sweet gift and the
    // timed gift packs' icon.
    static void BuildLevelScreenOffers(engine::Scene& scene, engine::GameObject* menu);

    // Each widget centred in parent at pos (reference pixels from the centre). A tap on the sale opens
    // the coin shop; a tap on the packs' icon opens the pack panel by its name.
    static SaleOff* BuildSaleOff(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 pos);
    static RabbitGiftItem* BuildRabbitGiftItem(engine::Scene& scene, engine::GameObject* parent,
                                               engine::Vector2 pos);
    static BallCatGiftIcon* BuildBallCatGiftIcon(engine::Scene& scene, engine::GameObject* parent,
                                                 engine::Vector2 pos);
    static TimerGiftIcon* BuildTimerGiftIcon(engine::Scene& scene, engine::GameObject* parent,
                                             engine::Vector2 pos);
};
