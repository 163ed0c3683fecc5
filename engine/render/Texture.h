#pragma once
// A picture held in memory as 8-bit RGBA rows (top row first), e.g. an image downloaded at run time.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    std::string name;

    bool operator==(const Texture&) const = default;
};

}  // namespace engine
