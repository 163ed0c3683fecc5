// Every text of the game's table, in each of its 20 languages and in the font the game gives that
// language, is drawn with real glyphs: each character lands in a run whose font has it, so nothing shows
// as the missing-glyph box, and a line of each language renders on the software target.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/render/TextRenderer.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Text.h"
#include "localization/MultiLanguage.h"
#include "tests/composition/GameSceneFixture.h"

namespace {

using engine::FontLibrary;

class TextTableGlyphsTest : public foundationtest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        if (!fonts.available()) GTEST_SKIP() << "no fonts installed";
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view tag, std::string_view line) {
            if (level >= engine::LogLevel::Warning && tag == "Fonts") fontWarnings.emplace_back(line);
        });
        Boot();
    }
    void TearDown() override {
        engine::Log::SetSink({});
        GameSceneFixture::TearDown();
    }

    // The font the game gives texts in the language of this column.
    std::string FamilyOf(int column) {
        engine::Preferences::Store().SetString(
            MultiLanguage::kLanguageKey, MultiLanguage::kLanguageNames[static_cast<size_t>(column - 1)]);
        auto* text = game->scene().CreateObject("Probe")->AddComponent<engine::Text>();
        MultiLanguage::SetFont(text);
        return text->font();
    }

    FontLibrary& fonts = FontLibrary::Instance();
    std::vector<std::string> fontWarnings;
};

TEST_F(TextTableGlyphsTest, EveryCharacterOfEveryLanguageHasAGlyphInItsRunsFont) {
    const auto& table = MultiLanguage::langStrings();
    ASSERT_EQ(static_cast<int>(table.size()), MultiLanguage::kRowCount);
    std::set<std::string> families;
    for (int column = 1; column < MultiLanguage::kColumnCount; ++column) {
        const std::string family = FamilyOf(column);
        families.insert(family);
        const std::string language = table[0][static_cast<size_t>(column)];
        std::map<char32_t, int> missing;  // character -> first row
        int characters = 0;
        for (int row = 1; row < MultiLanguage::kRowCount; ++row) {
            const std::string& cell = table[static_cast<size_t>(row)][static_cast<size_t>(column)];
            for (const FontLibrary::Run& run : fonts.SplitLogical(cell, family, 28)) {
                ASSERT_NE(run.font, nullptr);
                for (size_t pos = 0; pos < run.text.size();) {
                    const char32_t c = FontLibrary::NextCodepoint(run.text, pos);
                    if (FontLibrary::IsInvisible(c)) continue;
                    ++characters;
                    if (!TTF_GlyphIsProvided32(run.font, c)) missing.emplace(c, row);
                }
            }
        }
        EXPECT_GT(characters, 1000) << language;
        std::ostringstream list;
        for (auto [c, row] : missing)
            list << " U+" << std::hex << static_cast<uint32_t>(c) << std::dec << " (row " << row << ")";
        EXPECT_TRUE(missing.empty()) << language << " in " << family << " has no glyph for" << list.str();
    }
    // Both of the game's fonts were asked for, and both are known by name.
    EXPECT_EQ(families.size(), 2u);
    EXPECT_TRUE(fontWarnings.empty()) << fontWarnings.front();
}

TEST_F(TextTableGlyphsTest, ALineOfEachLanguageRendersWithInk) {
    engine::SoftwareRenderTarget target(64, 64);
    ASSERT_TRUE(target.ok());
    engine::TextRenderer renderer(target.renderer(), fonts);
    const auto& table = MultiLanguage::langStrings();
    for (int column = 1; column < MultiLanguage::kColumnCount; ++column) {
        engine::TextRenderer::Style style;
        style.font = FamilyOf(column);
        style.pixelSize = 32;
        style.text = table[22][static_cast<size_t>(column)];  // "Congratulations!"
        const engine::TextRenderer::Block* block = renderer.Render(style);
        ASSERT_NE(block, nullptr) << table[0][static_cast<size_t>(column)];
        EXPECT_NE(block->texture, nullptr) << table[0][static_cast<size_t>(column)];
        EXPECT_GT(block->width, 32) << table[0][static_cast<size_t>(column)];
    }
}

}  // namespace
