#pragma once
// The game played through the title, the level screen, the deal of a board and a panel over the board,
// drawn by two renderers after every few frames: one drawing only what changed on an output that keeps
// its pixels, one drawing everything. A test says what the two outputs are and how to read them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SdlInput.h"
#include "board/CardArt.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/composition/GameSceneFixture.h"

class ChangedPartsPlay : public foundationtest::GameSceneFixture {
protected:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;
    static constexpr const char* kPlayButton = "/Level/LevelCanvas/StartGamePanel/Panel/PlayButton";

    // Boots the game; the outputs are the test's.
    void Start(SDL_Renderer* partialOutput, SDL_Renderer* wholeOutput) {
        CardArt::Register();
        sdl = std::make_unique<SdlInput>(game->loop(), nullptr, nullptr);
        sdl->SetSizes(kWidth, kHeight, kWidth, kHeight);
        Boot();
        partial = std::make_unique<engine::SdlRenderer>(partialOutput);
        partial->SetOutputKeepsPixels(true);
        whole = std::make_unique<engine::SdlRenderer>(wholeOutput);
        whole->SetShortcuts(false);
    }
    void TearDown() override {
        partial.reset();
        whole.reset();
        sdl.reset();
        GameSceneFixture::TearDown();
        engine::Screen::SetSize(engine::Screen::ReferenceWidth, engine::Screen::ReferenceHeight);
    }

    // The pixels where the two outputs differ, and the first of them.
    virtual int Differing(int& firstX, int& firstY) = 0;
    // After a comparison (e.g. presenting, as the game does every frame).
    virtual void Compared() {}

    // Steps the game for `seconds`, drawing both ways every third frame; each drawing must match.
    void PlayAndCompare(double seconds, const std::string& what) {
        const int frames = static_cast<int>(seconds / testsupport::GameHarness::kFrame);
        for (int f = 0; f < frames; f += 3) {
            game->Frames(3);
            partial->Render(game->scene());
            whole->Render(game->scene());
            if (partial->stats().redrawnAreas > 0) ++partialFrames;
            int firstX = -1, firstY = -1;
            const int differing = Differing(firstX, firstY);
            ASSERT_EQ(differing, 0) << what << ", frame " << f << ": first at " << firstX << ", " << firstY;
            Compared();
        }
    }
    // The title, Play, the level screen fading to the board, the deal, the settings panel opening and
    // closing over the board.
    void PlayThrough() {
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
    std::unique_ptr<engine::SdlRenderer> partial;
    std::unique_ptr<engine::SdlRenderer> whole;
    int partialFrames = 0;  // frames that drew only changed parts
};
