// The sale widget: a saved countdown that falls one second a tick while the game runs, goes out when it
// ends, and comes back twice for two hours, at 30 and at 50 open levels, for players who never bought.
#include "economy/SaleOff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/layouts/OfferLayouts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/economy/OffersFixture.h"

namespace {

class SaleOffTest : public economytest::OffersFixture {
protected:
    void SetTime(int h, int m, int s) {
        store().SetInt(SaleOff::kHourKey, h);
        store().SetInt(SaleOff::kMinuteKey, m);
        store().SetInt(SaleOff::kSecondKey, s);
    }
    // The widget as the level screen builds it; its first showing is at once.
    SaleOff* Build() {
        sale = OfferLayouts::BuildSaleOff(scene(), canvas, {0, 0});
        return sale;
    }
    std::string Shown() const { return sale->timer[0]->text(); }
    std::string Digits() const {
        std::string s;
        for (const auto& image : sale->timerImage1) s += image->sprite().back();
        return s;
    }
    bool VisualsOn() const {
        bool on = true;
        for (const auto& image : sale->image) on = on && image->enabled();
        for (const auto& text : sale->text) on = on && text->enabled();
        for (const auto& effect : sale->effect) on = on && effect->activeSelf();
        return on;
    }
    bool VisualsOff() const {
        bool off = true;
        for (const auto& image : sale->image) off = off && !image->enabled();
        for (const auto& text : sale->text) off = off && !text->enabled();
        for (const auto& effect : sale->effect) off = off && !effect->activeSelf();
        return off;
    }
    void Reshow() {
        sale->gameObject()->SetActive(false);
        sale->gameObject()->SetActive(true);
    }
    // Runs the sale out: the tick that stores 0, then the one that finds it.
    void RunOut() {
        SetTime(0, 0, 1);
        harness.Advance(2.1);
    }

