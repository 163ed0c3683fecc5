/*
 * Checks the values that images and canvas groups hold: the range of the fill amount, the alpha
 * that groups pass down the tree, and what Instantiate copies from a template. No canvas is
 * needed, as nothing is drawn.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace engine {
namespace {

TEST(UiImageTest, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {{-0.5f, 0},
                          {0, 0},
                          {0.3f, 0.3f},
                          {1, 1},
                          {1.7f, 1},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 1}};
    Image image;
    for (const Case& c : cases) {
        image.SetFillAmount(c.in);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.out) << c.in;
    }
}

TEST(UiImageTest, GroupAlphaIsClampedAndMultipliesUpTheTree) {
    Scene scene;
    GameObject* outer = scene.CreateObject("outer");
    GameObject* inner = scene.CreateObject("inner", outer);
    auto* a = outer->AddComponent<CanvasGroup>();
    auto* b = inner->AddComponent<CanvasGroup>();
    // Clamped to 1, which leaves 1 * 0.5 = 0.5 below; unclamped it would give 0.75.
    a->SetAlpha(1.5f);
    b->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*inner), 0.5f);
    a->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*inner), 0.25f);
    b->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*inner), 0.5f);
    // The 0.5 is now the outer group's: once disabled, the inner one neither adds its own alpha
    // nor cuts off its parents.
    b->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*inner), 0.5f) << "a disabled group counts for nothing";
}

TEST(UiImageTest, TemplateCopiesShareTheTextureAndKeepTheFill) {
    Scene scene;
    GameObject* original = scene.CreateObject("banner");
    auto* raw = original->AddComponent<RawImage>();
    auto texture = std::make_shared<Texture>(Texture{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}, "ad"});
    raw->SetTexture(texture);
    auto* image = original->AddComponent<Image>();
    image->SetSprite("frame");
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.25f);
    image->SetEnabled(false);

    GameObject* copy = scene.Instantiate(*original);
    // Comparing the pointers shows that both components hold one texture, not two equal ones.
    EXPECT_EQ(copy->GetComponent<RawImage>()->texture().get(), texture.get());
    auto* copiedImage = copy->GetComponent<Image>();
    EXPECT_EQ(copiedImage->sprite(), "frame");
    EXPECT_EQ(copiedImage->fillMethod(), Image::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(copiedImage->fillAmount(), 0.25f);
    EXPECT_FALSE(copiedImage->enabled());
}

}  // namespace
}  // namespace engine
