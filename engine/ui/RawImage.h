#pragma once
// A UI picture from a texture made at run time (a downloaded image), drawn over its rectangle and tinted.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RawImage : public CloneableComponent<RawImage> {
public:
    // Shared, so copies of a template show the same picture without copying its pixels. Null draws the
    // rectangle in the colour alone.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> t) { texture_ = std::move(t); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // The part of the texture shown, in 0..1 texture coordinates (origin at the lower left).
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

private:
    std::shared_ptr<const Texture> texture_;
    Color color_ = Color::White();
    Rect uvRect_{0, 0, 1, 1};
    bool raycastTarget_ = true;
};

}  // namespace engine
