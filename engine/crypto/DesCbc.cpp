/*
 * Encrypts and decrypts byte buffers with DES in CBC mode through nettle, adding and removing the
 * padding itself. Both directions check the sizes first, then run a Cipher object that lives for a
 * single call and holds the key schedule and chaining value. Failure gives nullopt, with a message
 * if the caller passed an error string.
 */
#include "engine/crypto/DesCbc.h"

#include <nettle/cbc.h>
#include <nettle/des.h>
#include <string.h>  // explicit_bzero

#include <algorithm>

namespace engine {
namespace {

// Sizes are checked against the class constants while nettle reads and writes by its own, so the
// two must agree.
static_assert(DES_BLOCK_SIZE == DesCbc::BlockSize && DES_KEY_SIZE == DesCbc::KeySize);

// nettle's CBC takes a generic block function; these adapt the DES ones without a cast between
// function pointer types.
void EncryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

void DecryptBlocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

// The key schedule and the running IV, wiped when the call ends.
class Cipher {
public:
    // Relies on CheckSizes having passed: des_set_key reads 8 bytes whatever the span's size, and
    // a longer IV would be copied past the end of chain.
    explicit Cipher(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
        // des_set_key returns 0 for a weak key but sets up the schedule all the same; see the header.
        des_set_key(&context, key.data());
        std::copy(iv.begin(), iv.end(), chain);
    }
    ~Cipher() {
        // A plain memset on an object about to die could be optimised away; explicit_bzero is not.
        explicit_bzero(&context, sizeof context);
        explicit_bzero(chain, sizeof chain);
    }
    Cipher(const Cipher&) = delete;
    Cipher& operator=(const Cipher&) = delete;

    // length must be a multiple of 8. nettle updates chain as it goes, so a second call would
    // continue the same message rather than start a new one.
    void Encrypt(size_t length, uint8_t* dst, const uint8_t* src) {
        cbc_encrypt(&context, EncryptBlocks, DES_BLOCK_SIZE, chain, length, dst, src);
    }
    void Decrypt(size_t length, uint8_t* dst, const uint8_t* src) {
        cbc_decrypt(&context, DecryptBlocks, DES_BLOCK_SIZE, chain, length, dst, src);
    }

private:
    des_ctx context{};
    uint8_t chain[DES_BLOCK_SIZE]{};
};

bool CheckSizes(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::string* error) {
    if (key.size() != DesCbc::KeySize) {
        if (error) *error = "DES key must be 8 bytes, got " + std::to_string(key.size());
        return false;
    }
    if (iv.size() != DesCbc::BlockSize) {
        if (error) *error = "DES IV must be 8 bytes, got " + std::to_string(iv.size());
        return false;
    }
    return true;
}

}  // namespace

std::optional<DesCbc::Bytes> DesCbc::Encrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                             std::span<const uint8_t> iv, std::string* error) {
    if (!CheckSizes(key, iv, error)) return std::nullopt;
    // Padding is added even to full blocks, so that Decrypt can always read its length from the
    // last byte: 5 bytes get three bytes of value 3, and 8 bytes get eight of value 8.
    const size_t pad = BlockSize - plain.size() % BlockSize;
    Bytes buffer(plain.begin(), plain.end());
    buffer.insert(buffer.end(), pad, static_cast<uint8_t>(pad));
    Bytes out(buffer.size());
    // The temporary Cipher dies at the end of this statement, which wipes the key schedule before
    // the result is returned.
    Cipher(key, iv).Encrypt(buffer.size(), out.data(), buffer.data());
    return out;
}

std::optional<DesCbc::Bytes> DesCbc::Decrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                             std::span<const uint8_t> iv, std::string* error) {
    if (!CheckSizes(key, iv, error)) return std::nullopt;
    // Encrypt produces at least one block even for empty input. The empty test also protects
    // out.back() below.
    if (cipher.empty() || cipher.size() % BlockSize != 0) {
        if (error)
            *error =
                "DES-CBC data length " + std::to_string(cipher.size()) + " is not a positive multiple of 8";
        return std::nullopt;
    }
    Bytes out(cipher.size());
    Cipher(key, iv).Decrypt(cipher.size(), out.data(), cipher.data());
    const uint8_t pad = out.back();
    // The range test must come first: a pad value above 8 could make out.end() - pad point before
    // the buffer.
    const bool padOk = pad >= 1 && pad <= BlockSize &&
                       std::all_of(out.end() - pad, out.end(), [pad](uint8_t b) { return b == pad; });
    if (!padOk) {
        // Wrong key, wrong IV or damaged data: the last block does not end in valid padding.
        if (error) *error = "DES-CBC data has bad padding (wrong key or damaged data)";
        return std::nullopt;
    }
    // Data that held nothing but padding gives an empty result, which is distinct from nullopt.
    out.resize(out.size() - pad);
    return out;
}

// Copies byte for byte, with no change of encoding; zero bytes are kept, as they are in ToText.
DesCbc::Bytes DesCbc::ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string DesCbc::ToText(std::span<const uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace engine
