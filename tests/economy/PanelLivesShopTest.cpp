// The lives shop: what it draws for each state of the lives, each offer with too few and enough coins,
// the video offer, the spare bonus lives, and the older lives widgets of the level screen.
#include "economy/PanelLivesShop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/AndroidMessageCode.h"
#include "economy/LivesModel.h"
#include "economy/PanelBonusGet.h"
#include "economy/ShowUnlimitedTime.h"
#include "economy/Strength.h"
#include "economy/SystemNotify.h"
#include "economy/VideoBonusType.h"
#include "economy/layouts/ShopLayouts.h"
#include "engine/android/AndroidSide.h"
#include "engine/ui/Button.h"
#include "foundation/DataManager.h"
#include "foundation/TickStamp.h"
#include "foundation/UIManager.h"
#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"
#include "tests/map/LevelScreenFixture.h"
#include "tests/map/PanelStubs.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

using engine::AndroidArg;

// Expected texts are looked up by row number instead of being typed out, so a changed translation
// does not break the comparisons. A row number such as 6 is therefore the thing under test, not
// its wording.
const std::string& Row(int row) {
    return MultiLanguage::GetLanguageStringById(row);
}

// Shared ground for the shop tests. A test first calls Saved, which rebuilds the lives model, then
// SetCoins where the price matters, then Open, because the panel draws itself from that state on
// entry. Several of the fields it touches are static and outlive a test, so the constructor puts
// them in a known state.
class PanelLivesShopTest : public rewardstest::RewardPanelFixture {
public:
    // A save of `lives` of `maxLives` whose refill period began `passed` seconds ago, with `bonus`
    // spare lives; the model is made from it, as at a start of the app.
    LivesModel& Saved(int lives, int maxLives, int passed = 0, int bonus = 0) {
        store().SetInt(LivesModel::kCurrentLivesKey, lives);
        store().SetInt(LivesModel::kMaxLivesKey, maxLives);
        store().SetInt(LivesModel::kBonusLivesKey, bonus);
        // The stamp is written before the clock moves, so the saved start ends up `passed` seconds
        // in the past. With the two steps swapped the stamp would equal the present time and
        // `passed` would have no effect.
        TickStamp::Write(store(), LivesModel::kLastUsedTimeKey, testsupport::GameHarness::clock().NowTicks());
        harness.MoveClock(passed);
        // The reset has to come after the keys are written and the clock is moved, since the next
        // Instance() builds the model from what the store and the clock say at that moment.
        LivesModel::ResetInstance();
        return LivesModel::Instance();
    }
    void SetCoins(int coins) { store().SetInt("Gold", coins); }

protected:
    PanelLivesShopTest() {
        ShopLayouts::Register();
        maptest::StubsOn() = true;
        for (PanelType type :
             {PanelType::GoldShop, PanelType::PassVideoNotReady, PanelType::FreeCoinsAndBoosters})
            maptest::StubStackPanel(type);
        SystemNotify::isVideoReady = false;
        SystemNotify::videoBonusType = 0;
        // A marker, not a real title. A test that still finds it after a popup knows the popup
        // left the title alone, and a test that finds a row text knows the title was set.
        UISuccessful::title = "earlier title";
        UISuccessful::content.clear();
    }
    // The stub switch and the video flag are global, so they are switched off here to keep them
    // from leaking into the next fixture.
    ~PanelLivesShopTest() override {
        maptest::StubsOn() = false;
        SystemNotify::isVideoReady = false;
    }

    // Looks the panel up by its type and not by its place on the stack. Entering a second time
    // reuses the same panel object, so a pointer kept from the first call can still be used after
    // a reopening.
    PanelLivesShop* Open() {
        panels->EnterPanel(PanelType::LivesShop);
        return Panel<PanelLivesShop>(PanelType::LivesShop);
    }
    // Name of the front panel of the stack, or an empty string when the stack is empty, so a
    // comparison fails cleanly instead of reading through null.
    std::string TopName() const { return Top() ? Top()->gameObject()->name() : ""; }
    // Success popups belong to UIManager, not to the panel stack. A popup can therefore be showing
    // while TopName still answers "LivesShop", and the two have to be checked separately.
    static UISuccessful* Popup() { return dynamic_cast<UISuccessful*>(UIManager::Instance().TopPanel()); }
    std::vector<engine::AndroidCall> Statistics() { return harness.android().CallsTo("sendStatistics"); }
    // Looks for a message that carries exactly this one code. A call with further arguments does
    // not match, and other messages sent around it do not disturb the answer.
    bool Sent(int code) {
        for (const auto& call : harness.android().CallsTo("saveParam"))
            if (call.args == std::vector<AndroidArg>{AndroidArg(code)}) return true;
        return false;
    }
    static bool On(const engine::Ref<engine::Button>& b) { return b->interactable(); }
};

