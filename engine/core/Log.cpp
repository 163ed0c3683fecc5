/*
 * Filters log lines by level and hands them to one sink, or prints them to stderr when no sink is
 * set. The functions share one state object, built on first use, and take its mutex before
 * touching the level or the sink.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

// The match is exact, so an unset variable or a value such as "Debug" gives Info.
LogLevel LevelFromEnvironment() {
    const char* v = std::getenv("QB_LOG_LEVEL");
    if (!v) return LogLevel::Info;
    if (!std::strcmp(v, "debug")) return LogLevel::Debug;
    if (!std::strcmp(v, "warning")) return LogLevel::Warning;
    if (!std::strcmp(v, "error")) return LogLevel::Error;
    if (!std::strcmp(v, "off")) return LogLevel::Off;
    return LogLevel::Info;
}

struct LogState {
    std::mutex mutex;  // worker threads (downloads) may log too
    LogLevel level = LevelFromEnvironment();
    Log::Sink sink;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view tag, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Off as the threshold drops the four real levels; the second test drops a line that is itself
    // passed with Off.
    if (level < s.level || level == LogLevel::Off) return;
    if (s.sink) {
        // The sink runs with the mutex held and must not call Log, since std::mutex is not
        // recursive.
        s.sink(level, tag, line);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(line.size()), line.data());
}

void Log::SetLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().level = level;
}

LogLevel Log::GetLevel() {
    std::lock_guard lock(State().mutex);
    return State().level;
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

}  // namespace engine
