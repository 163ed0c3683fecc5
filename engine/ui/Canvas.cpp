/*
 * Resolves a canvas's sorting layer name to an index once, when it is set, and finds the canvas
 * enclosing it.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Canvas::SetSortingLayerName(std::string name) {
    // Must precede the move below, which empties name of its value.
    sortingLayerIndex_ = SortingLayers::IndexOf(name);
    sortingLayerName_ = std::move(name);
}

Canvas* Canvas::parentCanvas() const {
    if (!gameObject()) return nullptr;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (Canvas* c = p->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine
