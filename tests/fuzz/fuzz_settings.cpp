// A player's settings file, read as the game reads it at start.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/config/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    // The process id keeps fuzzers running side by side from overwriting each other's input.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quillarbo-fuzz-settings-" + std::to_string(getpid()) + ".ini");
    {
        // Truncating removes the tail of a longer earlier input, and the enclosing block closes
        // the stream so that every byte is written before Load opens the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Settings settings;
    settings.Load(engine::Settings::DefaultsPath(), file);
    (void)settings.GetString("server.config_host");
    (void)settings.GetInt("http.timeout_seconds");
    (void)settings.HttpTimeoutSeconds();
    (void)settings.GetBool("android.video_available");
    return 0;
}
