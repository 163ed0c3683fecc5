// A number in digit sprites centred on its object, and the light flash behind it.
#include "foundation/Num_ShowScore.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace foundationtest {
namespace {

// Shows numbers through Num_ShowScore on a hand-built object, then reads back which digits are on,
// their sprites and x positions, and the alpha of the light. SetUp supplies ten sprite names, four
// digit children and a light that starts transparent. Digit positions are checked right after the
// call, while the flash needs the loop stepped by hand.
class Num_ShowScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* root = loop.scene().CreateObject("Score");
        score = root->AddComponent<Num_ShowScore>();
        for (int d = 0; d < 10; ++d) score->sprite[static_cast<size_t>(d)] = "d" + std::to_string(d);
        for (int i = 0; i < 4; ++i)
            score->image.emplace_back(loop.scene()
                                          .CreateObject("Num" + std::to_string(i), root)
                                          ->AddComponent<engine::SpriteRenderer>());
        score->lightSprite = loop.scene().CreateObject("Light", root)->AddComponent<engine::SpriteRenderer>();
        score->lightSprite->SetColor(engine::Color::White().WithAlpha(0));
    }
    bool Shown(int i) const { return score->image[static_cast<size_t>(i)]->gameObject()->activeSelf(); }
    float X(int i) const { return score->image[static_cast<size_t>(i)]->transform().localPosition().x; }
    std::string Sprite(int i) const { return score->image[static_cast<size_t>(i)]->sprite(); }
    float Light() const { return score->lightSprite->color().a; }

    engine::Loop loop;
    Num_ShowScore* score = nullptr;
};

TEST_F(Num_ShowScoreTest, TheDigitsAreCentredOnTheObject) {
    score->width = 1;
    // Three digits of width 1 start at -(3 - 1) / 2 * 1 = -1, which puts the middle one on the
    // object itself.
    score->ShowScore(250, false);
    EXPECT_TRUE(Shown(0) && Shown(1) && Shown(2));
    EXPECT_FALSE(Shown(3));
    EXPECT_EQ(Sprite(0), "d2");
    EXPECT_EQ(Sprite(1), "d5");
    EXPECT_EQ(Sprite(2), "d0");
    EXPECT_FLOAT_EQ(X(0), -1);
    EXPECT_FLOAT_EQ(X(1), 0);
    EXPECT_FLOAT_EQ(X(2), 1);

    score->width = 0.5f;
    // Four digits of width 0.5 start at -(4 - 1) / 2 * 0.5 = -0.75. Image 3, hidden for 250, has
    // to be switched on again.
    score->ShowScore(1000, false);
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(Sprite(0), "d1");
    EXPECT_EQ(Sprite(3), "d0");
    EXPECT_FLOAT_EQ(X(0), -0.75f);
    EXPECT_FLOAT_EQ(X(3), 0.75f);
}

TEST_F(Num_ShowScoreTest, TheLightFlashesUpAndBackOrIsPutOut) {
    score->ShowScore(5, true);
    // Twenty steps of 0.01 s reach 0.2 s, near the peak of the flash; 22 more reach 0.42 s, when
    // it has died down.
    for (int i = 0; i < 20; ++i) loop.Step(0.01f);
    EXPECT_GT(Light(), 0.9f);
    for (int i = 0; i < 22; ++i) loop.Step(0.01f);
    EXPECT_LT(Light(), 0.05f);

    // Lit by hand first, so that an alpha of 0 can only come from the call with false. No step
    // follows, so the light must go out at once.
    score->lightSprite->SetColor(engine::Color::White());
    score->ShowScore(5, false);
    EXPECT_EQ(Light(), 0);
}

}  // namespace
}  // namespace foundationtest
