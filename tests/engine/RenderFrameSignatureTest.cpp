/*
 * Checks that a frame's signature, split into a steady and an ambient part, changes only when the
 * picture would. Each case builds its own Stage, takes the signature, makes one change, takes it
 * again and compares the two parts separately. The fixture sets the global screen size before a
 * Stage exists and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/AmbientMotion.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr int kSize = 100;  // the camera shows 10 x 10 world units: 10 pixels each

// A card sprite, a canvas with a label, and a leaf marked as scenery.
struct Stage {
    // The card stands straight in the world, while label and leaf hang under a canvas scaled by
    // 0.02, so the leaf's 60 x 40 becomes 1.2 x 0.8 world units, or 12 x 8 pixels.
    Stage() {
        GameObject* cam = scene.CreateObject("Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        card = scene.CreateObject("Card")->AddComponent<SpriteRenderer>();
        card->SetSprite("card");
        card->SetSize({1, 1.4f});
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->transform().SetLocalScale({0.02f, 0.02f, 1});
        canvas->AddComponent<RectTransform>()->StretchOverParent();
        canvas->AddComponent<Canvas>();
        GameObject* labelObject = scene.CreateObject("Label", canvas);
        labelObject->AddComponent<RectTransform>()->SetSizeDelta({200, 60});
        label = labelObject->AddComponent<Text>();
        label->SetText("12:00");
        GameObject* leafObject = scene.CreateObject("Leaf", canvas);
        leafObject->AddComponent<RectTransform>()->SetSizeDelta({60, 40});
        leaf = leafObject->AddComponent<Image>();
        leaf->SetSprite("level_leaf");
        leafObject->AddComponent<AmbientMotion>();
    }
    FrameSignature::Parts Now() {
        // The draw list is collected anew on each call, so a change made to the scene between two
        // calls is seen by the second.
        return FrameSignature::Split(DrawOrder::Collect(scene), camera, kSize, kSize);
    }

    Scene scene;
    Camera* camera = nullptr;
    SpriteRenderer* card = nullptr;
    Text* label = nullptr;
    Image* leaf = nullptr;
};

class RenderFrameSignatureTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(kSize, kSize); }
    // The size is shared by the whole process; tests that run later would otherwise inherit the
    // 100 pixel screen.
    void TearDown() override { Screen::SetSize(Screen::ReferenceWidth, Screen::ReferenceHeight); }
};

TEST_F(RenderFrameSignatureTest, ChangesShowInThePartTheyBelongToAndOnlyWhenTheyReachAPixelOrAColourStep) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> change;
        bool steadyChanges;
        bool ambientChanges;
    };
    const Case cases[] = {
        {"a card moved by a fifth of a pixel",
         [](auto& t) {
             // 0.02 units x 10 pixels is 0.2 pixel, too little to alter the signature; the 0.1
             // units of the next case make a full pixel.
             t.card->transform().SetPosition({0.02f, 0, 0});
         },
         false, false},
        {"a card moved by a pixel",
         [](auto& t) {
             t.card->transform().SetPosition({0.1f, 0, 0});
         },
         true, false},
        {"a card turned by a degree, its corners by a sixth of a pixel",
         [](auto& t) {
             // A corner lies sqrt(0.5² + 0.7²) = 0.86 units from the centre, or 8.6 pixels. One
             // degree moves it 8.6 x 0.0175 = 0.15 pixel, ten degrees about 1.5.
             t.card->transform().SetLocalEulerAngles({0, 0, 1});
         },
         false, false},
        {"a card turned by ten degrees",
         [](auto& t) {
             t.card->transform().SetLocalEulerAngles({0, 0, 10});
         },
         true, false},
        {"a card faded by less than a colour step",
         [](auto& t) {
             // 0.999 x 255 = 254.7 is still nearest to 255, whereas 0.98 x 255 = 249.9 is five
             // steps lower.
             t.card->SetColor({1, 1, 1, 0.999f});
         },
         false, false},
        {"a card faded by a few steps",
         [](auto& t) {
             t.card->SetColor({1, 1, 1, 0.98f});
         },
         true, false},
        {"a card's picture changed", [](auto& t) { t.card->SetSprite("card_back"); }, true, false},
        {"a countdown's text changed", [](auto& t) { t.label->SetText("11:59"); }, true, false},
        {"the leaf drifted by a pixel",
         [](auto& t) {
             // 50 canvas units x 0.02 are 1 world unit, which is 10 pixels here.
             t.leaf->transform().SetLocalPosition({50, 0, 0});
         },
         false, true},
        {"the leaf faded",
         [](auto& t) {
             t.leaf->SetColor({1, 1, 1, 0.5f});
         },
         false, true},
        {"a second leaf appeared among the scenery",
         [](auto& t) {
             // The new leaf has no AmbientMotion of its own; it counts as scenery because its
             // parent has one.
             GameObject* more = t.scene.CreateObject("Leaf2", t.leaf->gameObject());
             more->AddComponent<RectTransform>()->SetSizeDelta({60, 40});
             more->AddComponent<Image>()->SetSprite("level_leaf");
         },
         false, true},
    };
    for (const Case& c : cases) {
        Stage stage;
        const FrameSignature::Parts before = stage.Now();
        c.change(stage);
        const FrameSignature::Parts after = stage.Now();
        EXPECT_EQ(after.steady != before.steady, c.steadyChanges) << c.what;
        EXPECT_EQ(after.ambient != before.ambient, c.ambientChanges) << c.what;
    }
}

}  // namespace
}  // namespace engine
