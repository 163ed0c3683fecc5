#pragma once
// DES in CBC mode with PKCS#7 padding: the cipher of the game's level files. Keys and IVs are 8 bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Weak and semi-weak keys are accepted and parity bits are ignored: the key is fixed by data that was
// enciphered elsewhere, and refusing it would only make those files unreadable. DES is used here to
// read and write that format, not to protect secrets.
class DesCbc {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::size_t BlockSize = 8;
    static constexpr std::size_t KeySize = 8;

    // Always pads with 1 to 8 bytes, so the result is the next multiple of 8 above the plain length.
    // Fails only for a key or IV that is not 8 bytes.
    static std::optional<Bytes> Encrypt(std::span<const std::uint8_t> plain,
                                        std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                        std::string* error = nullptr);
    // Fails for a bad key or IV size, a length that is not a positive multiple of 8, or bad padding
    // (last byte 0 or above 8, or the padding bytes not all equal to it).
    static std::optional<Bytes> Decrypt(std::span<const std::uint8_t> cipher,
                                        std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                        std::string* error = nullptr);

    // UTF-8 text as bytes and back (no conversion, the bytes are the text).
    static Bytes ToBytes(std::string_view text);
    static std::string ToText(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
