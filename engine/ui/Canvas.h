#pragma once
// Marks the root of a UI tree drawn as one unit, sorted against world sprites and other canvases by its
// sorting layer and order. A nested canvas sorts on its own only with overrideSorting.
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Canvas : public CloneableComponent<Canvas> {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // An unknown name is kept as given but sorts as "Default" (with a warning).
    void SetSortingLayerName(std::string name);
    int sortingLayerIndex() const { return sortingLayerIndex_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Only read on a nested canvas: on, it sorts by its own layer and order; off, it draws inside its
    // parent canvas in hierarchy order. A root canvas always uses its own.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    // The nearest canvas among the parents (active or not), or null for a root canvas.
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    // Whether this canvas sorts on its own (a root, or nested with overrideSorting).
    bool sortsOnItsOwn() const { return overrideSorting_ || isRootCanvas(); }

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayerIndex_ = 0;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace engine
