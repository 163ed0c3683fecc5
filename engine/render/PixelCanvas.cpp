/*
 * Paints anti-aliased shapes and text into a float buffer of premultiplied colour, then converts
 * it to a straight-alpha byte texture. Each shape method reduces itself to a signed distance,
 * turns that into coverage and hands it with a colour function to Paint, which calls Blend for the
 * pixels near the shape. Text takes another path: RenderInk builds an alpha mask through SDL_ttf,
 * and DrawText blends that mask directly. Shapes lie over each other in call order, and ToTexture
 * can be called at any point because it reads the buffer without changing it.
 */
#include "engine/render/PixelCanvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Coverage of a pixel whose centre lies at signed distance d from an edge (negative inside).
float CoverageOf(float d) {
    // The half pixel shift centres the smooth step on the edge: d = -0.5 gives 1, d = 0 gives 0.5
    // and d = 0.5 gives 0.
    return Clamp01(0.5f - d);
}

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Signed distance to a rounded rectangle, found by shrinking the box by the radius and measuring
// to that core. With half 10 x 6 and radius 2, a point 12 right of the centre has qx = 4 and qy =
// -4, so the result is 4 - 2 = 2, its distance from the edge at 10.
float RoundedRectDistance(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    // A radius above half the shorter side would turn the inner core inside out, so it is limited
    // to that; the shape then becomes a pill or a circle.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    float qx = std::fabs(p.x - centre.x) - (half.x - radius);
    float qy = std::fabs(p.y - centre.y) - (half.y - radius);
    // The first term measures points outside the core; the second is negative inside it and zero
    // outside, so the distance keeps its sign through the interior.
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Unsigned distance to the nearest point of the segment. Because t is clamped to its ends, a
// stroke built on this gets round caps.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a, ap = p - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    // A segment of zero length would divide by zero; t = 0 makes it the distance to the point a.
    float t = len2 > 0 ? Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0;
    return Vector2::Distance(p, a + ab * t);
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

// Rendered text as an alpha mask, with the box its ink actually covers.
struct PixelCanvas::Ink {
    // The alpha mask is row by row, width * height bytes, with no padding between rows.
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive ink bounds
    bool empty() const { return right < left; }
};

// Sizes below 1 become 1, so the buffer is never empty. It is sized from width_ and height_, which
// must therefore stay declared before premultiplied_.
PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      premultiplied_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {}

// Source over on premultiplied values: the new colour is scaled by its alpha and the old pixel
// keeps the rest. Half-covered opaque white on opaque black has a = 0.5, giving 0.5 grey with
// alpha 0.5 + 1 * 0.5 = 1. The index counts pixels, not floats, and is not range checked here.
void PixelCanvas::Blend(size_t index, Color c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0) return;
    float* d = &premultiplied_[index * 4];
    float keep = 1 - a;
    d[0] = c.r * a + d[0] * keep;
    d[1] = c.g * a + d[1] * keep;
    d[2] = c.b * a + d[2] * keep;
    d[3] = a + d[3] * keep;
}

// Calls coverage for the pixel centres in the given box and shade just where something is covered.
// The box must enclose the shape, since pixels beyond it and its small margin are never tested.
template <class Coverage, class Shade>
void PixelCanvas::Paint(float x0, float y0, float x1, float y1, Coverage coverage, Shade shade) {
    // The margin of one pixel keeps the soft outer edge, which reaches half a pixel past the
    // shape. Clamping to the canvas keeps the index for Blend valid; a shape wholly outside yields
    // an empty loop.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            // Pixel x covers x to x + 1, so its centre is at x + 0.5; whole-number rectangle edges
            // therefore come out sharp.
            Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float cov = coverage(p);
            if (cov <= 0) continue;
            Blend(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x), shade(p),
                  cov);
        }
    }
}

// This blends like the other shapes, so a translucent colour tints what is there and a clear one
// changes nothing. Border pixels have their centre 0.5 inside the edge, which is full coverage.
void PixelCanvas::Fill(Color c) {
    FillRect(0, 0, static_cast<float>(width_), static_cast<float>(height_), c);
}

void PixelCanvas::FillRect(float x, float y, float w, float h, Color c) {
    FillRoundedRect(x, y, w, h, 0, c);
}

void PixelCanvas::FillRoundedRect(float x, float y, float w, float h, float radius, Color c) {
    FillRoundedRectGradient(x, y, w, h, radius, c, c);
}

