/*
 * Drives a small scene through the test harness: a camera, a canvas and one button, built anew for
 * each test. Presses, taps, frames and the back key go through the harness, and the tests read the
 * outcome from counters, the loop's time or the store.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// A camera and a canvas scaled so that the 720 x 1280 reference pixels fill the view.
struct HarnessTest : ::testing::Test {
    testsupport::GameHarness game;
    Button* button = nullptr;
    void SetUp() override {
        GameObject* cam = game.scene().CreateObject("Camera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(6.4f);
        GameObject* canvas = game.scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        // 1280 reference pixels at 0.01 make 12.8 units, which is twice the orthographic size of
        // 6.4 and so fills the view's height.
        canvas->transform().SetLocalScale({0.01f, 0.01f, 1});
        GameObject* b = game.scene().CreateObject("Play", canvas);
        auto* rect = b->AddComponent<RectTransform>();
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({0, -300});
        b->AddComponent<Image>();
        button = b->AddComponent<Button>();
    }
};

TEST_F(HarnessTest, PressButtonByPathClicksIt) {
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    EXPECT_TRUE(game.PressButton("/Canvas/Play"));
    EXPECT_EQ(clicks, 1);
    game.TapScreen({360, 1200});  // far from the button
    EXPECT_EQ(clicks, 1);
    // With UI events off the same press must not reach the listener, so the count stays at 1.
    game.loop().uiEvents().SetEnabled(false);
    game.PressButton("/Canvas/Play");
    EXPECT_EQ(clicks, 1);
}

TEST_F(HarnessTest, AdvanceAndBackKey) {
    game.Advance(1.005);
    EXPECT_NEAR(game.loop().time(), 1.005, 1e-6);
    bool seen = false;
    struct Back : Component {
        bool* seen;
        void Update() override {
            if (loop().input().GetKeyDown(Key::Escape)) *seen = true;
        }
    };
    game.scene().CreateObject("b")->AddComponent<Back>()->seen = &seen;
    game.Frames(1);
    // The flag is read right after this call and only Update sets it, so PressBack has to run a
    // frame itself.
    game.PressBack();
    EXPECT_TRUE(seen);
}

TEST_F(HarnessTest, StoreSurvivesReopen) {
    game.store().SetInt("Gold", 77);
    game.ReopenStore();
    // The fallback 0 differs from 77, so a lost value would show.
    EXPECT_EQ(game.store().GetInt("Gold", 0), 77);
}

}  // namespace
