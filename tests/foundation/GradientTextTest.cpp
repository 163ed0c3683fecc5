// The two-colour gradient of a UI text: top corners of every glyph in the top colour, bottom corners in
// the bottom colour, held to 8 bits a channel, only while the component is on.
#include "foundation/GradientText.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace foundationtest {
namespace {

std::vector<engine::TextVertex> Glyphs(int count) {
    std::vector<engine::TextVertex> v;
    for (int g = 0; g < count; ++g)
        for (int corner = 0; corner < 6; ++corner)
            v.push_back(
                {{static_cast<float>(g * 10 + corner), static_cast<float>(corner)}, engine::Color::White()});
    return v;
}

TEST(GradientTextTest, EveryGlyphRunsFromTheTopColourToTheBottomColour) {
    engine::Loop loop;
    engine::GameObject* object = loop.scene().CreateObject("Label");
    auto* text = object->AddComponent<engine::Text>();
    auto* gradient = object->AddComponent<GradientText>();
    gradient->colorTop = {1, 0.5f, 0, 1};
    gradient->colorBottom = {0, 0, 1, 0.3f};
    ASSERT_TRUE(text->hasVertexModifier());

    std::vector<engine::TextVertex> v = Glyphs(2);
    const std::vector<engine::TextVertex> before = v;
    text->ApplyVertexModifier(v);
    const engine::Color top = GradientText::ToBytes(gradient->colorTop);
    const engine::Color bottom = GradientText::ToBytes(gradient->colorBottom);
    EXPECT_FLOAT_EQ(top.g, 128.0f / 255.0f);  // 0.5 held to a byte
    for (size_t i = 0; i < v.size(); ++i) {
        const size_t corner = i % 6;
        const bool isTop = corner == 0 || corner == 1 || corner == 5;
        EXPECT_EQ(v[i].color, isTop ? top : bottom) << i;
        EXPECT_EQ(v[i].position, before[i].position) << i;
    }

    gradient->SetEnabled(false);
    EXPECT_FALSE(text->hasVertexModifier());
    gradient->SetEnabled(true);
    EXPECT_TRUE(text->hasVertexModifier());
}

TEST(GradientTextTest, TheDefaultsRunFromRedToGreen) {
    GradientText gradient;
    std::vector<engine::TextVertex> v = Glyphs(1);
    gradient.ModifyVertices(v);
    EXPECT_EQ(v[0].color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(v[3].color, engine::Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace foundationtest
