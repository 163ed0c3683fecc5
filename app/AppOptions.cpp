/*
 * Turns the command line into the option fields that App later reads, and supplies the help text.
 * Parsing walks the arguments once from left to right: switches set a flag, the other options take
 * the following argument, and the first problem stops the walk with a message in the error string.
 * Numbers and game language names are checked here through two small helpers, while device
 * language and panel names pass through as typed and are resolved by App.
 */
#include "app/AppOptions.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <string_view>

#include "localization/MultiLanguage.h"

namespace {

// Accepts text only if the whole of it is one decimal number within lo to hi, both included.
// from_chars skips no spaces and takes no plus sign, so "+5", " 5" and an empty text fail, "12x"
// fails because p stops before end, and a number too big for long long fails through ec. Use out
// only after a true result, since an out-of-range number has already been written to it.
bool ToInt(const char* text, long long lo, long long hi, long long& out) {
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end && out >= lo && out <= hi;
}

// The game's own name of a language, matched without regard to case; empty when it names none.
std::string GameLanguage(std::string_view name) {
    for (std::string_view known : MultiLanguage::kLanguageNames) {
        // Equal lengths keep known[i] below in range and stop a mere prefix from matching.
        if (known.size() != name.size()) continue;
        bool same = true;
        // tolower is undefined for negative values other than EOF, hence the casts to unsigned
        // char.
        for (size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(name[i])) ==
                   std::tolower(static_cast<unsigned char>(known[i]));
        // Returns the table's spelling, not the typed one, so "french" gives the name as the game
        // stores it.
        if (same) return std::string(known);
    }
    return {};
}

}  // namespace

// The language names and the limits are plain text here, so a change to the table or to a range in
// Parse has to be repeated by hand.
const char* AppOptions::Usage() {
    return "usage: quillarbo [options]\n"
           "  --data-dir DIR        folder of the saved game (default: ~/.local/share/quillarbo)\n"
           "  --frames N            run N frames, then exit\n"
           "  --screenshot FILE.png save the last frame\n"
           "  --seed N              seed the random source\n"
           "  --language NAME       play in this language, saved like the language picker's choice:\n"
           "                        English Spanish Portuguese Arabic French Japanese German Korean\n"
           "                        Chinese Indian Russian Italian Indonesian Turkish Dutch Swedish\n"
           "                        Romanian Polish Greek Hungarian\n"
           "  --device-language L   pretend the device is set to L (e.g. Japanese, ChineseSimplified)\n"
           "  --level N             development: start level N on the board at once\n"
           "  --no-title            development: start on the level screen, without title or intro\n"
           "  --open-panel NAME     development: open a panel or popup at start (e.g. UISetting, UIFailed),\n"
           "                        or Farm for the farm tab\n"
           "  --open-panel-delay S  development: open it S seconds after the start instead\n"
           "  --frame-stats         development: log when the first frame is presented and, each second,\n"
           "                        the frames presented and the CPU used by all threads\n"
           "  --plain-drawing       development: draw every item each frame, not only what changed\n"
           "  --no-falling-cards    development: hide the title's falling cards (to measure its own cost)\n"
           "  --set KEY=VALUE       override a setting of resources/settings.ini\n"
           "  --check-image FILE    check that a picture is not blank (exit 0) and quit\n"
           "  --help                this text\n";
}

// On false, error holds the reason and fields set by earlier arguments keep their new values. A
// repeated option overwrites its earlier value, except --set, which adds up.
bool AppOptions::Parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i past the value, so the loop does not read it as an option; the argument is taken
        // as it stands, even with leading dashes.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument further along still makes the call
            // fail.
            help = true;
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return false;
            // An empty folder name would quietly fall back to the player's real saved game.
            if (*v == '\0') return error = "--data-dir needs a folder name", false;
            dataDir = v;
        } else if (arg == "--frames") {
            const char* v = value("--frames");
            if (!v) return false;
            // The comma operator stores the message first and then returns false. Zero is allowed:
            // App then skips its frame loop.
            if (!ToInt(v, 0, 100000000, n)) return error = "--frames needs a number", false;
            frames = static_cast<int>(n);
        } else if (arg == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return false;
            screenshot = v;
        } else if (arg == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            // The upper limit is the largest 32-bit unsigned value, so the cast below loses
            // nothing.
            if (!ToInt(v, 0, 4294967295LL, n)) return error = "--seed needs a number", false;
            seed = static_cast<unsigned>(n);
        } else if (arg == "--language") {
            const char* v = value("--language");
            if (!v) return false;
            language = GameLanguage(v);
            if (language.empty()) return error = std::string("--language: no language named ") + v, false;
        } else if (arg == "--device-language") {
            const char* v = value("--device-language");
            if (!v) return false;
            deviceLanguage = v;
        } else if (arg == "--open-panel") {
            const char* v = value("--open-panel");
            if (!v) return false;
            openPanel = v;
        } else if (arg == "--open-panel-delay") {
            const char* v = value("--open-panel-delay");
            if (!v) return false;
            if (!ToInt(v, 0, 600, n)) return error = "--open-panel-delay needs seconds from 0 to 600", false;
            openPanelDelay = static_cast<int>(n);
        } else if (arg == "--level") {
            const char* v = value("--level");
            if (!v) return false;
            if (!ToInt(v, 1, 500, n)) return error = "--level needs a level from 1 to 500", false;
            level = static_cast<int>(n);
        } else if (arg == "--frame-stats") {
            frameStats = true;
        } else if (arg == "--plain-drawing") {
            plainDrawing = true;
        } else if (arg == "--no-title") {
            noTitle = true;
        } else if (arg == "--no-falling-cards") {
            noFallingCards = true;
        } else if (arg == "--check-image") {
            const char* v = value("--check-image");
            if (!v) return false;
            checkImage = v;
        } else if (arg == "--set") {
            const char* v = value("--set");
            if (!v) return false;
            std::string kv = v;
            size_t eq = kv.find('=');
            // Only the first equals sign splits: "a=b=c" gives key "a" and value "b=c". "a=" is
            // accepted with an empty value, "=b" is refused for want of a key.
            if (eq == std::string::npos || eq == 0) return error = "--set needs KEY=VALUE", false;
            // Kept in the order given, which is the order App applies them in after loading the
            // settings files.
            settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}
