/*
 * Checks the video offer's daily progress display and its two ways of asking for a video, through
 * a panel opened by the manager. The tests set the day's count and the static readiness flag
 * before opening, then click a child button or call the panel directly. Unlike the replay offer, a
 * request here depends on readiness: without a video the panel stays open under a tip.
 */
#include "economy/PanelVideo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/economy/VideoFixture.h"

namespace {

class PanelVideoTest : public videotest::VideoFixture {
protected:
    PanelVideo* Open() {
        panels->EnterPanel(PanelType::Video);
        return Panel<PanelVideo>(PanelType::Video);
    }
    bool IsOpen() const { return panels->IsOpen(Panel<PanelVideo>(PanelType::Video)); }
    static engine::Button* Child(PanelVideo* p, const std::string& path) {
        return p->gameObject()->FindChild(path)->GetComponent<engine::Button>();
    }
};

TEST_F(PanelVideoTest, ShowsTheDaysCountAtEachEntry) {
    const std::vector<std::pair<int, std::string>> cases = {{0, "0/5"}, {2, "2/5"}, {5, "5/5"}};
    for (const auto& [count, text] : cases) {
        SCOPED_TRACE(count);
        SetVideoCount(count);
        PanelVideo* p = Open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->countText->text(), text);
        // A count of 2 gives 2 / 5 = 0.4; without the cast the integer division would give 0.
        EXPECT_FLOAT_EQ(p->slider->fillAmount(), static_cast<float>(count) / 5);
        Child(p, "Panel/CloseButton")->Click();
        EXPECT_FALSE(IsOpen());
        harness.Advance(1);
    }
}

TEST_F(PanelVideoTest, WatchClosesTheOfferAndAsksForAVideoOfTheLastPurpose) {
    SystemNotify::isVideoReady = true;
    // The purpose must still be 21 after the request, which shows that the panel repeats the last
    // purpose and does not pick its own.
    SystemNotify::videoBonusType = 21;
    PanelVideo* p = Open();
    Child(p, "Panel/ButtonWatch")->Click();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(VideoRequests(), 1);
    EXPECT_EQ(SystemNotify::videoBonusType, 21);
    EXPECT_EQ(PlayedCount("Sound/button_taped"), 1);

    // The ready flag is still on, and the request count is cumulative, hence 2.
    Open()->VideoAgain();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(VideoRequests(), 2);
}

// With no video ready the Watch button is greyed out, and the second request says so (as the lives shop
// does) and keeps the offer open instead of doing nothing.
TEST_F(PanelVideoTest, WithNoVideoReadyWatchIsGreyedAndTheOtherRequestSaysSo) {
    SystemNotify::isVideoReady = false;
    PanelVideo* p = Open();
    EXPECT_FALSE(Child(p, "Panel/ButtonWatch")->interactable());
    // Called directly, since the greyed button cannot stand in for this path.
    p->VideoAgain();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(VideoRequests(), 0);
    ASSERT_NE(panels->TopPanel(), nullptr);
    EXPECT_EQ(panels->TopPanel()->gameObject()->name(), "PassVideoNotReady");
}

}  // namespace
