#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

class RenderTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fonts.available()) GTEST_SKIP() << "no fonts installed";
        ASSERT_TRUE(target.ok());
    }
    TextRenderer::Style StyleOf(std::string text, int wrap = 0) {
        TextRenderer::Style s;
        s.text = std::move(text);
        s.pixelSize = 20;
        s.wrapWidth = wrap;
        return s;
    }

    FontLibrary& fonts = FontLibrary::Instance();
    SoftwareRenderTarget target{64, 64};
    TextRenderer text{target.renderer(), fonts};
};

TEST_F(RenderTextTest, EveryLanguageOfTheGameFindsAFontForEachCharacter) {
    // Devanagari (the "Indian" column) is left for the localization work and not listed here.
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
        {"Arabic", "اكتمل المستوى"},
        {"Japanese", "レベルクリア！ひらがなと漢字、カタカナ。"},
        {"Korean", "레벨 완료! 다시 하시겠습니까?"},
        {"Chinese", "關卡完成！关卡完成。繼續"},
    };
    for (const auto& [language, sample] : samples) {
        std::string_view s = sample;
        size_t pos = 0;
        while (pos < s.size()) {
            char32_t c = FontLibrary::NextCodepoint(s, pos);
            TTF_Font* f = fonts.FontFor("", 24, c);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, c))
                << language << ": U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
}

TEST_F(RenderTextTest, RunsAreCutWhereTheScriptChangesAndSpacesStayWithTheRunBefore) {
    auto runs = fonts.Split(" Level 5 完成 ok", "", 24);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, " Level 5 ");
    EXPECT_EQ(runs[1].text, "完成 ");
    EXPECT_EQ(runs[2].text, "ok");
    EXPECT_NE(runs[0].font, runs[1].font);
    EXPECT_EQ(runs[0].font, runs[2].font);
}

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
        size_t pos = 0;
        while (pos < c.bytes.size()) got.push_back(FontLibrary::NextCodepoint(c.bytes, pos));
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(RenderTextTest, WrappingBreaksAtSpacesAndBetweenChineseCharacters) {
    const TextRenderer::Block* one = text.Render(StyleOf("tap the card"));
    ASSERT_TRUE(one && one->texture);
    const int lineHeight = one->height;
    const TextRenderer::Block* wrapped = text.Render(StyleOf("tap the card", one->width / 2));
    ASSERT_TRUE(wrapped);
    EXPECT_GE(wrapped->height, 2 * lineHeight);
    EXPECT_LE(wrapped->width, one->width / 2);

    const TextRenderer::Block* cjkOne = text.Render(StyleOf("关卡完成继续游戏"));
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
    s.maxHeight = full / 3 + 1;
    EXPECT_LT(text.Render(s)->height, full / 2);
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
    EXPECT_EQ(richWidth, text.Render(StyleOf("Get 3 stars"))->width);

    s.richText = false;
    EXPECT_GT(text.Render(s)->width, richWidth) << "markup shown as written when rich text is off";
    s.text = "a <wave>b</wave>";
    s.richText = true;
    EXPECT_FALSE(text.Render(s)->bakedColors);
    EXPECT_EQ(text.Render(s)->width, text.Render(StyleOf("a <wave>b</wave>"))->width);
}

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
    EXPECT_LE(glyphs.back().x, static_cast<float>(w));
}

}  // namespace
}  // namespace engine
