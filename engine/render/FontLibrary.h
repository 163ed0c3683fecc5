#pragma once
// The fonts texts are drawn with, opened on demand per file, pixel size, script and direction, and the
// cutting of a text into runs that one font shapes in one direction, so every character of the game's
// 20 languages is drawn by a font that has it: Arabic joined and right to left, Devanagari shaped.
//
// Fonts come from Debian's packages: DejaVu Sans (fonts-dejavu-core: Latin, Greek, Cyrillic, Arabic),
// Droid Sans Fallback (fonts-droid-fallback: Chinese, Japanese), NanumGothic (fonts-nanum: Korean; the
// Droid fallback lacks most Hangul), Lohit Devanagari (fonts-lohit-deva: Hindi) and WenQuanYi Micro Hei
// (fonts-wqy-microhei: more CJK and Hangul). A family name is a file resources/Font/NAME.ttf (or .otf)
// when one exists, else one of the installed fonts by its file name ("DejaVuSans", "DejaVuSans-Bold",
// "DroidSansFallbackFull", "NanumGothic", "Lohit-Devanagari"), else the default with a warning once.
// "" and "Default" are DejaVu Sans, "Bold" DejaVu Sans Bold.
//
// Which font draws a character: a font the game ships wins for every script it covers; then the font
// made for the character's script (DejaVu Sans for Arabic, Lohit for Devanagari, NanumGothic for
// Hangul); then the family's installed font; then the rest of the chain. Spaces, digits and
// punctuation stay in the font of the run around them when it has them.
//
// Direction: a much reduced form of the Unicode bidirectional algorithm (no explicit embeddings or
// isolates): a paragraph (text between newlines) is right to left when its first letter is Arabic or
// Hebrew. Arabic runs are shaped right to left; digits and Latin inside them stay left to right (SDL_ttf
// would reverse digits in a right-to-left run), and the runs of a line are then laid out in visual order.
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
    // The scripts the fonts are chosen and shaped for. Han covers Chinese and Japanese (kana too).
    enum class Script : uint8_t { Common, Latin, Greek, Cyrillic, Arabic, Hebrew, Devanagari, Hangul, Han };

    // A stretch of text that one font shapes in one direction.
    struct Run {
        TTF_Font* font = nullptr;  // set up for the run's script and direction
        std::string text;          // UTF-8, in reading order (the font lays right-to-left runs out itself)
        Script script = Script::Common;
        int level = 0;  // bidirectional level: odd levels run right to left
        bool rightToLeft() const { return (level & 1) != 0; }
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

    // The font of the family at this size for one character on its own: the first font of the chain for
    // the character's script that has the glyph, else the family's own font. Null when no font opens.
    TTF_Font* FontFor(std::string_view family, int pixelSize, char32_t codepoint, bool bold = false);
    // The family's own font (the first of its chain that opens), for line metrics.
    TTF_Font* PrimaryFont(std::string_view family, int pixelSize, bool bold = false);

    // Cuts UTF-8 text into runs in reading order. A run ends where the font, the script or the
    // bidirectional level changes; a newline ends a paragraph and stays in the run before it.
    std::vector<Run> SplitLogical(std::string_view utf8, std::string_view family, int pixelSize,
                                  bool bold = false);
    // The same runs in the order they are drawn, left to right (each paragraph reordered on its own),
    // for a caller that draws one line run after run.
    std::vector<Run> Split(std::string_view utf8, std::string_view family, int pixelSize, bool bold = false);

    // The order, left to right, in which to draw items of one line given their bidirectional levels in
    // reading order (rule L2: reverse every stretch at or above each odd level, from the highest down).
    static std::vector<size_t> VisualOrder(const std::vector<int>& levels);
    // The script a character belongs to; Common for digits, spaces, punctuation and marks.
    static Script ScriptOf(char32_t codepoint);
    // The four-letter ISO 15924 tag HarfBuzz is given for the script.
    static const char* ScriptTag(Script script);
    // Characters that need no glyph of their own: controls, joiners, direction marks, variation selectors.
    static bool IsInvisible(char32_t codepoint);

    // Decodes one UTF-8 character at text[pos] and moves pos past it; malformed bytes read as U+FFFD.
    static char32_t NextCodepoint(std::string_view text, size_t& pos);

    // Fonts opened so far are closed; files stay loaded.
    void CloseFonts();

private:
    struct FontFile {
        std::filesystem::path path;
        // The file's bytes, mapped rather than read: the fallback chain names every CJK font, and a
        // text touches only the few pages of the glyphs it draws.
        std::shared_ptr<const uint8_t> bytes;
        size_t size = 0;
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
    // file, pixel size, synthetic bold, script, right to left
    using OpenKey = std::tuple<size_t, int, bool, Script, bool>;

    // The fonts, in order of preference, for characters of `script` in the family.
    const std::vector<Link>& Chain(std::string_view family, bool bold, Script script);
    // The family's own file: a shipped font, else an installed one by name; false when there is none.
    bool FamilyFile(std::string_view family, std::filesystem::path& path, bool& shipped);
    size_t FileIndex(const std::filesystem::path& path);
    bool Load(size_t file);
    TTF_Font* Open(size_t file, int pixelSize, bool syntheticBold, Script script = Script::Common,
                   bool rightToLeft = false);
    // The first link of the chain whose font has the glyph, or -1.
    int Provider(const std::vector<Link>& chain, int pixelSize, char32_t codepoint);

    bool ttfStarted_ = false;
    std::filesystem::path fontFolder_;
    std::vector<FontFile> files_;
    std::map<std::string, std::vector<Link>, std::less<>> chains_;
    std::map<std::string, bool, std::less<>> warned_;
    std::map<OpenKey, std::unique_ptr<TTF_Font, FontCloser>> open_;
};

}  // namespace engine
