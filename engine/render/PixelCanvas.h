#pragma once
// A picture painted by code for the sprite painters: anti-aliased shapes and text laid over each other,
// then handed over as an RGBA texture. Coordinates are pixels from the top-left corner, y down.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

class FontLibrary;

class PixelCanvas {
public:
    // Starts fully transparent.
    PixelCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // Every shape is blended over what is there (source over), its edge smoothed over one pixel.
    void Fill(Color c);
    void FillRect(float x, float y, float w, float h, Color c);
    void FillRoundedRect(float x, float y, float w, float h, float radius, Color c);
    // Top colour at y, bottom colour at y + h.
    void FillRoundedRectGradient(float x, float y, float w, float h, float radius, Color top, Color bottom);
    // A ring along the inside of the rounded rectangle's edge.
    void StrokeRoundedRect(float x, float y, float w, float h, float radius, float thickness, Color c);
    void FillCircle(Vector2 centre, float radius, Color c);
    void StrokeCircle(Vector2 centre, float radius, float thickness, Color c);
    void FillEllipse(Vector2 centre, Vector2 radii, Color c);
    // Any simple or self-crossing polygon (non-zero winding).
    void FillPolygon(std::span<const Vector2> points, Color c);
    // Round caps and joins.
    void StrokeLine(Vector2 a, Vector2 b, float thickness, Color c);
    void StrokePolyline(std::span<const Vector2> points, float thickness, Color c, bool closed = false);
    // Angles in degrees, 0 pointing right, growing clockwise on the picture (y is down).
    void StrokeArc(Vector2 centre, float radius, float fromDegrees, float toDegrees, float thickness,
                   Color c);

    // Text whose inked area is centred on centre, fitted inside maxWidth x maxHeight (keeping its
    // proportions). Returns false when no font could be opened (nothing is drawn).
    bool DrawTextFitted(std::string_view utf8, Vector2 centre, float maxWidth, float maxHeight, Color c,
                        bool bold = true);
    // Text at a font size in pixels, its inked area centred on centre.
    bool DrawText(std::string_view utf8, Vector2 centre, int fontSize, Color c, bool bold = true);
    void SetFonts(FontLibrary* fonts) { fonts_ = fonts; }

    // The colour at a pixel (straight alpha).
    Color Pixel(int x, int y) const;
    Texture ToTexture(std::string name) const;

private:
    struct Ink;
    template <class Coverage, class Shade>
    void Paint(float x0, float y0, float x1, float y1, Coverage coverage, Shade shade);
    void Blend(size_t index, Color c, float coverage);
    bool RenderInk(std::string_view utf8, int fontSize, bool bold, Ink& ink);

    int width_;
    int height_;
    std::vector<float> premultiplied_;  // r, g, b, a per pixel, colour multiplied by alpha
    FontLibrary* fonts_ = nullptr;      // null: FontLibrary::Instance()
};

}  // namespace engine
