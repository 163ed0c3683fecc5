// The labels our panel layouts type in: each one that says something in words follows the player's
// language, through a row of the text table or its own list of 20 texts, and every text of those lists
// is drawn with real glyphs in the font such labels are given.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "boosters/layouts/TutorialLayouts.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/PanelType.h"
#include "foundation/SceneMngr.h"
#include "foundation/StartGamePanel.h"
#include "foundation/UIPanelType.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"
#include "map/Menu.h"
#include "tests/composition/GameSceneFixture.h"

namespace {

using engine::FontLibrary;

// Labels that stay as they are in every language: the game's name on the title.
const std::vector<std::string> kSameInEveryLanguage = {"quillarbo"};

// An amount written "x" and its number, as the offers write their contents, reads the same everywhere.
bool IsCount(const std::string& text) {
    return text.size() > 1 && text[0] == 'x' &&
           text.find_first_not_of("0123456789", 1) == std::string::npos;
}

bool HasLetters(const std::string& text) {
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

class LayoutLabelsTest : public foundationtest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
        // Built under an inactive holder, so no component of the copies wakes and the labels keep the
        // texts the layouts type in.
        holder = game->scene().CreateObject("LayoutHolder");
        holder->SetActive(false);
        std::vector<std::string> names = {Menu::kLayoutName, StartGamePanel::kLayoutName, "CookScene", "CookOrderSlot",
                                          TutorialLayouts::kLayoutName};
        for (PanelType type :
             {PanelType::UIPlayGoal, PanelType::QuitLevel, PanelType::SaveArea, PanelType::BonusGet,
              PanelType::DailyTask, PanelType::UISetting, PanelType::Help, PanelType::SweetGift,
              PanelType::CloseAds, PanelType::TimerGift1, PanelType::LivesShop, PanelType::CookMenu,
              PanelType::CookingUnlockFood, PanelType::Cooking, PanelType::CookBag, PanelType::CookingMaterialShop,
              PanelType::CookingOrder, PanelType::UIFlowers, PanelType::GoldShop,
              PanelType::FreeCoinsAndBoosters})
            names.emplace_back(PanelTypeName(type));
        for (UIPanelType type :
             {UIPanelType::UIComplete, UIPanelType::UIFailed, UIPanelType::UIAddMovesAndBoosters,
              UIPanelType::UIWinMovesWheel, UIPanelType::UITips, UIPanelType::UISuccessful,
              UIPanelType::UIStore})
            names.emplace_back(UIPanelTypeName(type));
        for (const std::string& name : names) {
            engine::GameObject* layout = game->scene().CreateFromLayout(name, holder);
            ASSERT_NE(layout, nullptr) << name;
            layouts.emplace(name, layout);
        }
    }

    engine::GameObject* holder = nullptr;
    std::map<std::string, engine::GameObject*> layouts;
};

TEST_F(LayoutLabelsTest, EveryWordedLabelShowsATableRowOrTwentyTextsOfItsOwn) {
    const auto& table = MultiLanguage::langStrings();
    int bound = 0;
    int own = 0;
    for (const auto& [layout, root] : layouts)
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
            const std::string where = layout + " " + text->gameObject()->name() + " \"" + text->text() + "\"";
            auto* row = text->GetComponent<MultiLanguage>();
            auto* texts = text->GetComponent<Language>();
            if (row) {
                ++bound;
                ASSERT_GT(row->id, 0) << where;
                ASSERT_LT(row->id, MultiLanguage::kRowCount) << where;
                // The English typed in the layout is the row's, so a wrong row number shows up here.
                if (!text->text().empty()) {
                    EXPECT_EQ(text->text(), table[static_cast<size_t>(row->id)][1]) << where;
                }
            } else if (texts) {
                ++own;
                ASSERT_EQ(texts->textValue.size(), 20u) << where;
                for (const std::string& entry : texts->textValue) EXPECT_FALSE(entry.empty()) << where;
                if (!text->text().empty()) {
                    EXPECT_EQ(text->text(), texts->textValue[0] + texts->s) << where;
                }
            } else {
                bool same = false;
                for (const std::string& kept : kSameInEveryLanguage) same = same || text->text() == kept;
                EXPECT_TRUE(same || IsCount(text->text()) || !HasLetters(text->text()))
                    << where << " stays English";
            }
        }
    EXPECT_GT(bound, 20);
    EXPECT_GT(own, 10);
}

TEST_F(LayoutLabelsTest, EveryOwnTextHasAGlyphInTheFontItsLabelIsGiven) {
    FontLibrary& fonts = FontLibrary::Instance();
    if (!fonts.available()) GTEST_SKIP() << "no fonts installed";
    SceneMngr* manager = SceneMngr::Instance();
    ASSERT_NE(manager, nullptr);
    const std::string family = manager->fontDefalut;
    for (const auto& [layout, root] : layouts)
        for (Language* label : root->GetComponentsInChildren<Language>(true))
            for (size_t k = 0; k < label->textValue.size(); ++k) {
                const std::string shown = label->textValue[k] + label->s;
                std::ostringstream missing;
                for (const FontLibrary::Run& run : fonts.SplitLogical(shown, family, 28)) {
                    ASSERT_NE(run.font, nullptr);
                    for (size_t pos = 0; pos < run.text.size();) {
                        const char32_t c = FontLibrary::NextCodepoint(run.text, pos);
                        if (!FontLibrary::IsInvisible(c) && !TTF_GlyphIsProvided32(run.font, c))
                            missing << " U+" << std::hex << static_cast<uint32_t>(c);
                    }
                }
                EXPECT_TRUE(missing.str().empty()) << layout << " " << label->gameObject()->name() << " in "
                                                   << MultiLanguage::kLanguageNames[k] << " \"" << shown
                                                   << "\" has no glyph for" << missing.str();
            }
}

}  // namespace
