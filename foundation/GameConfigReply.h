#pragma once
// The game-configuration endpoint's reply: four parts separated by '*', the server time first
// ("2024-03-05 17:04:09") and the rate-prompt levels third ("x#15#40#80"; the first item is not a level).
#include <optional>
#include <string_view>
#include <vector>

#include "engine/util/LocalClock.h"

struct GameConfigReply {
    // The server's local time, no time zone.
    engine::LocalTime serverTime;
    // The levels at which the rate prompt shows, in order; absent when the third part has a single
    // item or is missing (the current levels stay), or holds an item that is not a whole number.
    std::optional<std::vector<int>> rateLevels;

    // Empty when the server time is missing, has a field that is not a decimal number, or names a
    // date or time of day that does not exist (month 13, 31 April, 24:00:00 ...).
    static std::optional<GameConfigReply> Parse(std::string_view text);
};
