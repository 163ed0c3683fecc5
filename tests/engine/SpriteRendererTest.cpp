/*
 * Checks that sorting layer names map to indexes in draw order, that SpriteRenderer and Canvas use
 * this mapping, and that instantiating an object copies the renderer's fields. The fixture
 * collects warnings through the global log sink, so tests can tell an unknown layer from a real
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

class SpriteRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    // The sink captures the fixture and must be gone before the fixture is destroyed.
    void TearDown() override { Log::SetSink({}); }
    std::vector<std::string> warnings;
};

TEST_F(SpriteRendererTest, LayersAreDeclaredInDrawOrder) {
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "Card", "UIFront", "Tip", "BonusTip"}));
    for (size_t i = 0; i < SortingLayers::Names().size(); ++i)
        EXPECT_EQ(SortingLayers::IndexOf(SortingLayers::Names()[i]), static_cast<int>(i));
    EXPECT_TRUE(warnings.empty());
    // Index 0 is also that of "Default", so only the warning shows that the name was not found.
    EXPECT_EQ(SortingLayers::IndexOf("card"), 0) << "names are case sensitive";
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(SpriteRendererTest, UnknownLayerSortsAsDefaultButKeepsItsName) {
    SpriteRenderer sr;
    sr.SetSortingLayerName("Tip");
    EXPECT_EQ(sr.sortingLayerIndex(), 3);
    // The index drops from 3 to 0 instead of keeping the last valid layer.
    sr.SetSortingLayerName("Popup");
    EXPECT_EQ(sr.sortingLayerName(), "Popup");
    EXPECT_EQ(sr.sortingLayerIndex(), 0);
    EXPECT_EQ(warnings.size(), 1u);

    Canvas canvas;
    canvas.SetSortingLayerName("BonusTip");
    EXPECT_EQ(canvas.sortingLayerIndex(), 4);
}

TEST_F(SpriteRendererTest, TemplateCopyTakesEveryField) {
    Scene scene;
    GameObject* card = scene.CreateObject("card");
    GameObject* face = scene.CreateObject("mid", card);
    auto* sr = face->AddComponent<SpriteRenderer>();
    EXPECT_EQ(sr->size(), (Vector2{1, 1}));
    EXPECT_EQ(sr->sortingLayerName(), "Default");
    // Each value set from here on differs from a new renderer's, so a field missed by the copy
    // would show.
    sr->SetSprite("face_12_3");
    sr->SetColor({0.7f, 0.7f, 0.7f, 1});
    sr->SetSortingLayerName("Card");
    sr->SetSortingOrder(7);
    sr->SetFlipX(true);
    sr->SetSize({2, 3});

    // The renderer sits on a child, so the copy has to include the whole hierarchy.
    auto* copy = scene.Instantiate(*card)->FindChild("mid")->GetComponent<SpriteRenderer>();
    ASSERT_NE(copy, sr);
    EXPECT_EQ(copy->sprite(), "face_12_3");
    EXPECT_EQ(copy->color(), (Color{0.7f, 0.7f, 0.7f, 1}));
    EXPECT_EQ(copy->sortingLayerIndex(), 1);
    EXPECT_EQ(copy->sortingOrder(), 7);
    EXPECT_TRUE(copy->flipX());
    // Never set on the original, so this would catch the two flips being mixed up.
    EXPECT_FALSE(copy->flipY());
    EXPECT_EQ(copy->size(), (Vector2{2, 3}));
}

}  // namespace
}  // namespace engine
