// Labels whose text the game writes as it runs (amounts, prices, names, "Level N", countdowns): every
// panel of both frameworks is opened in the real scene, over the level screen, with large saved
// values, in each of the 20 languages, and every label then shown is laid out with the real fonts as
// the drawing fits it; then the last level is dealt on the board and its display is laid out the same
// way. Each must fit its box.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "economy/CardGold.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/SceneMngr.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "localization/LanguageNew.h"
#include "localization/MultiLanguage.h"
#include "tests/app/LabelFit.h"
#include "tests/composition/GameSceneFixture.h"

namespace {

using engine::TextRenderer;

// What a long-time player's counters read: seven-digit coins, three-digit booster counts, the last level.
void SaveLargeValues() {
    DataManager::ChangeGoldCount(9999999 - DataManager::GetGoldCount());
    for (int i = 0; i < 7; ++i) DataManager::ChangeToolCount(i, 999 - DataManager::GetToolCount(i));
    DataManager::ChangeUnDoCount(999 - DataManager::GetUnDoCount());
    CardGold::SetCount(99999);
    LevelDataManager::Instance().SetOpenLevelsCount(LevelDataManager::Instance().levelIndexMax);
}

class CodeSetLabelsFitTest : public foundationtest::GameSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        if (!engine::FontLibrary::Instance().available()) GTEST_SKIP() << "no fonts installed";
        language = std::string(MultiLanguage::kLanguageNames[static_cast<size_t>(GetParam())]);
        Boot();
        // Chosen as the language picker does, after the first run has saved the device's language.
        engine::Preferences::Store().SetString(MultiLanguage::kLanguageKey, language);
        MultiLanguage::languageChangeAction.Raise();
        LanguageNew::languageChangeAction.Raise();
        SaveLargeValues();
        game->Advance(1);
    }

    // Lays out every label the scene shows now; a label already seen with the same text is skipped.
    void CheckShownLabels(const std::string& opened) {
        std::vector<engine::Text*> texts;
        for (const engine::Transform* root : game->scene().roots())
            for (engine::Text* text : root->gameObject()->GetComponentsInChildren<engine::Text>(false))
                texts.push_back(text);
        for (engine::Text* text : texts) {
            if (!text->isActiveAndEnabled() || text->text().empty()) continue;
            if (!seen.insert({text, text->text()}).second) continue;
            const TextRenderer::Fitting fitting =
                renderer.Fit(labelfit::StyleOf(*text, text->text(), text->font()));
            ++checked;
            if (!fitting.fits)
                overflows.push_back(opened + ": " + labelfit::PathOf(text->gameObject()) + " \"" + text->text() +
                                    "\"");
        }
    }

    // Puts every panel away, as a return to the level screen does.
    void CloseAll() {
        if (PanelManager* panels = PanelManager::instance) panels->OnLoadScene();
        UIManager::Instance().CleanUp();
        game->Advance(0.5);
    }

    std::string language;
    TextRenderer renderer{nullptr, engine::FontLibrary::Instance()};
    std::set<std::pair<const engine::Text*, std::string>> seen;
    std::vector<std::string> overflows;
    int checked = 0;
};

TEST_P(CodeSetLabelsFitTest, EveryLabelOfEveryOpenedPanelFitsWithLargeValues) {
    CheckShownLabels("level screen");
    ASSERT_NE(PanelManager::instance.Get(), nullptr);
    for (std::string_view name : kPanelTypeNames) {
        PanelManager::instance->EnterPanel(std::string(name));
        // Long enough for the openings' animations and their first once-a-second refresh.
        game->Advance(1.2);
        CheckShownLabels(std::string(name));
        CloseAll();
    }
    for (int k = 0; k < kUIPanelTypeCount; ++k) {
        const auto type = static_cast<UIPanelType>(k);
        UIManager::Instance().OpenPanel(type);
        game->Advance(1.2);
        CheckShownLabels(std::string(UIPanelTypeName(type)));
        CloseAll();
    }
    // The board's own display, on the last level: its number, goals, score and counters.
    LevelDataManager::Instance().SetCurrentLevel(LevelDataManager::Instance().levelIndexMax);
    ASSERT_NE(SceneMngr::Instance(), nullptr);
    SceneMngr::Instance()->GotoSceneGame();
    for (int second = 0; second < 6; ++second) {
        game->Advance(1);
        CheckShownLabels("board");
    }
    EXPECT_GT(checked, 300);
    std::ostringstream report;
    for (size_t i = 0; i < overflows.size() && i < 60; ++i) report << "\n  " << overflows[i];
    EXPECT_TRUE(overflows.empty()) << language << ": " << overflows.size() << " labels run out of their boxes:"
                                   << report.str();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CodeSetLabelsFitTest, ::testing::Range(0, 20),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(MultiLanguage::kLanguageNames[static_cast<size_t>(info.param)]);
                         });

}  // namespace
