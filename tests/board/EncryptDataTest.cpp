/*
 * Checks that text encrypted with an eight-character key becomes dash-joined hex pairs and
 * decrypts back to the same bytes, and that bad input is refused. Most cases start from one fixed
 * text and key, encrypt it afresh and damage or reformat the stored form before decrypting. A
 * refusal is a false result plus a message in the optional error argument, and two cases check
 * that this message does not repeat the key.
 */
#include "board/EncryptData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr const char* Key = "qb7Lv3Fx";
const std::string Plain = "<LevelData><handCardCount>12</handCardCount></LevelData>\n";

std::string Stored() {
    // The result is dereferenced unchecked because Key has the eight ASCII characters that
    // encryption accepts.
    return *EncryptData::EncryptString(Plain, Key);
}

TEST(EncryptDataTest, WritesUpperCaseHexPairsJoinedByDashesAndReadsThemBack) {
    const std::string stored = Stored();
    // 58 bytes of text pad to 64 bytes of cipher: 64 pairs and 63 dashes.
    ASSERT_EQ(stored.size(), 64u * 3 - 1);
    // Each byte takes three positions, two digits and a dash, so indexes 2, 5, 8 and so on hold
    // the dashes; the last pair has none after it.
    for (size_t i = 0; i < stored.size(); ++i) {
        if (i % 3 == 2)
            EXPECT_EQ(stored[i], '-') << i;
        else
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(stored[i])) ||
                        (stored[i] >= 'A' && stored[i] <= 'F'))
                << i;
    }
    EXPECT_EQ(EncryptData::DecryptString(stored, Key), Plain);
}

TEST(EncryptDataTest, RoundTripsUtf8AndEmptyText) {
    const std::string text = "Stufe \xC3\xBC \xE2\x98\x85";
    EXPECT_EQ(EncryptData::DecryptString(*EncryptData::EncryptString(text, Key), Key), text);
    // Empty text must still encrypt to something, since decrypting an empty string is refused in a
    // later case.
    EXPECT_EQ(EncryptData::DecryptString(*EncryptData::EncryptString("", Key), Key), "");
}

TEST(EncryptDataTest, AcceptsEitherCaseAndWhiteSpaceAroundEachNumber) {
    std::string lower = Stored();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return std::tolower(c); });
    EXPECT_EQ(EncryptData::DecryptString(lower, Key), Plain);

    std::string spaced;
    const std::string stored = Stored();
    // Each dash gets blanks, a tab and a line break around it, while the two digits of a pair stay
    // together.
    for (char c : stored) spaced += c == '-' ? std::string(" \t-\r\n ") : std::string(1, c);
    EXPECT_EQ(EncryptData::DecryptString("  " + spaced + "\r\n", Key), Plain);
    // A file saved with a line break at its end reads the same.
    EXPECT_EQ(EncryptData::DecryptString(stored + "\n", Key), Plain);
}

TEST(EncryptDataTest, RefusesTextThatIsNotHexPairs) {
    const std::string stored = Stored();
    const struct {
        const char* what;
        std::string input;
    } cases[] = {
        {"not hexadecimal", "ZZ" + stored.substr(2)},
        {"three digits", "ABC" + stored.substr(2)},
        {"empty piece", stored.substr(0, 3) + "-" + stored.substr(3)},
        {"trailing dash", stored + "-"},
        {"nothing at all", ""},
        {"only white space", " \n"},
    };
    for (const auto& c : cases) {
        std::string error;
        // Each damaged input changes one place and keeps the other pairs intact, so a single bad
        // piece must refuse the whole text.
        EXPECT_FALSE(EncryptData::DecryptString(c.input, Key, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(EncryptDataTest, RefusesBadPaddingBadLengthAndTheWrongKey) {
    const std::string stored = Stored();
    std::string error;
    // The last byte changed: the padding of the last block no longer checks out.
    std::string tampered = stored;
    // Swapping in 0 or 1 keeps the character a hex digit, so the refusal must come from decryption
    // and not from reading the pairs.
    tampered[tampered.size() - 1] = tampered.back() == '0' ? '1' : '0';
    EXPECT_FALSE(EncryptData::DecryptString(tampered, Key, &error));
    // A block short.
    EXPECT_FALSE(EncryptData::DecryptString(stored.substr(0, stored.size() - 3), Key, &error));
    // Another key of the same length.
    EXPECT_FALSE(EncryptData::DecryptString(stored, "Xq9tR2mW", &error));
    EXPECT_EQ(error.find("Xq9tR2mW"), std::string::npos);
}

TEST(EncryptDataTest, NeedsAnEightCharacterAsciiKeyAndNeverNamesIt) {
    // The third key is eight bytes long but only seven characters, so a plain byte count would let
    // it pass. Its literal is split because the digits 123456 would otherwise be read as part of
    // the hex escape before them.
    for (const char* key : {"short", "muchtoolongkey",
                            "\xC3\xBC"
                            "123456"}) {
        std::string error;
        EXPECT_FALSE(EncryptData::EncryptString(Plain, key, &error)) << key;
        EXPECT_FALSE(EncryptData::DecryptString(Stored(), key, &error)) << key;
        EXPECT_EQ(error.find(key), std::string::npos);
    }
}

}  // namespace
