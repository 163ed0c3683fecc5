/*
 * Finds or makes the picture for a sprite name and caches it under that name. Lookup does the work
 * behind Get and SourceOf: it tries a file, the picture table, a painter and the placeholder in
 * turn, and makes a grey variant from the cached plain picture. Placeholders are cached like the
 * rest, so a file added later is noticed only after ClearCache. Registering a painter or changing
 * the folder clears the cache and raises the generation number.
 */
#include "engine/render/SpriteLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// 32-bit FNV-1a. It relies on unsigned multiplication wrapping, and the cast gives bytes above 127
// the same value whether or not char is signed. Placeholder colours derive from it, so changing it
// recolours them.
uint32_t Fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

Color FromHsv(float hueDegrees, float s, float v) {
    float c = v * s;
    float hp = std::fmod(hueDegrees, 360.0f) / 60.0f;
    float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, 1};
}

// A sprite name usable as a relative file path inside the resource folder.
bool IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The loop also runs when start equals the size, so a trailing slash leaves an empty last part
    // and "ui/" is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

SpriteLibrary::SpriteLibrary() : folder_(QB_RESOURCE_DIR) {}

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

// A second painter under the same key replaces the first. Sizes are raised to at least 1, so the
// canvas is never empty.
void SpriteLibrary::RegisterPainter(std::string prefixOrName, int width, int height, Painter paint) {
    painters_[std::move(prefixOrName)] =
        PainterSlot{std::max(width, 1), std::max(height, 1), std::move(paint)};
    ClearCache();
}

bool SpriteLibrary::HasPainter(std::string_view name) const {
    return FindPainter(name) != nullptr;
}

void SpriteLibrary::SetResourceFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    picturesRead_ = false;
    ClearCache();
}

PictureTable& SpriteLibrary::pictures() {
    if (!picturesRead_) {
        // Set before loading, so a table that cannot be read is not tried again on every lookup;
        // SetResourceFolder resets it.
        picturesRead_ = true;
        pictures_.Load(folder_ / PictureTable::kFileName);
    }
    return pictures_;
}

void SpriteLibrary::ClearCache() {
    cache_.clear();
    // Textures made from the old pictures are recognised as stale by comparing this number.
    ++generation_;
}

std::shared_ptr<const Texture> SpriteLibrary::Get(std::string_view name) {
    return Lookup(name).texture;
}

SpriteLibrary::Source SpriteLibrary::SourceOf(std::string_view name) {
    return Lookup(name).source;
}

// With keys "card_" and "card_back", the name "card_back_red" gets "card_back". An empty key never
// wins as a prefix, because a match must be longer than 0.
const SpriteLibrary::PainterSlot* SpriteLibrary::FindPainter(std::string_view name) const {
    auto exact = painters_.find(name);
    if (exact != painters_.end()) return &exact->second;
    const PainterSlot* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [key, slot] : painters_) {
        if (key.size() > bestLength && name.starts_with(key)) {
            best = &slot;
            bestLength = key.size();
        }
    }
    return best;
}

