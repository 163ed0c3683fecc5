/*
 * Checks the lucky-spin event from its start to its payout: which level milestone opens it, how
 * long it runs, how a draw picks a prize, and how the wheel panel and the level screen's icon
 * behave. ShouldShowSpin starts an event, records it in the store under "SpinOpen" plus the
 * milestone, and sets the end time that SpinIcon counts down from. The static PanelSpin::index
 * selects the table row whose odds PrizeFor uses. Spin takes 50 coins at the tap, and the prize is
 * paid about five seconds later through PanelBonusGet.
 */
#include "rewards/PanelSpin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/PanelBonusGet.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/store/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "map/Menu.h"
#include "rewards/SpinIcon.h"
#include "rewards/layouts/PopupLayouts.h"
#include "tests/map/LevelScreenFixture.h"
#include "tests/rewards/RewardPanelFixture.h"
#include "tests/support/GameHarness.h"

namespace {

class PanelSpinTest : public ::testing::Test {
protected:
    // The row index is static and would carry over from an earlier test, so each test begins on
    // row 0.
    PanelSpinTest() { PanelSpin::index = 0; }

    engine::KeyValueStore& store() { return harness.store(); }
    static void SetOpenLevels(int count) { LevelDataManager::Instance().SetOpenLevelsCount(count); }

    testsupport::GameHarness harness;
};

// Two keys are written at the start: SpinOpen17 for the event having begun, SpinPanelTip0 for its
// announcement, numbered by table row and not by level. The window is 30 minutes, 1800 seconds.
TEST_F(PanelSpinTest, ReachingSeventeenOpenLevelsStartsAndAnnouncesTheFirstEventOnce) {
    SetOpenLevels(16);
    EXPECT_FALSE(PanelSpin::ShouldShowSpin());
    EXPECT_FALSE(store().HasKey("SpinOpen17"));
    EXPECT_EQ(SpinIcon::GetSpinTime(), 0);

    SetOpenLevels(17);
    EXPECT_TRUE(PanelSpin::ShouldShowSpin());
    EXPECT_EQ(store().GetInt("SpinOpen17"), 1);
    EXPECT_EQ(store().GetInt("SpinPanelTip0"), 1);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 1800);
    EXPECT_EQ(PanelSpin::index, 0);

    // With SpinOpen17 stored the next call starts nothing, and the window simply runs on: 1800 -
    // 600 = 1200.
    harness.MoveClock(600);
    EXPECT_FALSE(PanelSpin::ShouldShowSpin());
    EXPECT_EQ(SpinIcon::GetSpinTime(), 1200) << "a later call does not restart the window";
}

TEST_F(PanelSpinTest, MilestonesPassedAtOnceStartOneByOneEachRestartingTheWindow) {
    // 60 open levels are past the first five milestones and short of the sixth, 73.
    SetOpenLevels(60);
    const std::vector<int> milestones = {17, 26, 35, 41, 56};
    for (int row = 0; row < static_cast<int>(milestones.size()); ++row) {
        SCOPED_TRACE(milestones[row]);
        EXPECT_TRUE(PanelSpin::ShouldShowSpin());
        EXPECT_EQ(PanelSpin::index, row);
        EXPECT_EQ(store().GetInt("SpinOpen" + std::to_string(milestones[row])), 1);
        EXPECT_EQ(store().GetInt("SpinPanelTip" + std::to_string(row)), 1);
        // Full again on each pass, although the window before it still had 1800 - 300 = 1500
        // seconds to run.
        EXPECT_EQ(SpinIcon::GetSpinTime(), 1800);
        harness.MoveClock(300);
    }
    EXPECT_FALSE(PanelSpin::ShouldShowSpin());
    EXPECT_FALSE(store().HasKey("SpinOpen73"));
    // A call that starts nothing leaves the index on the row started last.
    EXPECT_EQ(PanelSpin::index, 4);
}

// Level 30 has passed 17 and 26. Row 0 is not started but already announced, so the call starts
// its window and still answers false. Row 1 counts as started, so the second call has nothing left
// to do.
TEST_F(PanelSpinTest, AnEventWhoseAnnouncementWasUsedStartsWithoutOpeningTheWheel) {
    SetOpenLevels(30);
    store().SetInt("SpinPanelTip0", 1);
    store().SetInt("SpinOpen26", 1);
    EXPECT_FALSE(PanelSpin::ShouldShowSpin());
    EXPECT_EQ(store().GetInt("SpinOpen17"), 1);
    EXPECT_EQ(SpinIcon::GetSpinTime(), 1800);
    EXPECT_FALSE(PanelSpin::ShouldShowSpin()) << "the event of 26 had already been started";
}

