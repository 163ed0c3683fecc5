#pragma once
// The fonts texts are drawn with: opened on demand per family and pixel size, each family followed by a
// fallback chain so that every character of the game's languages finds a font that has its glyph.
//
// Families: "" (or "Default") is DejaVu Sans; "Bold" is DejaVu Sans Bold; any other name is the file
// resources/Font/NAME.ttf (or .otf) when it exists, else the default with a warning once. Every chain
// ends with DejaVu Sans (Latin, Greek, Cyrillic, Arabic letters), Droid Sans Fallback (Chinese,
// Japanese) and WenQuanYi Micro Hei (Korean Hangul, which Debian's Droid fallback lacks), from Debian's
// packages fonts-dejavu-core, fonts-droid-fallback and fonts-wqy-microhei.
//
// Not done here yet (the localization work adds them): Arabic joining and right-to-left runs, and
// Devanagari (the "Indian" column) with its own font and shaping. Arabic letters show, unjoined and
// left to right; Devanagari shows as boxes until then.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
    // A stretch of text that one font draws.
    struct Run {
        TTF_Font* font = nullptr;
        std::string text;  // UTF-8
    };

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The library the drawing and the sprite painters share.
    static FontLibrary& Instance();

    // Whether any font could be opened (the font packages are installed and SDL_ttf started).
    bool available();

    // Where named families are looked for (default: resources/Font of this build).
    void SetFontFolder(std::filesystem::path folder);

    // The font of the family at this size for one character: the first font of the chain that has the
    // glyph, else the family's own font. Null when no font could be opened.
    TTF_Font* FontFor(std::string_view family, int pixelSize, char32_t codepoint, bool bold = false);
    // The family's own font (the first of its chain that opens).
    TTF_Font* PrimaryFont(std::string_view family, int pixelSize, bool bold = false);
    // Cuts UTF-8 text into runs, each drawn by one font of the chain. Spaces and other characters no
    // font claims stay with the run before them, so a run is only cut where the script changes.
    std::vector<Run> Split(std::string_view utf8, std::string_view family, int pixelSize, bool bold = false);

    // Decodes one UTF-8 character at text[pos] and moves pos past it; malformed bytes read as U+FFFD.
    static char32_t NextCodepoint(std::string_view text, size_t& pos);

    // Fonts opened so far are closed; files stay loaded.
    void CloseFonts();

private:
    struct FontFile {
        std::filesystem::path path;
        std::vector<uint8_t> bytes;  // kept for the fonts opened from memory
        bool tried = false;
        bool ok = false;
    };
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    struct Link {
        size_t file = 0;             // index into files_
        bool syntheticBold = false;  // a regular face drawn bold by SDL_ttf
    };
    using OpenKey = std::tuple<size_t, int, bool>;  // file, pixel size, synthetic bold

    // The family's chain of fonts that could be loaded, own font first.
    const std::vector<Link>& Chain(std::string_view family, bool bold);
    size_t FileIndex(const std::filesystem::path& path);
    TTF_Font* Open(size_t file, int pixelSize, bool syntheticBold);

    bool ttfStarted_ = false;
    std::filesystem::path fontFolder_;
    std::vector<FontFile> files_;
    std::map<std::string, std::vector<Link>, std::less<>> chains_;
    std::map<OpenKey, std::unique_ptr<TTF_Font, FontCloser>> open_;
};

}  // namespace engine
