#pragma once
// The flower garden (PanelType::UIFlowers): the player's flowers on wooden shelves, four to a shelf,
// built anew each time the garden is shown and taken down each time it is hidden.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "farm/UIFlowerSlot.h"
#include "foundation/PanelBase.h"

class PanelFlower : public PanelBase {
public:
    static constexpr int kMinShelves = 4;
    static constexpr float kShelfHeight = 350;
    static constexpr float kContentMargin = 200;

    int flowerCountPerSlot = 4;
    int slotCount = 0;
    int flowerCount = 0;

    // Set in the layout: the scrolling content, the parent of the shelves and the shelf's layout.
    engine::Ref<engine::RectTransform> scrollRect;
    engine::Ref<engine::GameObject> flowerSlot;
    std::string slotPrefab;

    // The shelves of the current showing.
    std::vector<engine::Ref<UIFlowerSlot>> uIFlowerSlots;

    // The number of shelves for a number of flowers: one more than the full shelves, at least four.
    static int ShelvesFor(int flowers);

    void SetScrollHeight();
    void SetUIFlowerSlot();
    void Exit();

    void OnEnable() override;
    void OnDisable() override;

private:
    void RemoveShelves();
};
