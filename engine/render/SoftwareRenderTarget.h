#pragma once
// A picture in memory with SDL's software renderer drawing into it: the drawing without a window, for
// tests, benchmarks and tools. Needs no display and no SDL_Init.
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>

namespace engine {

class SoftwareRenderTarget {
public:
    struct Rgba {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Rgba&) const = default;
    };

    SoftwareRenderTarget(int width, int height);
    ~SoftwareRenderTarget();
    SoftwareRenderTarget(const SoftwareRenderTarget&) = delete;
    SoftwareRenderTarget& operator=(const SoftwareRenderTarget&) = delete;

    // False when SDL could not make the surface or the renderer.
    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The pixel at x, y from the top-left corner; outside the picture reads as transparent black.
    Rgba Pixel(int x, int y) const;

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
