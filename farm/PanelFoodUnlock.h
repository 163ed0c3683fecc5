#pragma once
// The dish unlock panel (PanelType::CookingUnlockFood): shows a locked dish and its price and buys it
// for coins.
#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/CookMenuType.h"
#include "foundation/PanelBase.h"

class PanelFoodUnlock : public PanelBase {
public:
    // The dish offered; set by the opener.
    static inline int foodIndex = 0;
    // Raised after a dish is bought.
    static inline engine::Event<> OnUnlockEnd;

    // Set in the layout.
    engine::Ref<engine::Image> foodImage;
    std::array<std::string, kCookMenuTypeCount> foodSprite;
    engine::Ref<engine::Text> priceText;

    void OnEnter() override;
    void ShowFood();
    void UnLock();
    void Exit();
};
