/*
 * Checks text from raw UTF-8 bytes to laid-out blocks: decoding, choosing a font for each stretch,
 * ordering mixed-direction runs, then wrapping, truncating, colouring and caching. FontLibrary
 * cuts a string into runs with one font and one direction level each, and TextRenderer turns a
 * style into either one block or a list of placed glyphs. Most expectations compare one measured
 * width or height with another, so they do not depend on exact font metrics. The fixture's tests
 * need installed fonts and are skipped without them, while the decoding and ordering tests run
 * anywhere.
 */
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

class RenderTextTest : public ::testing::Test {
protected:
    // Without fonts the skip leaves SetUp at once, and the test body is not run.
    void SetUp() override {
        if (!fonts.available()) GTEST_SKIP() << "no fonts installed";
        ASSERT_TRUE(target.ok());
    }
    // The defaults give 20 pixel text with wrapWidth 0, which means no wrapping. Tests that need
    // another size or rich text change the returned copy.
    TextRenderer::Style StyleOf(std::string text, int wrap = 0) {
        TextRenderer::Style s;
        s.text = std::move(text);
        s.pixelSize = 20;
        s.wrapWidth = wrap;
        return s;
    }

    FontLibrary& fonts = FontLibrary::Instance();
    SoftwareRenderTarget target{64, 64};
    // Uses the target's renderer and the fonts, so it must be declared after both. Being last, it
    // is also destroyed first, while the renderer still exists.
    TextRenderer text{target.renderer(), fonts};
};

TEST_F(RenderTextTest, EveryLanguageOfTheGameFindsAFontForEachCharacter) {
    const char* samples[][2] = {
        {"English", "Level complete! Tap to continue."},
        {"Spanish", "¡Nivel completado! Año, señal, ¿listo?"},
        {"Portuguese", "Nível concluído: ação, coração, pão"},
        {"French", "Niveau terminé : cœur, garçon, à bientôt"},
        {"German", "Stufe geschafft: Größe, Übung, Straße"},
        {"Italian", "Livello completato: perché, città"},
        {"Dutch", "Niveau voltooid: één, geëerd"},
        {"Swedish", "Nivå klar: öppna, äpple"},
        {"Romanian", "Nivel terminat: ști, țară, încă"},
        {"Polish", "Poziom ukończony: żółć, łąka, śnieg"},
        {"Turkish", "Seviye tamamlandı: İstanbul, ğüşöç"},
        {"Hungarian", "Szint teljesítve: őrző, űr"},
        {"Indonesian", "Level selesai, lanjutkan"},
        {"Greek", "Το επίπεδο ολοκληρώθηκε"},
        {"Russian", "Уровень пройден! Ещё раз?"},
        {"Arabic", "اكتمل المستوى! أضف 5 بطاقات؟"},
        {"Hindi", "स्तर पूरा हुआ! 5 कार्ड जोड़ें।"},
        {"Japanese", "レベルクリア！ひらがなと漢字、カタカナ。"},
        {"Korean", "레벨 완료! 다시 하시겠습니까?"},
        {"Chinese", "關卡完成！关卡完成。繼續"},
    };
    // The empty name stands for no preferred family. The other two each lack some of these
    // scripts, so the text passes only if the library falls back to another font where needed.
    for (const char* family : {"", "DejaVuSans", "DroidSansFallbackFull"}) {
        for (const auto& [language, sample] : samples) {
            for (const FontLibrary::Run& run : fonts.SplitLogical(sample, family, 24)) {
                ASSERT_NE(run.font, nullptr);
                // The loop has no step of its own: NextCodepoint moves pos past the bytes it read,
                // and would loop forever if it ever left pos alone.
                for (size_t pos = 0; pos < run.text.size();) {
                    char32_t c = FontLibrary::NextCodepoint(run.text, pos);
                    EXPECT_TRUE(TTF_GlyphIsProvided32(run.font, c))
                        << language << " in '" << family << "': U+" << std::hex << static_cast<uint32_t>(c);
                }
            }
        }
    }
}

