// A picture file (PNG or JPEG) as the checked decoder reads it.
#include <span>

#include "engine/image/ImageFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    std::string error;
    (void)engine::ImageFile::Decode(std::span<const std::uint8_t>(data, size), &error);
    return 0;
}