// ---- What the shop draws ----

struct DrawCase {
    // The name becomes the test's suffix, so it has to be unique within its table and made of
    // letters, digits and underscores.
    const char* name;
    // Runs inside the test body with the fixture passed in. That is why Saved is public there:
    // these functions are written outside the class and could not call it otherwise.
    std::function<void(PanelLivesShopTest&)> arrange;
    // A function and not a string, because the table is built before any fixture exists. The row
    // is looked up when the test runs, after the game's data has been set up.
    std::function<std::string()> timeLeft;
    bool refill;
    bool watch;
    bool max;
    int caption;
    // The number of bonus lives as text; the test appends the label from the language table.
    std::string left;
};

class PanelLivesShopDrawTest : public PanelLivesShopTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(PanelLivesShopDrawTest, TheShopShowsTheLivesAsTheyStand) {
    const DrawCase& c = GetParam();
    // The state has to be arranged before the panel opens, since the checks below read what the
    // entry drew and no time is advanced in between.
    c.arrange(*this);
    PanelLivesShop* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->textTimeLeft->text(), c.timeLeft());
    EXPECT_EQ(On(p->buttonRefill), c.refill);
    EXPECT_EQ(On(p->buttonWatch), c.watch);
    EXPECT_EQ(On(p->buttonMax), c.max);
    EXPECT_EQ(p->textJackpotButton->text(), Row(c.caption));
    EXPECT_EQ(p->textJackpotLeft->text(), c.left + " " + Row(PanelLivesShop::kLeftRow));
    // The three prices are the same in each state, so they are fixed here and not part of the
    // table, even where the matching button is disabled.
    EXPECT_EQ(p->textRefillPrice->text(), "99");
    EXPECT_EQ(p->textMaxAddPrice->text(), "199");
    EXPECT_EQ(p->textUnlimitedPrice->text(), "299");
}

// A refill period lasts 1800 seconds: 100 seconds in, 1700 are left, shown as 28:20; 1741 seconds
// in, 59 are left, shown without minutes. Full lives and an unlimited period both disable refill
// and video, while the maximum offer is disabled only at 8 of 8. Caption row 71 appears just in
// the case that is below the maximum, has bonus lives and has no unlimited period.
INSTANTIATE_TEST_SUITE_P(
    States, PanelLivesShopDrawTest,
    ::testing::Values(DrawCase{"ThreeOfFiveAHundredSecondsIn",
                               [](PanelLivesShopTest& t) { t.Saved(3, 5, 100); },
                               [] { return Row(4) + " 28:20"; }, true, true, true, 72, "0"},
                      DrawCase{"BelowTheMaximumWithBonusLives",
                               [](PanelLivesShopTest& t) { t.Saved(3, 5, 1741, 2); },
                               [] { return Row(4) + " 59"; }, true, true, true, 71, "2"},
                      DrawCase{"FullWithBonusLives", [](PanelLivesShopTest& t) { t.Saved(5, 5, 0, 2); },
                               [] { return Row(6); }, false, false, true, 72, "2"},
                      DrawCase{"FullAtTheTopMaximum", [](PanelLivesShopTest& t) { t.Saved(8, 8); },
                               [] { return Row(6); }, false, false, false, 72, "0"},
                      DrawCase{"UnlimitedForAnHourLessASecond",
                               [](PanelLivesShopTest& t) { t.Saved(2, 5, 0, 1).AddUnlimitedLivesTime(3599); },
                               [] { return Row(5) + " 59m 59s "; }, false, false, true, 72, "1"}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

TEST_F(PanelLivesShopTest, RedrawsEverySecondWhileShownAndNotWhenClosed) {
    LivesModel& lives = Saved(3, 5, 100);
    PanelLivesShop* p = Open();
    // Brings the lives from 3 to 5, which is full. The panel is not told, so the old text must
    // survive until the next one-second beat: still there at 0.9 seconds, replaced by 1.1.
    lives.AddLives(2);
    harness.Advance(0.9);
    EXPECT_EQ(p->textTimeLeft->text(), Row(4) + " 28:20");
    harness.Advance(0.2);
    EXPECT_EQ(p->textTimeLeft->text(), Row(6));

    p->Exit();
    // Gives the closing time to finish and deactivate the object. The assertion after it makes
    // sure the next checks really concern a closed shop.
    harness.Advance(1.0);
    ASSERT_FALSE(p->gameObject()->activeSelf());
    // One life of five would draw a countdown, so the unchanged "full" text after three more
    // seconds proves that the beat has stopped.
    lives.SetCurrentLives(1);
    harness.Advance(3.0);
    EXPECT_EQ(p->textTimeLeft->text(), Row(6));
    // Entering again redraws at once and starts the beat again.
    Open();
    EXPECT_NE(p->textTimeLeft->text(), Row(6));
    // From 1 to 5 lives, so the text has to return to the full row at the next beat. This shows
    // the beat was started again and not just a single redraw made.
    lives.AddLives(4);
    harness.Advance(1.1);
    EXPECT_EQ(p->textTimeLeft->text(), Row(6));
}

// ---- The coin offers ----

struct OfferCase {
    const char* name;
    // A pointer to the handler, so that one test body serves all three offers. The handler is
    // called directly and a disabled button cannot hide a missing check inside it.
    void (PanelLivesShop::*offer)();
    int lives;
    int maxLives;
    int coins;
    std::string top;  // the stack panel in front afterwards
    int coinsAfter;
    int livesAfter;
    int maxAfter;
    // Seconds left of the unlimited period; 0 when there is none.
    int unlimitedAfter;
    const char* statistic;  // "" for none
};

class PanelLivesShopOfferTest : public PanelLivesShopTest, public ::testing::WithParamInterface<OfferCase> {};

// Each case states the whole outcome: front panel, coins, lives, maximum, unlimited time and
// statistic. An offer that charges without granting, or grants without charging, fails at least
// one of these checks.
TEST_P(PanelLivesShopOfferTest, ChargesOnlyWhenTheOfferCanBeBoughtAndPaid) {
    const OfferCase& c = GetParam();
    LivesModel& lives = Saved(c.lives, c.maxLives, 60);
    SetCoins(c.coins);
    PanelLivesShop* p = Open();
    // Forgets whatever was sent while the panel opened, so that the statistics counted below
    // belong to the offer alone.
    harness.android().Clear();
    (p->*c.offer)();
    EXPECT_EQ(TopName(), c.top);
    EXPECT_EQ(DataManager::GetGoldCount(), c.coinsAfter);
    EXPECT_EQ(lives.CurrentLives(), c.livesAfter);
    EXPECT_EQ(lives.MaxLives(), c.maxAfter);
    EXPECT_EQ(lives.GetUnlimitedLeftTime(), c.unlimitedAfter);
    const auto stats = Statistics();
    if (std::string(c.statistic).empty()) {
        EXPECT_TRUE(stats.empty());
    } else {
        // Has to stop the test on a wrong count, because the next line reads the first element.
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(stats[0].args, std::vector<AndroidArg>{AndroidArg(std::string(c.statistic))});
    }
}

// Each price is tried one coin short and exactly paid, for example 98 and 99 for the refill, where
// 99 leaves 0. A refused offer changes nothing even with coins to spare, as with 500 coins at 5 of
// 5 lives. A raised maximum also brings a life, so 7 of 7 becomes 8 of 8. The unlimited offer can
// be bought at full lives, leaves the count alone and adds 86400 seconds, which is 24 hours.
INSTANTIATE_TEST_SUITE_P(
    Offers, PanelLivesShopOfferTest,
    ::testing::Values(
        OfferCase{"RefillAtFullLivesDoesNothing", &PanelLivesShop::Buy, 5, 5, 500, "LivesShop", 500, 5, 5, 0,
                  ""},
        OfferCase{"RefillOneCoinShort", &PanelLivesShop::Buy, 2, 5, 98, "GoldShop", 98, 2, 5, 0, ""},
        OfferCase{"RefillPaid", &PanelLivesShop::Buy, 2, 5, 99, "BonusGet", 0, 5, 5, 0, "RefillLife"},
        OfferCase{"MaxAtTheTopDoesNothingEvenWithCoins", &PanelLivesShop::ButAddMaxStrength, 3, 8, 1000,
                  "LivesShop", 1000, 3, 8, 0, ""},
        OfferCase{"MaxOneCoinShort", &PanelLivesShop::ButAddMaxStrength, 7, 7, 198, "GoldShop", 198, 7, 7, 0,
                  ""},
        OfferCase{"MaxPaid", &PanelLivesShop::ButAddMaxStrength, 7, 7, 199, "LivesShop", 0, 8, 8, 0, ""},
        OfferCase{"UnlimitedOneCoinShort", &PanelLivesShop::BuyUnLimitLife, 5, 5, 298, "GoldShop", 298, 5, 5,
                  0, ""},
        OfferCase{"UnlimitedPaid", &PanelLivesShop::BuyUnLimitLife, 1, 5, 299, "BonusGet", 0, 1, 5, 86400,
                  "BuyUnlimitedLife"}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

TEST_F(PanelLivesShopTest, TheRefillPlaysTheTapEvenWhenItDoesNothing) {
    Saved(5, 5);
    PanelLivesShop* p = Open();
    // Sounds are compared as a difference, so one played during the opening does not count.
    const int before = PlayedCount("Sound/button_taped");
    p->Buy();
    EXPECT_EQ(PlayedCount("Sound/button_taped"), before + 1);
    p->ButAddMaxStrength();
    p->BuyUnLimitLife();
    EXPECT_EQ(PlayedCount("Sound/button_taped"), before + 1) << "the other two offers have no sound";
}

// The bought day is added to the hour still running, 3600 + 86400 = 90000 seconds, and does not
// replace it. The 600 coins cover the price of 299.
TEST_F(PanelLivesShopTest, TheDayOfUnlimitedLivesExtendsARunningPeriod) {
    LivesModel& lives = Saved(3, 5);
    lives.AddUnlimitedLivesTime(3600);
    SetCoins(600);
    PanelLivesShop* p = Open();
    p->BuyUnLimitLife();
    EXPECT_EQ(lives.GetUnlimitedLeftTime(), 3600 + 86400);
    auto* reward = Panel<PanelBonusGet>(PanelType::BonusGet);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->bonusSlotText[PanelBonusGet::kLives]->text(), PanelBonusGet::kUnlimitedLabel);
    EXPECT_EQ(lives.CurrentLives(), 3) << "the reward panel adds no lives for the unlimited slot";
}

// The popup's type, title and content are static fields, so they can be read without looking into
// its widgets. The title differs from the fixture's marker, which proves that this offer sets its
// own.
TEST_F(PanelLivesShopTest, OneMoreMaximumAnnouncesItselfWithTheLivesPicture) {
    Saved(4, 6);
    SetCoins(199);
    Open()->ButAddMaxStrength();
    UISuccessful* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::Lives);
    EXPECT_EQ(UISuccessful::title, Row(61));
    EXPECT_EQ(UISuccessful::content, Row(62));
}

// Goes through Click on the buttons instead of calling the handlers, so it covers the wiring of
// the layout and the refusal by a disabled button as well.
TEST_F(PanelLivesShopTest, TheLayoutsOfferButtonsReachTheirHandlersAndADisabledOneDoesNothing) {
    LivesModel& lives = Saved(2, 5, 30);
    SetCoins(99);
    PanelLivesShop* p = Open();
    p->buttonRefill->Click();
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);

    // The paid refill left the reward panel in front, so that is the panel closed here, before the
    // shop is entered again with full lives.
    panels->ExitPanel();
    harness.Advance(1.0);
    // More than enough for a refill, so the coins staying at 500 can be due only to the disabled
    // button. The maximum offer then takes 199 of them and leaves 301.
    SetCoins(500);
    Open();
    ASSERT_FALSE(On(p->buttonRefill));
    p->buttonRefill->Click();
    EXPECT_EQ(DataManager::GetGoldCount(), 500);
    p->buttonMax->Click();
    EXPECT_EQ(lives.MaxLives(), 6);
    EXPECT_EQ(DataManager::GetGoldCount(), 301);
}

// ---- The video offer ----

struct VideoCase {
    const char* name;
    bool ready;
    int openLevels;
    // Whether the request goes out; when it does not, the "not ready" panel must come up instead.
    bool asked;
};

class PanelLivesShopVideoTest : public PanelLivesShopTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(PanelLivesShopVideoTest, AsksForTheVideoOnlyWhenItCanBeShown) {
    const VideoCase& c = GetParam();
    Saved(2, 5);
    // Puts the threshold at two open levels, so that the table can test both sides of it: two
    // levels are enough and one is too few.
    DataManager::showFullAdLevel = 2;
    SetOpenLevels(c.openLevels);
    SystemNotify::isVideoReady = c.ready;
    PanelLivesShop* p = Open();
    harness.android().Clear();
    p->Video();
    EXPECT_EQ(Sent(static_cast<int>(AndroidMessageCode::VideoAd)), c.asked);
    // The bonus type tells the later video result what to grant. It must stay at the 0 set by the
    // constructor when no video was asked for.
    EXPECT_EQ(SystemNotify::videoBonusType, c.asked ? static_cast<int>(VideoBonusType::Life) : 0);
    EXPECT_EQ(TopName(), c.asked ? "LivesShop" : "PassVideoNotReady");
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 2) << "the life comes only once the video is watched";
}

