#include "engine/crypto/DesCbc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::DesCbc;
using Bytes = DesCbc::Bytes;

Bytes Hex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

const Bytes kKey = Hex("0123456789abcdef");
const Bytes kIv = Hex("1234567890abcdef");

TEST(DesCbcTest, RoundTripsEveryLengthAroundTheBlockSize) {
    for (size_t length = 0; length <= 17; ++length) {
        Bytes plain(length);
        for (size_t i = 0; i < length; ++i) plain[i] = static_cast<uint8_t>(i * 37 + 11);
        const std::optional<Bytes> cipher = DesCbc::Encrypt(plain, kKey, kIv);
        ASSERT_TRUE(cipher) << length;
        EXPECT_EQ(cipher->size(), (length / 8 + 1) * 8) << length;
        std::string error;
        const std::optional<Bytes> back = DesCbc::Decrypt(*cipher, kKey, kIv, &error);
        ASSERT_TRUE(back) << length << ": " << error;
        EXPECT_EQ(*back, plain) << length;
    }
}

// Known answers: the CBC example of FIPS 81 ("Now is the time for all ", 24 bytes) with its padding
// block appended, and shorter inputs, all with key 0123456789abcdef and IV 1234567890abcdef.
TEST(DesCbcTest, MatchesKnownCiphertexts) {
    struct Case {
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"Now is the time for all ", "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f662c16a27e4fcf277"},
        {"Now is t", "e5c7cdde872bf27c5e535b24beee9ffb"},
        {"Now is", "96707115015ebfae"},
        {"", "c21106448c1e13c5"},
    };
    for (const Case& c : cases) {
        const std::optional<Bytes> cipher = DesCbc::Encrypt(DesCbc::ToBytes(c.plain), kKey, kIv);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(*cipher, Hex(c.cipher)) << c.plain;
        const std::optional<Bytes> plain = DesCbc::Decrypt(Hex(c.cipher), kKey, kIv);
        ASSERT_TRUE(plain);
        EXPECT_EQ(DesCbc::ToText(*plain), c.plain);
    }
}

// A weak key is its own inverse: enciphering a block twice (zero IV, so CBC is plain DES on the
// first block) gives the block back. The first answer is checked against an independent value.
TEST(DesCbcTest, AcceptsWeakKeys) {
    const Bytes weak = Hex("0101010101010101");
    const Bytes zero(8, 0);
    const Bytes block = Hex("0123456789abcde7");
    const std::optional<Bytes> once = DesCbc::Encrypt(block, weak, zero);
    ASSERT_TRUE(once);
    const Bytes first(once->begin(), once->begin() + 8);
    EXPECT_EQ(first, Hex("5630092f0161d576"));
    const std::optional<Bytes> twice = DesCbc::Encrypt(first, weak, zero);
    ASSERT_TRUE(twice);
    EXPECT_EQ(Bytes(twice->begin(), twice->begin() + 8), block);
}

TEST(DesCbcTest, RefusesKeysAndIvsOfOtherSizes) {
    const std::vector<Bytes> badKeys = {Bytes{}, Bytes(7, 1), Bytes(9, 1), Bytes(24, 1)};
    const Bytes block(16, 0);
    for (const Bytes& key : badKeys) {
        std::string error;
        EXPECT_FALSE(DesCbc::Encrypt(block, key, kIv, &error));
        EXPECT_NE(error.find("key"), std::string::npos) << error;
        EXPECT_FALSE(DesCbc::Decrypt(block, key, kIv, &error));
        EXPECT_FALSE(DesCbc::Encrypt(block, kIv, key, &error));
        EXPECT_NE(error.find("IV"), std::string::npos) << error;
        EXPECT_FALSE(DesCbc::Decrypt(block, kIv, key, &error));
    }
}

TEST(DesCbcTest, RefusesLengthsThatAreNotWholeBlocks) {
    for (size_t length : {0, 1, 7, 9, 15, 17}) {
        std::string error;
        EXPECT_FALSE(DesCbc::Decrypt(Bytes(length, 0x5a), kKey, kIv, &error)) << length;
        EXPECT_NE(error.find("multiple of 8"), std::string::npos) << error;
    }
}

// Enciphering one chosen block gives two; deciphering only the first yields the chosen block as the
// "padded" plain text, so every padding case can be built through the public calls.
TEST(DesCbcTest, ChecksThePadding) {
    struct Case {
        Bytes lastBlock;
        std::optional<Bytes> plain;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 0}, std::nullopt},
        {{1, 2, 3, 4, 5, 6, 7, 9}, std::nullopt},
        {{1, 2, 3, 4, 5, 6, 7, 0xff}, std::nullopt},
        {{1, 2, 3, 4, 5, 2, 3, 3}, std::nullopt},
        {{8, 8, 8, 8, 8, 8, 7, 8}, std::nullopt},
        {{1, 2, 3, 4, 5, 6, 7, 1}, Bytes{1, 2, 3, 4, 5, 6, 7}},
        {{1, 2, 3, 4, 5, 3, 3, 3}, Bytes{1, 2, 3, 4, 5}},
        {{8, 8, 8, 8, 8, 8, 8, 8}, Bytes{}},
    };
    for (const Case& c : cases) {
        const std::optional<Bytes> two = DesCbc::Encrypt(c.lastBlock, kKey, kIv);
        ASSERT_TRUE(two);
        const Bytes first(two->begin(), two->begin() + 8);
        std::string error;
        const std::optional<Bytes> plain = DesCbc::Decrypt(first, kKey, kIv, &error);
        EXPECT_EQ(plain, c.plain) << int(c.lastBlock.back());
        if (!c.plain) {
            EXPECT_NE(error.find("padding"), std::string::npos) << error;
        }
    }
}

TEST(DesCbcTest, WrongKeyDoesNotDecipher) {
    const Bytes cipher = Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f662c16a27e4fcf277");
    EXPECT_FALSE(DesCbc::Decrypt(cipher, Hex("fedcba9876543210"), kIv));
    EXPECT_FALSE(DesCbc::Decrypt(cipher, Hex("0323456789abcdef"), kIv));  // one key bit off
    // The low bit of each key byte is parity, which DES never uses: flipping it changes nothing.
    const std::optional<Bytes> parity = DesCbc::Decrypt(cipher, Hex("0023456789abcdee"), kIv);
    ASSERT_TRUE(parity);
    EXPECT_EQ(DesCbc::ToText(*parity), "Now is the time for all ");
    // Another IV changes only the first block of the plain text.
    const std::optional<Bytes> plain = DesCbc::Decrypt(cipher, kKey, Bytes(8, 0));
    ASSERT_TRUE(plain);
    EXPECT_EQ(DesCbc::ToText(Bytes(plain->begin() + 8, plain->end())), "he time for all ");
}

}  // namespace
