#pragma once
// The one logger of the game: a level, a tag and a line. Never pass secret values to it.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view line)>;

    static void Debug(std::string_view tag, std::string_view line) { Write(LogLevel::Debug, tag, line); }
    static void Info(std::string_view tag, std::string_view line) { Write(LogLevel::Info, tag, line); }
    static void Warning(std::string_view tag, std::string_view line) { Write(LogLevel::Warning, tag, line); }
    static void Error(std::string_view tag, std::string_view line) { Write(LogLevel::Error, tag, line); }
    static void Write(LogLevel level, std::string_view tag, std::string_view line);

    // Lines below this level are dropped. Default: Info (QB_LOG_LEVEL=debug|info|warning|error|off).
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    // Replaces the stderr sink (tests capture lines); an empty sink restores stderr.
    static void SetSink(Sink sink);
};

}  // namespace engine
