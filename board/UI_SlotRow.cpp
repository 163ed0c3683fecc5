/*
 * Lays the row out in two passes: the first collects the active children and sums their widths and
 * gaps, the second places them from the left edge.
 */
#include "board/UI_SlotRow.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void UI_SlotRow::Layout() {
    auto* own = GetComponent<engine::RectTransform>();
    if (!own) return;
    std::vector<engine::RectTransform*> shown;
    float width = 0;
    for (engine::Transform* child : transform().children()) {
        engine::GameObject* object = child->gameObject();
        if (!object->activeSelf()) continue;
        auto* rect = object->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        if (!shown.empty()) width += spacing;
        width += rect->rect().width;
        shown.push_back(rect);
    }
    const engine::Vector2 size = own->sizeDelta();
    // Written only on a change, because Layout runs every frame.
    if (size.x != width) own->SetSizeDelta({width, size.y});
    // Children 40 and 60 wide with spacing 10 give width 110: x starts at -55 and the positions
    // become -35 and 25.
    float x = -width * 0.5f;
    for (engine::RectTransform* rect : shown) {
        const float w = rect->rect().width;
        const engine::Vector2 at{x + w * 0.5f, rect->anchoredPosition().y};
        if (rect->anchoredPosition().x != at.x) rect->SetAnchoredPosition(at);
        x += w + spacing;
    }
}
