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
    static std::uint64_t Of(const std::vector<DrawEntry>& entries, const Camera* camera, int width, int height);
};

}  // namespace engine
