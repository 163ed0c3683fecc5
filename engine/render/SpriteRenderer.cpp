/*
 * Resolves a sprite's layer name to its draw index before the name is moved away.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SortingLayers.h"

namespace engine {

void SpriteRenderer::SetSortingLayerName(std::string name) {
    sortingLayerIndex_ = SortingLayers::IndexOf(name);
    sortingLayerName_ = std::move(name);
}

}  // namespace engine
