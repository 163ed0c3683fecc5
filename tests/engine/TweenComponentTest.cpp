/*
 * Runs tweens on sprites, images, texts and rects through a Loop and checks values on the way and
 * at the end. End values are compared exactly, so a tween has to finish on its target rather than
 * near it. A tween is keyed by its component, which decides what Kill, IsTweening and the
 * destruction of a component affect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct TweenComponentTest : ::testing::Test {
    Loop loop;
    // Initialised from loop, which therefore has to be declared first.
    GameObject* go = loop.scene().CreateObject("ui");

    void Run(float seconds, float dt = 1.0f / 60.0f) {
        // The small margin keeps rounding in the summed steps from adding one more step at the
        // end.
        for (float done = 0; done < seconds - 1e-6f; done += dt) loop.Step(dt);
    }
};

TEST_F(TweenComponentTest, ColoursAndFadesEndExactlyAndFadesKeepTheColour) {
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* image = go->AddComponent<Image>();
    auto* text = go->AddComponent<Text>();
    auto* group = go->AddComponent<CanvasGroup>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    image->SetColor({0, 0, 0, 0});
    text->SetColor({1, 0.5f, 0.25f, 0.9f});
    const Color black70{0, 0, 0, 0.7f};
    const Color tint{0.13f, 0.77f, 0.31f, 0.5f};
    Tweens::Fade(*sprite, 0.0f, 0.5f).SetEase(Ease::InCubic);
    Tweens::Color(*image, black70, 0.3f);
    Tweens::Color(*text, tint, 0.4f).SetEase(Ease::OutElastic);
    Tweens::Fade(*group, 0.35f, 0.2f);
    loop.Step(0.1f);
    EXPECT_FLOAT_EQ(sprite->color().r, 0.2f);  // only the alpha moves
    EXPECT_LT(sprite->color().a, 1.0f);
    // Brings the total to 0.7 s, past the longest tween of 0.5 s, whatever its ease.
    Run(0.6f);
    EXPECT_EQ(sprite->color(), (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(image->color(), black70);
    EXPECT_EQ(text->color(), tint);
    EXPECT_EQ(group->alpha(), 0.35f);

    // A text fade leaves its colour alone too.
    Tweens::Fade(*text, 1.0f, 0.2f);
    Run(0.3f);
    EXPECT_EQ(text->color(), tint.WithAlpha(1.0f));
}

TEST_F(TweenComponentTest, FillAndAnchoredPositionEndExactly) {
    auto* image = go->AddComponent<Image>();
    image->SetFillAmount(1);
    Tweens::Fill(*image, 0.37f, 0.6f).SetEase(Ease::Linear);
    loop.Step(0.3f);
    // Half of 0.6 s has passed, so with linear ease the fill is halfway from 1 to 0.37: 0.685.
    EXPECT_NEAR(image->fillAmount(), 0.685f, 1e-5f);

    go->AddComponent<RectTransform>();
    GameObject* child = loop.scene().CreateObject("panel", go);
    auto* rect = child->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({-500, 200});
    Tweens::Anchor(*rect, {0, 0}, 0.5f);
    Run(0.6f);
    EXPECT_EQ(image->fillAmount(), 0.37f);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 0}));

    // Two tweens share one rect, each moving its own axis. X ends at 0.2 s and must keep its value
    // while Y runs on to 0.4 s.
    Tweens::AnchorX(*rect, 12.5f, 0.2f);
    Tweens::AnchorY(*rect, -7.25f, 0.4f);
    Run(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{12.5f, -7.25f}));
}

TEST_F(TweenComponentTest, TypedTextAddsOneCodePointPerStep) {
    auto* text = go->AddComponent<Text>();
    text->SetText("old");
    const std::string full = "h\xc3\xa9llo \xe2\x86\x92";  // "héllo →": 7 characters, 10 bytes
    // The accented letter takes two bytes and the arrow three; a step must never cut one in half.
    const std::vector<std::string> steps = {
        "h", "h\xc3\xa9", "h\xc3\xa9l", "h\xc3\xa9ll", "h\xc3\xa9llo", "h\xc3\xa9llo ", full};
    Tweens::TypeText(*text, full, 0.7f).SetEase(Ease::Linear);
    EXPECT_EQ(text->text(), "old");  // nothing happens before the tween starts
    // Seven characters in 0.7 s make one per 0.1 s. This half step puts each check in the middle
    // of an interval, at 0.15, 0.25 and so on, where rounding cannot change the count.
    loop.Step(0.05f);
    EXPECT_EQ(text->text(), "");
    for (size_t i = 0; i < steps.size(); ++i) {
        loop.Step(0.1f);
        EXPECT_EQ(text->text(), steps[i]) << "step " << i;
    }
}

TEST_F(TweenComponentTest, TypedRichTextTakesNoStepsForMarkupAndCompletesToTheWholeText) {
    auto* text = go->AddComponent<Text>();
    text->SetRichText(true);
    const std::string full = "<color=red>ab</color>c";
    Tween typing = Tweens::TypeText(*text, full, 0.3f).SetEase(Ease::Linear);
    // Only a, b and c take time, 0.1 s each. The opening tag comes with the a and the closing tag
    // with the b.
    const std::vector<std::string> steps = {"<color=red>a", "<color=red>ab</color>", full};
    for (const std::string& s : steps) {
        loop.Step(0.1f);
        EXPECT_EQ(text->text(), s);
    }

    // A tap during the typing shows the whole line at once and runs what follows.
    bool done = false;
    typing = Tweens::TypeText(*text, "second line", 2.0f).OnComplete([&] { done = true; });
    loop.Step(0.5f);
    // A quarter of the duration has passed, so the line cannot be whole yet.
    EXPECT_NE(text->text(), "second line");
    // Sets the end value and runs OnComplete before returning; no step is needed.
    typing.Complete();
    EXPECT_EQ(text->text(), "second line");
    EXPECT_TRUE(done);
}

TEST_F(TweenComponentTest, ComponentTweensAreKeyedByTheComponent) {
    auto* image = go->AddComponent<Image>();
    auto* text = go->AddComponent<Text>();
    image->SetColor(Color::White());
    Tweens::Fade(*image, 0.0f, 1.0f);
    Tweens::Fade(*text, 0.0f, 1.0f);
    loop.Step(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(image));
    EXPECT_FALSE(Tweens::IsTweening(go));  // the object's own key is not the image's
    // With true the tween jumps to its end value first: alpha is 0 although only half of the
    // second has passed. The text's fade goes on.
    Tweens::Kill(image, true);
    EXPECT_EQ(image->color().a, 0.0f);
    EXPECT_TRUE(Tweens::IsTweening(text));

    bool called = false;
    // Both callbacks set the same flag, so the check below fails if either runs after the image is
    // destroyed.
    Tweens::Fill(*image, 0.0f, 1.0f).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    loop.Step(0.25f);
    // The pointer to image is invalid from here on. The run that follows lasts longer than the
    // tween had left.
    loop.scene().DestroyImmediate(image);
    Run(1.0f);
    EXPECT_FALSE(called);
    // The text's 1 s fade may have ended by now, so either state is accepted.
    EXPECT_TRUE(Tweens::IsTweening(text) || text->color().a == 0.0f);
}

}  // namespace
