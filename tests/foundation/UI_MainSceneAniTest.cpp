#include "foundation/UI_MainSceneAni.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/BottomAds.h"
#include "engine/anim/Animator.h"
#include "engine/core/Loop.h"
#include "engine/store/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

class UI_MainSceneAniTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Enough open levels for the bottom bar to come in when asked.
        engine::Preferences::Store().SetInt("open_level_count", 3);
        loop = std::make_unique<engine::Loop>();
        engine::Scene& scene = loop->scene();
        engine::GameObject* barObject = scene.CreateObject("BottomAds");
        barAnimator = barObject->AddComponent<engine::Animator>();
        bar = barObject->AddComponent<BottomAds>();
        bar->animator = barAnimator;
        screen = scene.CreateObject("Screen");
        screen->AddComponent<engine::RectTransform>()->StretchOverParent();
        screen->SetActive(false);
        logo = scene.CreateObject("Logo", screen);
        logo->AddComponent<engine::RectTransform>();
        button = scene.CreateObject("PlayButton", screen);
        button->AddComponent<engine::RectTransform>();
        auto* entry = screen->AddComponent<UI_MainSceneAni>();
        entry->logo = logo;
        entry->playButton = button;
    }
    void TearDown() override {
        loop.reset();
        engine::Preferences::Store().DeleteKey("open_level_count");
    }

    void Run(double seconds) {
        const double end = loop->time() + seconds;
        while (loop->time() + 1e-6 < end) loop->Step(kFrame);
    }
    engine::Vector2 LogoAt() const { return logo->GetComponent<engine::RectTransform>()->anchoredPosition(); }
    float ButtonScaleX() const { return button->transform().localScale().x; }

    static constexpr float kFrame = 0.01f;
    std::unique_ptr<engine::Loop> loop;
    engine::GameObject* screen = nullptr;
    engine::GameObject* logo = nullptr;
    engine::GameObject* button = nullptr;
    BottomAds* bar = nullptr;
    engine::Animator* barAnimator = nullptr;
    // 1 once the bar was asked in; the bar rests at 0 otherwise.
    int BarStatus() const { return barAnimator->GetInteger(BottomAds::kStatus); }
};

TEST_F(UI_MainSceneAniTest, TheLogoDropsAndBobsAndTheButtonPopsInThenWobbles) {
    screen->SetActive(true);
    EXPECT_FLOAT_EQ(LogoAt().y, 500);
    EXPECT_FALSE(button->activeSelf());

    Run(0.25);
    EXPECT_NEAR(LogoAt().y, 500, 1e-3);  // still waiting out its delay
    Run(0.78);
    EXPECT_NEAR(LogoAt().y, -210, 0.5);
    Run(1.0);
    EXPECT_NEAR(LogoAt().y, -200, 0.5);  // one linear leg of the bob
    Run(1.0);
    EXPECT_NEAR(LogoAt().y, -210, 0.5);

    EXPECT_TRUE(button->activeSelf());
}

TEST_F(UI_MainSceneAniTest, ThePlayButtonPopsInAfter0_8sAndWobblesEvery3s) {
    screen->SetActive(true);
    Run(0.78);
    EXPECT_FALSE(button->activeSelf());
    Run(0.04);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_GE(ButtonScaleX(), 0.5f);
    EXPECT_LT(ButtonScaleX(), 0.7f);
    Run(0.12);  // end of the first step
    EXPECT_NEAR(ButtonScaleX(), 1.3f, 0.06f);
    Run(0.52);  // 1.46 s: every step done
    EXPECT_NEAR(ButtonScaleX(), 1.0f, 1e-3f);
    // The wobble starts 1 s after the pop-in: its first step widens the button to 1.08.
    Run(1.14);
    EXPECT_NEAR(ButtonScaleX(), 1.08f, 0.01f);
    Run(0.7);
    EXPECT_NEAR(ButtonScaleX(), 1.0f, 0.01f);
    // The next wobble begins 3 s after the first.
    Run(2.05);
    EXPECT_NEAR(ButtonScaleX(), 1.0f, 1e-3f);
    Run(0.25);
    EXPECT_NEAR(ButtonScaleX(), 1.08f, 0.01f);
}

TEST_F(UI_MainSceneAniTest, TheBannerIsAskedFor0_3sAfterEachShowing) {
    screen->SetActive(true);
    Run(0.28);
    EXPECT_EQ(BarStatus(), 0);
    Run(0.04);
    EXPECT_EQ(BarStatus(), 1);

    // Shown again: the whole entry starts over.
    Run(2);
    bar->Init();
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_FLOAT_EQ(LogoAt().y, 500);
    EXPECT_FALSE(button->activeSelf());
    Run(0.28);
    EXPECT_EQ(BarStatus(), 0);
    Run(0.04);
    EXPECT_EQ(BarStatus(), 1);
    Run(0.5);
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(UI_MainSceneAniTest, HiddenWithin0_3sItAsksForNoBanner) {
    screen->SetActive(true);
    Run(0.2);
    screen->SetActive(false);
    Run(1);
    EXPECT_EQ(BarStatus(), 0);
    // Nor does the pop-in go on while hidden.
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
