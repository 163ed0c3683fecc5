/*
 * Checks that text turns into numbers by one fixed set of rules, whatever the process locale.
 * Tables pair a text with the value it must give, or with nullopt where the whole text has to be
 * refused, and the tests run them through ParseInt and ParseFloat. The 64-bit and double parsers
 * get a few checks of their own.
 */
#include "engine/util/InvariantNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace {

using engine::InvariantNumber;

struct IntCase {
    const char* text;
    std::optional<int> expected;
};

TEST(InvariantNumberTest, ParsesWholeIntegersOnly) {
    // White space around a number is dropped, but anything else left over refuses the whole text.
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    const IntCase cases[] = {
        {"42", 42},
        {" -7 \n", -7},
        {"+5", 5},
        {"0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"١٢", std::nullopt},  // Arabic-Indic digits are not game data
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(InvariantNumber::ParseInt(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(InvariantNumber::ParseInt64("630822816000000000"), 630822816000000000LL);
    // One more than the largest 64-bit value gives nullopt, with no wrapping or clamping.
    EXPECT_EQ(InvariantNumber::ParseInt64("9223372036854775808"), std::nullopt);
}

struct FloatCase {
    const char* text;
    std::optional<float> expected;
};

TEST(InvariantNumberTest, ParsesFloatsWithADotAndNothingElse) {
    // Digits may be missing on one side of the dot but not on both. 1e39 lies above the largest
    // float, about 3.4e38, and is refused instead of becoming infinity.
    const FloatCase cases[] = {
        {"1.5", 1.5f},
        {"-0.25", -0.25f},
        {"+1.5", 1.5f},
        {" 2.0\t", 2.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"3", 3.0f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"0.1", 0.1f},
        {"1,5", std::nullopt},
        {"1.5f", std::nullopt},
        {"1.2.3", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"inf", std::nullopt},
        {"-Infinity", std::nullopt},
        {"nan", std::nullopt},
        {"NaN", std::nullopt},
        {"1e39", std::nullopt},
        {"0x1p3", std::nullopt},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(InvariantNumber::ParseFloat(c.text), c.expected) << '"' << c.text << '"';
    }
    // The double nearest to 0.1 differs from the float nearest to it, so this fails if the value
    // passes through a float.
    EXPECT_EQ(InvariantNumber::ParseDouble("0.1"), 0.1);
}

// Whatever locale the player's desktop runs, "1.5" is one and a half.
TEST(InvariantNumberTest, IgnoresTheProcessLocale) {
    // With nullptr, setlocale only asks. Its result may be overwritten by the next call, so it is
    // copied into a string.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE", "fr_FR"};
    const char* chosen = nullptr;
    for (const char* name : commaLocales) {
        // setlocale returns null for a locale that is not installed and leaves the current one in
        // place, so the first hit is the one in force.
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed";
    // EXPECT rather than ASSERT lets a failing test still reach the line that restores the locale.
    EXPECT_EQ(InvariantNumber::ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(InvariantNumber::ParseFloat("1,5"), std::nullopt);
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
