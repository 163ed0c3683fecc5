/*
 * Packs small pictures onto shared texture pages and gives large ones a texture each. Add decides
 * which, Place finds room on the newest page, and the returned slot points into a texture the
 * atlas owns. Clear destroys those textures, so slots handed out earlier must be dropped with it.
 * The atlas must also go before its renderer, because SDL frees a renderer's textures together
 * with it.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, int pageSize) : renderer_(renderer), pageSize_(pageSize) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // A reported maximum of 0 means the renderer names no limit, so the requested size stands.
        if (info.max_texture_width > 0) pageSize_ = std::min(pageSize_, info.max_texture_width);
        if (info.max_texture_height > 0) pageSize_ = std::min(pageSize_, info.max_texture_height);
    }
}

SpriteAtlas::~SpriteAtlas() = default;

void SpriteAtlas::Clear() {
    pages_.clear();
    singles_.clear();
}

SDL_Texture* SpriteAtlas::MakeTexture(int w, int h, const void* pixels) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Log::Warning("Render", std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    if (pixels) SDL_UpdateTexture(t, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Fills the page in shelves, left to right and then downwards. With cursorX 2000 on a 2048 page, a
// 104 wide picture starts a new shelf below the tallest picture of the last one. False means the
// page has no height left for it.
bool SpriteAtlas::Place(Page& page, int w, int h, int& x, int& y) {
    if (page.cursorX + w > page.size) {  // next shelf
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + h > page.size || w > page.size) return false;
    x = page.cursorX;
    y = page.shelfY;
    page.cursorX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

SpriteAtlas::Slot SpriteAtlas::Add(const Texture& picture) {
    Slot slot;
    const int w = picture.width, h = picture.height;
    if (w <= 0 || h <= 0 || picture.rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4)
        return slot;
    slot.width = w;
    slot.height = h;

    // On a 2048 page a side of 512 is still packed and 513 gets its own texture. With padding a
    // packed side is at most 516, so it fits a fresh page of that size.
    if (w > pageSize_ / 4 || h > pageSize_ / 4) {
        SDL_Texture* t = MakeTexture(w, h, picture.rgba.data());
        if (!t) return slot;
        singles_.emplace_back(t);
        slot.texture = t;
        slot.uv0 = {0, 0};
        slot.uv1 = {1, 1};
        return slot;
    }

    const int pw = w + 2 * kPad, ph = h + 2 * kPad;
    int x = 0, y = 0;
    Page* page = nullptr;
    // Only the newest page is tried; room left on earlier pages is not used again.
    if (!pages_.empty() && Place(pages_.back(), pw, ph, x, y)) page = &pages_.back();
    if (!page) {
        // Left uninitialised: only the placed pictures and their repeated borders are ever sampled, and
        // filling a whole page first cost a large zeroed buffer and an upload of it.
        SDL_Texture* t = MakeTexture(pageSize_, pageSize_, nullptr);
        if (!t) return slot;
        Page fresh;
        fresh.texture.reset(t);
        fresh.size = pageSize_;
        pages_.push_back(std::move(fresh));
        page = &pages_.back();
        Place(*page, pw, ph, x, y);
    }

    // The picture with its border pixels repeated outwards.
    std::vector<uint8_t> padded(static_cast<size_t>(pw) * static_cast<size_t>(ph) * 4);
    for (int py = 0; py < ph; ++py) {
        // Clamping repeats the edges: for a height of 3, rows 0 to 6 read source rows 0, 0, 0, 1,
        // 2, 2, 2.
        int sy = std::clamp(py - kPad, 0, h - 1);
        for (int px = 0; px < pw; ++px) {
            int sx = std::clamp(px - kPad, 0, w - 1);
            const uint8_t* s =
                &picture
                     .rgba[(static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)) * 4];
            std::copy(
                s, s + 4,
                &padded[(static_cast<size_t>(py) * static_cast<size_t>(pw) + static_cast<size_t>(px)) * 4]);
        }
    }
    SDL_Rect rect{x, y, pw, ph};
    SDL_UpdateTexture(page->texture.get(), &rect, padded.data(), pw * 4);
    const float size = static_cast<float>(page->size);
    slot.texture = page->texture.get();
    // The corners leave the padding out: a picture 100 wide placed at x 104 on a 2048 page spans
    // 106/2048 to 206/2048.
    slot.uv0 = {static_cast<float>(x + kPad) / size, static_cast<float>(y + kPad) / size};
    slot.uv1 = {static_cast<float>(x + kPad + w) / size, static_cast<float>(y + kPad + h) / size};
    return slot;
}

}  // namespace engine