    SaleOff* sale = nullptr;
};

TEST_F(SaleOffTest, AFreshSaleCountsDownOneSecondATickAndKeepsItsTimeAcrossARestart) {
    SetTime(32, 0, 0);
    Build();
    harness.Frames(1);
    EXPECT_EQ(Shown(), "31:59:59");
    EXPECT_EQ(Digits(), "315959");
    EXPECT_EQ(sale->timerImage2[0]->sprite(), "ui_num_3");
    EXPECT_TRUE(VisualsOn());
    harness.Advance(10);
    EXPECT_EQ(Shown(), "31:59:49");
    EXPECT_EQ(Int(SaleOff::kHourKey), 31);
    EXPECT_EQ(Int(SaleOff::kMinuteKey), 59);
    EXPECT_EQ(Int(SaleOff::kSecondKey), 49);

    // The device clock plays no part: a restart an hour later carries on from the saved time.
    scene().DestroyImmediate(sale->gameObject());
    harness.ReopenStore();
    harness.MoveClock(3600);
    Build();
    harness.Frames(1);
    EXPECT_EQ(Shown(), "31:59:48");
}

TEST_F(SaleOffTest, ATapOnARunningSaleOpensTheCoinShopAndAnOverSaleTakesNoTap) {
    SetTime(1, 0, 0);
    Build();
    harness.Frames(1);
    auto* tap = sale->gameObject()->GetComponent<engine::Button>();
    tap->Click();
    EXPECT_EQ(TopName(), "GoldShop");
    EXPECT_EQ(PlayedCount("Sound/button_taped"), 1);
    panels->ExitPanel();
    // Its picture goes out with the sale, and with it what catches the tap.
    sale->Show(false);
    EXPECT_FALSE(sale->gameObject()->GetComponent<engine::Image>()->enabled());
}

TEST_F(SaleOffTest, ShowingTheWidgetAgainRestartsTheOneTickAndHidingItDoesNotStopIt) {
    SetTime(1, 0, 0);
    Build();
    harness.Frames(1);
    for (int i = 0; i < 5; ++i) Reshow();
    harness.Advance(3.5);
    // One tick at a time: the restart's first tick and three more, not five ticks a second.
    EXPECT_EQ(SaleOff::TimeLeft(), 3599 - 4);
    sale->gameObject()->SetActive(false);
    harness.Advance(5);
    EXPECT_EQ(SaleOff::TimeLeft(), 3599 - 9);
}

TEST_F(SaleOffTest, TheSaleEndsOneTickAfterShowingZeroAndStaysOverAcrossARestart) {
    SetTime(0, 0, 2);
    Build();
    harness.Frames(1);
    EXPECT_EQ(Shown(), "00:00:01");
    harness.Advance(1);
    EXPECT_EQ(Shown(), "00:00:00");
    EXPECT_TRUE(VisualsOn());
    EXPECT_EQ(Int(SaleOff::kSaleOffKey), 0);
    harness.Advance(1);
    EXPECT_TRUE(VisualsOff());
    EXPECT_EQ(Int(SaleOff::kSaleOffKey), 1);
    EXPECT_FALSE(sale->IsInvoking(SaleOff::kTimerName));

    // Below 30 open levels nothing brings it back.
    SetOpenLevels(29);
    harness.ReopenStore();
    Reshow();
    harness.Advance(2);
    EXPECT_TRUE(VisualsOff());
    EXPECT_EQ(SaleOff::TimeLeft(), 0);
}

struct RearmCase {
    const char* name;
    int openLevels;
    int haveBought;
    int reset30;
    int reset50;
    bool rearmed;
    const char* markSet;  // the re-arm key that the re-arm marks
};

TEST_F(SaleOffTest, AnOverSaleIsRearmedForTwoHoursAtThirtyAndFiftyOpenLevelsOnlyForPlayersWhoNeverBought) {
    const std::vector<RearmCase> cases = {
        {"35 levels, never bought", 35, 0, 0, 0, true, SaleOff::kReset30Key},
        {"29 levels", 29, 0, 0, 0, false, nullptr},
        {"35 levels, bought", 35, 1, 0, 0, false, nullptr},
        {"35 levels, 30 used", 35, 0, 1, 0, false, nullptr},
        {"50 levels, 30 used", 50, 0, 1, 0, true, SaleOff::kReset50Key},
        {"50 levels, neither used: 30 first", 50, 0, 0, 0, true, SaleOff::kReset30Key},
        {"80 levels, both used", 80, 0, 1, 1, false, nullptr},
        {"80 levels, 30 used, bought", 80, 1, 1, 0, false, nullptr},
    };
    for (const RearmCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (sale) scene().DestroyImmediate(sale->gameObject());
        SetTime(0, 0, 0);
        store().SetInt(SaleOff::kSaleOffKey, 1);
        store().SetInt(SaleOff::kHaveBoughtGoldKey, c.haveBought);
        store().SetInt(SaleOff::kReset30Key, c.reset30);
        store().SetInt(SaleOff::kReset50Key, c.reset50);
        SetOpenLevels(c.openLevels);
        Build();
        harness.Frames(1);
        if (c.rearmed) {
            EXPECT_EQ(Shown(), "01:59:59");
            EXPECT_TRUE(VisualsOn());
            EXPECT_EQ(Int(SaleOff::kSaleOffKey), 0);
            EXPECT_EQ(Int(c.markSet), 1);
        } else {
            EXPECT_TRUE(VisualsOff());
            EXPECT_EQ(Int(SaleOff::kSaleOffKey), 1);
            EXPECT_EQ(SaleOff::TimeLeft(), 0);
        }
        EXPECT_EQ(Int(SaleOff::kReset30Key), c.reset30 || (c.rearmed && c.markSet == SaleOff::kReset30Key));
        EXPECT_EQ(Int(SaleOff::kReset50Key), c.reset50 || (c.rearmed && c.markSet == SaleOff::kReset50Key));
    }
}

TEST_F(SaleOffTest, ASaleLeftAtZeroButNotYetMarkedOverIsRearmedWithASingleTick) {
    // The game stopped between the tick that stored 00:00:00 and the one that would have found it.
    SetTime(0, 0, 0);
    SetOpenLevels(35);
    Build();
    harness.Advance(3.5);
    EXPECT_EQ(SaleOff::TimeLeft(), 7200 - 4);
    EXPECT_EQ(Int(SaleOff::kSaleOffKey), 0);
}

TEST_F(SaleOffTest, TheSecondRearmWaitsUntilTheFirstSaleIsOverAndThereAreNoMore) {
    SetTime(0, 0, 0);
    store().SetInt(SaleOff::kSaleOffKey, 1);
    SetOpenLevels(55);
    Build();
    harness.Frames(1);
    EXPECT_EQ(Int(SaleOff::kReset30Key), 1);
    EXPECT_EQ(Int(SaleOff::kReset50Key), 0);
    // Showing it again while the first re-armed sale runs changes nothing.
    Reshow();
    harness.Frames(1);
    EXPECT_EQ(Int(SaleOff::kReset50Key), 0);
    EXPECT_GT(SaleOff::TimeLeft(), 7000);

    RunOut();
    EXPECT_TRUE(VisualsOff());
    Reshow();
    harness.Frames(1);
    EXPECT_EQ(Int(SaleOff::kReset50Key), 1);
    EXPECT_EQ(Shown(), "01:59:59");

    RunOut();
    Reshow();
    harness.Advance(2);
    EXPECT_TRUE(VisualsOff());
    EXPECT_EQ(SaleOff::TimeLeft(), 0);
}

}  // namespace