// Each refusal has a single cause: the second case has plenty of levels but no video, the third
// has a video but one level too few.
INSTANTIATE_TEST_SUITE_P(Video, PanelLivesShopVideoTest,
                         ::testing::Values(VideoCase{"Ready", true, 2, true},
                                           VideoCase{"NotReady", false, 30, false},
                                           VideoCase{"ReadyButTooEarlyInTheGame", true, 1, false}),
                         [](const ::testing::TestParamInfo<VideoCase>& info) { return info.param.name; });

// ---- The bonus lives ----

struct JackpotCase {
    const char* name;
    int lives;
    int bonus;
    // Seconds of unlimited lives running when the shop opens; 0 leaves the period out altogether.
    int unlimited;
    bool toHub;
    int livesAfter;
    int bonusAfter;
};

class PanelLivesShopJackpotTest : public PanelLivesShopTest,
                                  public ::testing::WithParamInterface<JackpotCase> {};

// The button has two outcomes. Either a bonus life moves into the ordinary count and a popup says
// so, or nothing is spent and the player is led to the free-coins panel.
TEST_P(PanelLivesShopJackpotTest, SpendsABonusLifeOnlyWhereItBecomesALife) {
    const JackpotCase& c = GetParam();
    LivesModel& lives = Saved(c.lives, 5, 0, c.bonus);
    if (c.unlimited > 0) lives.AddUnlimitedLivesTime(c.unlimited);
    PanelLivesShop* p = Open();
    p->OnButtonJackpotTaped();
    EXPECT_EQ(TopName(), c.toHub ? "FreeCoinsAndBoosters" : "LivesShop");
    EXPECT_EQ(lives.CurrentLives(), c.livesAfter);
    EXPECT_EQ(lives.BonusLives(), c.bonusAfter);
    // On the way to the free-coins panel there must be no popup, and the remaining checks concern
    // a spent life, so the test ends here.
    if (c.toHub) {
        EXPECT_EQ(Popup(), nullptr);
        return;
    }
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::Lives);
    EXPECT_EQ(UISuccessful::content, Row(73));
    EXPECT_EQ(UISuccessful::title, "earlier title") << "this popup keeps the title it had";
    EXPECT_EQ(p->textJackpotLeft->text(), std::to_string(c.bonusAfter) + " " + Row(70)) << "redrawn at once";
}

