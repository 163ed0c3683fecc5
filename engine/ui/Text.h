#pragma once
// A UI text: a UTF-8 string laid out in its RectTransform's rectangle with a named font, size, colour and
// alignment. A vertex modifier lets an effect rewrite the glyph corners before they are drawn.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextVertex.h"

namespace engine {

class Text : public CloneableComponent<Text> {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };
    // Receives the glyphs of the laid-out text as six vertices per glyph (two triangles: top-left,
    // top-right, bottom-right, bottom-right, bottom-left, top-left) and may change them in place.
    using VertexModifier = std::function<void(std::vector<TextVertex>&)>;

    const std::string& text() const { return text_; }
    void SetText(std::string s) { text_ = std::move(s); }
    // The font's name (a family the drawing resolves to a font file); empty is the default font.
    const std::string& font() const { return font_; }
    void SetFont(std::string name) { font_ = std::move(name); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    // Off: markup such as <color> is shown as written.
    bool richText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }
    HorizontalOverflow horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalOverflow o) { horizontalOverflow_ = o; }
    VerticalOverflow verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalOverflow o) { verticalOverflow_ = o; }
    // Fitting (on unless switched off): a text too large for its rectangle is drawn smaller, down to
    // minFontSize, wrapping by words where it wraps, so it stays inside in every language.
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool on) { bestFit_ = on; }
    // The smallest size fitting may draw at; 0 means half the font size, but not below kMinFitSize.
    int minFontSize() const {
        if (minFontSize_ > 0) return minFontSize_ < fontSize_ ? minFontSize_ : fontSize_;
        const int half = fontSize_ / 2;
        return half > kMinFitSize ? half : (fontSize_ < kMinFitSize ? fontSize_ : kMinFitSize);
    }
    void SetMinFontSize(int size) { minFontSize_ = size < 0 ? 0 : size; }
    static constexpr int kMinFitSize = 12;
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // One modifier at a time; an empty function removes it. Not copied with a template: the effect that
    // installs it is copied too and installs its own on the copy.
    void SetVertexModifier(VertexModifier modifier) { modifier_.fn = std::move(modifier); }
    bool hasVertexModifier() const { return static_cast<bool>(modifier_.fn); }
    // Called by the drawing with the glyph stream of this text.
    void ApplyVertexModifier(std::vector<TextVertex>& vertices) const {
        if (modifier_.fn) modifier_.fn(vertices);
    }

private:
    // Holds the modifier; a copy starts empty (see SetVertexModifier).
    struct ModifierSlot {
        VertexModifier fn;
        ModifierSlot() = default;
        ModifierSlot(const ModifierSlot&) {}
        ModifierSlot& operator=(const ModifierSlot&) { return *this; }
    };

    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    Color color_ = Color::Black();
    Alignment alignment_ = Alignment::UpperLeft;
    bool richText_ = false;
    HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
    float lineSpacing_ = 1;
    bool bestFit_ = true;
    int minFontSize_ = 0;
    bool raycastTarget_ = true;
    ModifierSlot modifier_;
};

}  // namespace engine