TEST_F(RenderTextTest, EachScriptIsDrawnByTheFontMadeForIt) {
    // Gives the family name only when the whole text stays in one run. Otherwise it returns
    // something like "(3 runs)", so a failure shows how the text was split. The spaces in the
    // samples must therefore go with the words around them instead of starting a run in another
    // font.
    auto familyOf = [&](const char* text, const char* family) {
        auto runs = fonts.SplitLogical(text, family, 24);
        return runs.size() == 1 ? std::string(TTF_FontFaceFamilyName(runs[0].font))
                                : "(" + std::to_string(runs.size()) + " runs)";
    };
    struct Case {
        const char* text;
        const char* family;
        const char* expected;
    };
    const Case cases[] = {
        {"Уровень пройден", "DroidSansFallbackFull", "DejaVu Sans"},    // the fallback font has no Cyrillic
        {"다시 하시겠습니까", "DroidSansFallbackFull", "NanumGothic"},  // nor most of Hangul
        {"स्तर पूरा", "DroidSansFallbackFull", "Lohit Devanagari"},
        {"اكتمل المستوى", "DroidSansFallbackFull", "DejaVu Sans"},
        {"レベルクリア", "DroidSansFallbackFull", "Droid Sans Fallback"},
        {"关卡完成", "DejaVuSans", "Droid Sans Fallback"},
        {"Level", "DejaVuSans", "DejaVu Sans"},
    };
    for (const Case& c : cases) EXPECT_EQ(familyOf(c.text, c.family), c.expected) << c.text;
    // The game's two font names are the installed files, not missing resources.
    EXPECT_STREQ(TTF_FontFaceFamilyName(fonts.PrimaryFont("DroidSansFallbackFull", 24)),
                 "Droid Sans Fallback");
    EXPECT_STREQ(TTF_FontFaceFamilyName(fonts.PrimaryFont("DejaVuSans", 24)), "DejaVu Sans");
}

// Even levels read left to right and odd levels right to left. A number inside Arabic gets level
// 2, one above the text around it. Only the order of the runs is visual: the text inside each run
// stays in reading order, which is why " بطاقات" still begins with its space.
TEST_F(RenderTextTest, ArabicReadsRightToLeftWithItsNumbersLeftToRight) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, int>> drawn;  // runs left to right, with their levels
    };
    const Case cases[] = {
        // Numbers inside Arabic keep their own order; the runs around them swap sides.
        {"أضف 5 بطاقات", {{" بطاقات", 1}, {"5", 2}, {"أضف ", 1}}},
        {"الحياة التالية بعد 12:30", {{"12:30", 2}, {"الحياة التالية بعد ", 1}}},
        {"اربح 1,000 عملة!", {{" عملة!", 1}, {"1,000", 2}, {"اربح ", 1}}},
        // A left-to-right paragraph with an Arabic word in it.
        {"Level 5 مستوى abc", {{"Level 5 ", 0}, {"مستوى", 1}, {" abc", 0}}},
        // Lines are paragraphs of their own.
        {"ab\nبعد", {{"ab\n", 0}, {"بعد", 1}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, int>> drawn;
        // Split returns runs in drawing order, unlike SplitLogical, which the font tests use to
        // walk the text as it is read.
        for (const FontLibrary::Run& run : fonts.Split(c.text, "", 24))
            drawn.emplace_back(run.text, run.level);
        EXPECT_EQ(drawn, c.drawn) << c.text;
    }
}

TEST_F(RenderTextTest, ARightToLeftLineIsLaidOutInVisualOrder) {
    std::vector<TextRenderer::Glyph> glyphs;
    int w = 0, h = 0;
    ASSERT_TRUE(text.Glyphs(StyleOf("أضف 5"), glyphs, w, h));
    // The number on the left, then the Arabic run as one shaped glyph to its right.
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].x, 0);
    // Tells the two glyphs apart without naming them: a single digit must be narrower than a
    // three-letter word with its space.
    EXPECT_LT(glyphs[0].width, glyphs[1].width);
    EXPECT_GT(glyphs[1].x, glyphs[0].x);
    // Glyphs and Render must agree on the line width, or text drawn glyph by glyph would not line
    // up with the same text drawn as a block.
    EXPECT_EQ(w, text.Render(StyleOf("أضف 5"))->width);
}

