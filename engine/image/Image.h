#pragma once
// A decoded picture in memory: 8-bit RGBA, rows top to bottom with no padding between them.
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes: R, G, B, A

    bool operator==(const Image&) const = default;
};

}  // namespace engine
