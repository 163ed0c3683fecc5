#pragma once
// PNG and JPEG pictures to and from bytes, and files read and written inside one folder (the player's
// data folder in the game): a name that would lead out of it is refused, whatever way it tries.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Names are relative paths with '/' between folders ("cache/promo_3.png"). Refused: an empty or
// absolute name, a ".." component, a NUL byte, and anything that resolves outside the folder once
// symbolic links are followed. Reads also take a "file:///" address (percent-escapes decoded) of a
// file inside the folder. Writes go to a temporary file that is then renamed over the target, so a
// reader never sees half a picture and a symbolic link at the target is replaced, not followed.
class ImageFile {
public:
    using Bytes = std::vector<std::uint8_t>;
    // Larger files and pictures are refused before anything big is allocated.
    static constexpr std::uintmax_t MaxFileBytes = 64u << 20;
    static constexpr int MaxSide = 8192;

    explicit ImageFile(std::filesystem::path folder);
    // Rooted at DeviceInfo::Default().DataFolder() as it is at the call.
    static ImageFile InDataFolder();

    // PNG or JPEG by content (not by name); anything else, damaged data or a picture above maxSide
    // (at most MaxSide) on a side is an error, found from the header before the pixels are decoded.
    static std::optional<Texture> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                                         int maxSide = MaxSide);
    static std::optional<Bytes> EncodePng(const Texture& image, std::string* error = nullptr);
    // Quality 1 to 100; the alpha channel is dropped (JPEG has none).
    static std::optional<Bytes> EncodeJpeg(const Texture& image, int quality = 90,
                                           std::string* error = nullptr);

    std::optional<Texture> Read(std::string_view nameOrAddress, std::string* error = nullptr) const;
    bool WritePng(std::string_view name, const Texture& image, std::string* error = nullptr) const;
    bool WriteJpeg(std::string_view name, const Texture& image, int quality = 90,
                   std::string* error = nullptr) const;

    std::optional<Bytes> ReadBytes(std::string_view nameOrAddress, std::string* error = nullptr) const;
    // Creates missing folders on the way (inside the folder only).
    bool WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes,
                    std::string* error = nullptr) const;
    bool Exists(std::string_view nameOrAddress) const;

    // The file a name or address stands for, or empty (with the reason) if it is refused.
    std::optional<std::filesystem::path> Resolve(std::string_view nameOrAddress,
                                                 std::string* error = nullptr) const;
    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace engine
