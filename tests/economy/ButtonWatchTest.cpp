/*
 * Checks that a watch button's caption and pulse animator mirror whether a rewarded video is
 * ready. Buttons are built on the fixture's canvas, the status is switched through SetVideoReady,
 * and the caption is compared with the localized rows. A shown button follows the status event at
 * once, a hidden one keeps its old look until it is enabled again, and a destroyed one must have
 * left the event.
 */
#include "economy/ButtonWatch.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/MultiLanguage.h"
#include "tests/economy/VideoFixture.h"

namespace {

class ButtonWatchTest : public videotest::VideoFixture {
protected:
    // The object is switched off while the component is added, so that both references are in
    // place when SetActive(true) enables it for the first time. Left active, it would be enabled
    // with no caption to write to.
    ButtonWatch* Build(const std::string& name) {
        engine::GameObject* o = LayoutKit::Node(scene(), canvas, name, {190, 84});
        auto* label = LayoutKit::Label(scene(), o, "Label", "", 30, {190, 84});
        auto* animator = LayoutKit::AddAnimator(o, VideoLayouts::kWatchPulseController);
        o->SetActive(false);
        auto* w = o->AddComponent<ButtonWatch>();
        w->textContent = label;
        w->animator = animator;
        o->SetActive(true);
        return w;
    }
    static std::string Watch() { return MultiLanguage::GetLanguageStringById(ButtonWatch::kWatchRow); }
    static std::string Loading() {
        return MultiLanguage::GetLanguageStringById(ButtonWatch::kLoadingRow) + "...";
    }
};

TEST_F(ButtonWatchTest, TheCaptionFollowsTheVideoStatusWhileShown) {
    // Pins the row to a literal, so that later comparisons with Watch() cannot pass on a missing
    // row.
    ASSERT_EQ(Watch(), "Watch");
    ButtonWatch* w = Build("Shown");
    EXPECT_EQ(w->textContent->text(), "Loading...");
    EXPECT_FALSE(w->animator->enabled());

    SetVideoReady(true);
    EXPECT_EQ(w->textContent->text(), "Watch");
    EXPECT_TRUE(w->animator->enabled());

    SetVideoReady(false);
    EXPECT_EQ(w->textContent->text(), Loading());
    EXPECT_FALSE(w->animator->enabled());
}

// A layout adds the component to a shown button and only then hands it its caption, and a panel's
// first opening does not enable it again: the caption still shows the status from the first frame.
TEST_F(ButtonWatchTest, AButtonGivenItsCaptionAfterItWasEnabledShowsTheStatusFromItsFirstFrame) {
    engine::GameObject* o = LayoutKit::Node(scene(), canvas, "Late", {190, 84});
    auto* label = LayoutKit::Label(scene(), o, "Label", "", 30, {190, 84});
    auto* w = o->AddComponent<ButtonWatch>();
    w->textContent = label;
    // Enabling happened before textContent was set, so one frame has to run to fill the caption
    // in. No animator is assigned here either.
    harness.Frames(1);
    EXPECT_EQ(label->text(), Loading());
}

TEST_F(ButtonWatchTest, AHiddenButtonChangesNothingAndIsRedrawnWhenShownAgain) {
    ButtonWatch* shown = Build("Shown");
    ButtonWatch* hidden = Build("Hidden");
    hidden->gameObject()->SetActive(false);

    SetVideoReady(true);
    EXPECT_EQ(shown->textContent->text(), Watch());
    // Still the text written during Build, when no video was ready.
    EXPECT_EQ(hidden->textContent->text(), Loading());
    EXPECT_FALSE(hidden->animator->enabled());

    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(hidden->textContent->text(), Watch());
    EXPECT_TRUE(hidden->animator->enabled());
}

TEST_F(ButtonWatchTest, ADestroyedButtonLeavesTheStatusEvent) {
    ButtonWatch* w = Build("Gone");
    // Counted after Build, so the button's own subscription is included and exactly one must go.
    const size_t listeners = SystemNotify::actionVideoStatusChanged.Count();
    scene().DestroyImmediate(w->gameObject());
    EXPECT_EQ(SystemNotify::actionVideoStatusChanged.Count(), listeners - 1);
    SetVideoReady(true);
}

}  // namespace
