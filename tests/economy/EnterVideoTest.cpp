/*
 * Tests the button that leads to the free video panel and shows the day's progress towards five
 * coin videos. The layout is built under the fixture's canvas, the count is set through the
 * fixture or DataManager, and then text, fill and joker picture are read back. The display follows
 * count changes while the button exists, restarts on a new day, and the button itself stays hidden
 * until enough levels are open.
 */
#include "economy/EnterVideo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/FreeCoinsAndBoosters.h"
#include "economy/VideoItem.h"
#include "economy/layouts/VideoLayouts.h"
#include "engine/ui/Button.h"
#include "foundation/DataManager.h"
#include "tests/economy/VideoFixture.h"

namespace {

class EnterVideoTest : public videotest::VideoFixture {
protected:
    // Ten is the lowest count at which the button shows; with nine, the other tests would get a
    // hidden one.
    EnterVideoTest() { SetOpenLevels(10); }

    EnterVideo* Build() {
        root = VideoLayouts::BuildEnterVideo(scene(), canvas, {0, -400});
        // The true argument includes inactive children, needed when nine open levels leave the
        // button hidden.
        return root->GetComponentInChildren<EnterVideo>(true);
    }

    engine::GameObject* root = nullptr;
};

struct CountCase {
    int count;
    std::string text;
    float fill;
    bool joker;
};

// The fill is count / 5, so 3 gives 0.6. The joker picture goes away only at the fifth video.
const std::vector<CountCase> kCountCases = {
    {0, "0/5", 0, true},
    {3, "3/5", 0.6f, true},
    {4, "4/5", 0.8f, true},
    {5, "5/5", 1, false},
};

TEST_F(EnterVideoTest, ShowsTheDaysCoinVideosOutOfFiveAndTheJokerStillToWin) {
    EnterVideo* e = Build();
    ASSERT_NE(e, nullptr);
    for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(c.count);
        SetVideoCount(c.count);
        // Each case is read after a fresh showing; following a change without one is the next
        // test's subject.
        Reshow(e);
        EXPECT_EQ(e->countText->text(), c.text);
        EXPECT_FLOAT_EQ(e->slider->fillAmount(), c.fill);
        EXPECT_EQ(e->imgJoker->gameObject()->activeSelf(), c.joker);
    }
}

TEST_F(EnterVideoTest, FollowsTheCountWhileItExists) {
    SetVideoCount(3);
    EnterVideo* e = Build();
    EXPECT_EQ(e->countText->text(), "3/5");
    DataManager::ChangeVideoCount(1);
    EXPECT_EQ(e->countText->text(), "4/5");
    DataManager::ChangeVideoCount(1);
    EXPECT_EQ(e->countText->text(), "5/5");
    EXPECT_FALSE(e->imgJoker->gameObject()->activeSelf());

    // Once the button is gone, a change of the count must not reach it.
    const size_t listeners = DataManager::OnVideoCountChange.Count();
    scene().DestroyImmediate(root);
    EXPECT_EQ(DataManager::OnVideoCountChange.Count(), listeners - 1);
    DataManager::ChangeVideoCount(1);
}

TEST_F(EnterVideoTest, ANewDayAfterFiveVideosStartsAgainAtNought) {
    // The five videos are stored under day 4, which is not the fixture's current day, so they no
    // longer count.
    SetVideoCount(5, 4);
    EnterVideo* e = Build();
    EXPECT_EQ(e->countText->text(), "0/5");
    EXPECT_FLOAT_EQ(e->slider->fillAmount(), 0);
    EXPECT_TRUE(e->imgJoker->gameObject()->activeSelf());
}

TEST_F(EnterVideoTest, TheButtonOpensTheFreeVideoPanel) {
    EnterVideo* e = Build();
    e->GetComponent<engine::Button>()->Click();
    EXPECT_NE(TopAs<FreeCoinsAndBoosters>(), nullptr);
    EXPECT_EQ(PlayedCount("Sound/button_taped"), 1);
}

TEST_F(EnterVideoTest, TheButtonShowsOnlyPastTheFirstNineLevels) {
    SetOpenLevels(9);
    EnterVideo* e = Build();
    EXPECT_FALSE(e->gameObject()->activeSelf());
    SetOpenLevels(10);
    // The reshow goes through the VideoItem on the root, because the button's own object is
    // inactive at this point and has to be switched on from above.
    Reshow(root->GetComponent<VideoItem>());
    EXPECT_TRUE(e->gameObject()->activeInHierarchy());
}

}  // namespace
