#pragma once
// The game played through the title, the level screen, the deal of a board and a panel over the board,
// drawn by two renderers after every few frames: one drawing only what changed on an output that keeps
// its pixels, one drawing everything. A test says what the two outputs are and how to read them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "tests/app/WindowGameFixture.h"

class ChangedPartsPlay : public WindowGameFixture {
protected:

    // Boots the game; the outputs are the test's.
    void Start(SDL_Renderer* partialOutput, SDL_Renderer* wholeOutput) {
        BootWindow();
        partial = std::make_unique<engine::SdlRenderer>(partialOutput);
        partial->SetOutputKeepsPixels(true);
        whole = std::make_unique<engine::SdlRenderer>(wholeOutput);
        whole->SetShortcuts(false);
    }
    void TearDown() override {
        partial.reset();
        whole.reset();
        WindowGameFixture::TearDown();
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

    std::unique_ptr<engine::SdlRenderer> partial;
    std::unique_ptr<engine::SdlRenderer> whole;
    int partialFrames = 0;  // frames that drew only changed parts
};
