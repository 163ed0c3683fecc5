/*
 * Judges a picture by its colour counts. The file is loaded, converted to a fixed pixel layout and
 * counted colour by colour; the share of pixels outside the commonest colour and the number of
 * colours then decide together.
 */
#include "app/ImageCheck.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

bool ImageCheck::NotBlank(const std::string& path, std::string& report) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        report = "cannot read " + path + ": " + IMG_GetError();
        return false;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the indexing below
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        report = std::string("cannot convert the picture: ") + SDL_GetError();
        return false;
    }
    std::unordered_map<uint32_t, long> counts;
    const long total = static_cast<long>(rgba->w) * rgba->h;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, since a row may be longer than w * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + x * 4;
            // Alpha is left out, so pixels that differ only in transparency count as one colour.
            ++counts[(uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]];
        }
    }
    SDL_UnlockSurface(rgba);
    const int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);

    long dominant = 0;
    for (const auto& [colour, n] : counts) dominant = std::max(dominant, n);
    // With 10000 pixels of which 9900 share a colour this is 0.01, which fails; with 9700 it is
    // 0.03, enough if there are also 8 colours.
    const double other = total > 0 ? static_cast<double>(total - dominant) / static_cast<double>(total) : 0;
    report = path + ": " + std::to_string(w) + "x" + std::to_string(h) + ", " +
             std::to_string(counts.size()) + " colours, " + std::to_string(static_cast<int>(other * 100)) +
             "% off the main colour";
    return total > 0 && other >= MinOtherShare && static_cast<int>(counts.size()) >= MinColours;
}
