#pragma once
// The farm's expand panel: the capacity now and after the next expansion, the expansion's coin price and
// a row of stars; nine expansions, the first one free.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelFarmCapacity : public PanelBase {
public:
    static constexpr int kLastLevel = 8;
    // The text row of "Free", shown for the first expansion.
    static constexpr int kFreeRow = 19;

    // ---- Set in the layout ----
    std::vector<engine::Ref<engine::GameObject>> star;
    std::vector<engine::Ref<engine::Text>> capacityText;
    engine::Ref<engine::Text> priceText;
    // The price of the expansion from each farm level; the last level has none.
    std::array<std::string, 10> priceValue = {"0",    "120",  "250",  "500",  "1000",
                                              "1500", "2000", "3000", "5000", "????"};

    void OnEnter() override;
    void ShowStar();
    void ShowCapacity();
    void ShowPrice();
    void Expand();
    void Exit();
};