void PixelCanvas::FillRoundedRectGradient(float x, float y, float w, float h, float radius, Color top,
                                          Color bottom) {
    Vector2 centre{x + w * 0.5f, y + h * 0.5f}, half{w * 0.5f, h * 0.5f};
    // Paint calls the lambdas before it returns, so capturing the parameters by reference is
    // sound. The gradient position is clamped because LerpUnclamped would run past the end colours
    // in the margin, and a height of zero uses the top colour.
    Paint(
        x, y, x + w, y + h,
        [&](Vector2 p) { return CoverageOf(RoundedRectDistance(p, centre, half, radius)); },
        [&](Vector2 p) { return Color::LerpUnclamped(top, bottom, h > 0 ? Clamp01((p.y - y) / h) : 0); });
}

void PixelCanvas::StrokeRoundedRect(float x, float y, float w, float h, float radius, float thickness,
                                    Color c) {
    Vector2 centre{x + w * 0.5f, y + h * 0.5f}, half{w * 0.5f, h * 0.5f};
    Paint(
        x, y, x + w, y + h,
        [&](Vector2 p) {
            float d = RoundedRectDistance(p, centre, half, radius);
            // The ring is the overlap of two areas: inside the outer edge and not deeper than
            // thickness. With thickness 3, d = -1.5 passes both at full coverage, while d = -4
            // gives CoverageOf(1) = 0.
            return std::min(CoverageOf(d), CoverageOf(-d - thickness));
        },
        [&](Vector2) { return c; });
}

void PixelCanvas::FillCircle(Vector2 centre, float radius, Color c) {
    Paint(
        centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
        [&](Vector2 p) { return CoverageOf(Vector2::Distance(p, centre) - radius); },
        [&](Vector2) { return c; });
}

// The band is centred on the radius, half the thickness to each side, unlike StrokeRoundedRect,
// which stays inside its edge.
void PixelCanvas::StrokeCircle(Vector2 centre, float radius, float thickness, Color c) {
    float r = radius + thickness;
    Paint(
        centre.x - r, centre.y - r, centre.x + r, centre.y + r,
        [&](Vector2 p) {
            return CoverageOf(std::fabs(Vector2::Distance(p, centre) - radius) - thickness * 0.5f);
        },
        [&](Vector2) { return c; });
}

void PixelCanvas::FillEllipse(Vector2 centre, Vector2 radii, Color c) {
    // Both radii are divisors below, so a flat or negative ellipse draws nothing.
    if (radii.x <= 0 || radii.y <= 0) return;
    Paint(
        centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y,
        [&](Vector2 p) {
            // Distance estimate: the implicit function over the length of its gradient.
            float nx = (p.x - centre.x) / radii.x, ny = (p.y - centre.y) / radii.y;
            // k is 1 on the outline, below 1 inside and above 1 outside.
            float k = Length(nx, ny);
            float gx = nx / radii.x, gy = ny / radii.y;
            float g = Length(gx, gy);
            // For a circle of radius 10 and a point 8 from the centre, k = 0.8 and g = 0.08, so d
            // = 0.8 * -0.2 / 0.08 = -2, the true distance. At the centre g vanishes, and the fixed
            // negative value marks the point as inside.
            float d = g > 1e-6f ? k * (k - 1) / g : -std::min(radii.x, radii.y);
            return CoverageOf(d);
        },
        [&](Vector2) { return c; });
}

void PixelCanvas::FillPolygon(std::span<const Vector2> points, Color c) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Paint(
        x0, y0, x1, y1,
        [&](Vector2 p) {
            // One pass over the edges gathers both the distance to the nearest edge and the
            // winding number; the winding then decides the sign of that distance.
            float d = 1e30f;
            int winding = 0;
            for (size_t i = 0; i < points.size(); ++i) {
                // The modulo joins the last point to the first, so callers need not repeat the
                // starting point.
                Vector2 a = points[i], b = points[(i + 1) % points.size()];
                d = std::min(d, SegmentDistance(p, a, b));
                float cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
                // An edge counts when the point's height lies in a half-open range, one end
                // included and the other not. A vertex shared by two edges is thus not counted
                // twice, and horizontal edges are not counted at all.
                if (a.y <= p.y) {
                    if (b.y > p.y && cross > 0) ++winding;
                } else if (b.y <= p.y && cross < 0) {
                    --winding;
                }
            }
            return CoverageOf(winding != 0 ? -d : d);
        },
        [&](Vector2) { return c; });
}

void PixelCanvas::StrokeLine(Vector2 a, Vector2 b, float thickness, Color c) {
    float r = thickness * 0.5f;
    Paint(
        std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
        [&](Vector2 p) { return CoverageOf(SegmentDistance(p, a, b) - r); }, [&](Vector2) { return c; });
}

void PixelCanvas::StrokePolyline(std::span<const Vector2> points, float thickness, Color c, bool closed) {
    if (points.empty()) return;
    float r = thickness * 0.5f;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // An open line has one segment less than it has points. The empty case has returned above, so
    // the subtraction cannot wrap around.
    const size_t segments = closed ? points.size() : points.size() - 1;
    // One pass over the whole line, so overlapping joins are not blended twice.
    Paint(
        x0 - r, y0 - r, x1 + r, y1 + r,
        [&](Vector2 p) {
            // A single open point has no segments, so its own distance makes it a round dot.
            float d = points.size() == 1 ? Vector2::Distance(p, points[0]) : 1e30f;
            for (size_t i = 0; i < segments; ++i)
                d = std::min(d, SegmentDistance(p, points[i], points[(i + 1) % points.size()]));
            return CoverageOf(d - r);
        },
        [&](Vector2) { return c; });
}

void PixelCanvas::StrokeArc(Vector2 centre, float radius, float fromDegrees, float toDegrees, float thickness,
                            Color c) {
    // After the swap, from is not above to, which the angle test below relies on. A sweep of 360
    // degrees or more passes that test everywhere and draws a full circle.
    if (toDegrees < fromDegrees) std::swap(fromDegrees, toDegrees);
    float from = fromDegrees * kPi / 180, to = toDegrees * kPi / 180;
    Vector2 ends[2] = {centre + Vector2{std::cos(from), std::sin(from)} * radius,
                       centre + Vector2{std::cos(to), std::sin(to)} * radius};
    float half = thickness * 0.5f, reach = radius + thickness;
    Paint(
        centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach,
        [&](Vector2 p) {
            float angle = std::atan2(p.y - centre.y, p.x - centre.x);
            // Bring the angle into [from, from + 2 pi).
            while (angle < from) angle += 2 * kPi;
            while (angle >= from + 2 * kPi) angle -= 2 * kPi;
            // Within the sweep the distance is to the circle; beyond it, to the nearer end point,
            // which gives round caps. For an arc from 0 to 90 degrees, a pixel at 180 degrees is
            // measured to the two ends.
            float d = angle <= to ? std::fabs(Vector2::Distance(p, centre) - radius)
                                  : std::min(Vector2::Distance(p, ends[0]), Vector2::Distance(p, ends[1]));
            return CoverageOf(d - half);
        },
        [&](Vector2) { return c; });
}