std::shared_ptr<const Texture> SpriteLibrary::Grayed(const Texture& plain, std::string_view name) {
    auto gray = std::make_shared<Texture>(plain);
    gray->name = std::string(name);
    // Alpha is left as it is. The weights add up to 1000 and the 500 rounds: (200, 100, 50) gives
    // 124700 / 1000 = 124.
    for (size_t i = 0; i + 3 < gray->rgba.size(); i += 4) {
        uint8_t* p = &gray->rgba[i];
        // Brightness as the eye weighs it, so the picture keeps its shading without its colour.
        const int luma = (299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000;
        p[0] = p[1] = p[2] = static_cast<uint8_t>(luma);
    }
    return gray;
}

// The returned reference points into the cache and lasts until ClearCache.
const SpriteLibrary::Entry& SpriteLibrary::Lookup(std::string_view name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;

    Entry entry;
    // A name that is nothing but the suffix has no plain picture and is looked up like any other
    // name.
    if (name.size() > Image::kGraySuffix.size() && name.ends_with(Image::kGraySuffix)) {
        // The map keeps its entries in place, so the plain one stays valid while the grey is added.
        const Entry& plain = Lookup(name.substr(0, name.size() - Image::kGraySuffix.size()));
        entry.texture = Grayed(*plain.texture, name);
        entry.source = plain.source;
        return cache_.emplace(std::string(name), std::move(entry)).first->second;
    }
    // Found before the file and table are tried, because a table picture is drawn at the painter's
    // size.
    const PainterSlot* slot = FindPainter(name);
    if (auto file = LoadFile(name)) {
        entry.texture = std::move(file);
        entry.source = Source::File;
    } else if (auto picture = pictures().Draw(name, slot ? slot->width : PictureSize,
                                              slot ? slot->height : PictureSize)) {
        entry.texture = std::make_shared<const Texture>(std::move(*picture));
        entry.source = Source::Picture;
    } else if (slot) {
        PixelCanvas canvas(slot->width, slot->height);
        // When the painter declines, its canvas is discarded and the entry falls through to the
        // placeholder.
        if (slot->paint(name, canvas)) {
            entry.texture = std::make_shared<const Texture>(canvas.ToTexture(std::string(name)));
            entry.source = Source::Painter;
        }
    }
    if (!entry.texture) {
        entry.texture = Placeholder(name);
        entry.source = Source::Placeholder;
    }
    return cache_.emplace(std::string(name), std::move(entry)).first->second;
}

std::shared_ptr<const Texture> SpriteLibrary::LoadFile(std::string_view name) const {
    if (!IsSafeRelativeName(name)) return nullptr;
    const std::string file = std::string(name) + ".png";
    // The art folder comes first. A file there that cannot be decoded does not end the search; the
    // plain folder is tried next.
    for (const std::filesystem::path& path : {folder_ / "art" / file, folder_ / file}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) {
            Log::Warning("Sprites", "cannot read " + path.string() + ": " + IMG_GetError());
            continue;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) continue;
        auto texture = std::make_shared<Texture>();
        texture->width = rgba->w;
        texture->height = rgba->h;
        texture->name = std::string(name);
        texture->rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
        SDL_LockSurface(rgba);
        // Copied row by row because the surface's pitch may be wider than its pixels, while the
        // texture's rows are packed tightly.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&texture->rgba[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4],
                        static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return texture;
    }
    return nullptr;
}

Color SpriteLibrary::PlaceholderColor(std::string_view name) {
    // Different bits feed each part: hue 0 to 359, saturation 0.45 to 0.64, value 0.72 to 0.89. A
    // hash of 1000 gives hue 280, saturation 0.46 and value 0.72.
    uint32_t h = Fnv1a(name);
    float hue = static_cast<float>(h % 360u);
    float saturation = 0.45f + static_cast<float>((h >> 9) % 20u) / 100.0f;
    float value = 0.72f + static_cast<float>((h >> 17) % 18u) / 100.0f;
    return FromHsv(hue, saturation, value);
}

std::shared_ptr<const Texture> SpriteLibrary::Placeholder(std::string_view name) {
    constexpr float s = PlaceholderSize;
    Color fill = PlaceholderColor(name);
    // A fill channel of 0.6 gives a border of 0.36 and a light end of 0.74.
    Color border{fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, 1};
    Color light{fill.r + (1 - fill.r) * 0.35f, fill.g + (1 - fill.g) * 0.35f, fill.b + (1 - fill.b) * 0.35f,
                1};
    PixelCanvas canvas(PlaceholderSize, PlaceholderSize);
    canvas.FillRoundedRectGradient(1, 1, s - 2, s - 2, s * 0.18f, light, fill);
    canvas.StrokeRoundedRect(1, 1, s - 2, s - 2, s * 0.18f, s * 0.05f, border);
    return std::make_shared<const Texture>(canvas.ToTexture(std::string(name)));
}

}  // namespace engine
