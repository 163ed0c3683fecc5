/*
 * Draws a single character from a font file as a straight-alpha RGBA texture. The first Render
 * call runs Load, which maps the file, builds a FreeType face over the mapped bytes and remembers
 * the outcome. Render then loads the glyph bitmap, turns it into premultiplied floats, resamples
 * it to fit the requested size and divides the alpha out again. Sibling shares the mapping but
 * leaves the new object to build its own library and face, so two threads do not touch the same
 * FreeType state.
 */
#include "engine/render/EmojiFont.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct EmojiFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face belongs to the library, so it goes first. Either may still be null when Load gave
    // up halfway.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

EmojiFont::EmojiFont(std::filesystem::path file) : file_(std::move(file)) {}

EmojiFont::~EmojiFont() = default;

bool EmojiFont::Load() {
    // One attempt per object: a failure is remembered too, so a missing font is logged once and
    // not on every Render.
    if (tried_) return face_ != nullptr;
    tried_ = true;
    // A sibling arrives here with its bytes already set and skips the mapping.
    if (!bytes_) {
        const int fd = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
            const size_t size = static_cast<size_t>(st.st_size);
            void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (map != MAP_FAILED) {
                bytes_.reset(static_cast<const unsigned char*>(map),
                             [size](const unsigned char* p) { munmap(const_cast<unsigned char*>(p), size); });
                size_ = size;
            }
        }
        // The mapping stays valid after the descriptor is closed; the deleter unmaps it when the
        // last sharer lets go.
        if (fd >= 0) close(fd);
    }
    auto face = std::make_unique<Face>();
    // FreeType reads from these bytes for as long as the face lives, without copying them. face_
    // is declared after bytes_, so it is destroyed first.
    if (!bytes_ || FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, bytes_.get(), static_cast<FT_Long>(size_), 0, &face->face) != 0) {
        Log::Warning("Sprites", "cannot open the emoji font " + file_.string());
        return false;
    }
    // Colour bitmap fonts come in fixed strikes only; take the largest.
    if (face->face->num_fixed_sizes > 0) {
        int best = 0;
        for (int i = 1; i < face->face->num_fixed_sizes; ++i)
            if (face->face->available_sizes[i].height > face->face->available_sizes[best].height) best = i;
        FT_Select_Size(face->face, best);
    } else {
        // Outline fonts have no strikes, so they are rasterised 128 pixels high and scaled like a
        // bitmap; width 0 means the same as the height.
        FT_Set_Pixel_Sizes(face->face, 0, 128);
    }
    face_ = std::move(face);
    return true;
}

std::unique_ptr<EmojiFont> EmojiFont::Sibling() {
    // Loading first means there is a mapping to share, so the sibling need not open the file
    // itself.
    Load();
    auto sibling = std::make_unique<EmojiFont>(file_);
    sibling->bytes_ = bytes_;
    sibling->size_ = size_;
    // A font that could not be opened is not tried (and reported) again.
    sibling->tried_ = !bytes_;
    return sibling;
}

std::optional<Texture> EmojiFont::Render(char32_t character, int width, int height, float margin) {
    if (width <= 0 || height <= 0 || !Load()) return std::nullopt;
    FT_Face f = face_->face;
    const FT_UInt glyph = FT_Get_Char_Index(f, character);
    // Index 0 is the font's missing-glyph box, which is reported as no picture.
    if (glyph == 0) return std::nullopt;
    // FT_Render_Glyph leaves a glyph that is already a bitmap as it is, so strikes and outlines
    // take the same path.
    if (FT_Load_Glyph(f, glyph, FT_LOAD_COLOR) != 0 || FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return std::nullopt;
    const FT_Bitmap& bm = f->glyph->bitmap;
    if (bm.width == 0 || bm.rows == 0) return std::nullopt;
    const int sw = static_cast<int>(bm.width), sh = static_cast<int>(bm.rows);

    // The glyph as straight RGBA floats, premultiplied for filtering.
    std::vector<float> src(static_cast<size_t>(sw) * static_cast<size_t>(sh) * 4);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            float* o = &src[(static_cast<size_t>(y) * static_cast<size_t>(sw) + static_cast<size_t>(x)) * 4];
            // Rows are pitch bytes apart, which can differ from the row's width in pixels; the
            // product is kept signed because FreeType allows a negative pitch.
            const unsigned char* p = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
            if (bm.pixel_mode == FT_PIXEL_MODE_BGRA) {
                // Premultiplied BGRA.
                o[0] = p[x * 4 + 2] / 255.0f, o[1] = p[x * 4 + 1] / 255.0f, o[2] = p[x * 4] / 255.0f;
                o[3] = p[x * 4 + 3] / 255.0f;
            } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                const float a = p[x] / 255.0f;
                // A grey glyph is only coverage, so it becomes black with that alpha;
                // premultiplied black is 0 at any alpha.
                o[0] = o[1] = o[2] = 0, o[3] = a;
            } else {
                return std::nullopt;
            }
        }

    // Fit inside the margin, keeping proportions, and resample by box filtering (or bilinear when
    // enlarging), which keeps small icons clean.
    const float room = static_cast<float>(std::min(width, height)) * margin;
    // The smaller ratio wins, so both sides fit. A 136x128 glyph in 64x64 with margin 0.04 has
    // room 2.56, leaving 58.88: the scale is 58.88 / 136, about 0.43.
    const float scale = std::min((static_cast<float>(width) - 2 * room) / static_cast<float>(sw),
                                 (static_cast<float>(height) - 2 * room) / static_cast<float>(sh));
    const float dw = static_cast<float>(sw) * scale, dh = static_cast<float>(sh) * scale;
    const float ox = (static_cast<float>(width) - dw) / 2, oy = (static_cast<float>(height) - dh) / 2;
    // Bilinear sample of all four channels at once, added to acc.
    auto sample = [&](float sx, float sy, float* acc) {
        // Pixel centres lie at half coordinates: 3.0 becomes 2.5 and mixes pixels 2 and 3 equally.
        // Clamping repeats the border pixels.
        sx = std::clamp(sx - 0.5f, 0.0f, static_cast<float>(sw - 1));
        sy = std::clamp(sy - 0.5f, 0.0f, static_cast<float>(sh - 1));
        const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
        const int x1 = std::min(x0 + 1, sw - 1), y1 = std::min(y0 + 1, sh - 1);
        const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
        auto at = [&](int x, int y) {
            return &src[(static_cast<size_t>(y) * static_cast<size_t>(sw) + static_cast<size_t>(x)) * 4];
        };
        const float *p00 = at(x0, y0), *p10 = at(x1, y0), *p01 = at(x0, y1), *p11 = at(x1, y1);
        for (int c = 0; c < 4; ++c)
            acc[c] += (p00[c] * (1 - fx) + p10[c] * fx) * (1 - fy) + (p01[c] * (1 - fx) + p11[c] * fx) * fy;
    };
    // One tap per source pixel covered along each axis, at most 8: scale 0.43 gives ceil(2.31) =
    // 3, so 9 samples per output pixel.
    const int taps = std::clamp(static_cast<int>(std::ceil(1 / scale)), 1, 8);

    Texture t;
    t.width = width;
    t.height = height;
    t.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) - ox, py = static_cast<float>(y) - oy;
            if (px < -1 || py < -1 || px > dw + 1 || py > dh + 1) continue;
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < taps; ++j)
                for (int i = 0; i < taps; ++i) {
                    const float sx = (px + (static_cast<float>(i) + 0.5f) / static_cast<float>(taps)) / scale;
                    const float sy = (py + (static_cast<float>(j) + 0.5f) / static_cast<float>(taps)) / scale;
                    // Samples off the glyph add nothing but still count in the divisor below, so
                    // the edges fade out smoothly.
                    if (sx < 0 || sy < 0 || sx > static_cast<float>(sw) || sy > static_cast<float>(sh)) continue;
                    sample(sx, sy, acc);
                }
            const float n = static_cast<float>(taps * taps);
            const float a = acc[3] / n;
            uint8_t* o = &t.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            // The texture starts out transparent, and leaving here also avoids dividing by a zero
            // alpha.
            if (a <= 0) continue;
            // Dividing by alpha undoes the premultiplication: a mean of 0.25 at alpha 0.5 gives
            // 0.5, stored as 128.
            for (int c = 0; c < 3; ++c)
                o[c] = static_cast<uint8_t>(std::clamp(acc[c] / n / a, 0.0f, 1.0f) * 255 + 0.5f);
            o[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f);
        }
    return t;
}

}  // namespace engine
