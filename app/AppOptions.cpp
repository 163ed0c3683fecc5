#include "app/AppOptions.h"

#include <charconv>
#include <cstring>

namespace {

bool ToInt(const char* text, long long lo, long long hi, long long& out) {
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end && out >= lo && out <= hi;
}

}  // namespace

const char* AppOptions::Usage() {
    return "usage: quillarbo [options]\n"
           "  --data-dir DIR        folder of the saved game (default: ~/.local/share/quillarbo)\n"
           "  --frames N            run N frames, then exit\n"
           "  --screenshot FILE.png save the last frame\n"
           "  --seed N              seed the random source\n"
           "  --language NAME       play in this language (e.g. English, Japanese)\n"
           "  --level N             development: start level N on the board at once\n"
           "  --set KEY=VALUE       override a setting of resources/settings.ini\n"
           "  --check-image FILE    check that a picture is not blank (exit 0) and quit\n"
           "  --help                this text\n";
}

bool AppOptions::Parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return false;
            dataDir = v;
        } else if (arg == "--frames") {
            const char* v = value("--frames");
            if (!v) return false;
            if (!ToInt(v, 0, 100000000, n)) return error = "--frames needs a number", false;
            frames = static_cast<int>(n);
        } else if (arg == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return false;
            screenshot = v;
        } else if (arg == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            if (!ToInt(v, 0, 4294967295LL, n)) return error = "--seed needs a number", false;
            seed = static_cast<unsigned>(n);
        } else if (arg == "--language") {
            const char* v = value("--language");
            if (!v) return false;
            language = v;
        } else if (arg == "--level") {
            const char* v = value("--level");
            if (!v) return false;
            if (!ToInt(v, 1, 500, n)) return error = "--level needs a level from 1 to 500", false;
            level = static_cast<int>(n);
        } else if (arg == "--check-image") {
            const char* v = value("--check-image");
            if (!v) return false;
            checkImage = v;
        } else if (arg == "--set") {
            const char* v = value("--set");
            if (!v) return false;
            std::string kv = v;
            size_t eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) return error = "--set needs KEY=VALUE", false;
            settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}
