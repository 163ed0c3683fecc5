// Drawing again only the parts of the screen that changed must give the very pixels of drawing every
// item: the game is played through the title, the level screen, the deal of a board and a panel over
// the board, and after every few frames both drawings of the scene are compared pixel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "app/SdlInput.h"
#include "board/CardArt.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/ui/RectTransform.h"
#include "tests/composition/GameSceneFixture.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr const char* kPlayButton = "/Level/LevelCanvas/StartGamePanel/Panel/PlayButton";

class ChangedPartsDrawingTest : public foundationtest::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        CardArt::Register();
        sdl = std::make_unique<SdlInput>(game->loop(), nullptr, nullptr);
        sdl->SetSizes(kWidth, kHeight, kWidth, kHeight);
        Boot();
        ASSERT_TRUE(partialTarget.ok() && wholeTarget.ok());
        partial = std::make_unique<engine::SdlRenderer>(partialTarget.renderer());
        partial->SetOutputKeepsPixels(true);
        whole = std::make_unique<engine::SdlRenderer>(wholeTarget.renderer());
        whole->SetShortcuts(false);
    }
    void TearDown() override {
        partial.reset();
        whole.reset();
        sdl.reset();
        GameSceneFixture::TearDown();
        engine::Screen::SetSize(engine::Screen::ReferenceWidth, engine::Screen::ReferenceHeight);
    }

    // Steps the game for `seconds`, drawing both ways every third frame; each drawing must match.
    void PlayAndCompare(double seconds, const std::string& what) {
        const int frames = static_cast<int>(seconds / testsupport::GameHarness::kFrame);
        for (int f = 0; f < frames; f += 3) {
            game->Frames(3);
            partial->Render(game->scene());
            whole->Render(game->scene());
            if (partial->stats().redrawnAreas > 0) ++partialFrames;
            int differing = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    if (!(partialTarget.Pixel(x, y) == wholeTarget.Pixel(x, y))) {
                        if (differing++ == 0) firstX = x, firstY = y;
                    }
            ASSERT_EQ(differing, 0) << what << ", frame " << f << ": first at " << firstX << ", " << firstY;
        }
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
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        sdl->Handle(e);
        game->Frames(1);
        e.type = SDL_KEYUP;
        sdl->Handle(e);
    }
    SDL_Point WindowPointOf(const std::string& path) {
        engine::GameObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go) return {-1, -1};
        auto corners = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
        engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        return {static_cast<int>(screen.x), kHeight - static_cast<int>(screen.y)};
    }

    std::unique_ptr<SdlInput> sdl;
    engine::SoftwareRenderTarget partialTarget{kWidth, kHeight};
    engine::SoftwareRenderTarget wholeTarget{kWidth, kHeight};
    std::unique_ptr<engine::SdlRenderer> partial;
    std::unique_ptr<engine::SdlRenderer> whole;
    int partialFrames = 0;
};

TEST_F(ChangedPartsDrawingTest, TheTitleTheBoardAndAPanelOverItLookTheSameAsDrawingEverything) {
    PlayAndCompare(1.5, "the title");
    const SDL_Point play = WindowPointOf(kPlayButton);
    ASSERT_GE(play.y, 0);
    Click(play);
    PlayAndCompare(1.6, "the level screen fading to the board");
    ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    PlayAndCompare(4.0, "the deal of the board");
    Key(SDLK_ESCAPE);
    PlayAndCompare(1.0, "the settings panel opening over the board");
    Key(SDLK_ESCAPE);
    PlayAndCompare(1.0, "the settings panel closing");
    EXPECT_GT(partialFrames, 20) << "most of these frames should have drawn only what changed";
}

}  // namespace
