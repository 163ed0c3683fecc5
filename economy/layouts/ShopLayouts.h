#pragma once
// The lives shop's layout ("LivesShop", PanelLivesShop) and the builders of the coin counters and the
// offer-wall icon that the screens place in their own layouts.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class Gold;
class GoldFarm;
class CoinItem;
class IconGold;

class ShopLayouts {
public:
    // Safe to call more than once; the scene set-up and tests call it before building panels.
    static void Register();

    // The main coin counter: coin icon (where flying coins land), balance and add sign; the whole
    // counter is the button to the coin shop.
    static Gold* BuildGold(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 pos);
    // The farm screen's counter; its rise effect is an inactive template under the counter.
    static GoldFarm* BuildGoldFarm(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 pos);
    // A plain counter, the whole of it the button to the coin shop.
    static CoinItem* BuildCoinItem(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 pos);
    // The offer-wall icon; its slot shows only while the offer wall is ready.
    static IconGold* BuildIconGold(engine::Scene& scene, engine::GameObject* parent, engine::Vector2 pos);
};
