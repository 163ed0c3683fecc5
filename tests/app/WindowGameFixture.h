#pragma once
// The booted game fed through the app's own SDL input path at a 720 x 1280 window: clicks on a UI
// object's centre and key presses become the frame's input, as in the app.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SdlInput.h"
#include "board/CardArt.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/composition/GameSceneFixture.h"

class WindowGameFixture : public foundationtest::GameSceneFixture {
protected:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;
    static constexpr const char* kPlayButton = "/Level/LevelCanvas/StartGamePanel/Panel/PlayButton";

    // Boots the game with the window's input in front of it.
    void BootWindow() {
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
    // A press and release a frame apart, then one more frame.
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

    std::unique_ptr<SdlInput> sdl;
};
