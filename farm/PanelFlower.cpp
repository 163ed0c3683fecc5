/*
 * Builds the flower shelves when the panel is enabled and destroys them when it is disabled.
 * SetScrollHeight must run before SetUIFlowerSlot, since it reads the flower count and derives the
 * shelf count that the second step builds from.
 */
#include "farm/PanelFlower.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"

// Examples: 3 flowers give the minimum of 4 shelves, 17 give 4 full + 1 = 5, and 20 give 6. The
// divisor has to match flowerCountPerSlot, or flowers could be left without a shelf.
int PanelFlower::ShelvesFor(int flowers) {
    const int full = flowers / 4;
    return std::max(full > 0 ? full + 1 : 0, kMinShelves);
}

void PanelFlower::OnEnable() {
    SetScrollHeight();
    SetUIFlowerSlot();
}

void PanelFlower::OnDisable() {
    RemoveShelves();
}

void PanelFlower::SetScrollHeight() {
    flowerCount = DataManager::GetFlowerCount();
    slotCount = ShelvesFor(flowerCount);
    // Four shelves make 4 * 350 + 200 = 1600 high; the width is kept, and the position reset
    // returns the list to its start.
    if (engine::RectTransform* content = scrollRect) {
        content->SetSizeDelta(
            {content->sizeDelta().x, static_cast<float>(slotCount) * kShelfHeight + kContentMargin});
        content->SetAnchoredPosition({0, 0});
    }
}

void PanelFlower::SetUIFlowerSlot() {
    // Makes a repeated call replace the shelves instead of stacking a second set over them.
    RemoveShelves();
    engine::GameObject* parent = flowerSlot ? flowerSlot.Get() : gameObject();
    for (int s = 0; s < slotCount; ++s) {
        engine::GameObject* made = scene().CreateFromLayout(slotPrefab, parent);
        UIFlowerSlot* shelf = made ? made->GetComponent<UIFlowerSlot>() : nullptr;
        if (!shelf) break;
        made->transform().SetLocalScale({1, 1, 1});
        // Shelves stand one under the other from the top of the content.
        if (auto* rect = made->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(
                {0, -kContentMargin / 2 - kShelfHeight * (static_cast<float>(s) + 0.5f)});
        made->SetActive(true);
        // Ten flowers are dealt as 4, 4, 2 and 0; the inner max stops a shelf past the last flower
        // from getting a negative count.
        shelf->Init(s, std::min(flowerCountPerSlot, std::max(0, flowerCount - flowerCountPerSlot * s)));
        uIFlowerSlots.emplace_back(shelf);
    }
    // Uses the last shelf actually built, which also holds when creation stopped early.
    if (!uIFlowerSlots.empty())
        if (UIFlowerSlot* last = uIFlowerSlots.back())
            if (engine::GameObject* board = last->topWood) board->SetActive(true);
}

void PanelFlower::RemoveShelves() {
    for (auto& shelf : uIFlowerSlots)
        if (UIFlowerSlot* live = shelf) scene().Destroy(live->gameObject());
    uIFlowerSlots.clear();
}

void PanelFlower::Exit() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
