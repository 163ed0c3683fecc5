// Every label of every layout the game registers, laid out in each of the 20 languages with the real
// fonts: each must fit its box, shrinking (down to its smallest size) and wrapping by words only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/SceneMngr.h"
#include "localization/Language.h"
#include "localization/MultiLanguage.h"
#include "tests/app/LabelFit.h"
#include "tests/composition/GameSceneFixture.h"

namespace {

using engine::TextRenderer;
using labelfit::PathOf;
using labelfit::StyleOf;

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

// Whether the object and every parent up to the layout's root are switched on as the layout builds them.
bool ShownInLayout(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::Transform* t = &object->transform(); t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
        if (t->gameObject() == root) return true;
    }
    return true;
}

bool IsBelow(const engine::GameObject* object, const engine::GameObject* above) {
    for (const engine::Transform* t = &object->transform(); t; t = t->parent())
        if (t->gameObject() == above) return true;
    return false;
}

// The world rectangle of an object's RectTransform, seen along the camera's axis.
engine::Rect WorldRect(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return {};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const engine::Vector3& c : rect->GetWorldCorners()) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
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

// A panel's close control sits in its corner; a label whose box runs under it (a title in a long
// language) is covered by it. Only what a layout shows together is compared.
bool IsCloseControl(const engine::GameObject& object) {
    const std::string& name = object.name();
    return name.ends_with("CloseButton") || name.ends_with("ExitButton");
}


TEST_F(LabelsFitTest, NoLabelBoxRunsUnderItsPanelsCloseControl) {
    std::vector<std::string> overlaps;
    int compared = 0;
    for (const auto& [name, root] : layouts) {
        const auto buttons = root->GetComponentsInChildren<engine::Button>(true);
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
            const engine::GameObject* label = text->gameObject();
            if (!ShownInLayout(label, root)) continue;
            const engine::Rect box = WorldRect(*label);
            if (box.width <= 0 || box.height <= 0) continue;
            for (engine::Button* button : buttons) {
                const engine::GameObject* control = button->gameObject();
                if (!IsCloseControl(*control)) continue;
                // A button's own caption, and a button laid over a label on purpose (a tap area over
                // its row), belong together; a button is compared with the labels of the panel or row
                // it stands in, not with those of a neighbouring row or page.
                if (IsBelow(label, control) || IsBelow(control, label) || !ShownInLayout(control, root) ||
                    !control->parent() || !IsBelow(label, control->parent()))
                    continue;
                ++compared;
                const engine::Rect area = WorldRect(*control);
                if (Overlap(box, area)) {
                    std::ostringstream where;
                    where << name << PathOf(label, root) << " under " << PathOf(control, root) << " by "
                          << std::min(box.x + box.width, area.x + area.width) - std::max(box.x, area.x) << " x "
                          << std::min(box.y + box.height, area.y + area.height) - std::max(box.y, area.y);
                    overlaps.push_back(where.str());
                }
            }
        }
    }
    EXPECT_GT(compared, 100);
    std::ostringstream report;
    for (size_t i = 0; i < overlaps.size() && i < 80; ++i) report << "\n  " << overlaps[i];
    EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " labels run under a close control:" << report.str();
}

// A screen's labels stay on the screen: a label box of a full-screen layout (the level screen, the
// board's display, a popup's mask) that runs past the screen's edge loses its first or last letters.
TEST_F(LabelsFitTest, EveryLabelOfAScreenStaysOnTheScreen) {
    std::vector<std::string> outside;
    int compared = 0;
    for (const auto& [name, root] : layouts) {
        const engine::Rect screen = WorldRect(*root);
        const auto* rect = root->GetComponent<engine::RectTransform>();
        // Only layouts that cover the screen (the reference view) know where its edges are.
        if (!rect || std::abs(rect->rect().width - 720) > 1 || std::abs(rect->rect().height - 1280) > 1) continue;
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
            const engine::GameObject* label = text->gameObject();
            if (!ShownInLayout(label, root)) continue;
            // A scrolling list's rows go past the edges by design.
            bool scrolls = false;
            for (const engine::Transform* t = &label->transform(); t && !scrolls; t = t->parent())
                scrolls = t->gameObject()->GetComponent<engine::ScrollView>() != nullptr;
            if (scrolls) continue;
            const engine::Rect box = WorldRect(*label);
            if (box.width <= 0 || box.height <= 0) continue;
            ++compared;
            constexpr float kSlack = 0.001f;
            if (box.x < screen.x - kSlack || box.y < screen.y - kSlack ||
                box.x + box.width > screen.x + screen.width + kSlack ||
                box.y + box.height > screen.y + screen.height + kSlack)
                outside.push_back(name + PathOf(label, root));
        }
    }
    EXPECT_GT(compared, 100);
    std::ostringstream report;
    for (size_t i = 0; i < outside.size() && i < 80; ++i) report << "\n  " << outside[i];
    EXPECT_TRUE(outside.empty()) << outside.size() << " labels run past the screen's edge:" << report.str();
}

}  // namespace
