#pragma once
// The game's command-line options.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct AppOptions {
    std::string dataDir;           // where the preference store lives; empty: the XDG data folder
    int frames = -1;               // run this many frames, then exit 0; -1: until the window closes
    std::string screenshot;        // save the last frame as PNG here
    std::optional<unsigned> seed;  // seeds the game's random source
    std::string language;          // the game's language, saved as the player's choice (a name of
                                   // MultiLanguage::kLanguageNames); empty: leave the choice alone
    std::string deviceLanguage;    // overrides the device language (a DeviceInfo language name)
    std::string openPanel;         // development: open this stack panel (a PanelType name) at start
    int openPanelDelay = 0;        // development: ...this many seconds of game time after the start
    int level = 0;                 // development: go straight to the board with this level
    bool frameStats = false;       // development: log the first frame's time and, every second, the
                                   // frames presented and the CPU of all threads (tools/framecost.sh)
    bool plainDrawing = false;     // development: draw every item each frame, not only the parts that
                                   // changed (to compare cost and pixels)
    bool noTitle = false;          // development: start on the level screen, without title or intro
    bool noFallingCards = false;   // development: hide the title's falling cards, to measure the title's
                                   // own cost (tools/framecost.sh)
    std::vector<std::pair<std::string, std::string>> settings;  // --set key=value
    bool help = false;
    std::string checkImage;  // check that this PNG is not blank, then exit (no window)

    // Parses argv; on a bad option returns false with a message in error.
    bool Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};
