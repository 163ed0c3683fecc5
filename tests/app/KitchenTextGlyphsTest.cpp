// The kitchen's own texts for what the text table has no row for (two materials' names and the full
// bag's notice), in each of the 20 languages and in the font the game gives that language, have a glyph
// for every character.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Text.h"
#include "farm/Cooking.h"
#include "farm/PanelMaterialShop.h"
#include "localization/MultiLanguage.h"
#include "tests/composition/GameSceneFixture.h"

namespace {

using engine::FontLibrary;

class KitchenTextGlyphsTest : public foundationtest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Skipping returns from SetUp before the game boots, and the test body does not run.
        if (!FontLibrary::Instance().available()) GTEST_SKIP() << "no fonts installed";
        Boot();
    }
    // Finds the font by saving the language and letting the game's own SetFont choose for a fresh
    // label, so the test follows whatever rule the game uses. Columns count from 1 and the names
    // from 0: column 1 reads name 0. The saved language stays set after the call.
    std::string FamilyOf(int column) {
        engine::Preferences::Store().SetString(
            MultiLanguage::kLanguageKey, MultiLanguage::kLanguageNames[static_cast<size_t>(column - 1)]);
        auto* text = game->scene().CreateObject("Probe")->AddComponent<engine::Text>();
        MultiLanguage::SetFont(text);
        return text->font();
    }
};

TEST_F(KitchenTextGlyphsTest, EveryOwnTextHasAGlyphInItsLanguagesFont) {
    FontLibrary& fonts = FontLibrary::Instance();
    // Column 0 is passed over because it has no language name; k is the matching zero-based index
    // into the names and texts.
    for (int column = 1; column < MultiLanguage::kColumnCount; ++column) {
        const auto k = static_cast<size_t>(column - 1);
        const std::string family = FamilyOf(column);
        std::vector<std::string> texts = {std::string(PanelMaterialShop::kBagFullNotice[k])};
        for (const auto& names : Cooking::kOwnMaterialNames) texts.emplace_back(names[k]);
        for (const std::string& shown : texts) {
            std::ostringstream missing;
            // One text may be split over several fonts, so each character is looked up in the font
            // of its own run, not just in the language's main family.
            for (const FontLibrary::Run& run : fonts.SplitLogical(shown, family, 28)) {
                ASSERT_NE(run.font, nullptr);
                // The loop has no step of its own: NextCodepoint moves pos past the character it
                // reads, which may be several bytes long.
                for (size_t pos = 0; pos < run.text.size();) {
                    const char32_t c = FontLibrary::NextCodepoint(run.text, pos);
                    // Invisible characters draw nothing and need no glyph. The 32-bit lookup also
                    // takes code points above U+FFFF.
                    if (!FontLibrary::IsInvisible(c) && !TTF_GlyphIsProvided32(run.font, c))
                        missing << " U+" << std::hex << static_cast<uint32_t>(c);
                }
            }
            EXPECT_TRUE(missing.str().empty()) << MultiLanguage::kLanguageNames[k] << " \"" << shown
                                               << "\" has no glyph for" << missing.str();
        }
    }
}

}  // namespace
