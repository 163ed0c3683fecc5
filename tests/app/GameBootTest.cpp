// The game as the app boots it, played through the app's own input path: SDL events become the frame's
// input, the loop turns it into UI clicks and the back key, and the scene draws on a software target.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/SdlInput.h"
#include "board/CardArt.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PanelManager.h"
#include "tests/composition/GameSceneFixture.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr const char* kPlayButton = "/Level/LevelCanvas/StartGamePanel/Panel/PlayButton";

class GameBootTest : public foundationtest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        CardArt::Register();
        sdl = std::make_unique<SdlInput>(game->loop(), nullptr, nullptr);
        sdl->SetSizes(kWidth, kHeight, kWidth, kHeight);
        Boot();
    }
    void TearDown() override {
        sdl.reset();
        GameSceneFixture::TearDown();
        engine::Screen::SetSize(engine::Screen::ReferenceWidth, engine::Screen::ReferenceHeight);
    }

    // The window point (y down) over the centre of a UI object.
    SDL_Point WindowPointOf(const std::string& path) {
        engine::GameObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go) return {-1, -1};
        auto corners = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
        engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        return {static_cast<int>(screen.x), kHeight - static_cast<int>(screen.y)};
    }
    void Click(SDL_Point at) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = at.x;
        e.button.y = at.y;
        sdl->Handle(e);
        game->Frames(1);
        e.type = SDL_MOUSEBUTTONUP;
        sdl->Handle(e);
        game->Frames(1);
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        sdl->Handle(e);
        game->Frames(1);
        e.type = SDL_KEYUP;
        sdl->Handle(e);
        game->Frames(1);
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

    std::unique_ptr<SdlInput> sdl;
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
