/*
 * Turns text into dash-joined hexadecimal cipher bytes and back. Both directions check the key
 * first, then use it as key and IV alike; failure is an empty result, with the reason in error
 * when the caller passes one.
 */
#include "board/EncryptData.h"

#include <cstdint>
#include <vector>

#include "engine/crypto/DesCbc.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Gives -1 for anything that is not a digit, which the caller tests before using the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::vector<std::uint8_t>> KeyBytes(std::string_view key, std::string* error) {
    if (key.size() != engine::DesCbc::KeySize) {
        if (error) *error = "the level-file key is not 8 characters long";
        return std::nullopt;
    }
    for (char c : key) {
        // The cast matters where char is signed: a byte from 0x80 up would be negative there and
        // pass the comparison.
        if (static_cast<unsigned char>(c) >= 0x80) {
            if (error) *error = "the level-file key is not ASCII";
            return std::nullopt;
        }
    }
    return engine::DesCbc::ToBytes(key);
}

}  // namespace

std::optional<std::string> EncryptData::DecryptString(std::string_view input, std::string_view sKey,
                                                      std::string* error) {
    const auto key = KeyBytes(sKey, error);
    if (!key) return std::nullopt;

    std::vector<std::uint8_t> bytes;
    // Each byte takes two digits and a dash except the last, so 8 bytes are 23 characters and 23 /
    // 3 + 1 reserves 8.
    bytes.reserve(input.size() / 3 + 1);
    size_t start = 0;
    for (;;) {
        const size_t dash = input.find('-', start);
        std::string_view piece =
            input.substr(start, dash == std::string_view::npos ? input.npos : dash - start);
        while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
        while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
        // An empty piece is an error, so empty input, a doubled dash and a dash at the very end
        // are all refused.
        if (piece.empty() || piece.size() > 2) {
            if (error) *error = "byte " + std::to_string(bytes.size() + 1) + " is not a hexadecimal pair";
            return std::nullopt;
        }
        int value = 0;
        for (char c : piece) {
            const int digit = HexDigit(c);
            if (digit < 0) {
                if (error) *error = "byte " + std::to_string(bytes.size() + 1) + " is not a hexadecimal pair";
                return std::nullopt;
            }
            // "4A" becomes 4 * 16 + 10 = 74; a lone "7" stays 7.
            value = value * 16 + digit;
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }

    std::string desError;
    const auto plain = engine::DesCbc::Decrypt(bytes, *key, *key, &desError);
    if (!plain) {
        if (error) *error = "cannot decipher: " + desError;
        return std::nullopt;
    }
    return engine::DesCbc::ToText(*plain);
}

std::optional<std::string> EncryptData::EncryptString(std::string_view input, std::string_view sKey,
                                                      std::string* error) {
    const auto key = KeyBytes(sKey, error);
    if (!key) return std::nullopt;
    const auto cipher = engine::DesCbc::Encrypt(engine::DesCbc::ToBytes(input), *key, *key, error);
    if (!cipher) return std::nullopt;

    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(cipher->size() * 3);
    // The dash goes before every byte but the first, so none trails for DecryptString to refuse.
    for (size_t i = 0; i < cipher->size(); ++i) {
        if (i > 0) out.push_back('-');
        out.push_back(digits[(*cipher)[i] >> 4]);
        out.push_back(digits[(*cipher)[i] & 0x0F]);
    }
    return out;
}
