/*
 * Turns tick counts into stored text and back: Write goes through ToText and Read through Parse,
 * so both directions share one form in which 0 means unset.
 */
#include "foundation/TickStamp.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/util/InvariantNumber.h"

std::string TickStamp::ToText(std::int64_t ticks) {
    return std::to_string(ticks);
}

std::int64_t TickStamp::Parse(std::string_view text) {
    if (text.empty() || text == "0") return 0;
    const auto ticks = engine::InvariantNumber::ParseInt64(text);
    // Text that does not parse and a negative count such as "-5" end alike, in one warning and 0.
    if (!ticks || *ticks < 0) {
        // A damaged stamp reads as unset rather than stopping the feature that reads it.
        engine::Log::Warning("TickStamp", "a saved moment is not a tick count; read as unset");
        return 0;
    }
    return *ticks;
}

std::int64_t TickStamp::Read(const engine::KeyValueStore& store, std::string_view key) {
    // An absent key takes the default "0", which Parse accepts without a warning.
    return Parse(store.GetString(key, "0"));
}

void TickStamp::Write(engine::KeyValueStore& store, std::string_view key, std::int64_t ticks) {
    store.SetString(key, ToText(ticks));
}
