#include "engine/render/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kDroidFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
// Debian's Droid fallback has no Hangul; WenQuanYi Micro Hei (fonts-wqy-microhei) has it.
constexpr const char* kHangulFallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Characters that belong to whatever run they sit in: cutting runs there would split a line of one
// script into pieces for nothing.
bool IsNeutral(char32_t c) {
    return c <= 0x20 || c == 0xA0 || (c >= 0x200B && c <= 0x200F) || c == 0xFE0F || c == 0x3000;
}

void AppendUtf8(std::string& out, std::string_view text, size_t from, size_t to) {
    out.append(text.substr(from, to - from));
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
    chains_.clear();
}

void FontLibrary::CloseFonts() {
    open_.clear();
}

size_t FontLibrary::FileIndex(const std::filesystem::path& path) {
    for (size_t i = 0; i < files_.size(); ++i)
        if (files_[i].path == path) return i;
    files_.push_back(FontFile{path, {}, false, false});
    return files_.size() - 1;
}

const std::vector<FontLibrary::Link>& FontLibrary::Chain(std::string_view family, bool bold) {
    std::string key = std::string(family) + (bold ? "\x01" : "");
    auto it = chains_.find(key);
    if (it != chains_.end()) return it->second;

    std::vector<Link> chain;
    auto add = [&](const std::filesystem::path& path, bool syntheticBold) {
        size_t file = FileIndex(path);
        FontFile& f = files_[file];
        if (!f.tried) {
            f.tried = true;
            std::ifstream in(path, std::ios::binary);
            if (in) f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            f.ok = !f.bytes.empty();
            if (!f.ok) Log::Warning("Fonts", "font file missing: " + path.string());
        }
        if (!f.ok) return;
        for (const Link& l : chain)
            if (l.file == file) return;
        chain.push_back({file, syntheticBold});
    };

    const bool wantBold = bold || family == "Bold";
    if (!family.empty() && family != "Default" && family != "Bold") {
        bool found = false;
        // Family names are plain file stems: anything that could leave the font folder is refused.
        const bool plain = family.find_first_of("/\\") == std::string_view::npos && family != "." &&
                           family != ".." && family.find('\0') == std::string_view::npos;
        for (const char* ext : {".ttf", ".otf"}) {
            std::filesystem::path p = fontFolder_ / (std::string(family) + ext);
            std::error_code ec;
            if (plain && std::filesystem::is_regular_file(p, ec)) {
                add(p, bold);
                found = true;
                break;
            }
        }
        if (!found) Log::Warning("Fonts", "no font named " + std::string(family) + "; using the default");
    }
    if (wantBold) add(kDejaVuBold, false);
    add(kDejaVu, wantBold);
    add(kDroidFallback, wantBold);
    add(kHangulFallback, wantBold);
    return chains_.emplace(std::move(key), std::move(chain)).first->second;
}

TTF_Font* FontLibrary::Open(size_t file, int pixelSize, bool syntheticBold) {
    if (!ttfStarted_ || pixelSize < 1) return nullptr;
    OpenKey key{file, pixelSize, syntheticBold};
    auto it = open_.find(key);
    if (it != open_.end()) return it->second.get();
    const FontFile& f = files_[file];
    SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        Log::Warning("Fonts", "cannot open " + f.path.string() + ": " + TTF_GetError());
        open_.emplace(key, nullptr);
        return nullptr;
    }
    if (syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    open_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

TTF_Font* FontLibrary::PrimaryFont(std::string_view family, int pixelSize, bool bold) {
    for (const Link& l : Chain(family, bold))
        if (TTF_Font* f = Open(l.file, pixelSize, l.syntheticBold)) return f;
    return nullptr;
}

TTF_Font* FontLibrary::FontFor(std::string_view family, int pixelSize, char32_t codepoint, bool bold) {
    TTF_Font* first = nullptr;
    for (const Link& l : Chain(family, bold)) {
        TTF_Font* f = Open(l.file, pixelSize, l.syntheticBold);
        if (!f) continue;
        if (!first) first = f;
        if (TTF_GlyphIsProvided32(f, codepoint)) return f;
    }
    return first;
}

std::vector<FontLibrary::Run> FontLibrary::Split(std::string_view utf8, std::string_view family,
                                                 int pixelSize, bool bold) {
    std::vector<Run> runs;
    TTF_Font* primary = PrimaryFont(family, pixelSize, bold);
    if (!primary) return runs;
    bool onlyNeutral = true;  // the text so far holds no character that chose a font
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t start = pos;
        char32_t c = NextCodepoint(utf8, pos);
        const bool neutral = IsNeutral(c);
        TTF_Font* font =
            neutral ? (runs.empty() ? primary : runs.back().font) : FontFor(family, pixelSize, c, bold);
        if (!neutral && onlyNeutral && !runs.empty()) runs.back().font = font;  // leading spaces join it
        if (!neutral) onlyNeutral = false;
        if (runs.empty() || runs.back().font != font) runs.push_back(Run{font, {}});
        AppendUtf8(runs.back().text, utf8, start, pos);
    }
    return runs;
}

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
    if (pos + static_cast<size_t>(extra) >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + static_cast<size_t>(i));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    return c;
}

}  // namespace engine
