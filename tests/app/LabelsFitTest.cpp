// Every label of every layout the game registers, laid out in each of the 20 languages with the real
// fonts: each must fit its box, shrinking (down to its smallest size) and wrapping by words only.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/SceneMngr.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"
#include "tests/composition/GameSceneFixture.h"

namespace {

using engine::TextRenderer;

// The path of an object below the layout's root, for the failure report.
std::string PathOf(const engine::GameObject* object, const engine::GameObject* root) {
    std::string path;
    for (const engine::Transform* t = &object->transform(); t && t->gameObject() != root; t = t->parent())
        path = "/" + t->gameObject()->name() + path;
    return path;
}

// The text a label shows in the language of this column (1 to 20), as its binder would set it.
std::string TextIn(const engine::Text& text, int column) {
    if (const auto* row = text.GetComponent<MultiLanguage>(); row && row->id > 0)
        return MultiLanguage::langStrings()[static_cast<size_t>(row->id)][static_cast<size_t>(column)];
    if (const auto* own = text.GetComponent<Language>()) {
        const size_t k = static_cast<size_t>(column - 1);
        if (k < own->textValue.size()) return own->textValue[k] + own->s;
    }
    return text.text();
}

// The renderer's style for the label at the reference resolution, where a UI unit is a pixel.
TextRenderer::Style StyleOf(const engine::Text& text, const std::string& shown, const std::string& font) {
    const engine::RectTransform* rect = text.GetComponent<engine::RectTransform>();
    const engine::Vector2 size = rect ? engine::Vector2{rect->rect().width, rect->rect().height}
                                      : engine::Vector2{0, 0};
    TextRenderer::Style style;
    style.text = shown;
    style.font = font;
    style.pixelSize = text.fontSize();
    const bool wraps = text.horizontalOverflow() == engine::Text::HorizontalOverflow::Wrap;
    style.wrapWidth = wraps ? std::max(1, static_cast<int>(size.x + 0.999f)) : 0;
    style.maxHeight = text.verticalOverflow() == engine::Text::VerticalOverflow::Truncate
                          ? std::max(1, static_cast<int>(size.y + 1.499f))
                          : 0;
    style.lineSpacing = text.lineSpacing();
    style.richText = text.richText();
    style.fit = text.bestFit();
    style.minPixelSize = text.minFontSize();
    if (!wraps) style.boxWidth = std::max(1, static_cast<int>(size.x + 0.999f));
    return style;
}

class LabelsFitTest : public foundationtest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        if (!engine::FontLibrary::Instance().available()) GTEST_SKIP() << "no fonts installed";
        Boot();
        // Built under an inactive holder, so no component of the copies wakes: the binders' rows and
        // lists are read here, language by language.
        holder = game->scene().CreateObject("LayoutHolder");
        holder->SetActive(false);
        for (const std::string& name : engine::Scene::LayoutNames())
            if (engine::GameObject* layout = game->scene().CreateFromLayout(name, holder))
                layouts.emplace_back(name, layout);
    }

    engine::GameObject* holder = nullptr;
    std::vector<std::pair<std::string, engine::GameObject*>> layouts;
};

TEST_F(LabelsFitTest, EveryLabelOfEveryLayoutFitsItsBoxInEveryLanguage) {
    ASSERT_GT(layouts.size(), 20u);
    TextRenderer renderer(nullptr, engine::FontLibrary::Instance());
    SceneMngr* scenes = SceneMngr::Instance();
    ASSERT_NE(scenes, nullptr);
    std::vector<std::string> overflows;
    int checked = 0;
    for (int column = 1; column < MultiLanguage::kColumnCount; ++column) {
        const std::string language(MultiLanguage::kLanguageNames[static_cast<size_t>(column - 1)]);
        engine::Preferences::Store().SetString(MultiLanguage::kLanguageKey, language);
        for (const auto& [name, root] : layouts)
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
                const std::string shown = TextIn(*text, column);
                if (shown.empty()) continue;
                // The font the language's binder gives the label.
                std::string font = text->font();
                if (text->GetComponent<MultiLanguage>())
                    font = MultiLanguage::UsesSecondFont(column) ? scenes->fontChinese : scenes->fontDefalut;
                else if (text->GetComponent<Language>())
                    font = scenes->fontDefalut;
                const TextRenderer::Fitting fitting = renderer.Fit(StyleOf(*text, shown, font));
                ++checked;
                if (!fitting.fits)
                    overflows.push_back(language + " " + name + PathOf(text->gameObject(), root) + " \"" +
                                        shown + "\"");
            }
    }
    EXPECT_GT(checked, 1000);
    std::ostringstream report;
    for (size_t i = 0; i < overflows.size() && i < 80; ++i) report << "\n  " << overflows[i];
    EXPECT_TRUE(overflows.empty()) << overflows.size() << " labels run out of their boxes:" << report.str();
}

}  // namespace
