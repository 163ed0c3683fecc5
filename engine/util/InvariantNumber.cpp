/*
 * Turns text into integers and floating-point values without consulting the locale. The public
 * parsers forward to one of two templates, which trim the text, run std::from_chars and accept a
 * value only if it used up the whole text. Failure is an empty optional, so a parsed zero stays
 * distinct from an error.
 */
#include "engine/util/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Strips white space and a leading '+', which std::from_chars does not take.
std::string_view Prepare(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // The plus goes only when something other than a sign follows: "+5" becomes "5", while "+-5"
    // and a lone "+" keep it and are refused by from_chars.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Prepare(text);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // from_chars stops after 12 in "12abc" without an error, so end must be compared too; ec
    // catches overflow, such as 2147483648 for an int.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    text = Prepare(text);
    // from_chars would take "inf", "nan" and hex floats under some formats; game data has none.
    for (char c : text) {
        // Checks characters, not their order: "1-2" passes here and fails below, where parsing
        // stops at the minus.
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) return std::nullopt;
    }
    T value{};
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int> InvariantNumber::ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::optional<long long> InvariantNumber::ParseInt64(std::string_view text) {
    return ParseInteger<long long>(text);
}

std::optional<float> InvariantNumber::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> InvariantNumber::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

}  // namespace engine
