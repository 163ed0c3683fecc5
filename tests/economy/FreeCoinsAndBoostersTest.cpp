/*
 * Tests the panel that offers free coins and boosters for watching videos. A tap stores a purpose
 * number in SystemNotify::videoBonusType and asks for a video, or shows a toast if none is ready;
 * once the Android side reports the video watched, the grant is chosen by that stored number. The
 * first tests check the panel by itself: progress display, redraw each second, button wiring.
 * FreeVideoRoadTest adds the SystemNotify object and follows a video from tap to payout.
 */
#include "economy/FreeCoinsAndBoosters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boosters/BoosterModel.h"
#include "economy/ButtonWatch.h"
#include "economy/PanelVideoAgain.h"
#include "economy/layouts/SystemNotifyLayout.h"
#include "engine/ui/Button.h"
#include "foundation/DataManager.h"
#include "foundation/UITips.h"
#include "localization/MultiLanguage.h"
#include "tests/economy/VideoFixture.h"
#include "tests/map/PanelStubs.h"

namespace {

class FreeCoinsAndBoostersTest : public videotest::VideoFixture {
protected:
    // The jackpot panel is replaced by a stub, so its button can be tested without the real one.
    // The switch is shared state that outlives the fixture, which is why the destructor turns it
    // off again.
    FreeCoinsAndBoostersTest() {
        maptest::StubsOn() = true;
        maptest::StubPopup(UIPanelType::UIJackpot);
    }
    ~FreeCoinsAndBoostersTest() override { maptest::StubsOn() = false; }

    FreeCoinsAndBoosters* Open() {
        panels->EnterPanel(PanelType::FreeCoinsAndBoosters);
        return Panel<FreeCoinsAndBoosters>(PanelType::FreeCoinsAndBoosters);
    }
    // Asks the panel manager rather than the object, because a closed panel's object is only
    // checked for being inactive a second later.
    bool IsOpen() const {
        return panels->IsOpen(Panel<FreeCoinsAndBoosters>(PanelType::FreeCoinsAndBoosters));
    }
    int NormalVideoCount() { return store().GetInt(FreeCoinsAndBoosters::kNormalVideoCountKey, 0); }
    // Writes the store directly and raises no event, so the panel can notice it only at its next
    // redraw.
    void SetFreeJackpotDrops(int count) { store().SetInt("JackpotFreeTimes", count); }

