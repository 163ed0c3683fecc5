/*
 * Places an object's active children in rows centred on it, recomputed from scratch on each call,
 * so hidden children leave no gaps.
 */
#include "economy/layouts/SlotGrid.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void SlotGrid::Arrange() {
    std::vector<engine::RectTransform*> shown;
    for (engine::Transform* child : transform().children())
        if (child->gameObject()->activeSelf())
            if (auto* rect = child->gameObject()->GetComponent<engine::RectTransform>())
                shown.push_back(rect);
    if (shown.empty()) return;
    const int perRow = std::max(1, columns);
    const int count = static_cast<int>(shown.size());
    const int rows = (count + perRow - 1) / perRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // A short last row is centred on its own count. Seven children in 5 columns of 110 by 170
        // give 2 rows at y 85 and -85, the second with 2 slots at x -55 and 55.
        const int inRow = std::min(perRow, count - row * perRow);
        const float x = (static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) / 2) * cell.x;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * cell.y;
        shown[static_cast<size_t>(i)]->SetAnchoredPosition({x, y});
    }
}