// Column 0 of a row is the milestone, column 1 the minutes, and the odds of the prizes follow from
// column 2.
TEST_F(PanelSpinTest, TheTableHasSixteenMilestonesOfThirtyMinutesWithOddsSummingToAHundred) {
    const int expected[PanelSpin::kRowCount] = {17,  26,  35,  41,  56,  73,  84,  96,
                                                111, 122, 135, 141, 156, 173, 184, 196};
    for (int row = 0; row < PanelSpin::kRowCount; ++row) {
        EXPECT_EQ(PanelSpin::spinData[row][0], expected[row]);
        EXPECT_EQ(PanelSpin::spinData[row][1], 30);
        int sum = 0;
        for (int prize = 0; prize < PanelSpin::kPrizeCount; ++prize)
            sum += PanelSpin::spinData[row][2 + prize];
        // A draw lies in 0 to 99, so a smaller sum would leave the highest draws without a prize.
        EXPECT_EQ(sum, 100) << "row " << row;
    }
}

TEST_F(PanelSpinTest, ADrawGivesTheFirstPrizeWhoseRunningSumOfOddsExceedsIt) {
    struct Case {
        int a, prize;
    };
    // The sum must be greater than the draw, not equal to it. With running sums that begin 15, 30,
    // a draw of 29 passes over 15 and stops at 30, prize 1, while a draw of 30 equals that sum and
    // moves on to prize 2.
    const std::vector<Case> cases = {{0, 0},  {14, 0}, {15, 1}, {29, 1}, {30, 2}, {45, 3}, {59, 3},
                                     {60, 4}, {69, 4}, {70, 5}, {80, 6}, {89, 6}, {90, 7}, {99, 7}};
    for (const Case& c : cases) EXPECT_EQ(PanelSpin::PrizeFor(c.a), c.prize) << "a = " << c.a;
    // PrizeFor takes its odds from the row in index, here the last of the 16.
    PanelSpin::index = 15;
    EXPECT_EQ(PanelSpin::PrizeFor(60), 4) << "the last row has the same odds";
}

// ---- The wheel panel ----

class PanelSpinPanelTest : public rewardstest::RewardPanelFixture {
protected:
    PanelSpinPanelTest() {
        PopupLayouts::Register();
        PanelSpin::index = 0;
        // The coin shop as a plain panel, so a test can see it entered.
        if (!engine::Scene::HasLayout("GoldShop"))
            engine::Scene::RegisterLayout("GoldShop", [](engine::Scene& s, engine::GameObject* parent) {
                // Registered layouts outlast a single test, hence the HasLayout check above. A
                // bare PanelBase is enough, as the test reads just the name of the top panel.
                engine::GameObject* root = LayoutKit::FullScreen(s, parent, "GoldShop");
                root->AddComponent<PanelBase>();
                return root;
            });
    }
    ~PanelSpinPanelTest() override { PanelSpin::index = 0; }

    PanelSpin* Open() {
        panels->EnterPanel(PanelType::UISpin);
        return Panel<PanelSpin>(PanelType::UISpin);
    }
    static void SetGold(int gold) { engine::Preferences::Store().SetInt("Gold", gold); }
    // Prizes 0 to 6 are the tools with the same numbers, prize 7 is an undo.
    static int PrizeCount(int prize) {
        return prize == 7 ? DataManager::GetUnDoCount() : DataManager::GetToolCount(prize);
    }
    // The prize the next turn draws, with the shared source seeded now.
    static int NextPrize(unsigned seed) {
        // The shared source and the local copy start from the same seed, so the copy's first
        // number is the one Spin will draw. This holds as long as nothing else draws from the
        // shared source in between and index stays the same, so call it shortly before Spin.
        engine::Random::Default().Seed(seed);
        engine::Random copy(seed);
        return PanelSpin::PrizeFor(copy.Range(0, 100));
    }
    // Whether everything under the turn button is live and white.
    static void ExpectSpinButton(PanelSpin* p, bool on) {
        engine::GameObject* b = p->spinButton;
        const engine::Color color = on ? engine::Color::White() : engine::Color{0.7f, 0.7f, 0.7f, 1};
        for (auto* image : b->GetComponentsInChildren<engine::Image>(true)) EXPECT_EQ(image->color(), color);
        for (auto* text : b->GetComponentsInChildren<engine::Text>(true)) EXPECT_EQ(text->color(), color);
        for (auto* outline : b->GetComponentsInChildren<engine::Outline>(true))
            EXPECT_EQ(outline->enabled(), on);
        for (auto* animator : b->GetComponentsInChildren<engine::Animator>(true))
            EXPECT_EQ(animator->enabled(), on);
        auto* button = b->GetComponent<engine::Button>();
        EXPECT_EQ(button->enabled(), on);
        // The loops above pass when they find nothing, so this makes sure there were outlines to
        // look at.
        EXPECT_FALSE(b->GetComponentsInChildren<engine::Outline>(true).empty());
    }
    std::vector<engine::AndroidCall> Statistics() { return harness.android().CallsTo("sendStatistics"); }
};

