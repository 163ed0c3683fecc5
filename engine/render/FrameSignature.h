#pragma once
// A fingerprint of everything a frame shows: each drawn item's kind, place, colour, picture, text and
// fill, the camera and the output size. Two frames with the same signature look the same, so the app
// draws and presents only when the signature changes. Whatever the renderer reads to draw an item must
// be part of it.
#include <cstdint>
#include <vector>

#include "engine/render/DrawOrder.h"

namespace engine {

class Camera;

class FrameSignature {
public:
    // A frame's signature in two parts: `steady` of every item but the ambient ones, `ambient` of the
    // ambient items and of where they lie among the rest, so scenery can be shown at a lower rate.
    // Places are taken in whole output pixels and colours in 8-bit steps: an item that moved by less
    // than half a pixel, or faded by less than a step, leaves the signature as it was.
    struct Parts {
        std::uint64_t steady = 0;
        std::uint64_t ambient = 0;
        bool operator==(const Parts&) const = default;
    };
    static Parts Split(const std::vector<DrawEntry>& entries, const Camera* camera, int width, int height);
    // One item alone, exactly (its place, colour, picture, text and fill), so the renderer can tell
    // which items changed between two frames.
    static std::uint64_t OfEntry(const DrawEntry& entry);
};

}  // namespace engine