// Renders the text as font runs side by side and keeps their alpha as one mask. Returns false when
// there are no runs or none could be rendered; text without visible pixels, such as spaces,
// returns true with an empty ink box.
bool PixelCanvas::RenderInk(std::string_view utf8, int fontSize, bool bold, Ink& ink) {
    FontLibrary& fonts = fonts_ ? *fonts_ : FontLibrary::Instance();
    std::vector<FontLibrary::Run> runs = fonts.Split(utf8, "", fontSize, bold);
    if (runs.empty()) return false;
    std::vector<SurfacePtr> parts;
    int width = 0, height = 0;
    for (const FontLibrary::Run& run : runs) {
        // White is a placeholder, since the alpha is all that is read; DrawText brings the colour.
        SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        // Converting to a fixed 32-bit layout lets the loop below read alpha from the top byte of
        // each pixel, whatever format the text surface had.
        SurfacePtr argb(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(s);
        if (!argb) continue;
        width += argb->w;
        height = std::max(height, argb->h);
        parts.push_back(std::move(argb));
    }
    if (parts.empty()) return false;
    ink = Ink{};
    ink.width = width;
    ink.height = height;
    ink.alpha.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    // The box starts inverted, with right and bottom still -1, so the first inked pixel sets all
    // four sides and a mask without ink stays empty.
    ink.left = width;
    ink.top = height;
    int pen = 0;
    for (const SurfacePtr& s : parts) {
        SDL_LockSurface(s.get());
        for (int y = 0; y < s->h; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                auto a = static_cast<uint8_t>(row[x] >> 24);
                if (!a) continue;
                int ox = pen + x;
                ink.alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(ox)] = a;
                ink.left = std::min(ink.left, ox);
                ink.right = std::max(ink.right, ox);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
        SDL_UnlockSurface(s.get());
        // The full surface width is advanced, including blank columns, which matches the summed
        // mask width.
        pen += s->w;
    }
    return true;
}

bool PixelCanvas::DrawText(std::string_view utf8, Vector2 centre, int fontSize, Color c, bool bold) {
    Ink ink;
    if (!RenderInk(utf8, std::max(fontSize, 1), bold, ink)) return false;
    if (ink.empty()) return true;
    // The bounds are inclusive, hence the + 1: ink in columns 2 to 5 has its centre at 4. For a
    // target centre of 10 the offset is 6 and the ink lands in columns 8 to 11. Rounding to whole
    // pixels copies the mask without resampling it.
    float inkCx = (static_cast<float>(ink.left) + static_cast<float>(ink.right) + 1) * 0.5f;
    float inkCy = (static_cast<float>(ink.top) + static_cast<float>(ink.bottom) + 1) * 0.5f;
    int ox = static_cast<int>(std::lround(centre.x - inkCx));
    int oy = static_cast<int>(std::lround(centre.y - inkCy));
    for (int y = ink.top; y <= ink.bottom; ++y) {
        int ty = y + oy;
        if (ty < 0 || ty >= height_) continue;
        for (int x = ink.left; x <= ink.right; ++x) {
            int tx = x + ox;
            if (tx < 0 || tx >= width_) continue;
            uint8_t a =
                ink.alpha[static_cast<size_t>(y) * static_cast<size_t>(ink.width) + static_cast<size_t>(x)];
            if (a)
                Blend(static_cast<size_t>(ty) * static_cast<size_t>(width_) + static_cast<size_t>(tx), c,
                      a / 255.0f);
        }
    }
    return true;
}

bool PixelCanvas::DrawTextFitted(std::string_view utf8, Vector2 centre, float maxWidth, float maxHeight,
                                 Color c, bool bold) {
    // Measure the ink at a trial size, then scale the size so the ink fills the box.
    constexpr int kTrial = 64;
    Ink ink;
    if (!RenderInk(utf8, kTrial, bold, ink)) return false;
    if (ink.empty()) return true;
    float w = static_cast<float>(ink.right - ink.left + 1), h = static_cast<float>(ink.bottom - ink.top + 1);
    // The tighter side decides. Ink of 128 x 40 in a 64 x 30 box gives min(0.5, 0.75), so the size
    // is 32. The size is rounded down but never below 1, so a tiny box can still be exceeded.
    float scale = std::min(maxWidth / w, maxHeight / h);
    return DrawText(utf8, centre, std::max(1, static_cast<int>(std::floor(kTrial * scale))), c, bold);
}

Color PixelCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const float* p =
        &premultiplied_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    // A pixel without alpha has no colour to recover, and dividing by it would fail.
    if (p[3] <= 0) return Color::Clear();
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

Texture PixelCanvas::ToTexture(std::string name) const {
    Texture t;
    t.width = width_;
    t.height = height_;
    t.name = std::move(name);
    t.rgba.resize(premultiplied_.size());
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); };
    for (size_t i = 0; i < premultiplied_.size(); i += 4) {
        float a = premultiplied_[i + 3];
        // Undoes the premultiplication; fully transparent pixels get zero colour here and are
        // filled in by the pass below.
        float inv = a > 0 ? 1 / a : 0;
        t.rgba[i] = byte(premultiplied_[i] * inv);
        t.rgba[i + 1] = byte(premultiplied_[i + 1] * inv);
        t.rgba[i + 2] = byte(premultiplied_[i + 2] * inv);
        t.rgba[i + 3] = byte(a);
    }
    // Fully transparent pixels take the colour of their inked neighbours, so linear filtering at the
    // picture's edges blends towards the edge colour instead of a dark fringe.
    std::vector<uint8_t> bled = t.rgba;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
            if (t.rgba[i + 3] != 0) continue;
            float r = 0, g = 0, b = 0, weight = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    size_t n =
                        (static_cast<size_t>(ny) * static_cast<size_t>(width_) + static_cast<size_t>(nx)) * 4;
                    // Weighting by alpha lets solid neighbours dominate faint ones, and
                    // transparent ones, the pixel itself included, add nothing. Alpha is left at
                    // 0, so the picture looks the same at its own size.
                    float w = t.rgba[n + 3];
                    r += t.rgba[n] * w;
                    g += t.rgba[n + 1] * w;
                    b += t.rgba[n + 2] * w;
                    weight += w;
                }
            }
            if (weight > 0) {
                bled[i] = static_cast<uint8_t>(r / weight);
                bled[i + 1] = static_cast<uint8_t>(g / weight);
                bled[i + 2] = static_cast<uint8_t>(b / weight);
            }
        }
    }
    t.rgba = std::move(bled);
    return t;
}

}  // namespace engine