// Works from the highest level down, reversing each stretch at or above it. For levels 1, 2, 2, 1
// the inner pair turns first, giving 0, 2, 1, 3, and then the whole line, giving 3, 1, 2, 0. The
// inner pair is reversed twice and so ends up in reading order, which keeps numbers readable
// inside Arabic.
TEST(RenderBidiTest, VisualOrderReversesEachStretchFromTheHighestLevelDown) {
    struct Case {
        std::vector<int> levels;
        std::vector<size_t> order;
    };
    const Case cases[] = {
        {{}, {}},
        {{0, 0, 0}, {0, 1, 2}},
        {{1, 1, 1}, {2, 1, 0}},
        {{1, 2, 1}, {2, 1, 0}},
        {{1, 2, 2, 1}, {3, 1, 2, 0}},
        {{0, 1, 1, 0}, {0, 2, 1, 3}},
        {{0, 1, 2, 1, 0}, {0, 3, 2, 1, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(FontLibrary::VisualOrder(c.levels), c.order);
}

TEST_F(RenderTextTest, ArabicJoinsAndDevanagariFormsItsConjuncts) {
    // Adds up the runs because a text may need more than one font. Each run is measured as a
    // whole, since joined forms appear only when the neighbouring letters are shaped together.
    auto width = [&](std::string_view text) {
        int total = 0;
        for (const FontLibrary::Run& run : fonts.SplitLogical(text, "", 32)) {
            int w = 0;
            TTF_SizeUTF8(run.font, run.text.c_str(), &w, nullptr);
            total += w;
        }
        return total;
    };
    // Letters joined inside a word take their narrow connected forms.
    int isolated = 0;
    for (const char* letter : {"ب", "ط", "ا", "ق", "ا", "ت"}) isolated += width(letter);
    // Asks for a word clearly narrower than its letters set apart: if those add up to 100 pixels,
    // the word must stay below 80. A small rounding difference could not pass this.
    EXPECT_LT(width("بطاقات"), isolated * 8 / 10);
    // Ka, virama and ssa make the one conjunct kssa, not two letters and a visible virama.
    EXPECT_LT(width("क्ष"), (width("क") + width("ष")) * 8 / 10);
}

// A bad sequence costs one replacement character and decoding goes on at the next byte that could
// start a character. In E2 28 A1 the lead byte is replaced, 28 is still read as "(", and the stray
// A1 is replaced in turn.
TEST(RenderUtf8Test, MalformedBytesReadAsReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\xC3\xA9z", U"a\u00E9z"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x83\x8F", U"\U0001F0CF"},
        {"\xC3", U"\uFFFD"},                 // cut short at the end
        {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},  // a broken continuation
        {"\xFFx", U"\uFFFDx"},
    };
    for (const Case& c : cases) {
        std::u32string got;
        // pos is shared between calls and has to grow even on broken input, including a lead byte
        // that is the last one in the string.
        size_t pos = 0;
        while (pos < c.bytes.size()) got.push_back(FontLibrary::NextCodepoint(c.bytes, pos));
        EXPECT_EQ(got, c.expected);
    }
}

// Wrap widths are taken from the unwrapped line, so the test holds for whichever font is
// installed. It reads earlier blocks after later Render calls, so a block has to stay valid while
// others are added.
TEST_F(RenderTextTest, WrappingBreaksAtSpacesAndBetweenChineseCharacters) {
    const TextRenderer::Block* one = text.Render(StyleOf("tap the card"));
    ASSERT_TRUE(one && one->texture);
    const int lineHeight = one->height;
    const TextRenderer::Block* wrapped = text.Render(StyleOf("tap the card", one->width / 2));
    ASSERT_TRUE(wrapped);
    EXPECT_GE(wrapped->height, 2 * lineHeight);
    EXPECT_LE(wrapped->width, one->width / 2);

    const TextRenderer::Block* cjkOne = text.Render(StyleOf("关卡完成继续游戏"));
    // Eight characters without spaces have to break in the middle. The 2 extra pixels keep
    // rounding from pushing the fourth character off the first line.
    const TextRenderer::Block* cjk = text.Render(StyleOf("关卡完成继续游戏", cjkOne->width / 2 + 2));
    ASSERT_TRUE(cjkOne && cjk);
    EXPECT_GE(cjk->height, 2 * cjkOne->height - 2);
    EXPECT_LE(cjk->width, cjkOne->width / 2 + 2);

    // A word longer than the line is cut between its letters instead of running over.
    const TextRenderer::Block* longWord = text.Render(StyleOf("Supercalifragilistic", 60));
    ASSERT_TRUE(longWord);
    EXPECT_LE(longWord->width, 60);
}

TEST_F(RenderTextTest, TruncationKeepsTheLinesThatFitButAlwaysTheFirst) {
    TextRenderer::Style s = StyleOf("one\ntwo\nthree");
    const int full = text.Render(s)->height;
    // Leaves room for one line of three: a full height of 75 gives a limit of 26, and the result
    // must then be under 37.
    s.maxHeight = full / 3 + 1;
    EXPECT_LT(text.Render(s)->height, full / 2);
    // No line fits in one pixel, yet the first is still drawn, so a box that is too small shows
    // some text instead of none.
    s.maxHeight = 1;
    EXPECT_GT(text.Render(s)->height, 1);
}

TEST_F(RenderTextTest, RichTextColoursAreBakedAndUnknownMarkupShowsAsWritten) {
    TextRenderer::Style s = StyleOf("Get <color=#ff0000>3</color> stars");
    s.richText = true;
    const TextRenderer::Block* rich = text.Render(s);
    ASSERT_TRUE(rich);
    EXPECT_TRUE(rich->bakedColors);
    const int richWidth = rich->width;
    // Equal widths show that the tags were removed before layout and take up no space.
    EXPECT_EQ(richWidth, text.Render(StyleOf("Get 3 stars"))->width);

    s.richText = false;
    EXPECT_GT(text.Render(s)->width, richWidth) << "markup shown as written when rich text is off";
    s.text = "a <wave>b</wave>";
    s.richText = true;
    // The unknown tag sets no colour, so nothing is baked and the block can still be tinted as
    // plain text.
    EXPECT_FALSE(text.Render(s)->bakedColors);
    EXPECT_EQ(text.Render(s)->width, text.Render(StyleOf("a <wave>b</wave>"))->width);
}

TEST_F(RenderTextTest, TextsTypedLetterByLetterGiveBackTheirBlocksButTheTextsOnScreenStay) {
    // A label on screen every frame, and a tip typed a letter a frame: each step is a block of its own.
    const TextRenderer::Style label = StyleOf("Level 12");
    const std::string tip =
        "The kitchen is empty now. I am going to the market to buy fresh fruit for the next customers, "
        "so please look after the tables while I am away.";
    size_t typedBytes = 0;
    for (size_t letters = 1; letters <= tip.size(); ++letters) {
        ASSERT_TRUE(text.Render(label));
        // Cutting by bytes is fine here because the tip is plain ASCII. In other text substr could
        // split a character.
        TextRenderer::Style typed = StyleOf(tip.substr(0, letters), 420);
        typed.pixelSize = 36;
        const TextRenderer::Block* step = text.Render(typed);
        ASSERT_TRUE(step);
        typedBytes += static_cast<size_t>(step->width) * static_cast<size_t>(step->height) * 4;
        // Ends the frame, so in the next round this step is a block that was not drawn, while the
        // label is drawn again.
        text.EndFrame();
    }
    // Guards the test itself: if the steps were small enough to be kept in full, the limit below
    // would prove nothing.
    ASSERT_GT(typedBytes, 4 * TextRenderer::kIdleBlockBytes) << "the steps must outgrow what is kept";
    // What stays: the label, the last step and no more idle steps than the allowance holds (each step
    // is at most the full tip's size).
    TextRenderer::Style full = StyleOf(tip, 420);
    full.pixelSize = 36;
    const TextRenderer::Block* whole = text.Render(full);
    const size_t stepBytes = static_cast<size_t>(whole->width) * static_cast<size_t>(whole->height) * 4;
    // The 2 covers the label and the full tip. Early steps are smaller than the full tip, so idle
    // ones are counted at a quarter of its size: if the tip took an eighth of the allowance, up to
    // 32 idle steps could remain.
    EXPECT_LE(text.cachedBlocks(), 2 + TextRenderer::kIdleBlockBytes / (stepBytes / 4));
    const TextRenderer::Block* kept = text.Render(label);
    const size_t before = text.cachedBlocks();
    EXPECT_EQ(text.Render(label), kept);
    EXPECT_EQ(text.cachedBlocks(), before) << "the label was drawn every frame and stays cached";
}

// Simple text gives one glyph per character, unlike the Arabic run above, which is a single shaped
// glyph. The space has no texture but keeps its entry, so glyph indices still match character
// positions.
TEST_F(RenderTextTest, GlyphsFollowTheBlockLayout) {
    TextRenderer::Style s = StyleOf("ab cd", 0);
    std::vector<TextRenderer::Glyph> glyphs;
    int w = 0, h = 0;
    ASSERT_TRUE(text.Glyphs(s, glyphs, w, h));
    ASSERT_EQ(glyphs.size(), 5u);  // one per character, the space included
    EXPECT_EQ(glyphs[2].texture, nullptr);
    for (size_t i = 1; i < glyphs.size(); ++i) EXPECT_GT(glyphs[i].x, glyphs[i - 1].x);
    const TextRenderer::Block* block = text.Render(s);
    EXPECT_EQ(w, block->width);
    EXPECT_EQ(h, block->height);
    // Checks only where the last glyph starts, which must not lie beyond the width reported for
    // the block.
    EXPECT_LE(glyphs.back().x, static_cast<float>(w));
}

}  // namespace
}  // namespace engine
