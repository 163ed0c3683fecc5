// The title's backdrop hides the level screen, so the app leaves the level screen out of the frame
// while the title shows. Drawn that way (and only the parts that changed), every frame must look as
// drawing every item does, also while Play fades the backdrop and the level screen comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/OpaqueCover.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "tests/app/WindowGameFixture.h"

namespace {

class CoveredItemsDrawingTest : public WindowGameFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        BootWindow();
        ASSERT_TRUE(shownTarget.ok() && wholeTarget.ok());
        shown = std::make_unique<engine::SdlRenderer>(shownTarget.renderer());
        shown->SetOutputKeepsPixels(true);
        whole = std::make_unique<engine::SdlRenderer>(wholeTarget.renderer());
        whole->SetShortcuts(false);
    }
    void TearDown() override {
        shown.reset();
        whole.reset();
        WindowGameFixture::TearDown();
    }

    // Steps the game for `seconds`, drawing both ways every other frame; each drawing must match.
    void PlayAndCompare(double seconds, const std::string& what) {
        const int frames = static_cast<int>(seconds / testsupport::GameHarness::kFrame);
        for (int f = 0; f < frames; f += 2) {
            game->Frames(2);
            const engine::Camera* camera = engine::SdlRenderer::MainCameraOf(game->scene());
            std::vector<engine::DrawEntry> entries = engine::DrawOrder::Collect(game->scene());
            const auto first = static_cast<std::ptrdiff_t>(engine::OpaqueCover::FirstShown(entries, camera));
            if (first > 0) ++coveredFrames;
            entries.erase(entries.begin(), entries.begin() + first);
            shown->Render(entries, camera);
            whole->Render(game->scene());
            int differing = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    if (!(shownTarget.Pixel(x, y) == wholeTarget.Pixel(x, y))) ++differing;
            ASSERT_EQ(differing, 0) << what << ", frame " << f;
        }
    }

    engine::SoftwareRenderTarget shownTarget{kWidth, kHeight};
    engine::SoftwareRenderTarget wholeTarget{kWidth, kHeight};
    std::unique_ptr<engine::SdlRenderer> shown;
    std::unique_ptr<engine::SdlRenderer> whole;
    int coveredFrames = 0;
};

TEST_F(CoveredItemsDrawingTest, TheTitleWithoutTheLevelScreenUnderItLooksTheSameThroughPlaysFade) {
    PlayAndCompare(1.0, "the title");
    EXPECT_GT(coveredFrames, 0) << "the title's backdrop should hide the level screen";
    const SDL_Point play = WindowPointOf(kPlayButton);
    ASSERT_GE(play.y, 0);
    Click(play);
    const int coveredBeforeFade = coveredFrames;
    PlayAndCompare(0.6, "the backdrop fading away over the level screen");
    EXPECT_EQ(coveredFrames, coveredBeforeFade) << "the fading backdrop should no longer hide anything";
}

}  // namespace
