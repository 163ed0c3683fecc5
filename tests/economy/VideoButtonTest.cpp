/*
 * Checks how a video button takes its look from the readiness of a rewarded video. The readiness
 * is read at the moment the button is shown and decides both whether it can be tapped and whether
 * its animator runs. Each test builds the button hidden, sets the flag through the fixture and
 * then activates the object. A later change counts from the next showing on.
 */
#include "economy/VideoButton.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "foundation/layouts/LayoutKit.h"
#include "tests/economy/VideoFixture.h"

namespace {

class VideoButtonTest : public videotest::VideoFixture {
protected:
    // A video button with or without an animator, built hidden; shown by the test.
    VideoButton* Build(bool withAnimator) {
        engine::Button* b = LayoutKit::MakeButton(scene(), canvas, "Video", "Watch", {190, 84}, {}, canvas,
                                                  [this] { ++clicks; });
        engine::GameObject* o = b->gameObject();
        if (withAnimator) LayoutKit::AddAnimator(o, VideoLayouts::kWatchPulseController);
        // Hidden before the component is added, so that its first showing comes when the test
        // activates the object, with the material name already set.
        o->SetActive(false);
        auto* v = o->AddComponent<VideoButton>();
        v->materialFlowLight = "FlowLight";
        return v;
    }
    static engine::Button* ButtonOf(VideoButton* v) { return v->GetComponent<engine::Button>(); }
    static engine::Animator* AnimatorOf(VideoButton* v) { return v->GetComponent<engine::Animator>(); }

    int clicks = 0;
};

TEST_F(VideoButtonTest, ShownWithAVideoReadyItIsTappableAndAnimated) {
    SetVideoReady(true);
    VideoButton* v = Build(true);
    v->gameObject()->SetActive(true);
    EXPECT_TRUE(ButtonOf(v)->interactable());
    EXPECT_TRUE(AnimatorOf(v)->enabled());
    ButtonOf(v)->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(VideoButtonTest, ShownWithoutAVideoItStaysDisabledUntilShownAgain) {
    // The fixture starts with no video ready, so nothing needs setting here.
    VideoButton* v = Build(true);
    v->gameObject()->SetActive(true);
    EXPECT_FALSE(ButtonOf(v)->interactable());
    EXPECT_FALSE(AnimatorOf(v)->enabled());

    SetVideoReady(true);
    // SetVideoReady has also raised the status event, so neither that event nor two frames of
    // updates may enable the button.
    harness.Frames(2);
    EXPECT_FALSE(ButtonOf(v)->interactable()) << "it does not follow later changes";
    ButtonOf(v)->Click();
    EXPECT_EQ(clicks, 0);

    Reshow(v);
    EXPECT_TRUE(ButtonOf(v)->interactable());
    EXPECT_TRUE(AnimatorOf(v)->enabled());
}

// GetComponent finds no animator here, so the button's own state is all that is checked.
TEST_F(VideoButtonTest, AButtonWithoutAnAnimatorStillTakesItsLook) {
    VideoButton* v = Build(false);
    v->gameObject()->SetActive(true);
    EXPECT_FALSE(ButtonOf(v)->interactable());
    SetVideoReady(true);
    Reshow(v);
    EXPECT_TRUE(ButtonOf(v)->interactable());
}

}  // namespace