TEST_F(PanelSpinPanelTest, OpeningSlidesTheContentInAndShowsThePriceAndTheEventsTimeLeft) {
    // 30 minutes less 65 seconds is 1735 seconds, shown as 00:28:55.
    SpinIcon::SetSpinEndTime(30);
    harness.MoveClock(65);
    PanelSpin* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->priceText->text(), "50");
    EXPECT_EQ(p->timer->text(), "00:28:55");
    auto* content = p->panel->GetComponent<engine::RectTransform>();
    // Read before any time is advanced, while the content still stands at the offset it slides in
    // from.
    EXPECT_EQ(content->anchoredPosition().y, PanelSpin::kSlideOffsetY);
    harness.Advance(0.6);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
    // The device clock is moved separately from the advanced time, and the expected text counts
    // just the moved seconds: 1800 - 65 - 5 = 1730, or 00:28:50. The second advanced after it
    // gives the text time to redraw.
    harness.MoveClock(5);
    harness.Advance(1);
    EXPECT_EQ(p->timer->text(), "00:28:50") << "redrawn every second";
}

TEST_F(PanelSpinPanelTest, ATurnCostsFiftyCoinsStopsOnItsPrizeAndPaysItThroughTheRewardPanel) {
    for (unsigned seed : {3u, 11u, 27u}) {
        SCOPED_TRACE(seed);
        panels->OnLoadScene();
        SetGold(120);
        PanelSpin* p = Open();
        harness.Advance(0.6);
        const int prize = NextPrize(seed);
        const int before = PrizeCount(prize);
        harness.android().Clear();

        p->Spin();
        // The coins go and the prize is fixed at the tap, before the wheel has turned: 120 - 50 =
        // 70.
        EXPECT_EQ(DataManager::GetGoldCount(), 70);
        EXPECT_EQ(p->bonusIndex, prize);
        EXPECT_EQ(Statistics(),
                  (std::vector<engine::AndroidCall>{{"sendStatistics", {std::string("Spin")}}}));
        ExpectSpinButton(p, false);
        // 4.9 seconds and then 0.2 more enclose the end of the five-second turn from both sides.
        harness.Advance(4.9);
        EXPECT_EQ(Top(), p) << "still turning";

        harness.Advance(0.2);
        EXPECT_NE(TopAs<PanelBonusGet>(), nullptr);
        BonusVector expected{};
        // Prizes sit two places further on in the bonus vector, so prize 0 is entry 2 and prize 7
        // is entry 9.
        expected[static_cast<size_t>(prize + 2)] = 1;
        EXPECT_EQ(PanelBonusGet::normalBonus, expected);
        EXPECT_EQ(PanelBonusGet::bonusType, PanelBonusGet::BonusType::Normal);
        EXPECT_EQ(PrizeCount(prize), before + 1);
        ExpectSpinButton(p, true);
        // The wheel rests with the prize under the pointer, five turns on: -45 x prize - 1800 degrees.
        const float z = p->table->transform().localEulerAngles().z;
        // Prize 3 rests at 360 - 135 = 225 degrees. For prize 0 the outer remainder turns 360 into
        // 0.
        const float rest = static_cast<float>((360 - 45 * prize) % 360);
        // Adding half a degree before the remainder and taking it off after keeps an angle just
        // under a full turn close to 0: 359.9 becomes -0.1 and matches a rest of 0.
        EXPECT_NEAR(std::fmod(z + 0.5f, 360.0f) - 0.5f, rest, 0.5f);
        panels->ExitPanel();
    }
}

TEST_F(PanelSpinPanelTest, TwoTurnsInARowCostAHundredCoinsAndEachPaysThroughItsOwnRewardPanel) {
    SetGold(100);
    PanelSpin* p = Open();
    int paid = 0;
    // Seeded again for each turn, because the first turn has already used numbers from the shared
    // source. The count before is also taken per turn, as the two seeds may give different prizes.
    for (unsigned seed : {5u, 6u}) {
        const int prize = NextPrize(seed);
        const int before = PrizeCount(prize);
        p->Spin();
        harness.Advance(5.2);
        ASSERT_NE(TopAs<PanelBonusGet>(), nullptr);
        paid += PrizeCount(prize) - before;
        // Closes the reward panel on top, which must leave the wheel open for the second turn.
        panels->ExitPanel();
        harness.Advance(0.5);
        ASSERT_EQ(Top(), p);
    }
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
}

