/*
 * Turns styled text into either one cached texture per block (Render) or a list of separately
 * placed glyphs (Glyphs). Both first settle the pixel size through Fitted, then use Layout, which
 * parses the tags, splits the text by font and direction, wraps it and measures the lines. Fit
 * runs the same Layout at trial sizes, so a size judged to fit is measured just as it will be
 * drawn. EndFrame belongs after each frame's drawing: it advances the counter by which unused
 * blocks age. Clear empties all the caches.
 */
#include "engine/render/TextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

// Textures of texts not drawn for this many frames are released.
constexpr uint64_t kKeepFrames = 180;
// Above this many cached blocks EndFrame sweeps at once instead of waiting for its regular turn.
constexpr size_t kMaxBlocks = 1500;

// Characters that may have a line break on either side. The ideographic space 0x3000 lies in these
// ranges too, so Layout also asks IsSpace before treating a character as one.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The no-break space 0xA0 is absent on purpose of layout: it counts as part of a word, so no line
// breaks at it.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

SDL_Color ToSdl(Color c) {
    // Clamps, then rounds to the nearest byte: 0.5 becomes 128.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Accepts a lower-case name from the table, or # with 6 or 8 hex digits, with or without double
// quotes. Anything else gives nothing, and Parse then leaves the tag in the text.
std::optional<Color> ParseColor(std::string_view v) {
    static const std::pair<const char*, Color> named[] = {{"red", {1, 0, 0}},
                                                          {"green", {0, 0.5f, 0}},
                                                          {"lime", {0, 1, 0}},
                                                          {"blue", {0, 0, 1}},
                                                          {"white", {1, 1, 1}},
                                                          {"black", {0, 0, 0}},
                                                          {"yellow", {1, 0.92f, 0.016f}},
                                                          {"orange", {1, 0.65f, 0}},
                                                          {"cyan", {0, 1, 1}},
                                                          {"magenta", {1, 0, 1}},
                                                          {"grey", {0.5f, 0.5f, 0.5f}},
                                                          {"gray", {0.5f, 0.5f, 0.5f}},
                                                          {"brown", {0.65f, 0.16f, 0.16f}},
                                                          {"purple", {0.5f, 0, 0.5f}}};
    if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts opaque, for the six-digit form: #FF8000 gives 255, 128, 0, 255.
        unsigned bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            unsigned value = 0;
            for (size_t k = 0; k < 2; ++k) {
                char ch = hex[i * 2 + k];
                // 16 marks a character that is not a hex digit and makes the whole colour invalid.
                unsigned d = (ch >= '0' && ch <= '9')   ? unsigned(ch - '0')
                             : (ch >= 'a' && ch <= 'f') ? unsigned(ch - 'a' + 10)
                             : (ch >= 'A' && ch <= 'F') ? unsigned(ch - 'A' + 10)
                                                        : 16u;
                if (d > 15) return std::nullopt;
                value = value * 16 + d;
            }
            bytes[i] = value;
        }
        return Color::FromBytes(int(bytes[0]), int(bytes[1]), int(bytes[2]), int(bytes[3]));
    }
    for (const auto& [name, c] : named)
        if (v == name) return c;
    return std::nullopt;
}

// A stretch of text with one rich-text style.
struct Span {
    std::string text;
    std::optional<Color> color;
    bool bold = false;
};

// Splits the text into stretches of one style. Colours nest on a stack and bold is counted, so
// closing an inner tag returns to the outer style. The colored flag is set by any valid colour
// tag, even one with no text inside, and decides whether colours are baked into the block.
std::vector<Span> Parse(const TextRenderer::Style& style, bool& colored) {
    colored = false;
    std::vector<Span> spans;
    if (!style.richText) {
        spans.push_back(Span{style.text, std::nullopt, false});
        return spans;
    }
    std::vector<std::optional<Color>> colors;
    int bold = 0;
    // Gives the span to append to, opening a new one only when the style differs from the last.
    // Tags with no text between them therefore do not split a span: "a<b></b>b" stays whole.
    auto current = [&]() -> Span& {
        std::optional<Color> c = colors.empty() ? std::nullopt : colors.back();
        bool b = bold > 0;
        if (spans.empty() || spans.back().bold != b || spans.back().color.has_value() != c.has_value() ||
            (c && !(*spans.back().color == *c)))
            spans.push_back(Span{{}, c, b});
        return spans.back();
    };
    const std::string& t = style.text;
    size_t i = 0;
    while (i < t.size()) {
        if (t[i] == '<') {
            size_t close = t.find('>', i);
            if (close != std::string::npos) {
                std::string_view tag(t.data() + i + 1, close - i - 1);
                // A recognised tag is skipped; an unknown one, or a < without a >, is kept as
                // ordinary text.
                bool known = true;
                if (tag.starts_with("color=")) {
                    if (auto c = ParseColor(tag.substr(6))) {
                        colors.push_back(*c);
                        colored = true;
                    } else {
                        known = false;
                    }
                } else if (tag == "/color") {
                    // A closing tag without an opening one is swallowed and changes nothing.
                    if (!colors.empty()) colors.pop_back();
                } else if (tag == "b") {
                    ++bold;
                } else if (tag == "/b") {
                    bold = std::max(0, bold - 1);
                } else if (tag == "i" || tag == "/i" || tag.starts_with("size=") || tag == "/size") {
                    // accepted, not drawn differently
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        current().text.push_back(t[i]);
        ++i;
    }
    return spans;
}

// Empty text and a failed measurement both count as width 0.
int TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, nullptr) != 0) return 0;
    return w;
}

}  // namespace

// A stretch of one line with a single font, style and direction, measured and drawn in one go.
struct TextRenderer::Piece {
    TTF_Font* font = nullptr;
    std::string text;
    size_t span = 0;
    std::optional<Color> color;
    int width = 0;
    int level = 0;  // bidirectional level: odd runs right to left
    FontLibrary::Script script = FontLibrary::Script::Common;
};

// The pieces are in visual order, left to right. The ascent is the distance from the line's top to
// the baseline its pieces share.
struct TextRenderer::Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

TextRenderer::~TextRenderer() = default;

void TextRenderer::Clear() {
    blocks_.clear();
    blockBytes_ = 0;
    fits_.clear();
    glyphs_.clear();
    shaped_.clear();
}

// Releases blocks in two ways: oldest first when idle textures take too much memory, and by age or
// number in a periodic sweep. Block pointers returned by Render stay valid until their entry is
// erased here or by Clear.
void TextRenderer::EndFrame() {
    const uint64_t drawn = frame_++;
    auto erase = [this](auto it) {
        blockBytes_ -= it->second.bytes;
        return blocks_.erase(it);
    };
    // Idle bytes cannot exceed the total, so a total within the budget needs no closer look.
    if (blockBytes_ > kIdleBlockBytes) {
        std::vector<std::pair<uint64_t, std::unordered_map<std::string, CachedBlock>::iterator>> idle;
        size_t idleBytes = 0;
        for (auto it = blocks_.begin(); it != blocks_.end(); ++it)
            if (it->second.lastUsed != drawn) {
                idle.emplace_back(it->second.lastUsed, it);
                idleBytes += it->second.bytes;
            }
        std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [lastUsed, it] : idle) {
            // Erasing from an unordered map leaves the iterators to other entries valid, so the
            // sorted list can be worked through directly.
            if (idleBytes <= kIdleBlockBytes) break;
            idleBytes -= it->second.bytes;
            erase(it);
        }
    }
    // The sweep runs every 60 frames, so a block goes between 181 and 240 frames after its last
    // use.
    if (frame_ % 60 != 0 && blocks_.size() <= kMaxBlocks) return;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        // While the map is over its cap, entries go in map order whatever their age, until the
        // count is back at the cap.
        if (frame_ - it->second.lastUsed > kKeepFrames || blocks_.size() > kMaxBlocks)
            it = erase(it);
        else
            ++it;
    }
}

// Everything that changes a block's pixels must be part of this key. Without withColor the colour
// is written as 000000, so the same text in different colours shares one white block. Alpha is
// left out because it is never baked.
std::string TextRenderer::KeyOf(const Style& style, bool withColor) {
    char head[160];
    SDL_Color c = ToSdl(style.color);
    std::snprintf(head, sizeof head, "%d|%d|%d|%d|%.3f|%d|%02x%02x%02x|", style.pixelSize, style.wrapWidth,
                  style.maxHeight, static_cast<int>(style.align), static_cast<double>(style.lineSpacing),
                  style.richText ? 1 : 0, withColor ? c.r : 0, withColor ? c.g : 0, withColor ? c.b : 0);
    std::string key = head;
    key += style.font;
    // The separator keeps the end of the font name from running into the start of the text.
    key += '\x1f';
    key += style.text;
    return key;
}

// Works in logical order up to the line breaks and only then arranges each line visually. Returns
// false only when there is no primary font. Empty text still gives one line of the font's height,
// with a width of 1. The overflow record, when given, tells Fit that a word was cut or a line did
// not fit.
bool TextRenderer::Layout(const Style& style, std::vector<Line>& lines, int& width, int& height,
                          bool& colored, Overflow* overflow) {
    lines.clear();
    const int px = std::max(style.pixelSize, 1);
    TTF_Font* primary = fonts_.PrimaryFont(style.font, px);
    if (!primary) return false;
    std::vector<Span> spans = Parse(style, colored);

    // Unbreakable pieces of text: a word, a run of spaces, one Chinese or Japanese character, a newline.
    enum class Kind { Word, Space, Newline };
    // Wrapping moves atoms whole, and each keeps the span it came from so that its colour can be
    // found later.
    struct Atom {
        Kind kind;
        TTF_Font* font;
        size_t span;
        std::string text;
        int width = 0;
        int level = 0;
        FontLibrary::Script script = FontLibrary::Script::Common;
    };
    std::vector<Atom> atoms;
    for (size_t s = 0; s < spans.size(); ++s) {
        for (FontLibrary::Run& run : fonts_.SplitLogical(spans[s].text, style.font, px, spans[s].bold)) {
            size_t pos = 0;
            bool lastCjk = false;
            while (pos < run.text.size()) {
                size_t start = pos;
                char32_t c = FontLibrary::NextCodepoint(run.text, pos);
                // Dropped, so "\r\n" makes a single line break.
                if (c == '\r') continue;
                Kind kind = c == '\n' ? Kind::Newline : IsSpace(c) ? Kind::Space : Kind::Word;
                bool cjk = IsCjk(c) && !IsSpace(c);
                // Characters gather into one atom while kind, font, span and level stay the same.
                // A Chinese or Japanese character joins nothing: "Hi 你好" becomes "Hi", a space,
                // "你" and "好", and can break between the last two.
                bool join = !atoms.empty() && kind != Kind::Newline && atoms.back().kind == kind &&
                            atoms.back().font == run.font && atoms.back().span == s &&
                            atoms.back().level == run.level && !cjk && !lastCjk;
                if (!join) atoms.push_back(Atom{kind, run.font, s, {}, 0, run.level, run.script});
                if (kind != Kind::Newline) atoms.back().text.append(run.text, start, pos - start);
                lastCjk = cjk;
            }
        }
    }

    std::vector<std::vector<Atom>> rows(1);
    std::vector<int> rowWidth(1, 0);
    bool wrappedStart = false;  // the current row began at a wrap, not at the text's start or a newline
    // Ends the current row and trims its trailing spaces, which would otherwise shift centred and
    // right-aligned lines. The last row is never ended this way, so spaces at the end of the text
    // still count in its width.
    auto newRow = [&](bool wrapped) {
        while (!rows.back().empty() && rows.back().back().kind == Kind::Space) {
            rowWidth.back() -= rows.back().back().width;
            rows.back().pop_back();
        }
        rows.emplace_back();
        rowWidth.push_back(0);
        wrappedStart = wrapped;
    };
    const int wrap = style.wrapWidth;
    for (Atom& atom : atoms) {
        if (atom.kind == Kind::Newline) {
            newRow(false);
            continue;
        }
        atom.width = TextWidth(atom.font, atom.text);
        // Spaces left over from a wrap are dropped, while those after a newline or at the start of
        // the text stay as indentation.
        if (wrap > 0 && atom.kind == Kind::Space && wrappedStart && rows.back().empty()) continue;
        // With wrap 100 and a row already 80 wide, a word of 30 would reach 110 and moves to the
        // next row. An empty row takes the word whatever its width.
        if (wrap > 0 && !rows.back().empty() && rowWidth.back() + atom.width > wrap) {
            newRow(true);
            if (atom.kind == Kind::Space) continue;
        }
        if (wrap > 0 && atom.kind == Kind::Word && atom.width > wrap) {
            // A word wider than the line: cut it between characters.
            if (overflow) overflow->cutWord = true;
            // The row is empty here, since a word this wide has just been wrapped if anything
            // stood before it. At wrap 100, twenty characters of 12 pixels are cut into 8, 8 and
            // 4.
            std::string part;
            size_t pos = 0;
            while (pos < atom.text.size()) {
                size_t start = pos;
                FontLibrary::NextCodepoint(atom.text, pos);
                std::string tryPart = part + atom.text.substr(start, pos - start);
                // A part holds at least one character even if that alone is too wide, so the loop
                // always moves on.
                if (!part.empty() && TextWidth(atom.font, tryPart) > wrap) {
                    Atom a{Kind::Word, atom.font,  atom.span, part, TextWidth(atom.font, part),
                           atom.level, atom.script};
                    rowWidth.back() += a.width;
                    rows.back().push_back(std::move(a));
                    newRow(true);
                    part = atom.text.substr(start, pos - start);
                } else {
                    part = std::move(tryPart);
                }
            }
            // The remainder goes on as an ordinary atom, and later words can follow it on the same
            // row.
            atom.text = part;
            atom.width = TextWidth(atom.font, part);
        }
        rowWidth.back() += atom.width;
        rows.back().push_back(std::move(atom));
    }

    // Both sizes end up at least 1, so that a surface can be made even for empty text.
    width = 1;
    height = 0;
    const int lineSkip = TTF_FontLineSkip(primary);
    for (auto& row : rows) {
        Line line;
        std::vector<Piece> logical;
        for (Atom& a : row) {
            // Neighbouring atoms of one style are joined again, so the font lays out the whole
            // stretch with its kerning and joined letters.
            if (!logical.empty() && logical.back().font == a.font && logical.back().span == a.span &&
                logical.back().level == a.level) {
                logical.back().text += a.text;
            } else {
                logical.push_back(
                    Piece{a.font, std::move(a.text), a.span, spans[a.span].color, 0, a.level, a.script});
            }
        }
        // The line's pieces are drawn left to right in visual order; each right-to-left piece is laid
        // out right to left by its font.
        std::vector<int> levels;
        for (const Piece& p : logical) levels.push_back(p.level);
        // Reordering has to follow wrapping, because visual order depends on which text shares a
        // line.
        for (size_t i : FontLibrary::VisualOrder(levels)) line.pieces.push_back(std::move(logical[i]));
        int ascent = TTF_FontAscent(primary), descent = TTF_FontDescent(primary);
        for (Piece& p : line.pieces) {
            // Measured afresh, because the joined text can differ in width from the sum of its
            // atoms.
            p.width = TextWidth(p.font, p.text);
            line.width += p.width;
            ascent = std::max(ascent, TTF_FontAscent(p.font));
            // SDL_ttf gives the descent as a negative number, so the lowest one wins and ascent -
            // descent is the full height.
            descent = std::min(descent, TTF_FontDescent(p.font));
        }
        line.ascent = ascent;
        // With a line skip of 27, ascent 20, descent -5 and spacing 1.2, the height is 27 * 1.2 =
        // 32.4, rounded to 32.
        line.height = static_cast<int>(
            static_cast<float>(std::max(lineSkip, ascent - descent)) * style.lineSpacing + 0.5f);
        line.height = std::max(line.height, 1);
        // The first line is kept even when it is too tall, so some text always shows, but it is
        // still reported as overflow. A later line that does not fit ends the block, along with
        // all lines after it.
        if (style.maxHeight > 0 && height + line.height > style.maxHeight) {
            if (overflow) overflow->droppedLine = true;
            if (!lines.empty()) break;
        }
        width = std::max(width, line.width);
        height += line.height;
        lines.push_back(std::move(line));
    }
    height = std::max(height, 1);
    return true;
}

// Lays the text out at a trial size and fails it on a cut word or a dropped line. The box width is
// compared only without wrapping, since the wrap width limits the lines otherwise.
bool TextRenderer::FitsAt(const Style& style, int pixelSize) {
    Style trial = style;
    trial.pixelSize = pixelSize;
    std::vector<Line> lines;
    int width = 0, height = 0;
    bool colored = false;
    Overflow overflow;
    // Without a font no size would do better, so the search is cut short by calling it a fit.
    if (!Layout(trial, lines, width, height, colored, &overflow)) return true;
    if (overflow.cutWord || overflow.droppedLine) return false;
    return style.wrapWidth > 0 || style.boxWidth <= 0 || width <= style.boxWidth;
}

// Gives the largest size from the minimum up to the style's own at which the text fits. When even
// the minimum fails, that size is returned with false. Results are cached, because each trial is a
// full layout.
TextRenderer::Fitting TextRenderer::Fit(const Style& style) {
    if (!style.fit || style.text.empty()) return {style.pixelSize, true};
    std::string key = KeyOf(style, false);
    // These two values affect only the choice of size, so they are added here and not in KeyOf.
    key += '\x1e' + std::to_string(style.minPixelSize) + '|' + std::to_string(style.boxWidth);
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    Fitting fitting{style.pixelSize, true};
    if (!FitsAt(style, style.pixelSize)) {
        // Fitting grows with the size's inverse, so the largest fitting size is found by halving.
        int low = std::max(1, std::min(style.minPixelSize, style.pixelSize));
        // The full size has just failed, so the search starts one below it.
        int high = style.pixelSize - 1;
        if (!FitsAt(style, low)) {
            fitting = {low, false};
        } else {
            while (low < high) {
                // Rounded up so that low = mid always advances. From 10 to 19 with 16 the largest
                // fit: 15 fits, 17 does not, 16 fits, and low meets high at 16.
                const int mid = (low + high + 1) / 2;
                if (FitsAt(style, mid))
                    low = mid;
                else
                    high = mid - 1;
            }
            fitting = {low, true};
        }
    }
    fits_.emplace(std::move(key), fitting);
    return fitting;
}

TextRenderer::Style TextRenderer::Fitted(const Style& style) {
    Style fitted = style;
    fitted.pixelSize = Fit(style).pixelSize;
    return fitted;
}

// Returns the cached block or draws it now, marking it as used in this frame. Null means that no
// font was found, and this is not cached. A block can also have a size but no texture, so both
// must be checked before drawing.
const TextRenderer::Block* TextRenderer::Render(const Style& unfitted) {
    const Style style = Fitted(unfitted);
    bool colored = false;
    // The key depends on whether colour tags occur, so the text is parsed even when the block
    // turns out to be cached.
    if (style.richText) Parse(style, colored);
    std::string key = KeyOf(style, colored);
    auto it = blocks_.find(key);
    if (it != blocks_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.block;
    }

    std::vector<Line> lines;
    int width = 0, height = 0;
    if (!Layout(style, lines, width, height, colored)) return nullptr;

    CachedBlock cached;
    cached.lastUsed = frame_;
    cached.block.width = width;
    cached.block.height = height;
    cached.block.bakedColors = colored;
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (canvas) {
        SDL_FillRect(canvas.get(), nullptr, 0);
        bool any = false;
        int top = 0;
        for (const Line& line : lines) {
            int x = style.align == HorizontalAlign::Left     ? 0
                    : style.align == HorizontalAlign::Center ? (width - line.width) / 2
                                                             : width - line.width;
            for (const Piece& p : line.pieces) {
                if (!p.text.empty()) {
                    // Without colour tags the text is drawn white and gets its colour as a tint.
                    // With them the colours are baked, the style's own included for untagged text,
                    // and bakedColors says so. Alpha stays 1 in both cases.
                    Color c = !colored ? Color::White() : p.color ? *p.color : style.color;
                    SurfacePtr s(TTF_RenderUTF8_Blended(p.font, p.text.c_str(), ToSdl(c.WithAlpha(1))));
                    if (s) {
                        // Copied, not blended: blending onto the transparent block would darken the
                        // glyphs' soft edges.
                        SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
                        // Puts all fonts on one baseline: with a line ascent of 24, a font whose
                        // ascent is 20 starts 4 pixels lower.
                        SDL_Rect dst{x, top + line.ascent - TTF_FontAscent(p.font), s->w, s->h};
                        SDL_BlitSurface(s.get(), nullptr, canvas.get(), &dst);
                        any = true;
                    }
                }
                // Advances by the measured width rather than the surface's, to match the width
                // Layout used for alignment.
                x += p.width;
            }
            top += line.height;
        }
        if (any) {
            cached.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
            if (cached.texture) {
                SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
            }
        }
    }
    // The block holds a plain pointer to a texture owned by its cache entry; moving the entry into
    // the map does not change it.
    cached.block.texture = cached.texture.get();
    cached.bytes = cached.texture ? static_cast<size_t>(width) * static_cast<size_t>(height) * 4 : 0;
    blockBytes_ += cached.bytes;
    auto [slot, inserted] = blocks_.emplace(std::move(key), std::move(cached));
    (void)inserted;
    return &slot->second.block;
}

// Glyphs are cached by font and codepoint in white, so one texture serves every colour. A space
// gets its advance but no texture.
const TextRenderer::CachedGlyph* TextRenderer::GlyphOf(TTF_Font* font, char32_t codepoint) {
    auto key = std::make_pair(font, codepoint);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    CachedGlyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
    if (!IsSpace(codepoint)) {
        Upload(TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}), g);
    }
    return &glyphs_.emplace(key, std::move(g)).first->second;
}

// A rendered white picture becomes the glyph's texture, blended and smoothly scaled; the colour is a tint.
void TextRenderer::Upload(SDL_Surface* rendered, CachedGlyph& glyph) {
    // Takes ownership of the surface, which is freed on every way out. A failed rendering arrives
    // as null and leaves the glyph without a texture.
    SurfacePtr s(rendered);
    if (!s) return;
    glyph.width = s->w;
    glyph.height = s->h;
    glyph.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (!glyph.texture) return;
    SDL_SetTextureBlendMode(glyph.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(glyph.texture.get(), SDL_ScaleModeLinear);
}

// True for right-to-left pieces and for scripts whose letters join or reorder, where drawing
// codepoint by codepoint would give wrong shapes.
bool TextRenderer::NeedsShaping(const Piece& piece) {
    using Script = FontLibrary::Script;
    return (piece.level & 1) != 0 || piece.script == Script::Arabic || piece.script == Script::Hebrew ||
           piece.script == Script::Devanagari;
}

// Renders a whole piece as one white picture, with the measured width as its advance.
const TextRenderer::CachedGlyph* TextRenderer::ShapedOf(TTF_Font* font, const std::string& text) {
    auto key = std::make_pair(font, text);
    auto it = shaped_.find(key);
    if (it != shaped_.end()) return &it->second;
    if (shaped_.size() >= kMaxBlocks) shaped_.clear();
    CachedGlyph g;
    g.advance = TextWidth(font, text);
    Upload(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}), g);
    return &shaped_.emplace(std::move(key), std::move(g)).first->second;
}

// Places glyphs with the same layout, alignment and baseline as Render, but gives each its
// position, size and colour. Spaces are listed too, with a null texture. False means no font was
// found, and the list is then empty.
bool TextRenderer::Glyphs(const Style& unfitted, std::vector<TextRenderer::Glyph>& glyphs, int& blockWidth,
                          int& blockHeight) {
    const Style style = Fitted(unfitted);
    glyphs.clear();
    std::vector<Line> lines;
    bool colored = false;
    if (!Layout(style, lines, blockWidth, blockHeight, colored)) return false;
    int top = 0;
    for (const Line& line : lines) {
        int x = style.align == HorizontalAlign::Left     ? 0
                : style.align == HorizontalAlign::Center ? (blockWidth - line.width) / 2
                                                         : blockWidth - line.width;
        for (const Piece& p : line.pieces) {
            if (NeedsShaping(p)) {
                // Joined or reordered letters have no glyph of their own: the piece is one glyph.
                const CachedGlyph* g = ShapedOf(p.font, p.text);
                TextRenderer::Glyph out;
                out.texture = g->texture.get();
                out.x = static_cast<float>(x);
                out.y = static_cast<float>(top + line.ascent - TTF_FontAscent(p.font));
                out.width = static_cast<float>(g->width);
                out.height = static_cast<float>(g->height);
                out.color = p.color ? *p.color : style.color;
                glyphs.push_back(out);
                x += p.width;
                continue;
            }
            // Pen positions follow the run's measured width, so glyphs land where the block puts them.
            float pen = static_cast<float>(x);
            float scale = 1;
            int sum = 0;
            size_t pos = 0;
            while (pos < p.text.size())
                sum += GlyphOf(p.font, FontLibrary::NextCodepoint(p.text, pos))->advance;
            // Separate advances ignore kerning, so their sum can differ from the measured width.
            // With 100 summed and 95 measured, each step is scaled by 0.95 and the piece ends
            // where the next begins.
            if (sum > 0) scale = static_cast<float>(p.width) / static_cast<float>(sum);
            pos = 0;
            while (pos < p.text.size()) {
                char32_t c = FontLibrary::NextCodepoint(p.text, pos);
                const CachedGlyph* g = GlyphOf(p.font, c);
                TextRenderer::Glyph out;
                out.texture = g->texture.get();
                out.x = pen;
                out.y = static_cast<float>(top + line.ascent - TTF_FontAscent(p.font));
                out.width = static_cast<float>(g->width);
                out.height = static_cast<float>(g->height);
                out.color = p.color ? *p.color : style.color;
                glyphs.push_back(out);
                pen += static_cast<float>(g->advance) * scale;
            }
            x += p.width;
        }
        top += line.height;
    }
    return true;
}

}  // namespace engine
