#pragma once
// An outline drawn around the glyphs or picture of the UI graphic on the same object; data for the drawing.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Outline : public CloneableComponent<Outline> {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color c) { effectColor_ = c; }
    // How far the outline reaches, in reference pixels, along x and y.
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d) { effectDistance_ = d; }
    // On: the outline's alpha is multiplied by the graphic's alpha (it fades with it).
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool on) { useGraphicAlpha_ = on; }

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
