#pragma once
// The material shop (PanelType::CookingMaterialShop): sells packs of 1, 3 and 10 units of one material
// for coins and stays open for further purchases.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/CookMaterial.h"
#include "foundation/PanelBase.h"

class PanelMaterialShop : public PanelBase {
public:
    static constexpr int kCongratulationsRow = 22;
    static constexpr int kYouHaveGotRow = 23;
    // The notice when the stock of the material is already at its most, in the text table's column order.
    static const std::array<std::string_view, 20> kBagFullNotice;

    // The material on sale; set by the opener.
    static inline int materialIndex = 0;
    // Raised after a pack is bought.
    static inline engine::Event<> OnBuyEnd;

    // Set in the layout.
    engine::Ref<engine::Text> textTitle;
    std::vector<engine::Ref<engine::Image>> materialImage;
    std::array<std::string, kCookMaterialCount> materialSprite;
    std::vector<engine::Ref<engine::Text>> materialPrice;

    void OnEnter() override;
    void ShowMaterial();
    // Buys a pack of count units. Only the units the stock can still take (it holds at most 99) are
    // charged and added; with no room left nothing is charged and a notice says so.
    void Buy(int count);
    void Exit();
};
