/*
 * Each test builds the demo scene into its own loop, with the screen set to 360 by 640. One test
 * steps the loop once, renders the scene on a software target and judges the renderer's counts,
 * the spread of colours and the source of the card pictures. The other sends a mouse press and
 * release through the loop's input at a card's projected position and reads the card's rotation
 * afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/DemoScene.h"
#include "board/CardArt.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Loop.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(360, 640);
        CardArt::Register();
        DemoScene::Build(loop.scene());
    }
    void TearDown() override {
        // The screen size is static, so it outlives this fixture and would carry over to later
        // tests in the same process.
        engine::Screen::SetSize(engine::Screen::ReferenceWidth, engine::Screen::ReferenceHeight);
    }

    engine::Loop loop;
};

TEST_F(DemoSceneTest, DrawsATableOfPaintedCards) {
    engine::SoftwareRenderTarget target(360, 640);
    engine::SdlRenderer renderer(target.renderer());
    loop.Step(0.01f);
    renderer.Render(loop.scene());
    EXPECT_GT(renderer.stats().sprites, 60);
    EXPECT_GT(renderer.stats().texts, 3);
    std::set<uint32_t> colours;
    // Every third pixel both ways gives 214 rows of 120 samples, 25,680 in all, plenty to find 200
    // colours without reading the whole frame.
    for (int y = 0; y < 640; y += 3)
        for (int x = 0; x < 360; x += 3) {
            auto p = target.Pixel(x, y);
            colours.insert((uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b);
        }
    EXPECT_GT(colours.size(), 200u);
    // Every card picture on the table comes from the card painters, none from the placeholder.
    for (engine::SpriteRenderer* sr :
         loop.scene().FindByName("DemoTable")->GetComponentsInChildren<engine::SpriteRenderer>())
        EXPECT_EQ(engine::SpriteLibrary::Instance().SourceOf(sr->sprite()),
                  engine::SpriteLibrary::Source::Painter)
            << sr->sprite();
}

TEST_F(DemoSceneTest, ATappedCardTurnsOver) {
    engine::GameObject* table = loop.scene().FindByName("DemoTable");
    engine::GameObject* card = nullptr;
    // Only a card turned to about 180 degrees will do, since the final check expects the tap to
    // bring it round to 0.
    for (engine::Transform* t : table->transform().children())
        if (t->gameObject()->name() == "Card" && std::abs(t->localEulerAngles().y - 180) < 1) {
            card = t->gameObject();
            break;
        }
    ASSERT_NE(card, nullptr);
    loop.Step(0.01f);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::Vector3 at = camera->WorldToScreenPoint(card->transform().position());
    loop.input().InjectMouseButton(true, {at.x, at.y});
    // The press gets a step of its own, so the loop sees button down and button up in different
    // frames.
    loop.Step(0.01f);
    loop.input().InjectMouseButton(false, {at.x, at.y});
    // Forty steps of 0.02 give the turn 0.8 seconds to finish.
    for (int i = 0; i < 40; ++i) loop.Step(0.02f);
    const float y = card->transform().localEulerAngles().y;
    // An angle just short of a full turn may read as 359.9 instead of -0.1, so both ends of the
    // range count as zero.
    EXPECT_TRUE(y < 1 || y > 359) << y;
}

}  // namespace
