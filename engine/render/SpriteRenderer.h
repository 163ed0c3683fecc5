#pragma once
// Draws a named sprite in the world at its object's transform, sorted by layer, order in layer and depth.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer : public CloneableComponent<SpriteRenderer> {
public:
    // The sprite's name in the drawing registry; empty draws nothing.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    // An unknown name is kept as given but sorts as "Default" (with a warning).
    void SetSortingLayerName(std::string name);
    // Index of the layer in draw order, resolved when the name is set.
    int sortingLayerIndex() const { return sortingLayerIndex_; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    bool flipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }
    // Size of the drawn quad in world units before the transform's scale, centred on the object.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }

private:
    std::string sprite_;
    Color color_ = Color::White();
    std::string sortingLayerName_ = "Default";
    int sortingLayerIndex_ = 0;
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
    Vector2 size_{1, 1};
};

}  // namespace engine
