/*
 * Makes an SDL surface in memory with a software renderer drawing into it, and reads single pixels
 * back.
 */
#include "engine/render/SoftwareRenderTarget.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

SoftwareRenderTarget::SoftwareRenderTarget(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Log::Error("Render", std::string("no software renderer: ") + SDL_GetError());
}

SoftwareRenderTarget::~SoftwareRenderTarget() {
    // The renderer goes first because it draws into the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SoftwareRenderTarget::Rgba SoftwareRenderTarget::Pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Rows lie pitch bytes apart, which can be more than width * 4, so the row offset must use
    // pitch.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const uint8_t* p = row + x * 4;  // RGBA32 is R, G, B, A in memory order
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine
