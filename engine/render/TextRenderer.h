#pragma once
// Lays UI texts out in lines and renders them into SDL textures for the drawing, cached by what decides
// their pixels, so a text that does not change costs one textured quad per frame.
//
// Layout: lines break at '\n'; with a wrap width, also at spaces and between Chinese and Japanese
// characters (a word longer than the width is cut between characters). Lines are aligned left, centre
// or right within the block. Rich text understands <color=#RRGGBB>, <color=#RRGGBBAA>, <color=NAME>,
// <b> and their closing tags; <i> and <size=N> are accepted and ignored; any other markup shows as
// written. Each line is cut into runs by FontLibrary (font, script, direction), shaped by SDL_ttf's
// HarfBuzz, and its runs are placed in visual order, so Arabic reads joined and right to left with its
// numbers left to right, and Devanagari is shaped. Alignment stays as given in either direction.
//
// Fitting: a style with `fit` is drawn at the largest size, from its own down to `minPixelSize`, at which
// it fits its box: no word cut between characters, no line dropped below `maxHeight`, no line wider than
// `boxWidth` when it does not wrap. Labels thus shrink or wrap by words in every language instead of
// running out of their boxes.
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary;

class TextRenderer {
public:
    enum class HorizontalAlign { Left, Center, Right };

    // Everything that decides the rendered pixels.
    struct Style {
        std::string text;
        std::string font;
        int pixelSize = 14;
        int wrapWidth = 0;  // pixels; 0 does not wrap
        int maxHeight = 0;  // pixels; lines below it are dropped (the first line always stays); 0 keeps all
        HorizontalAlign align = HorizontalAlign::Left;
        float lineSpacing = 1;
        bool richText = false;
        Color color = Color::White();  // only baked in when rich text colours some of it (see Block)
        bool fit = false;
        int minPixelSize = 0;  // the smallest size fitting may choose
        int boxWidth = 0;      // pixels; the box a text that does not wrap must stay inside; 0 for none
    };

    // The size a fitted style is drawn at; `fits` is false when even the smallest size overflows.
    struct Fitting {
        int pixelSize = 0;
        bool fits = true;
    };

    // A rendered text. Without baked colours the texture is white and the drawing tints it with the
    // text's colour; with them it holds its final colours and the drawing tints it with alpha and the
    // canvas tint only.
    struct Block {
        SDL_Texture* texture = nullptr;  // null for an empty text
        int width = 0, height = 0;       // pixels
        bool bakedColors = false;
    };

    // One glyph for texts drawn glyph by glyph (those with a vertex modifier). Positions are pixels
    // in the block, from its top-left corner, y down.
    struct Glyph {
        SDL_Texture* texture = nullptr;  // white; null for a space
        float x = 0, y = 0, width = 0, height = 0;
        Color color = Color::White();  // the rich-text colour, or the style's colour
    };

    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Null when no font is available.
    const Block* Render(const Style& style);
    // The same layout as Render, one glyph per character but line breaks; a run that must be shaped as a
    // whole (Arabic, Devanagari, any right-to-left run) is one glyph. False when no font is available.
    bool Glyphs(const Style& style, std::vector<Glyph>& glyphs, int& blockWidth, int& blockHeight);

    // The size fitting chooses for the style (its own size when it fits or does not ask to be fitted).
    // Needs fonts only, no renderer. Cached per style.
    Fitting Fit(const Style& style);

    // Called once a frame: texts not drawn for a while give their textures back, and so do the oldest
    // texts not drawn this frame once they hold more than kIdleBlockBytes (a text typed letter by letter
    // leaves a block for every letter).
    void EndFrame();
    void Clear();
    size_t cachedBlocks() const { return blocks_.size(); }
    static constexpr size_t kIdleBlockBytes = 1u << 20;

private:
    struct TextureFree {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
    struct CachedBlock {
        TexturePtr texture;
        Block block;
        uint64_t lastUsed = 0;
        size_t bytes = 0;  // of its texture
    };
    struct CachedGlyph {
        TexturePtr texture;
        int width = 0, height = 0, advance = 0;
    };
    struct Piece;
    struct Line;

    // What a layout had to do to the text to keep it in its box.
    struct Overflow {
        bool cutWord = false;
        bool droppedLine = false;
    };
    bool Layout(const Style& style, std::vector<Line>& lines, int& width, int& height, bool& colored,
                Overflow* overflow = nullptr);
    bool FitsAt(const Style& style, int pixelSize);
    // The style with its fitted size.
    Style Fitted(const Style& style);
    const CachedGlyph* GlyphOf(TTF_Font* font, char32_t codepoint);
    const CachedGlyph* ShapedOf(TTF_Font* font, const std::string& text);
    void Upload(SDL_Surface* rendered, CachedGlyph& glyph);
    static bool NeedsShaping(const Piece& piece);
    static std::string KeyOf(const Style& style, bool withColor);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, CachedBlock> blocks_;
    size_t blockBytes_ = 0;
    std::unordered_map<std::string, Fitting> fits_;
    std::map<std::pair<TTF_Font*, char32_t>, CachedGlyph> glyphs_;
    std::map<std::pair<TTF_Font*, std::string>, CachedGlyph> shaped_;
};

}  // namespace engine
