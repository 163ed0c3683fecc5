/*
 * Drives the replay offer through the real panel manager and checks what a request or an exit does
 * to the panel stack, the video request count and the sounds. A test opens the panel by its type,
 * taps it through a method or a child button, then reads the fixture's counters and the top of the
 * stack. Closing is checked in two stages: the manager stops reporting the panel as open at once,
 * and the object is inactive a second later.
 */
#include "economy/PanelVideoAgain.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "economy/FreeCoinsAndBoosters.h"
#include "engine/ui/Button.h"
#include "tests/economy/VideoFixture.h"

namespace {

class PanelVideoAgainTest : public videotest::VideoFixture {
protected:
    PanelVideoAgain* Open() {
        panels->EnterPanel(PanelType::VideoAgain);
        return Panel<PanelVideoAgain>(PanelType::VideoAgain);
    }
    bool IsOpen() const { return panels->IsOpen(Panel<PanelVideoAgain>(PanelType::VideoAgain)); }
};

struct RequestCase {
    const char* what;
    std::function<void(PanelVideoAgain*)> tap;
};

TEST_F(PanelVideoAgainTest, BothRequestsCloseTheOfferAndRepeatTheLastPurposeWithoutTestingReadiness) {
    const std::vector<RequestCase> cases = {
        {"WatchVideo", [](PanelVideoAgain* p) { p->WatchVideo(); }},
        {"VideoAgain", [](PanelVideoAgain* p) { p->VideoAgain(); }},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.what);
        SystemNotify::videoBonusType = 0;
        // Readiness is off on purpose: the request must still go out, and no tip may appear.
        SystemNotify::isVideoReady = false;
        PanelVideoAgain* p = Open();
        ASSERT_NE(p, nullptr);
        // Both counters run on through the loop, so the values just before the tap serve as the
        // base; a fixed 1 would fail in the second pass.
        const int requests = VideoRequests();
        const int taps = PlayedCount("Sound/button_taped");
        c.tap(p);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(VideoRequests(), requests + 1);
        EXPECT_EQ(SystemNotify::videoBonusType, 0);
        EXPECT_EQ(PlayedCount("Sound/button_taped"), taps + 1);
        EXPECT_EQ(TopPopup(), "") << "no not-ready tip";
        harness.Advance(1);
        EXPECT_FALSE(p->gameObject()->activeSelf());
    }
}

TEST_F(PanelVideoAgainTest, OverTheFreeVideoPanelItClosesItselfOnly) {
    panels->EnterPanel(PanelType::FreeCoinsAndBoosters);
    PanelVideoAgain* p = Open();
    p->gameObject()->FindChild("Panel/ButtonWatch")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(IsOpen());
    // The panel underneath is on top again, so one tap closed one panel.
    EXPECT_NE(TopAs<FreeCoinsAndBoosters>(), nullptr);
    EXPECT_EQ(VideoRequests(), 1);
}

TEST_F(PanelVideoAgainTest, ExitRunsThePanelsExitTwice) {
    PanelVideoAgain* p = Open();
    const int exits = PlayedCount("Sound/PanelExit");
    p->gameObject()->FindChild("Panel/CloseButton")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(IsOpen());
    // One click plays the exit sound twice, yet the panel must still end up closed and inactive.
    EXPECT_EQ(PlayedCount("Sound/PanelExit"), exits + 2);
    EXPECT_EQ(VideoRequests(), 0);
    harness.Advance(1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

}  // namespace
