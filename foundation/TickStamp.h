#pragma once
// A saved moment: the decimal text of a tick count (100-nanosecond units since the start of year 1,
// device local time). "0", an empty text or an absent key mean unset.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}

class TickStamp {
public:
    // "0" for 0 (unset).
    static std::string ToText(std::int64_t ticks);
    // The tick count of `text`; 0 (unset) for "0", an empty text, and a text that is not a tick count
    // (not a whole decimal number, or below 0), which is reported once per read.
    static std::int64_t Parse(std::string_view text);

    // The stamp under `key`, 0 when unset.
    static std::int64_t Read(const engine::KeyValueStore& store, std::string_view key);
    static void Write(engine::KeyValueStore& store, std::string_view key, std::int64_t ticks);
};