TEST_F(PanelSpinPanelTest, TooFewCoinsOpenTheCoinShopAndChangeNothing) {
    // One coin short of the price.
    SetGold(49);
    PanelSpin* p = Open();
    harness.Advance(0.6);
    harness.android().Clear();
    p->Spin();
    EXPECT_EQ(Top()->gameObject()->name(), "GoldShop");
    EXPECT_EQ(DataManager::GetGoldCount(), 49);
    EXPECT_TRUE(Statistics().empty());
    ExpectSpinButton(p, true);
    // No tween on the wheel means that the refused turn did not begin.
    EXPECT_FALSE(engine::Tweens::IsTweening(p->table->transform()));
}

TEST_F(PanelSpinPanelTest, ClosingSlidesTheContentAwayThenHidesThePanelAndATurnUnderWayStillPays) {
    SetGold(50);
    PanelSpin* p = Open();
    harness.Advance(0.6);
    const int prize = NextPrize(8);
    const int before = PrizeCount(prize);
    p->Spin();
    // Cleared after Spin so that its sounds stay out of the count for closing.
    harness.audio().Clear();
    p->Exit();
    EXPECT_EQ(PlayedCount("Sound/PanelExit"), 1);
    // Halfway through the slide the panel must still be active. Hiding it at once would cut the
    // animation off.
    harness.Advance(0.3);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    harness.Advance(0.3);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_NEAR(p->panel->GetComponent<engine::RectTransform>()->anchoredPosition().y,
                PanelSpin::kSlideOffsetY, 1e-3);
    // 0.6 + 5 seconds is past the end of the turn, so the prize has to arrive although its panel
    // is already hidden.
    harness.Advance(5);
    EXPECT_EQ(PrizeCount(prize), before + 1) << "the coins were spent";
}

// ---- On the level screen ----

class PanelSpinSceneTest : public maptest::LevelScreenFixture {
protected:
    void SetUp() override {
        PopupLayouts::Register();
        LevelScreenFixture::SetUp();
        store().SetInt(Menu::kChickenHasOpenKey, 1);
        store().SetInt("new_piggy0", 1);
    }
    // The lucky-spin icon on the level screen: the one the screen's layout places, else one of the test's.
    SpinIcon* Icon() {
        engine::GameObject* menuObject = menu().gameObject();
        if (auto* icon = menuObject->GetComponentInChildren<SpinIcon>(true)) return icon;
        return PopupLayouts::BuildSpinIcon(game->scene(), menuObject, {290, 290})->GetComponent<SpinIcon>();
    }
};

TEST_F(PanelSpinSceneTest, ReachingSeventeenOpenLevelsOpensTheWheelOnceAndTheIconCountsDown) {
    SpinIcon* icon = Icon();
    // One frame lets the icon bring its slot up to date. No event has started, so the slot is
    // hidden.
    game->Frames(1);
    EXPECT_FALSE(icon->slot->activeSelf());

    SetOpenLevels(17);
    // The open levels alone do not bring up the wheel in this test: the arrival on the level
    // screen comes after them, and the wheel is looked for a second later.
    Arrive();
    game->Advance(1);
    EXPECT_EQ(TopStackPanel(), "UISpin");
    EXPECT_NE(dynamic_cast<PanelSpin*>(PanelManager::instance->TopPanel()), nullptr);
    EXPECT_EQ(store().GetInt("SpinOpen17"), 1);
    EXPECT_EQ(store().GetInt("SpinPanelTip0"), 1);
    EXPECT_TRUE(icon->slot->activeSelf());
    EXPECT_EQ(icon->timer->text(), "00:30:00");

    PanelManager::instance->ExitPanel();
    game->Advance(1);
    // A second arrival with the same levels finds event 17 started and announced, so the wheel
    // stays closed.
    Arrive();
    game->Advance(1);
    EXPECT_NE(TopStackPanel(), "UISpin");

    // Moves the clock by the whole window of 30 x 60 seconds. The second advanced after it lets
    // the icon notice the end and hide its slot.
    game->MoveClock(1800);
    game->Advance(1);
    EXPECT_FALSE(icon->slot->activeSelf()) << "the event is over";
}

}  // namespace
