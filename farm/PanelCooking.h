#pragma once
// The cooking panel (PanelType::Cooking): a dish's recipe slots with the stock of each, buying the
// missing units of a slot, and the cook button that cooks the dish and plays the cooking sequence.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/CookMaterial.h"
#include "farm/CookMenuType.h"
#include "foundation/PanelBase.h"

class PanelCooking : public PanelBase {
public:
    static constexpr int kSlotCount = 4;
    // The cooking sequence's steps, from the cook button.
    static constexpr float kLidCloses = 1.0f;
    static constexpr float kChefClaps = 3.0f;
    static constexpr float kEffectFlight = 1.0f;
    static constexpr float kEffectShrinkAt = 0.5f;
    static constexpr float kEffectScale = 3.0f;
    static constexpr float kEffectBend = 0.9f;
    static constexpr int kEffectPoints = 10;
    static constexpr float kStartDelay = 0.4f;
    static constexpr float kIdleDelay = 1.7333f;
    static constexpr float kCookingDelay = 2.0f;
    static inline const engine::Color kWhite{1, 1, 1, 1};
    static inline const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

    // The dish shown and cooked; set by the opener.
    static inline int foodIndex = 0;
    // Whether the dish being cooked fulfils an order, and which; set at each refresh.
    static inline bool completedOrder = false;
    int orderIndex = 0;
    // Raised at the end of each cooking sequence.
    static inline engine::Event<> actionCookingFinish;

    // ---- Set in the layout ----
    engine::Ref<engine::Image> foodImage;
    std::array<std::string, kCookMenuTypeCount> foodSprite;
    std::array<engine::Ref<engine::Image>, kSlotCount> materialImage;
    std::array<engine::Ref<engine::Text>, kSlotCount> materialCountText;
    std::array<engine::Ref<engine::Button>, kSlotCount> buyButton;
    std::array<engine::Ref<engine::Text>, kSlotCount> priceText;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> textDone;
    std::array<std::string, kCookMaterialCount> materialSprite;
    // 0: a slot with enough stock; 1: a short or empty slot.
    std::array<engine::Color, 2> color{engine::Color{0.2f, 0.55f, 0.2f, 1},
                                       engine::Color{0.8f, 0.15f, 0.15f, 1}};
    engine::Ref<engine::Button> cookingButton;
    // The layout of the material effect that flies into the pot.
    std::string materialEffect;

    // The dish's recipe slots, rebuilt at each refresh.
    std::vector<int> materialType;
    std::vector<int> materialCount;

    void OnEnter() override;

    // Refreshes the whole panel: the order the dish fulfils, its picture, the slots and the cook button.
    void ShowMaterial();
    void ShowCookingButtonStatus();
    // Buys the missing units of slot i, or opens the coin shop when they cost more than the coins.
    void BuyMaterial(int i);
    // Cooks the dish: saves the cooking at once, closes the panels and plays the sequence.
    void DoCooking();
    void Exit();

private:
    // The timed cooking sequence of dish; runs on the panel manager, so it outlives the closed panels.
    engine::Sequence CookingAni(int dish, std::vector<int> materials);
    void FlyMaterial(int slot, int material);
};
