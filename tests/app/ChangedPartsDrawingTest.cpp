// Drawing again only the parts of the screen that changed must give the very pixels of drawing every
// item, on SDL's software renderer (parts grown to hold whole items, never clipped).
#include "engine/render/SoftwareRenderTarget.h"
#include "tests/app/ChangedPartsPlay.h"

namespace {

class ChangedPartsDrawingTest : public ChangedPartsPlay {
protected:
    void SetUp() override {
        ChangedPartsPlay::SetUp();
        ASSERT_TRUE(partialTarget.ok() && wholeTarget.ok());
        Start(partialTarget.renderer(), wholeTarget.renderer());
    }
    int Differing(int& firstX, int& firstY) override {
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (!(partialTarget.Pixel(x, y) == wholeTarget.Pixel(x, y))) {
                    if (differing++ == 0) firstX = x, firstY = y;
                }
        return differing;
    }

    engine::SoftwareRenderTarget partialTarget{kWidth, kHeight};
    engine::SoftwareRenderTarget wholeTarget{kWidth, kHeight};
};

TEST_F(ChangedPartsDrawingTest, TheTitleTheBoardAndAPanelOverItLookTheSameAsDrawingEverything) {
    PlayThrough();
    EXPECT_GT(partialFrames, 20) << "most of these frames should have drawn only what changed";
}

}  // namespace