// A bonus life is spent when one is left and the lives are below the maximum of 5, so 3 lives with
// 2 spare become 4 with 1. A running unlimited period does not change that rule: 3 lives still
// become 4, and full lives still keep the spare ones.
INSTANTIATE_TEST_SUITE_P(
    Bonus, PanelLivesShopJackpotTest,
    ::testing::Values(JackpotCase{"FullLivesGoToTheHubEvenWithBonusLives", 5, 2, 0, true, 5, 2},
                      JackpotCase{"NoBonusLivesGoToTheHub", 3, 0, 0, true, 3, 0},
                      JackpotCase{"BelowTheMaximumABonusLifeBecomesALife", 3, 2, 0, false, 4, 1},
                      JackpotCase{"DuringAnUnlimitedPeriodBelowTheMaximum", 3, 1, 600, false, 4, 0},
                      JackpotCase{"DuringAnUnlimitedPeriodAtFullLivesTheBonusLifeIsKept", 5, 2, 600, true, 5,
                                  2}),
    [](const ::testing::TestParamInfo<JackpotCase>& info) { return info.param.name; });

// ---- Handlers that act without charging, share and exit ----

TEST_F(PanelLivesShopTest, TheFreeHandlersGrantWithoutCharging) {
    LivesModel& lives = Saved(2, 5, 10);
    // With no coins at all, anything granted below cannot have been paid for.
    SetCoins(0);
    PanelLivesShop* p = Open();
    const int taps = PlayedCount("Sound/button_taped");
    p->OnButtonBuyRefillTaped();
    EXPECT_EQ(lives.CurrentLives(), 5);
    EXPECT_EQ(p->textTimeLeft->text(), Row(6));
    p->OnButtonBuyMaxAddTaped();
    EXPECT_EQ(lives.MaxLives(), 6);
    p->OnButtonBuyUnlimitedTaped();
    EXPECT_EQ(lives.GetUnlimitedLeftTime(), 86400);
    // One full day exactly. The parts that are zero between the days and the seconds are left out
    // of the text.
    EXPECT_EQ(p->textTimeLeft->text(), Row(5) + " 1d 0s ");
    p->OnButtonWatchTaped();
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    // One tap sound for each of the four handlers called, the video one included.
    EXPECT_EQ(PlayedCount("Sound/button_taped"), taps + 4);
    EXPECT_EQ(TopName(), "LivesShop");
}

