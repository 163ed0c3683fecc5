#pragma once
// The booster shop of the board: packs of one, three or ten of a used-up booster for coins.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelToolShop2 : public PanelBase {
public:
    static constexpr int kPackCount = 3;
    // Coin price by booster and pack.
    static constexpr int toolPrice[7][kPackCount] = {
        {99, 280, 800},    // Joker
        {126, 330, 1000},  // Hammer
        {70, 180, 560},    // Add5Cards
        {80, 220, 640},    // AllFaceUp
        {50, 120, 400},    // ForeseeACard
        {200, 500, 1600},  // RemoveBarrier
        {299, 800, 2400},  // Fireworks
    };

    // The booster on offer (0 to 6), set by the booster bar.
    static inline int toolIndex = 0;

    // Pack button k buys pack k.
    std::array<engine::Ref<engine::Button>, kPackCount> buyButton;
    // The booster pictures of the packs and their prices.
    std::vector<engine::Ref<engine::Image>> toolImage;
    std::vector<engine::Ref<engine::Text>> priceText;
    // One description per booster; only the one on offer shows.
    std::array<engine::Ref<engine::GameObject>, 7> textGo;
    // Booster pictures by index.
    std::array<std::string, 7> toolSprite;
    // Pack sizes.
    std::array<int, kPackCount> toolCount{1, 3, 10};
    // Set in the layout, not read.
    engine::Ref<engine::GameObject> panelLevel;

    void OnEnter() override;
    void OnExit() override;
    void Buy(int index);
    void Exit();

private:
    void ShowOffer();
};
