/*
 * Draws single elements of an SVG file into RGBA textures. Render loads the file on its first
 * valid request, has librsvg draw the element onto a cairo surface, then converts cairo's
 * premultiplied pixels to straight alpha. The parsed file is kept in the handle for later calls,
 * and a failed load is remembered too.
 */
#include "engine/render/SvgDocument.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Owns one reference to the librsvg object and releases it with the document. Being defined here
// keeps librsvg out of the header, which is also why the document's destructor is defined in this
// file.
struct SvgDocument::Handle {
    RsvgHandle* rsvg = nullptr;
    ~Handle() {
        if (rsvg) g_object_unref(rsvg);
    }
};

SvgDocument::SvgDocument(std::filesystem::path file) : file_(std::move(file)) {}

SvgDocument::~SvgDocument() = default;

bool SvgDocument::Load() {
    if (tried_) return handle_ != nullptr;
    // Set before reading, so an unreadable file costs one attempt and one warning however many
    // pictures are asked for.
    tried_ = true;
    GError* error = nullptr;
    RsvgHandle* rsvg = rsvg_handle_new_from_file(file_.c_str(), &error);
    if (!rsvg) {
        Log::Warning("Sprites", "cannot read " + file_.string() + ": " + (error ? error->message : "?"));
        if (error) g_error_free(error);
        return false;
    }
    handle_ = std::make_unique<Handle>();
    handle_->rsvg = rsvg;
    return true;
}

std::optional<Texture> SvgDocument::Render(std::string_view elementId, int width, int height,
                                           bool whiteToAlpha) {
    // The size is checked first, so an invalid request does not make the file load.
    if (width <= 0 || height <= 0 || !Load()) return std::nullopt;
    const std::string id = "#" + std::string(elementId);
    if (!rsvg_handle_has_sub(handle_->rsvg, id.c_str())) return std::nullopt;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The element fills the whole picture: a card's own shape decides its proportions on the board.
    RsvgRectangle ink{}, logical{};
    bool drawn = false;
    if (rsvg_handle_get_geometry_for_element(handle_->rsvg, id.c_str(), &ink, &logical, nullptr) &&
        ink.width > 0 && ink.height > 0) {
        // The axes scale separately: an element 50 x 100 drawn into 100 x 140 is stretched by 2
        // across and 1.4 down.
        cairo_scale(cr, width / ink.width, height / ink.height);
        const RsvgRectangle viewport{0, 0, ink.width, ink.height};
        drawn = rsvg_handle_render_element(handle_->rsvg, cr, id.c_str(), &viewport, nullptr);
    }
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surface);

    std::optional<Texture> out;
    if (drawn) {
        Texture t;
        t.width = width;
        t.height = height;
        t.name = std::string(elementId);
        t.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                // Cairo keeps premultiplied ARGB in native words.
                const uint32_t p = row[x];
                float a = static_cast<float>((p >> 24) & 0xFF) / 255.0f;
                float r = static_cast<float>((p >> 16) & 0xFF) / 255.0f;
                float g = static_cast<float>((p >> 8) & 0xFF) / 255.0f;
                float b = static_cast<float>(p & 0xFF) / 255.0f;
                if (whiteToAlpha) {
                    // Over white the pixel shows c' = c + (1 - a); keep that look with the least alpha.
                    r += 1 - a, g += 1 - a, b += 1 - a;
                    // The darkest channel sets the least alpha that still works. Opaque (1, 0.5,
                    // 0.5) gets alpha 0.5 and becomes (1, 0, 0), which over white shows (1, 0.5,
                    // 0.5) again. Pure white gets alpha 0 and takes the branch that avoids
                    // dividing by it.
                    const float na = 1 - std::min({r, g, b});
                    if (na > 0) {
                        r = (r - (1 - na)) / na, g = (g - (1 - na)) / na, b = (b - (1 - na)) / na;
                    } else {
                        r = g = b = 0;
                    }
                    a = na;
                } else if (a > 0) {
                    // Undoes the premultiplication: red stored as 0.5 with alpha 0.5 becomes 1.
                    r /= a, g /= a, b /= a;
                }
                uint8_t* o = &t.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
                o[0] = static_cast<uint8_t>(std::clamp(r, 0.0f, 1.0f) * 255 + 0.5f);
                o[1] = static_cast<uint8_t>(std::clamp(g, 0.0f, 1.0f) * 255 + 0.5f);
                o[2] = static_cast<uint8_t>(std::clamp(b, 0.0f, 1.0f) * 255 + 0.5f);
                o[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f);
            }
        }
        out = std::move(t);
    }
    // Freed only now, since the pixel data read above belongs to the surface.
    cairo_surface_destroy(surface);
    return out;
}

}  // namespace engine