TEST_F(PanelLivesShopTest, ShareAsksTheAndroidSideAndExitCloses) {
    Saved(5, 5);
    PanelLivesShop* p = Open();
    harness.android().Clear();
    p->Share();
    EXPECT_TRUE(Sent(static_cast<int>(AndroidMessageCode::Share)));
    p->Exit();
    // The shop was the only panel on the stack, so closing it leaves the stack empty.
    EXPECT_EQ(Top(), nullptr);
}

// ---- The older widgets ----

TEST_F(PanelLivesShopTest, StrengthRegistersItselfAndItsAddButtonOpensTheShop) {
    Saved(1, 5);
    engine::GameObject* object = scene().CreateObject("Strength", canvas);
    auto* strength = object->AddComponent<Strength>();
    EXPECT_EQ(Strength::instance.Get(), strength);
    // Neither the event nor the seconds after it have a check of their own; they pass as long as
    // the widget gets through them without failing.
    DataManager::OnStrengthChange.Raise();
    harness.Advance(2.5);
    strength->ButtonAdd();
    EXPECT_EQ(TopName(), "LivesShop");
    EXPECT_EQ(PlayedCount("Sound/button_taped"), 1);
}

struct CountdownCase {
    const char* name;
    // The day is counted within the year, starting from one: 31 + 28 + 10 gives 69 for 10 March.
    int day, hour, minute, second;  // the saved start
    const char* shown;              // nullptr: the widget hides itself
};

class ShowUnlimitedTimeTest : public PanelLivesShopTest,
                              public ::testing::WithParamInterface<CountdownCase> {};

// The start is written to the store before the widget is created, and its label is attached before
// the first frame runs, since both are needed by the time it first draws.
TEST_P(ShowUnlimitedTimeTest, CountsDownTheDayFromTheSavedStart) {
    const CountdownCase& c = GetParam();
    // 10 March is day 69 of 2027.
    harness.SetNow(2027, 3, 10, 12, 0, 0);
    store().SetInt(ShowUnlimitedTime::kDayKey, c.day);
    store().SetInt(ShowUnlimitedTime::kHourKey, c.hour);
    store().SetInt(ShowUnlimitedTime::kMinuteKey, c.minute);
    store().SetInt(ShowUnlimitedTime::kSecondKey, c.second);
    engine::GameObject* object = scene().CreateObject("Unlimited", canvas);
    auto* widget = object->AddComponent<ShowUnlimitedTime>();
    widget->time = scene().CreateObject("Time", object)->AddComponent<engine::Text>();
    // A marker that shows whether the widget ever wrote to the label; a widget that hides itself
    // must leave it as it is.
    widget->time->SetText("-");
    harness.Frames(2);
    if (!c.shown) {
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(widget->time->text(), "-");
        return;
    }
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(widget->time->text(), c.shown);
    // Two different clocks: the first call moves the time of day from which the rest is worked
    // out, the second runs the frames in which the label is redrawn. One without the other would
    // leave the text as it was.
    harness.MoveClock(1);
    harness.Advance(1.0);
    EXPECT_NE(widget->time->text(), c.shown) << "counts on each second";
}

// The time left is 24 hours less the time since the start. From 10:30 to 12:00 is an hour and a
// half, leaving 22:30:00. A start at 12:00:01 yesterday leaves one second, and one at 11:59:59 is
// a second over the day, so the widget hides. All-zero defaults lie many days back and hide it
// too.
INSTANTIATE_TEST_SUITE_P(Starts, ShowUnlimitedTimeTest,
                         ::testing::Values(CountdownCase{"JustStarted", 69, 12, 0, 0, "24:00:00"},
                                           CountdownCase{"YesterdayOneSecondLater", 68, 12, 0, 1, "00:00:01"},
                                           CountdownCase{"NinetyMinutesAgo", 69, 10, 30, 0, "22:30:00"},
                                           CountdownCase{"TheFirstRunDefaults", 0, 0, 0, 0, nullptr},
                                           CountdownCase{"ADayAndASecondAgo", 68, 11, 59, 59, nullptr}),
                         [](const ::testing::TestParamInfo<CountdownCase>& info) { return info.param.name; });

}  // namespace

namespace {

// The real shop on the whole level screen, reached from the lives counter and from a start with no life.
class LivesShopOnLevelScreenTest : public maptest::LevelScreenFixture {
protected:
    // The shop layouts are registered before the base class sets up the level screen, so they are
    // known by the time anything there can open the shop.
    void SetUp() override {
        ShopLayouts::Register();
        maptest::LevelScreenFixture::SetUp();
    }
    // Gives null when there is no manager, when the stack is empty and when another kind of panel
    // is in front, so one check for null covers all three.
    PanelLivesShop* Shop() const {
        return dynamic_cast<PanelLivesShop*>(PanelManager::instance ? PanelManager::instance->TopPanel()
                                                                    : nullptr);
    }
};

TEST_F(LivesShopOnLevelScreenTest, TheCounterAndAStartWithNoLifeOpenTheShop) {
    // The title overlay covers the screen until the player leaves it.
    game->scene().Find("/Level/LevelCanvas/StartGamePanel", true)->SetActive(false);
    ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/Menu/TopBar/Lives"));
    ASSERT_NE(Shop(), nullptr) << TopStackPanel();
    EXPECT_EQ(Shop()->textTimeLeft->text(), Row(PanelLivesShop::kLivesFullRow));
    // The first shop has to be gone before the second way in is tried; otherwise the later check
    // would find this one and pass without the play button having done anything.
    Shop()->Exit();
    game->Advance(1.0);

    // With no life left the play button must lead to the shop instead of a level, and the refill
    // must be on offer there.
    LivesModel::Instance().SetCurrentLives(0);
    ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/Menu/PlayButton"));
    ASSERT_NE(Shop(), nullptr);
    EXPECT_TRUE(Shop()->buttonRefill->interactable());
}

}  // namespace
