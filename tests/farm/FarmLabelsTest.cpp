// Every worded label of the farm screen and its panels follows the player's language: a row of the text
// table or twenty texts of its own.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "farm/layouts/FarmLayouts.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"
#include "tests/farm/FarmFixture.h"

namespace {

using farmtest::FarmFixture;

bool HasLetters(const std::string& text) {
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

class FarmLabelsTest : public FarmFixture {};

TEST_F(FarmLabelsTest, EveryWordedLabelHasATableRowOrTwentyTexts) {
    engine::GameObject* holder = game->scene().CreateObject("LayoutHolder");
    // The two panel layouts are built under an inactive holder, so they are never active in the
    // scene; the text search below therefore has to include inactive objects.
    holder->SetActive(false);
    std::vector<engine::GameObject*> roots = {game->scene().Find("/Level/LevelCanvas/FarmView", true),
                                              game->scene().CreateFromLayout("Animal", holder),
                                              game->scene().CreateFromLayout("ExpandFarm", holder)};
    int worded = 0;
    for (engine::GameObject* root : roots) {
        ASSERT_NE(root, nullptr);
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
            if (!HasLetters(text->text())) continue;
            ++worded;
            SCOPED_TRACE(text->gameObject()->name() + " \"" + text->text() + "\"");
            auto* row = text->GetComponent<MultiLanguage>();
            auto* own = text->GetComponent<Language>();
            // One of the two components is enough, but a label that carries both must pass both
            // checks.
            ASSERT_TRUE(row || own);
            if (row) {
                // Column 1 of the table row must match the label's present text exactly, so a
                // change of wording has to be made in both places.
                EXPECT_EQ(MultiLanguage::langStrings()[static_cast<size_t>(row->id)][1], text->text());
            }
            if (own) {
                EXPECT_EQ(own->textValue.size(), 20u);
                for (const std::string& entry : own->textValue) EXPECT_FALSE(entry.empty());
            }
        }
    }
    // Without this the test would pass on layouts in which no lettered text was found.
    EXPECT_GT(worded, 0);
}

}  // namespace
