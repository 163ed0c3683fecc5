/*
 * Checks the search for the first draw entry that still shows once an opaque backdrop lies over
 * the others, so that the entries before it can be skipped. One test varies the backdrop and looks
 * at the index returned; the other draws the full and the shortened list into separate targets and
 * compares them pixel by pixel. Both start from the fixture's two plates, which come first in the
 * draw order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OpaqueCover.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr int kSize = 120;

// A scene of a picture, a text-sized plate and a candidate backdrop over them, in one canvas whose
// reference rectangle covers the camera's view.
class RenderOpaqueCoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(kSize, kSize);
        GameObject* cam = scene.CreateObject("Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        canvas = scene.CreateObject("Canvas");
        canvas->transform().SetLocalScale({0.02f, 0.02f, 1});
        canvas->AddComponent<RectTransform>()->StretchOverParent();
        canvas->AddComponent<Canvas>();
        // The two plates are 6 x 6 and 4 x 10 world units. Neither covers the view alone, so an
        // index above 0 can come only from the backdrop.
        Plate("Under", "", {0.9f, 0.2f, 0.2f, 1}, {300, 300});
        Plate("Picture", "under_picture", {1, 1, 1, 1}, {200, 500});
    }
    void TearDown() override { Screen::SetSize(Screen::ReferenceWidth, Screen::ReferenceHeight); }

    Image* Plate(const std::string& name, const std::string& sprite, Color color, Vector2 size) {
        GameObject* go = scene.CreateObject(name, canvas);
        auto* rt = go->AddComponent<RectTransform>();
        // A width of zero, as Backdrop passes, asks for a plate stretched over the canvas; the
        // height is not looked at.
        if (size.x > 0)
            rt->SetSizeDelta(size);
        else
            rt->StretchOverParent();
        auto* image = go->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetColor(color);
        return image;
    }
    Image* Backdrop() { return Plate("Backdrop", "", {0.1f, 0.4f, 0.2f, 1}, {0, 0}); }

    SpriteLibrary sprites;
    Scene scene;
    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(RenderOpaqueCoverTest, OnlyAnOpaquePlainColourOverTheWholeViewHidesWhatIsUnderIt) {
    struct Case {
        const char* what;
        void (*change)(Image&);
        bool covers;
    };
    const Case cases[] = {
        {"opaque plain colour over the whole view", [](Image&) {}, true},
        {"nearly opaque",
         [](Image& i) {
             i.SetColor({0.1f, 0.4f, 0.2f, 0.99f});
         },
         false},
        {"a picture, which may have clear pixels", [](Image& i) { i.SetSprite("backdrop_picture"); }, false},
        {"partly filled", [](Image& i) { i.SetFillAmount(0.5f); }, false},
        {"faded by a canvas group",
         [](Image& i) { i.gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f); }, false},
        {"short of the view's edge",
         [](Image& i) {
             // On a stretched rectangle the size delta is added to the parent's size: 720 - 300 =
             // 420, times 0.02 is 8.4 units, short of the 10 in view.
             i.GetComponent<RectTransform>()->SetSizeDelta({-300, 0});
         },
         false},
        {"turned on the screen",
         [](Image& i) {
             // The turned plate would still reach past the view's corners (5 cos 30 + 5 sin 30 =
             // 6.8 against a half width of 7.2), yet it must not count as a cover.
             i.transform().SetLocalEulerAngles({0, 0, 30});
         },
         false},
        {"turned upside down",
         [](Image& i) {
             // Half a turn about the centre lays the rectangle on itself, so it covers as before.
             i.transform().SetLocalEulerAngles({0, 0, 180});
         },
         true},
    };
    for (const Case& c : cases) {
        Image* backdrop = Backdrop();
        c.change(*backdrop);
        const std::vector<DrawEntry> entries = DrawOrder::Collect(scene);
        ASSERT_EQ(entries.size(), 3u) << c.what;
        // The entries are Under, Picture and the backdrop, so 2 is the backdrop's own index and 0
        // means that nothing may be left out.
        EXPECT_EQ(OpaqueCover::FirstShown(entries, camera), c.covers ? 2u : 0u) << c.what;
        // Left in place, this backdrop would make four entries in the next case.
        scene.DestroyImmediate(backdrop->gameObject());
    }
}

TEST_F(RenderOpaqueCoverTest, LeavingOutWhatIsCoveredChangesNoPixel) {
    Backdrop();
    Plate("Over", "", {1, 1, 0, 0.5f}, {400, 400});
    SoftwareRenderTarget all{kSize, kSize}, shown{kSize, kSize};
    ASSERT_TRUE(all.ok() && shown.ok());
    SdlRenderer allRenderer{all.renderer(), sprites, FontLibrary::Instance()};
    SdlRenderer shownRenderer{shown.renderer(), sprites, FontLibrary::Instance()};
    std::vector<DrawEntry> entries = DrawOrder::Collect(scene);
    allRenderer.Render(entries, camera);
    const std::size_t first = OpaqueCover::FirstShown(entries, camera);
    // Were the index 0, both renderers would draw the same list and the comparison below would
    // prove nothing.
    ASSERT_EQ(first, 2u);
    // Drops entries 0 and 1, after the full list has been drawn, and leaves the backdrop and the
    // half clear plate over it.
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(first));
    shownRenderer.Render(entries, camera);
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (!(all.Pixel(x, y) == shown.Pixel(x, y))) ++differing;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine
