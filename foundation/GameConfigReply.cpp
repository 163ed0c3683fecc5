/*
 * Turns the reply's text into a server time and an optional list of levels. The text is cut at
 * '*', then the time part at its space, '-' and ':', and the level part at '#'. An unreadable time
 * rejects the whole reply, while an unreadable level only leaves the list unset.
 */
#include "foundation/GameConfigReply.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/util/InvariantNumber.h"

namespace {

// The parts are views into text, so they must not outlive its buffer. Empty parts are kept, "a**b"
// giving "a", "" and "b", and even an empty text gives one part, which is why Parse can read
// parts[0] unchecked.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Digits only: a sign, a fraction or an empty field makes the time unreadable.
std::optional<int> Field(std::string_view text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // from_chars stops at the first character it cannot use, so without the check on end "12x"
    // would pass as 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Three fields separated by `separator`.
std::optional<std::vector<int>> Fields(std::string_view text, char separator) {
    const auto parts = SplitAt(text, separator);
    if (parts.size() != 3) return std::nullopt;
    std::vector<int> values;
    for (std::string_view part : parts) {
        const auto value = Field(part);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<engine::LocalTime> ServerTime(std::string_view text) {
    // Trimmed before the search, or a leading space would be taken for the one between date and
    // time.
    text = Trim(text);
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto date = Fields(text.substr(0, space), '-');
    const auto time = Fields(Trim(text.substr(space + 1)), ':');
    if (!date || !time) return std::nullopt;
    return engine::LocalClock::FromCivil((*date)[0], (*date)[1], (*date)[2], (*time)[0], (*time)[1],
                                         (*time)[2]);
}

}  // namespace

std::optional<GameConfigReply> GameConfigReply::Parse(std::string_view text) {
    const auto parts = SplitAt(text, '*');
    const auto serverTime = ServerTime(parts[0]);
    if (!serverTime) return std::nullopt;

    GameConfigReply reply;
    reply.serverTime = *serverTime;
    if (parts.size() > 2) {
        const auto items = SplitAt(parts[2], '#');
        if (items.size() > 1) {
            std::vector<int> levels;
            for (size_t i = 1; i < items.size(); ++i) {
                const auto level = engine::InvariantNumber::ParseInt(items[i]);
                if (!level) {
                    engine::Log::Warning("GameConfigReply",
                                         "a rate-prompt level is not a number; levels unchanged");
                    levels.clear();
                    break;
                }
                levels.push_back(*level);
            }
            // A bad level has emptied the list, so the sizes differ and rateLevels stays unset.
            // "x#15#40" has three items and two levels, so its list is kept.
            if (levels.size() == items.size() - 1) reply.rateLevels = std::move(levels);
        }
    }
    return reply;
}
