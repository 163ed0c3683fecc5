/*
 * Chooses fonts for UTF-8 text and cuts the text into runs that each have one font, script and
 * direction. Chain lists the candidate files for a family, weight and script; Provider finds the
 * first that has a character; Open turns a file into a sized SDL_ttf font. SplitLogical decodes
 * the text, resolves bidirectional levels, assigns scripts and fonts and forms runs in reading
 * order, which Split then puts in display order. Mapped files, chains and open fonts are cached in
 * the library object, and the caches depend on each other: chains hold file indices, and open
 * fonts read the mapped bytes.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kDroidFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* kNanum = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
constexpr const char* kNanumBold = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";
constexpr const char* kLohit = "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf";
constexpr const char* kWenQuanYi = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The installed fonts a family may name by file name, with their bold faces where there is one.
struct InstalledFont {
    std::string_view name;
    const char* path;
    const char* boldPath;  // null: drawn bold by SDL_ttf
    bool boldFace;         // the file is a bold face already
};
constexpr InstalledFont kInstalled[] = {
    {"DejaVuSans", kDejaVu, kDejaVuBold, false},
    {"DejaVuSans-Bold", kDejaVuBold, nullptr, true},
    {"DroidSansFallbackFull", kDroidFallback, nullptr, false},
    {"NanumGothic", kNanum, kNanumBold, false},
    {"NanumGothicBold", kNanumBold, nullptr, true},
    {"Lohit-Devanagari", kLohit, nullptr, false},
    {"wqy-microhei", kWenQuanYi, nullptr, false},
};

// Returns a pointer into the static table, or null. Chain dereferences the result for the names it
// spells out, so those entries must stay in the table.
const InstalledFont* InstalledByName(std::string_view name) {
    for (const InstalledFont& f : kInstalled)
        if (f.name == name) return &f;
    return nullptr;
}

using Script = FontLibrary::Script;

bool In(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

// Bidirectional character types, as far as the game's texts need them.
enum class Bidi : uint8_t { L, R, AL, EN, AN, ES, ET, CS, NSM, WS, ON };

// Besides combining marks this takes in the variation selectors and the zero-width joiner and
// non-joiner, so that they stay with the character they follow.
bool IsMark(char32_t c) {
    return In(c, 0x0300, 0x036F) || In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) || In(c, 0x20D0, 0x20FF) ||
           In(c, 0xFE00, 0xFE0F) || In(c, 0xFE20, 0xFE2F) || c == 0x200C || c == 0x200D;
}

bool IsArabic(char32_t c) {
    return In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
           In(c, 0xFE70, 0xFEFF);
}

// The order of the tests matters: digits and separators inside the Arabic blocks must be caught
// before IsArabic claims them as letters. U+0661 is AN and U+06F1 is EN, while U+0627 falls
// through to AL.
Bidi BidiOf(char32_t c) {
    if (c == ' ' || c == '\t' || c == 0x3000 || c == 0x1680 || In(c, 0x2000, 0x200A) || c == 0x205F)
        return Bidi::WS;
    if (In(c, '0', '9') || c == 0xB2 || c == 0xB3 || c == 0xB9 || In(c, 0x2070, 0x2079) ||
        In(c, 0x2080, 0x2089) || In(c, 0xFF10, 0xFF19) || In(c, 0x06F0, 0x06F9))
        return Bidi::EN;
    if (In(c, 0x0660, 0x0669) || c == 0x066B || c == 0x066C || In(c, 0x0600, 0x0605)) return Bidi::AN;
    if (c == '+' || c == '-' || c == 0x207A || c == 0x207B || c == 0x2212) return Bidi::ES;
    if (c == '#' || c == '$' || c == '%' || In(c, 0xA2, 0xA5) || c == 0xB0 || c == 0xB1 ||
        In(c, 0x20A0, 0x20CF) || In(c, 0x2030, 0x2034) || c == 0x066A)
        return Bidi::ET;
    if (c == ',' || c == '.' || c == '/' || c == ':' || c == 0xA0 || c == 0x060C || c == 0x202F ||
        c == 0x2044 || c == 0xFF0C || c == 0xFF0E || c == 0xFF0F || c == 0xFF1A)
        return Bidi::CS;
    if (IsMark(c)) return Bidi::NSM;
    if (c == 0x200E) return Bidi::L;
    if (c == 0x200F || In(c, 0x0590, 0x05FF) || In(c, 0xFB1D, 0xFB4F)) return Bidi::R;
    if (IsArabic(c)) return Bidi::AL;
    if (c < 0x80) return (In(c, 'A', 'Z') || In(c, 'a', 'z')) ? Bidi::L : Bidi::ON;
    // CJK and full-width punctuation.
    if (In(c, 0x3001, 0x3004) || In(c, 0x3008, 0x3020) || c == 0x30FB || In(c, 0xFF01, 0xFF0F) ||
        In(c, 0xFF1A, 0xFF20) || In(c, 0xFF3B, 0xFF40) || In(c, 0xFF5B, 0xFF65))
        return Bidi::ON;
    // Hebrew and Arabic have been dealt with above, so a letter of any remaining script runs left
    // to right.
    if (FontLibrary::ScriptOf(c) != Script::Common) return Bidi::L;
    if (c == 0xAA || c == 0xB5 || c == 0xBA) return Bidi::L;
    return Bidi::ON;  // symbols and punctuation of every other block
}

// The bidirectional levels of one paragraph (no newline inside) and its base level: rules P2-P3, W1-W7,
// N1-N2, I1-I2 and L1 of the Unicode algorithm, without explicit embeddings.
std::vector<int> ResolveLevels(const std::vector<char32_t>& text, int& base) {
    const size_t n = text.size();
    std::vector<Bidi> t(n);
    for (size_t i = 0; i < n; ++i) t[i] = BidiOf(text[i]);
    base = 0;
    // The first strong character decides the paragraph's direction; with none, as in "12 + 3", it
    // stays left to right.
    for (Bidi b : t) {
        if (b == Bidi::L) break;
        if (b == Bidi::R || b == Bidi::AL) {
            base = 1;
            break;
        }
    }
    const Bidi edge = base ? Bidi::R : Bidi::L;
    // A mark takes the type of what it follows. Going forwards lets a row of marks inherit it one
    // from another.
    for (size_t i = 0; i < n; ++i)
        if (t[i] == Bidi::NSM) t[i] = i == 0 ? edge : t[i - 1];
    // European digits after an Arabic letter count as Arabic numbers. This must run before AL is
    // folded into R, since digits after a Hebrew letter stay EN.
    Bidi strong = edge;
    for (Bidi& b : t) {
        if (b == Bidi::L || b == Bidi::R || b == Bidi::AL)
            strong = b;
        else if (b == Bidi::EN && strong == Bidi::AL)
            b = Bidi::AN;
    }
    for (Bidi& b : t)
        if (b == Bidi::AL) b = Bidi::R;
    // A single separator between two numbers of the same kind joins them: the point in "1.5"
    // becomes EN, while two commas in a row do not.
    for (size_t i = 1; i + 1 < n; ++i) {
        const Bidi before = t[i - 1], after = t[i + 1];
        if (t[i] == Bidi::ES && before == Bidi::EN && after == Bidi::EN) t[i] = Bidi::EN;
        if (t[i] == Bidi::CS && before == after && (before == Bidi::EN || before == Bidi::AN)) t[i] = before;
    }
    for (size_t i = 0; i < n;) {
        if (t[i] != Bidi::ET) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && t[j] == Bidi::ET) ++j;
        // Signs such as $ or % that touch a number become part of it, on either side, as in "$5"
        // and "5%".
        if ((i > 0 && t[i - 1] == Bidi::EN) || (j < n && t[j] == Bidi::EN))
            std::fill(t.begin() + static_cast<long>(i), t.begin() + static_cast<long>(j), Bidi::EN);
        i = j;
    }
    for (Bidi& b : t)
        if (b == Bidi::ES || b == Bidi::ET || b == Bidi::CS) b = Bidi::ON;
    // Digits whose last strong character is left to right become plain L, so they share the level
    // of the words around them.
    strong = edge;
    for (Bidi& b : t) {
        if (b == Bidi::L || b == Bidi::R)
            strong = b;
        else if (b == Bidi::EN && strong == Bidi::L)
            b = Bidi::L;
    }
    // Neutrals take the direction of the text on both sides when it agrees (numbers count as right to
    // left here), else the paragraph's.
    auto direction = [](Bidi b) {
        return b == Bidi::L ? 0 : (b == Bidi::R || b == Bidi::EN || b == Bidi::AN) ? 1 : -1;
    };
    for (size_t i = 0; i < n;) {
        if (t[i] != Bidi::WS && t[i] != Bidi::ON) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && (t[j] == Bidi::WS || t[j] == Bidi::ON)) ++j;
        // At either end of the paragraph, the paragraph's own direction stands in for the missing
        // neighbour.
        const int before = i == 0 ? base : direction(t[i - 1]);
        const int after = j == n ? base : direction(t[j]);
        // A space between two Hebrew words becomes R. Between a Latin and a Hebrew word the sides
        // disagree, so it takes the base direction.
        const Bidi resolved = (before == after ? before : base) ? Bidi::R : Bidi::L;
        std::fill(t.begin() + static_cast<long>(i), t.begin() + static_cast<long>(j), resolved);
        i = j;
    }
    // Odd levels read right to left, even ones left to right. Hebrew letters, a space and "12"
    // give 1, 1, 1, 2 for each kind, so the digits keep their own order inside the reversed text.
    std::vector<int> levels(n);
    for (size_t i = 0; i < n; ++i) {
        const bool number = t[i] == Bidi::EN || t[i] == Bidi::AN;
        if (base == 0)
            levels[i] = t[i] == Bidi::R ? 1 : number ? 2 : 0;
        else
            levels[i] = t[i] == Bidi::R ? 1 : 2;
    }
    // Trailing spaces go back to the paragraph's level so that they end up at its end. The types
    // are read afresh from the text because t no longer says WS.
    for (size_t i = n; i > 0 && BidiOf(text[i - 1]) == Bidi::WS; --i) levels[i - 1] = base;
    return levels;
}

}  // namespace

void FontLibrary::FontCloser::operator()(TTF_Font* font) const {
    if (font) TTF_CloseFont(font);
}

FontLibrary::FontLibrary() : fontFolder_(std::filesystem::path(QB_RESOURCE_DIR) / "Font") {
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
    } else {
        Log::Error("Fonts", std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running and their mapped bytes still exist, so
    // this comes before TTF_Quit.
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

bool FontLibrary::available() {
    return PrimaryFont("", 16) != nullptr;
}

void FontLibrary::SetFontFolder(std::filesystem::path folder) {
    fontFolder_ = std::move(folder);
    // Chains were resolved against the old folder. The file list and open fonts are tied to full
    // paths, so they stay valid.
    chains_.clear();
}

void FontLibrary::CloseFonts() {
    // Font pointers handed out earlier, including those in runs, are dead after this. Mappings and
    // chains stay, so Open can make the fonts again; remembered failures are forgotten as well.
    open_.clear();
}

// Common means that the character has no script of its own: SplitLogical lets it borrow one from
// its neighbours.
FontLibrary::Script FontLibrary::ScriptOf(char32_t c) {
    if (c < 0x80) return (In(c, 'A', 'Z') || In(c, 'a', 'z')) ? Script::Latin : Script::Common;
    if (In(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) return Script::Latin;
    if (In(c, 0x1E00, 0x1EFF) || In(c, 0x2C60, 0x2C7F) || In(c, 0xA720, 0xA7FF) || In(c, 0xFB00, 0xFB06))
        return Script::Latin;
    if (In(c, 0x0370, 0x03FF) || In(c, 0x1F00, 0x1FFF)) return Script::Greek;
    if (In(c, 0x0400, 0x052F) || In(c, 0x1C80, 0x1C8F) || In(c, 0x2DE0, 0x2DFF) || In(c, 0xA640, 0xA69F))
        return Script::Cyrillic;
    if (In(c, 0x0590, 0x05FF) || In(c, 0xFB1D, 0xFB4F)) return Script::Hebrew;
    // Arabic digits are left Common so that they follow the surrounding letters like other digits.
    if (IsArabic(c))
        return (In(c, 0x0660, 0x0669) || In(c, 0x06F0, 0x06F9)) ? Script::Common : Script::Arabic;
    if (In(c, 0x0900, 0x097F) || In(c, 0xA8E0, 0xA8FF) || In(c, 0x1CD0, 0x1CFF)) return Script::Devanagari;
    if (In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) || In(c, 0xAC00, 0xD7FF))
        return Script::Hangul;
    // CJK punctuation, kana, ideographs, full-width forms: the Chinese and Japanese fonts draw them.
    if (In(c, 0x2E80, 0x2FFF) || In(c, 0x3001, 0x30FF) || In(c, 0x3100, 0x312F) || In(c, 0x3190, 0x33FF) ||
        In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) || In(c, 0xFE30, 0xFE4F) ||
        In(c, 0xFF00, 0xFFEF) || In(c, 0x20000, 0x2FFFF) || In(c, 0x31F0, 0x31FF))
        return Script::Han;
    return Script::Common;
}

// The tags are the four-letter ISO 15924 codes that SDL_ttf passes to HarfBuzz; Zyyy stands for an
// undetermined script.
const char* FontLibrary::ScriptTag(Script script) {
    switch (script) {
        case Script::Latin:
            return "Latn";
        case Script::Greek:
            return "Grek";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Arabic:
            return "Arab";
        case Script::Hebrew:
            return "Hebr";
        case Script::Devanagari:
            return "Deva";
        case Script::Hangul:
            return "Hang";
        case Script::Han:
            return "Hani";
        case Script::Common:
            break;
    }
    return "Zyyy";
}

// These need no glyph, so they must not force a change of font. The control range includes newline
// and tab.
bool FontLibrary::IsInvisible(char32_t c) {
    return c < 0x20 || In(c, 0x7F, 0x9F) || c == 0xAD || c == 0x034F || In(c, 0x200B, 0x200F) ||
           In(c, 0x2028, 0x202E) || In(c, 0x2060, 0x2064) || In(c, 0xFE00, 0xFE0F) || c == 0xFEFF;
}

// Entries are added at the end and never removed here, so an index kept in a chain or an open-font
// key goes on meaning the same file. The disk is not touched until Load.
size_t FontLibrary::FileIndex(const std::filesystem::path& path) {
    for (size_t i = 0; i < files_.size(); ++i)
        if (files_[i].path == path) return i;
    files_.push_back(FontFile{path, {}, 0, false, false});
    return files_.size() - 1;
}

// The index must come from FileIndex. The file is mapped on the first call, and later calls return
// the remembered result, so a missing file is reported once.
bool FontLibrary::Load(size_t file) {
    FontFile& f = files_[file];
    if (!f.tried) {
        f.tried = true;
        const int fd = open(f.path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
            const size_t size = static_cast<size_t>(st.st_size);
            void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (map != MAP_FAILED) {
                f.bytes.reset(static_cast<const uint8_t*>(map),
                              [size](const uint8_t* p) { munmap(const_cast<uint8_t*>(p), size); });
                f.size = size;
            }
        }
        if (fd >= 0) close(fd);
        // The size is set only after a successful mapping, so a nonzero size also means that the
        // bytes are there.
        f.ok = f.size > 0;
        if (!f.ok) Log::Warning("Fonts", "font file missing: " + f.path.string());
    }
    return f.ok;
}

// The font folder is searched before the installed table, .ttf before .otf, so a file there takes
// the place of an installed font of the same name. On false, path and shipped are left untouched.
bool FontLibrary::FamilyFile(std::string_view family, std::filesystem::path& path, bool& shipped) {
    // Family names are plain file stems: anything that could leave the font folder is refused.
    const bool plain = family.find_first_of("/\\") == std::string_view::npos && family != "." &&
                       family != ".." && family.find('\0') == std::string_view::npos;
    for (const char* ext : {".ttf", ".otf"}) {
        std::filesystem::path p = fontFolder_ / (std::string(family) + ext);
        // With an error code, a folder that cannot be read counts as no match instead of throwing.
        std::error_code ec;
        if (plain && std::filesystem::is_regular_file(p, ec)) {
            path = p;
            shipped = true;
            return true;
        }
    }
    if (const InstalledFont* f = InstalledByName(family)) {
        path = f->path;
        shipped = false;
        return true;
    }
    return false;
}

// Returns the cached list of fonts to try, best first. SplitLogical keeps pointers to its links,
// so a chain must not be changed or cleared while that runs. The list is empty when none of the
// files can be loaded.
const std::vector<FontLibrary::Link>& FontLibrary::Chain(std::string_view family, bool bold, Script script) {
    // The key is the family followed by exactly two bytes, for weight and script, so different
    // requests cannot share one.
    std::string key = std::string(family);
    key += bold ? '\x01' : '\x02';
    key += static_cast<char>('A' + static_cast<int>(script));
    auto it = chains_.find(key);
    if (it != chains_.end()) return it->second;

    std::vector<Link> chain;
    auto add = [&](const std::filesystem::path& path, bool syntheticBold) {
        size_t file = FileIndex(path);
        if (!Load(file)) return;
        // The first mention of a file fixes its place: for Arabic, DejaVuSans is put in by the
        // script and its second mention in the general list is dropped.
        for (const Link& l : chain)
            if (l.file == file) return;
        chain.push_back({file, syntheticBold});
    };
    const bool wantBold = bold || family == "Bold";
    // An installed font with its bold face when bold is asked for.
    auto addInstalled = [&](const InstalledFont& f) {
        // A real bold face is preferred to a synthetic one: bold NanumGothic opens NanumGothicBold
        // as it is, bold Lohit-Devanagari is thickened, and DejaVuSans-Bold is not thickened
        // again.
        if (wantBold && f.boldPath)
            add(f.boldPath, false);
        else
            add(f.path, wantBold && !f.boldFace);
    };

    std::filesystem::path own;
    bool shipped = false;
    // The empty name, "Default" and "Bold" mean the default fonts and are not looked up as files.
    const bool named = !family.empty() && family != "Default" && family != "Bold";
    const bool hasOwn = named && FamilyFile(family, own, shipped);
    // A family is resolved again for each script and weight, so the warning is remembered by name.
    if (named && !hasOwn && !warned_[std::string(family)]) {
        warned_[std::string(family)] = true;
        Log::Warning("Fonts", "no font named " + std::string(family) + "; using the default");
    }
    // A font from the folder goes ahead of the script's font, so it draws whatever characters it
    // has.
    if (hasOwn && shipped) add(own, bold);
    switch (script) {
        case Script::Arabic:
        case Script::Hebrew:
            addInstalled(*InstalledByName("DejaVuSans"));
            break;
        case Script::Devanagari:
            addInstalled(*InstalledByName("Lohit-Devanagari"));
            break;
        case Script::Hangul:
            addInstalled(*InstalledByName("NanumGothic"));
            break;
        default:
            break;
    }
    // An installed family comes after the script's font: Arabic text in NanumGothic tries
    // DejaVuSans first.
    if (hasOwn && !shipped) addInstalled(*InstalledByName(family));
    // These close every chain, so a character the preferred fonts lack can still be found, and
    // every chain has the same last resorts.
    for (std::string_view name :
         {"DejaVuSans", "DroidSansFallbackFull", "wqy-microhei", "NanumGothic", "Lohit-Devanagari"})
        addInstalled(*InstalledByName(name));
    return chains_.emplace(std::move(key), std::move(chain)).first->second;
}

// The file must have passed Load. The library keeps ownership of the returned font, which lasts
// until CloseFonts or destruction; null means that it could not be opened.
TTF_Font* FontLibrary::Open(size_t file, int pixelSize, bool syntheticBold, Script script, bool rightToLeft) {
    if (!ttfStarted_ || pixelSize < 1) return nullptr;
    // Style, script and direction are settings on the font object itself, so each combination
    // needs its own. Sharing one would change the shaping of runs already made.
    OpenKey key{file, pixelSize, syntheticBold, script, rightToLeft};
    auto it = open_.find(key);
    if (it != open_.end()) return it->second.get();
    const FontFile& f = files_[file];
    SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.get(), static_cast<int>(f.size));
    // The 1 hands the stream to SDL_ttf, which closes it even when opening fails. The font data is
    // read from the mapping as needed.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        Log::Warning("Fonts", "cannot open " + f.path.string() + ": " + TTF_GetError());
        // The null entry records the failure, so the next request returns at once without another
        // warning.
        open_.emplace(key, nullptr);
        return nullptr;
    }
    if (syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Without a script HarfBuzz shapes nothing (Devanagari stays unshaped); without the direction
    // Arabic comes out unjoined and in reading order.
    TTF_SetFontScriptName(font, ScriptTag(script));
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    open_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

int FontLibrary::Provider(const std::vector<Link>& chain, int pixelSize, char32_t codepoint) {
    for (size_t i = 0; i < chain.size(); ++i) {
        // Only coverage matters here, so the font is opened with the default script and direction;
        // callers open the shaped variant afterwards.
        TTF_Font* f = Open(chain[i].file, pixelSize, chain[i].syntheticBold);
        if (f && TTF_GlyphIsProvided32(f, codepoint)) return static_cast<int>(i);
    }
    return -1;
}

// Takes the first font in the chain that opens, whatever characters it has. The Common chain puts
// no script's font ahead of the family's.
TTF_Font* FontLibrary::PrimaryFont(std::string_view family, int pixelSize, bool bold) {
    for (const Link& l : Chain(family, bold, Script::Common))
        if (TTF_Font* f = Open(l.file, pixelSize, l.syntheticBold)) return f;
    return nullptr;
}

TTF_Font* FontLibrary::FontFor(std::string_view family, int pixelSize, char32_t codepoint, bool bold) {
    const Script script = ScriptOf(codepoint);
    const std::vector<Link>& chain = Chain(family, bold, script);
    const int i = Provider(chain, pixelSize, codepoint);
    if (i >= 0) {
        const Link& l = chain[static_cast<size_t>(i)];
        const Bidi type = BidiOf(codepoint);
        return Open(l.file, pixelSize, l.syntheticBold, script, type == Bidi::AL || type == Bidi::R);
    }
    // When no font has the character, the primary font is returned and will draw its missing-glyph
    // shape.
    return PrimaryFont(family, pixelSize, bold);
}

std::vector<FontLibrary::Run> FontLibrary::SplitLogical(std::string_view utf8, std::string_view family,
                                                        int pixelSize, bool bold) {
    std::vector<Run> runs;
    // This check also guards pick below: every chain holds the same family file and general list,
    // so if one font opens here no chain is empty.
    if (!PrimaryFont(family, pixelSize, bold)) return runs;

    struct Char {
        char32_t c;
        size_t from, to;  // bytes
        Script script;
        int level = 0;
        const Link* link = nullptr;
        bool owner = false;  // its script chose its font
    };
    std::vector<Char> chars;
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t from = pos;
        // NextCodepoint moves pos on, so from and pos bound the character's bytes, even for a
        // malformed one.
        const char32_t c = NextCodepoint(utf8, pos);
        chars.push_back(Char{c, from, pos, ScriptOf(c)});
    }

    // Levels, paragraph by paragraph; a newline takes the level of the character before it.
    for (size_t start = 0; start < chars.size();) {
        size_t end = start;
        while (end < chars.size() && chars[end].c != '\n') ++end;
        std::vector<char32_t> paragraph;
        for (size_t i = start; i < end; ++i) paragraph.push_back(chars[i].c);
        int base = 0;
        std::vector<int> levels = ResolveLevels(paragraph, base);
        for (size_t i = start; i < end; ++i) chars[i].level = levels[i - start];
        // A newline on an empty line has nothing before it and takes the base level, which is 0
        // there.
        if (end < chars.size()) chars[end].level = end > start ? chars[end - 1].level : base;
        start = end + 1;
    }

    // Scripts: digits, spaces and punctuation belong to the nearest letters at the same level, looking
    // back first; marks and invisible characters to the character they follow.
    std::vector<Script> own(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) own[i] = chars[i].script;
    // The searches stop at the first character that fails this, so a script is not borrowed across
    // a line break or a change of level.
    auto sameLine = [&](size_t k, size_t i) {
        return chars[k].level == chars[i].level && chars[k].c != '\n';
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        if (own[i] != Script::Common) continue;
        Script found = Script::Common;
        // In "abc 12" the digits find c and become Latin; in a line that begins with "12" followed
        // by Cyrillic letters, the forward search makes them Cyrillic.
        for (size_t k = i; k-- > 0 && sameLine(k, i);)
            if (own[k] != Script::Common) {
                found = own[k];
                break;
            }
        for (size_t k = i + 1; found == Script::Common && k < chars.size() && sameLine(k, i); ++k)
            if (own[k] != Script::Common) found = own[k];
        chars[i].script = found;
    }
    // Going left to right passes the script along a whole row of marks. The newline counts as
    // invisible, so it stays with the line it ends.
    for (size_t i = 1; i < chars.size(); ++i)
        if (IsMark(chars[i].c) || IsInvisible(chars[i].c)) chars[i].script = chars[i - 1].script;

    // Fonts: letters first, from their script's chain; then the rest, keeping to the font around them.
    auto chainOf = [&](Script s) -> const std::vector<Link>& { return Chain(family, bold, s); };
    auto pick = [&](Char& ch) {
        const std::vector<Link>& chain = chainOf(ch.script);
        const int i = Provider(chain, pixelSize, ch.c);
        // With no provider the chain's first font is used, so link is never null after pick and a
        // missing glyph still shows.
        ch.link = &chain[i >= 0 ? static_cast<size_t>(i) : 0];
    };
    auto provides = [&](const Link* link, char32_t c) {
        TTF_Font* f = link ? Open(link->file, pixelSize, link->syntheticBold) : nullptr;
        return f && (IsInvisible(c) || TTF_GlyphIsProvided32(f, c));
    };
    // Letters are settled before anything else because the next pass looks ahead to their fonts.
    for (size_t i = 0; i < chars.size(); ++i) {
        chars[i].owner = own[i] != Script::Common && !IsMark(chars[i].c);
        if (chars[i].owner) pick(chars[i]);
    }
    for (size_t i = 0; i < chars.size(); ++i) {
        Char& ch = chars[i];
        if (ch.owner) continue;
        // The character before already has its link, as this pass runs forwards. Staying in its
        // font keeps "word, word" in one run when that font has the comma and the space.
        if (i > 0 && chars[i - 1].level == ch.level && chars[i - 1].script == ch.script &&
            provides(chars[i - 1].link, ch.c)) {
            ch.link = chars[i - 1].link;
            continue;
        }
        const Link* next = nullptr;
        for (size_t k = i + 1; k < chars.size() && chars[k].level == ch.level; ++k)
            if (chars[k].owner) {
                if (chars[k].script == ch.script) next = chars[k].link;
                break;
            }
        if (next && provides(next, ch.c)) {
            ch.link = next;
            continue;
        }
        if (IsInvisible(ch.c) && i > 0) {
            ch.link = chars[i - 1].link;
            continue;
        }
        pick(ch);
    }

    // A run starts where the font, the level or the script changes, and after each newline.
    const Char* last = nullptr;
    bool afterNewline = false;
    for (const Char& ch : chars) {
        const bool invisible = IsInvisible(ch.c) && last && !afterNewline;
        // Comparing link pointers is enough, since characters of the same script point into the
        // same chain.
        if (!invisible && (!last || afterNewline || last->link != ch.link || last->level != ch.level ||
                           last->script != ch.script)) {
            // Now the font is opened with its real script and direction, an odd level being right
            // to left.
            runs.push_back(
                Run{Open(ch.link->file, pixelSize, ch.link->syntheticBold, ch.script, (ch.level & 1) != 0),
                    {},
                    ch.script,
                    ch.level});
            last = &ch;
        }
        // The original bytes are copied, so malformed input passes through unchanged within the
        // run.
        runs.back().text.append(utf8.substr(ch.from, ch.to - ch.from));
        afterNewline = ch.c == '\n';
    }
    // Runs without a font are removed at the end, because during the loop runs.back() must be the
    // run that the current character belongs to.
    std::erase_if(runs, [](const Run& r) { return r.font == nullptr; });
    return runs;
}

std::vector<FontLibrary::Run> FontLibrary::Split(std::string_view utf8, std::string_view family,
                                                 int pixelSize, bool bold) {
    std::vector<Run> logical = SplitLogical(utf8, family, pixelSize, bold);
    std::vector<Run> out;
    out.reserve(logical.size());
    // Runs of one paragraph end with the run holding its newline.
    for (size_t start = 0; start < logical.size();) {
        size_t end = start;
        while (end < logical.size() && logical[end].text.find('\n') == std::string::npos) ++end;
        // The + 1 takes in the run with the newline; a last paragraph without one is held to the
        // end of the list.
        end = std::min(end + 1, logical.size());
        std::vector<int> levels;
        for (size_t i = start; i < end; ++i) levels.push_back(logical[i].level);
        // Each index comes up once in the order, so every run can be moved out.
        for (size_t i : VisualOrder(levels)) out.push_back(std::move(logical[start + i]));
        start = end;
    }
    return out;
}

// From the highest level down to the lowest odd one, each stretch at or above the level is
// reversed. Levels 1, 2, 2 give 0, 2, 1 and then 1, 2, 0: the level 2 runs end up in reading
// order, to the left of the first run.
std::vector<size_t> FontLibrary::VisualOrder(const std::vector<int>& levels) {
    std::vector<size_t> order(levels.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (levels.empty()) return order;
    const int highest = *std::max_element(levels.begin(), levels.end());
    // Without an odd level this stays above the highest, so the loop does not run and the order is
    // unchanged.
    int lowestOdd = highest + 1;
    for (int l : levels)
        if (l & 1) lowestOdd = std::min(lowestOdd, l);
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < order.size();) {
            // The level is looked up through order, since earlier passes have already moved the
            // entries.
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && levels[order[j]] >= level) ++j;
            std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
            i = j;
        }
    }
    return order;
}

// Decodes the UTF-8 character at pos, which must be inside the text, and moves pos past it. It
// always advances by at least one byte, so a loop over the text ends.
char32_t FontLibrary::NextCodepoint(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text gives U+FFFD for its first byte; the remaining
    // bytes are then read one by one.
    if (pos + static_cast<size_t>(extra) >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + static_cast<size_t>(i));
        // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
        // possible start and a valid character there is not lost.
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        c = (c << 6) | (b & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    return c;
}

}  // namespace engine
