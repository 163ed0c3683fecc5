#pragma once
// A UI picture: a named sprite drawn over its RectTransform's rectangle, tinted, optionally partly filled.
// With no sprite it fills the rectangle with its colour (dimming masks, tap catchers).
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Image : public CloneableComponent<Image> {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where the fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top,
    // Left (the angle the filled sector starts from).
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    // The grey material, the look of a control that cannot be used: the picture drawn in greys. It
    // travels in the sprite's name (the plain name + kGraySuffix, which the sprite library draws from
    // the plain picture), so the drawing and its change detection need nothing of their own. A picture-
    // less image (a plain colour fill) has no grey look.
    static constexpr std::string_view kGraySuffix = "#gray";
    bool gray() const { return sprite_.ends_with(kGraySuffix); }
    void SetGray(bool on);
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    // The part of the picture shown, from fillOrigin: 1 shows all of it. Kept within 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    // Radial fills only: which way the sector grows from its origin.
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }

    // Draw the sprite at its own aspect ratio, fitted and centred in the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    // Whether a tap on this picture is caught (and so blocks what lies under it).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

private:
    std::string sprite_;
    Color color_ = Color::White();
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool raycastTarget_ = true;
};

}  // namespace engine
