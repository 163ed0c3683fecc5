/*
 * Checks the vertex modifier of a Text, a callback that may rewrite the glyph vertices, and what a
 * copied Text takes along. The first test passes one glyph of six vertices through the text
 * without a modifier, then with one, and finally removes it. The second copies a configured label
 * through the scene and compares the settings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A two-colour glyph shading, as a text effect would install it.
void ShadeGlyphs(std::vector<TextVertex>& v) {
    // Works on whole groups of six, one glyph each. Adding 5 to i rather than subtracting from the
    // unsigned size keeps an empty stream from wrapping round, and an incomplete last group is
    // left alone.
    for (size_t i = 0; i + 5 < v.size(); i += 6) {
        for (size_t k : {0, 1, 5}) v[i + k].color = {1, 0, 0, 1};
        for (size_t k : {2, 3, 4}) v[i + k].color = {0, 1, 0, 1};
    }
}

TEST(UiTextTest, VertexModifierRewritesTheGlyphStream) {
    Text text;
    std::vector<TextVertex> glyph(6, TextVertex{{1, 2}, Color::White()});
    text.ApplyVertexModifier(glyph);
    EXPECT_EQ(glyph[0].color, Color::White()) << "no modifier: unchanged";

    text.SetVertexModifier(ShadeGlyphs);
    EXPECT_TRUE(text.hasVertexModifier());
    text.ApplyVertexModifier(glyph);
    EXPECT_EQ(glyph[5].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(glyph[3].color, (Color{0, 1, 0, 1}));
    // The modifier changes colours alone, so positions must come through untouched.
    EXPECT_EQ(glyph[3].position, (Vector2{1, 2}));

    // A null modifier uninstalls the current one.
    text.SetVertexModifier(nullptr);
    EXPECT_FALSE(text.hasVertexModifier());
}

TEST(UiTextTest, TemplateCopyKeepsTheTextButNotTheModifier) {
    Scene scene;
    GameObject* original = scene.CreateObject("label");
    auto* text = original->AddComponent<Text>();
    text->SetText("Niveau 12 \xe2\x98\x85");
    text->SetFont("DejaVu Sans");
    text->SetFontSize(36);
    text->SetAlignment(Text::Alignment::MiddleCenter);
    text->SetVertexModifier(ShadeGlyphs);

    auto* copy = scene.Instantiate(*original)->GetComponent<Text>();
    EXPECT_EQ(copy->text(), text->text());
    EXPECT_EQ(copy->font(), "DejaVu Sans");
    EXPECT_EQ(copy->fontSize(), 36);
    EXPECT_EQ(copy->alignment(), Text::Alignment::MiddleCenter);
    EXPECT_FALSE(copy->richText());
    // The modifier is a callback installed at run time, so a copy starts without it while the
    // original keeps its own.
    EXPECT_FALSE(copy->hasVertexModifier());
    EXPECT_TRUE(text->hasVertexModifier());
}

}  // namespace
}  // namespace engine