    // The watch buttons of the layout, in order: coins, random coins, boosters 0, 1 and 2.
    static std::vector<engine::Button*> WatchButtons(FreeCoinsAndBoosters* p) {
        std::vector<engine::Button*> buttons;
        // Hidden buttons are included, and the order is that of the hierarchy. Moving a button in
        // the layout shifts the indices the tests use.
        for (ButtonWatch* w : p->gameObject()->GetComponentsInChildren<ButtonWatch>(true))
            buttons.push_back(w->GetComponent<engine::Button>());
        return buttons;
    }
    static engine::Button* ButtonAt(FreeCoinsAndBoosters* p, const std::string& path) {
        // Null when either the path or the button on it does not exist.
        engine::GameObject* o = p->gameObject()->FindChild(path);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
};

struct CountCase {
    int count;
    std::string text;
    float fill;
    bool joker;
};

TEST_F(FreeCoinsAndBoostersTest, ShowsTheDaysCoinVideosOutOfFive) {
    const std::vector<CountCase> cases = {
        {0, "0/5", 0, true},
        {3, "3/5", 0.6f, true},
        {5, "5/5", 1, false},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.count);
        SetVideoCount(c.count);
        FreeCoinsAndBoosters* p = Open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->textCurrent->text(), c.text);
        EXPECT_FLOAT_EQ(p->imageFill->fillAmount(), c.fill);
        EXPECT_EQ(p->imageJoker->gameObject()->activeSelf(), c.joker);
        // The panel is closed and opened anew for each row, so the count is read on opening. The
        // second afterwards lets the closing finish before the next round.
        p->OnButtonCloseTaped();
        harness.Advance(1);
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(FreeCoinsAndBoostersTest, RedrawsAtOnceWhenACoinVideoIsCountedAndOnANewDayWithinASecond) {
    SetVideoCount(4);
    FreeCoinsAndBoosters* p = Open();
    // The count goes from 4 to 5 and is checked without advancing time, so the redraw must come
    // from the count event.
    DataManager::ChangeVideoCount(1);
    EXPECT_EQ(p->textCurrent->text(), "5/5");
    EXPECT_FALSE(p->imageJoker->gameObject()->activeSelf());

    // Midnight passes while the panel is open: nothing announces it, the second's redraw shows it.
    harness.SetNow(2024, 3, 6, 0, 0, 1);
    // Slightly more than the one-second redraw interval, so that exactly on the second is not a
    // borderline.
    harness.Advance(1.02);
    EXPECT_EQ(p->textCurrent->text(), "0/5");
    EXPECT_TRUE(p->imageJoker->gameObject()->activeSelf());
}

// Unlike the midnight case above, the panel has not been open before, so the old count must be
// dropped on opening.
TEST_F(FreeCoinsAndBoostersTest, TheFirstOpeningOfANewDayAfterFiveVideosReadsNought) {
    SetVideoCount(5, 4);
    FreeCoinsAndBoosters* p = Open();
    EXPECT_EQ(p->textCurrent->text(), "0/5");
    EXPECT_FLOAT_EQ(p->imageFill->fillAmount(), 0);
}

struct WatchCase {
    const char* what;
    std::function<void(FreeCoinsAndBoosters*)> tap;
    bool ready;
    // Expected in videoBonusType after the tap, also when no video is ready.
    int purpose;
    int normalVideos;  // added to "NormalVideoCount"
};

TEST_F(FreeCoinsAndBoostersTest, EachWatchButtonStoresItsPurposeAndAsksForAVideoOnlyWhenOneIsReady) {
    // The booster purposes are 22 plus the index: 0, 1 and 2 store 22, 23 and 24. Only the plain
    // coin button adds to the normal video count, and only if a video is ready.
    const std::vector<WatchCase> cases = {
        {"coins, ready", [](FreeCoinsAndBoosters* p) { p->OnButtonWatch1Taped(); }, true, 0, 1},
        {"coins, not ready", [](FreeCoinsAndBoosters* p) { p->OnButtonWatch1Taped(); }, false, 0, 0},
        {"random coins, ready", [](FreeCoinsAndBoosters* p) { p->OnButtonWatchRandomTaped(); }, true, 21, 0},
        {"random coins, not ready", [](FreeCoinsAndBoosters* p) { p->OnButtonWatchRandomTaped(); }, false, 21,
         0},
        {"booster 0, ready", [](FreeCoinsAndBoosters* p) { p->OnButtonWatchBooterTaped(0); }, true, 22, 0},
        {"booster 1, not ready", [](FreeCoinsAndBoosters* p) { p->OnButtonWatchBooterTaped(1); }, false, 23,
         0},
        {"booster 2, ready", [](FreeCoinsAndBoosters* p) { p->OnButtonWatchBooterTaped(2); }, true, 24, 0},
    };
    FreeCoinsAndBoosters* p = Open();
    for (const WatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // None of the buttons stores -1, so a purpose left by the previous row cannot pass for
        // this one.
        SystemNotify::videoBonusType = -1;
        SystemNotify::isVideoReady = c.ready;
        // A not-ready row leaves its toast text behind, which would fail the next ready row's
        // check for no text.
        UITips::content.clear();
        // The counters run on through all rows, so each row compares differences instead of
        // totals.
        const int requests = VideoRequests();
        const int normal = NormalVideoCount();
        const int taps = PlayedCount("Sound/button_taped");

        c.tap(p);
        EXPECT_EQ(SystemNotify::videoBonusType, c.purpose);
        EXPECT_EQ(PlayedCount("Sound/button_taped"), taps + 1);
        EXPECT_EQ(NormalVideoCount(), normal + c.normalVideos);
        EXPECT_EQ(VideoRequests(), requests + (c.ready ? 1 : 0));
        // No toast covers the panel when a video was requested; otherwise UITips is on top with
        // language row 63.
        EXPECT_EQ(TopPopup(), c.ready ? "" : "UITips");
        EXPECT_EQ(UITips::content, c.ready ? "" : MultiLanguage::GetLanguageStringById(63));
        // The toast closes itself.
        harness.Advance(2.5);
        EXPECT_EQ(TopPopup(), "");
        EXPECT_TRUE(IsOpen()) << "the panel stays open for the next video";
    }
}

// Clicks the real buttons instead of calling the handlers, so a layout that passes the wrong index
// is caught here.
TEST_F(FreeCoinsAndBoostersTest, TheLayoutBindsTheBoosterButtonsToIndexZeroOneAndTwo) {
    SystemNotify::isVideoReady = true;
    FreeCoinsAndBoosters* p = Open();
    const std::vector<engine::Button*> buttons = WatchButtons(p);
    // Asserted before the loop, because purposes is read with the same index.
    ASSERT_EQ(buttons.size(), 5u);
    const std::vector<int> purposes = {0, 21, 22, 23, 24};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->Click();
        EXPECT_EQ(SystemNotify::videoBonusType, purposes[i]) << i;
    }
    EXPECT_EQ(VideoRequests(), 5);
}

TEST_F(FreeCoinsAndBoostersTest, TheJackpotMarkHidesWithinASecondOfTheLastFreeDrop) {
    SetFreeJackpotDrops(1);
    FreeCoinsAndBoosters* p = Open();
    EXPECT_TRUE(p->objJackpotTip->activeSelf());
    SetFreeJackpotDrops(0);
    // Half a second falls between two redraws; the 0.52 that follows brings the total to 1.02,
    // just past the next one.
    harness.Advance(0.5);
    EXPECT_TRUE(p->objJackpotTip->activeSelf()) << "no event announces it";
    harness.Advance(0.52);
    EXPECT_FALSE(p->objJackpotTip->activeSelf());
    SetFreeJackpotDrops(2);
    // Total time is now 2.02 seconds, past the second redraw, and the mark returns when drops are
    // available again.
    harness.Advance(1);
    EXPECT_TRUE(p->objJackpotTip->activeSelf());
}

TEST_F(FreeCoinsAndBoostersTest, ClosingStopsTheRedraw) {
    SetFreeJackpotDrops(1);
    FreeCoinsAndBoosters* p = Open();
    // The redraw is a repeating call registered under the method's name, so renaming
    // RefreshContent needs this string changed too.
    EXPECT_TRUE(p->IsInvoking("RefreshContent"));
    p->OnButtonCloseTaped();
    EXPECT_FALSE(IsOpen());
    // Stopped at the moment of closing, not when the object becomes inactive later.
    EXPECT_FALSE(p->IsInvoking("RefreshContent"));
    harness.Advance(1);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // Both values change while nothing redraws the panel, so the checks below depend on opening it
    // again.
    SetFreeJackpotDrops(0);
    SetVideoCount(2);
    // The result is not needed: reopening reuses the same panel object, and p remains valid.
    Open();
    EXPECT_EQ(p->textCurrent->text(), "2/5") << "redrawn when shown again";
    EXPECT_FALSE(p->objJackpotTip->activeSelf());
}

TEST_F(FreeCoinsAndBoostersTest, TheJackpotButtonOpensTheJackpot) {
    FreeCoinsAndBoosters* p = Open();
    ButtonAt(p, "Panel/Jackpot/ButtonJackpotPlay")->Click();
    EXPECT_EQ(TopPopup(), "UIJackpot");
    EXPECT_EQ(PlayedCount("Sound/button_taped"), 1);
}

TEST_F(FreeCoinsAndBoostersTest, TheWatchedRandomVideosAreSaved) {
    EXPECT_EQ(FreeCoinsAndBoosters::WatchRandomCount(), 0);
    FreeCoinsAndBoosters::SetWatchRandomCount(3);
    // The counter picks the next fixed payout, so it must survive a restart.
    harness.ReopenStore();
    EXPECT_EQ(FreeCoinsAndBoosters::WatchRandomCount(), 3);
}

// The whole road of a video: the hub asks, the Android side reports the video watched, the grant
// follows by the purpose the button stored.
class FreeVideoRoadTest : public FreeCoinsAndBoostersTest {
protected:
    // The SystemNotify object goes under the manager, and one frame runs so it has started before
    // the first message arrives.
    FreeVideoRoadTest() {
        SystemNotifyLayout::Build(scene(), scene().Find("/Manager"));
        harness.Frames(1);
        SetVideoReady(true);
    }
    // Use after a tap, since it is the tap that leaves the purpose the grant looks at.
    void Watched() {
        harness.android().SendMessage("NotifyVideoWatched", "");
        harness.Frames(1);
    }
};

TEST_F(FreeVideoRoadTest, TheMiddleBoosterButtonEarnsOneForeseeACard) {
    FreeCoinsAndBoosters* p = Open();
    // The expected count is relative, so the test does not depend on how many boosters a new
    // player starts with.
    const int before = BoosterModel::GetCount(BoosterType::ForeseeACard);
    // Index 3 in hierarchy order is booster 1, which stores purpose 23.
    WatchButtons(p)[3]->Click();
    EXPECT_EQ(SystemNotify::videoBonusType, 23);
    Watched();
    EXPECT_EQ(BoosterModel::GetCount(BoosterType::ForeseeACard), before + 1);
    EXPECT_EQ(TopPopup(), "UISuccessful");
}

TEST_F(FreeVideoRoadTest, ACoinVideoPaysFiveAndTheWatchAgainOfferAsksForAnotherCoinVideo) {
    // Starting at 2, the first video makes it 3/5 and 5 coins, the repeat 4/5 and 10 coins.
    SetVideoCount(2);
    FreeCoinsAndBoosters* p = Open();
    p->OnButtonWatch1Taped();
    Watched();
    EXPECT_EQ(DataManager::GetGoldCount(), 5);
    EXPECT_EQ(p->textCurrent->text(), "3/5");
    auto* again = TopAs<PanelVideoAgain>();
    ASSERT_NE(again, nullptr);

    // Another purpose stored meanwhile would be repeated; here the last one is the coin video's.
    again->WatchVideo();
    // The offer has closed itself and the same free video panel is on top again.
    EXPECT_EQ(TopAs<FreeCoinsAndBoosters>(), p);
    Watched();
    EXPECT_EQ(DataManager::GetGoldCount(), 10);
    EXPECT_EQ(p->textCurrent->text(), "4/5");
    EXPECT_EQ(store().GetInt(FreeCoinsAndBoosters::kNormalVideoCountKey, 0), 1) << "the offer does not count";
}

TEST_F(FreeVideoRoadTest, TheFifthCoinVideoPaysAJokerAndLaterOnesPayCoinsAgain) {
    // With four already counted, the next video is the fifth and earns the joker in place of
    // coins.
    SetVideoCount(4);
    FreeCoinsAndBoosters* p = Open();
    p->OnButtonWatch1Taped();
    Watched();
    EXPECT_EQ(p->textCurrent->text(), "5/5");
    EXPECT_FALSE(p->imageJoker->gameObject()->activeSelf());
    // Identified by object name, as the bonus panel is the one on top.
    EXPECT_EQ(Top()->gameObject()->name(), "BonusGet");
    // The bonus panel gets a second before it is left, which brings the free video panel back for
    // the next tap.
    harness.Advance(1);
    panels->ExitPanel();

    // Read after the joker, so the difference belongs to the sixth video alone.
    const int coins = DataManager::GetGoldCount();
    p->OnButtonWatch1Taped();
    Watched();
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 5);
    // The display is capped: a sixth video does not turn it into 6/5.
    EXPECT_EQ(p->textCurrent->text(), "5/5");
}

// The first seven videos pay fixed amounts picked by the saved count, so the third pays 22. From
// the eighth on the amount is random between 8 and 24 inclusive, hence a range check.
TEST_F(FreeVideoRoadTest, TheRandomCoinVideosPayTheFixedListFirst) {
    FreeCoinsAndBoosters* p = Open();
    const std::vector<int> paid = {25, 18, 22, 16, 10, 9, 15};
    for (size_t i = 0; i < paid.size(); ++i) {
        const int coins = DataManager::GetGoldCount();
        p->OnButtonWatchRandomTaped();
        Watched();
        EXPECT_EQ(DataManager::GetGoldCount(), coins + paid[i]) << i;
        // The count has moved on by one after each payout, ready to select the next entry.
        EXPECT_EQ(FreeCoinsAndBoosters::WatchRandomCount(), static_cast<int>(i) + 1);
    }
    const int coins = DataManager::GetGoldCount();
    p->OnButtonWatchRandomTaped();
    Watched();
    EXPECT_GE(DataManager::GetGoldCount(), coins + 8);
    EXPECT_LE(DataManager::GetGoldCount(), coins + 24);
}

}  // namespace
