// The game as the app boots it, played through the app's own input path: SDL events become the frame's
// input, the loop turns it into UI clicks and the back key, and the scene draws on a software target.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "foundation/PanelManager.h"
#include "tests/app/WindowGameFixture.h"

namespace {

class GameBootTest : public WindowGameFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        BootWindow();
    }

    // Distinct colours over a coarse grid of the drawn frame.
    int ColoursDrawn(engine::SoftwareRenderTarget& target) {
        engine::SdlRenderer renderer(target.renderer());
        renderer.Render(game->scene());
        std::set<uint32_t> colours;
        for (int y = 0; y < kHeight; y += 4)
            for (int x = 0; x < kWidth; x += 4) {
                auto p = target.Pixel(x, y);
                colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
            }
        return static_cast<int>(colours.size());
    }
};

TEST_F(GameBootTest, TheTitleDrawsAndPlaySwitchesToTheBoardAfterTheFade) {
    game->Advance(1.5);  // the logo and the Play button have popped in
    engine::SoftwareRenderTarget target(kWidth, kHeight);
    ASSERT_TRUE(target.ok());
    EXPECT_GT(ColoursDrawn(target), 40) << "the title with its falling cards, not a cleared screen";

    const SDL_Point play = WindowPointOf(kPlayButton);
    ASSERT_GE(play.y, 0);
    Click(play);
    game->Advance(0.6);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level) << "still fading";
    game->Advance(1.0);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_TRUE(GameRoot()->activeSelf());
    EXPECT_FALSE(LevelRoot()->activeSelf());
}

TEST_F(GameBootTest, EscapeOpensTheSettingsPanelAndClosesItAgain) {
    game->Advance(1.5);
    Key(SDLK_ESCAPE);
    game->Advance(0.5);
    PanelManager* panels = PanelManager::instance;
    ASSERT_NE(panels, nullptr);
    ASSERT_NE(panels->TopPanel(), nullptr);
    EXPECT_EQ(panels->TopPanel()->gameObject()->name(), "UISetting");
    EXPECT_TRUE(panels->TopPanel()->gameObject()->activeInHierarchy());
    EXPECT_EQ(panels->panelStack.size(), 1u);

    Key(SDLK_ESCAPE);
    game->Advance(1.0);
    EXPECT_EQ(panels->TopPanel(), nullptr);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Level);
}

}  // namespace
