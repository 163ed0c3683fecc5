#pragma once
// Packs sprite pictures into a few large textures, so that sprites with different pictures still go to
// SDL in one batch: switching textures, not drawing, is what costs most per sprite.
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

struct Texture;

class SpriteAtlas {
public:
    // Where a picture landed: its page and its texture coordinates there.
    struct Slot {
        SDL_Texture* texture = nullptr;
        Vector2 uv0, uv1;  // top-left and bottom-right corners of the picture on the page
        int width = 0, height = 0;
    };

    // Pictures larger than a quarter of a page on either side get a texture of their own.
    explicit SpriteAtlas(SDL_Renderer* renderer, int pageSize = 2048);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Copies the picture in; a slot with a null texture when SDL could not make one.
    Slot Add(const Texture& picture);
    // Forgets every picture and texture.
    void Clear();
    size_t pageCount() const { return pages_.size(); }

private:
    struct TextureFree {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Page {
        std::unique_ptr<SDL_Texture, TextureFree> texture;
        int size = 0;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;  // the shelf being filled
    };
    static constexpr int kPad = 2;  // edge pixels repeated around each picture, so filtering never bleeds

    SDL_Texture* MakeTexture(int w, int h, const void* pixels);
    bool Place(Page& page, int w, int h, int& x, int& y);

    SDL_Renderer* renderer_;
    int pageSize_;
    std::vector<Page> pages_;
    std::vector<std::unique_ptr<SDL_Texture, TextureFree>> singles_;
};

}  // namespace engine
