// The timed gift packs' panel and its seven pages: a page shows at an entry only while its pack's offer
// window is open, with the pack's prices and contents, its countdown and an exit after a delay; the
// strip moves one page at a time within the pages shown; buy controls start the store purchase.
#include "economy/PanelTimerGift.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/PanelExtraGold.h"
#include "economy/PanelJokerPack.h"
#include "economy/PanelSeasonGift.h"
#include "economy/StoreItem.h"
#include "economy/TimerGiftIcon.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/economy/OffersFixture.h"

namespace {

// Fixture for the gift panel. Pack settings and offer windows have to be in place before Open,
// because the pages are filled and chosen then. Two clocks matter: MoveClock changes the time of
// day that the countdowns are worked out from, while Advance runs the frames, beats and animations
// and leaves that time alone.
class PanelTimerGiftTest : public economytest::OffersFixture {
protected:
    PanelTimerGiftTest() {
        // Pack settings of the test's own, shaped like the packaged ones.
        auto set = [](GiftData::GiftPackData& pack, GiftType type, std::string price,
                      std::vector<int> bonus) {
            pack.giftType = type;
            pack.price = std::move(price);
            pack.bonus = std::move(bonus);
        };
        // Prices are one comma-separated text and contents a flat list of numbers. One price list
        // has a space after a comma to show that it is dropped, and the firework pack has one
        // price more than its page can show.
        GiftData& packs = Packs();
        set(packs.starterPack, GiftType::StarterPack, "1.99", {3, 500});
        set(packs.progressBooster, GiftType::ProgressBooster, "4.99", {1200, 2, 3, 4, 5});
        set(packs.extraCoins, GiftType::ExtraCoins, "1.99, 4.99,9.99", {300, 900, 2000});
        set(packs.fireworkBlast, GiftType::FireworkBlast, "2.99,5.99", {3, 600});
        set(packs.livesBundle, GiftType::LivesBundle, "2.99", {5, 500});
        set(packs.seasonGift, GiftType::SeasonGift, "3.99,7.99", {800, 1, 3, 2, 1800, 2, 5, 2, 2});
        set(packs.jokerPack, GiftType::JokerPack, "1.99,4.99,9.99", {3, 300, 8, 800, 20, 2000});
    }
    // One test installs a log sink that writes into a vector local to that test. It is removed
    // here so that nothing logged later reaches a vector that is gone.
    ~PanelTimerGiftTest() override { engine::Log::SetSink({}); }

    // Opened by its name, as the icon's layout control does.
    PanelTimerGift* Open() {
        panels->EnterPanel(std::string(PanelTypeName(PanelType::TimerGift1)));
        return Panel<PanelTimerGift>(PanelType::TimerGift1);
    }
    void Close() { panels->ExitPanel(); }

    // Finds a page by its pack whether it is shown or hidden, so contents can be checked without
    // an open window. The panel must have been opened before, since it is used without a check.
    PanelGiftBase* Page(GiftType type) const {
        for (const auto& page : Panel<PanelTimerGift>(PanelType::TimerGift1)->panelGiftBase)
            if (page->giftType == type) return page.Get();
        return nullptr;
    }
    // Reads the children of the strip in their order, so the result tells both which pages are
    // shown and in which order they stand.
    std::vector<GiftType> ShownPages() const {
        std::vector<GiftType> shown;
        PanelTimerGift* panel = Panel<PanelTimerGift>(PanelType::TimerGift1);
        for (engine::Transform* child :
             static_cast<engine::GameObject*>(panel->scrollRect)->transform().children())
            if (child->gameObject()->activeSelf())
                shown.push_back(child->gameObject()->GetComponent<PanelGiftBase>()->giftType);
        return shown;
    }
    static float X(const engine::Component* c) { return c->transform().localPosition().x; }
    // The strip moves against the page index: 0 for the first page, minus one page width for the
    // second, and so on.
    static float StripX(PanelTimerGift* panel) {
        return static_cast<engine::GameObject*>(panel->scrollRect)->transform().localPosition().x;
    }
    static std::vector<std::string> Texts(const std::vector<engine::Ref<engine::Text>>& labels) {
        std::vector<std::string> texts;
        for (const auto& label : labels) texts.push_back(label->text());
        return texts;
    }
    // Clicks without asking whether the object is visible, so a test that cares about that has to
    // check it with Shown first.
    static void Press(const engine::Ref<engine::GameObject>& object) {
        object->GetComponent<engine::Button>()->Click();
    }
};

TEST_F(PanelTimerGiftTest, WithNoOpenWindowEveryPageHidesAndTheStripWaitsOnePageToTheRight) {
    PanelTimerGift* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->panelGiftBase.size(), 7u);
    EXPECT_EQ(PlayedCount("Sound/OpenGiftPanel"), 1);
    EXPECT_TRUE(ShownPages().empty());
    EXPECT_EQ(panel->giftIndexMax, 0);
    // With no page to stand on the index is -1, which by the same rule puts the strip at plus one
    // page width, out of view.
    EXPECT_EQ(panel->giftIndex, -1);
    harness.Advance(0.6);
    EXPECT_FLOAT_EQ(StripX(panel), PanelTimerGift::kPageWidth);
    EXPECT_FALSE(Shown(panel->last));
    EXPECT_FALSE(Shown(panel->next));
    EXPECT_FALSE(TimerGiftIcon::ShowGiftPanel());
}

// Three windows of 10, 20 and 30 minutes give three pages, placed at 0, 1 and 2 page widths with
// no gaps for the hidden packs. An arrow is hidden when there is no page on its side.
TEST_F(PanelTimerGiftTest, OpenWindowsShowTheirPagesSideBySideAndTheArrowsMoveOnePageAtATime) {
    TimerGiftIcon::SetTimerPackTime(GiftType::ExtraCoins, 10);
    TimerGiftIcon::SetTimerPackTime(GiftType::LivesBundle, 20);
    TimerGiftIcon::SetTimerPackTime(GiftType::JokerPack, 30);
    PanelTimerGift* panel = Open();
    EXPECT_EQ(ShownPages(),
              (std::vector<GiftType>{GiftType::ExtraCoins, GiftType::LivesBundle, GiftType::JokerPack}));
    EXPECT_EQ(X(Page(GiftType::ExtraCoins)), 0);
    EXPECT_EQ(X(Page(GiftType::LivesBundle)), PanelTimerGift::kPageWidth);
    EXPECT_EQ(X(Page(GiftType::JokerPack)), 2 * PanelTimerGift::kPageWidth);
    // This is the number of pages shown, not the last index, so with 3 the index runs from 0 to 2.
    EXPECT_EQ(panel->giftIndexMax, 3);
    EXPECT_FALSE(Shown(panel->last));
    EXPECT_TRUE(Shown(panel->next));

    // Back from the first page stays on it.
    panel->ScrollGift(-1);
    EXPECT_EQ(panel->giftIndex, 0);
    Press(panel->next);
    EXPECT_EQ(panel->giftIndex, 1);
    EXPECT_TRUE(Shown(panel->last));
    EXPECT_TRUE(Shown(panel->next));
    // The index changes at once but the strip slides, so its position is read after the slide has
    // ended.
    harness.Advance(0.6);
    EXPECT_FLOAT_EQ(StripX(panel), -PanelTimerGift::kPageWidth);
    Press(panel->next);
    EXPECT_EQ(panel->giftIndex, 2);
    EXPECT_FALSE(Shown(panel->next));
    // On past the last page stays on it.
    panel->ScrollGift(1);
    EXPECT_EQ(panel->giftIndex, 2);
    harness.Advance(0.6);
    EXPECT_FLOAT_EQ(StripX(panel), -2 * PanelTimerGift::kPageWidth);

    // Each entry starts again at the first page.
    Close();
    harness.Advance(0.6);
    Open();
    EXPECT_EQ(panel->giftIndex, 0);
    // Read without advancing time: on entry the strip is put in its place directly and does not
    // slide back from the third page.
    EXPECT_FLOAT_EQ(StripX(panel), 0);
}

TEST_F(PanelTimerGiftTest, AWindowThatClosesWhileThePanelIsOpenLeavesItsPageAtZeroUntilTheNextEntry) {
    // The window is given in minutes, so one second later 59 seconds are left.
    TimerGiftIcon::SetTimerPackTime(GiftType::StarterPack, 1);
    Open();
    PanelGiftBase* page = Page(GiftType::StarterPack);
    EXPECT_EQ(ShownPages(), std::vector<GiftType>{GiftType::StarterPack});
    harness.MoveClock(1);
    harness.Advance(1.05);
    EXPECT_EQ(page->timeText->text(), "00:00:59");
    // Now 61 seconds have passed and the window is over. The countdown stops at zero and does not
    // go negative, and the page stays, because pages are chosen on entry and not while the player
    // is looking.
    harness.MoveClock(60);
    harness.Advance(1);
    EXPECT_EQ(ShownPages(), std::vector<GiftType>{GiftType::StarterPack});
    EXPECT_EQ(page->timeText->text(), "00:00:00");
    Close();
    harness.Advance(0.6);
    Open();
    EXPECT_TRUE(ShownPages().empty());
}

TEST_F(PanelTimerGiftTest, EachEntryHidesThePageExitForTwoSecondsAndTheExitClosesThePanel) {
    TimerGiftIcon::SetTimerPackTime(GiftType::FireworkBlast, 5);
    TimerGiftIcon::SetTimerPackTime(GiftType::JokerPack, 5);
    PanelTimerGift* panel = Open();
    PanelGiftBase* tool = Page(GiftType::FireworkBlast);
    auto* joker = dynamic_cast<PanelJokerPack*>(Page(GiftType::JokerPack));
    ASSERT_NE(joker, nullptr);
    // Two rounds, to show that the delay starts anew with each entry, and to try the exit of a
    // different page in each.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_FALSE(Shown(tool->exitButton));
        // The exit is still hidden at 1.9 seconds and shown at 2.1, which puts the delay of two
        // seconds between the checks.
        harness.Advance(1.9);
        EXPECT_FALSE(Shown(tool->exitButton));
        harness.Advance(0.2);
        EXPECT_TRUE(Shown(tool->exitButton));
        EXPECT_TRUE(Shown(joker->exitButton));
        // The firework page's exit closes the panel; the joker page closes it itself.
        Press(entry == 0 ? tool->exitButton : joker->exitButton);
        // The panel leaves the stack at once, while its object stays active until the closing has
        // played, which is why time is advanced before the object is checked.
        EXPECT_EQ(Top(), nullptr);
        EXPECT_EQ(PlayedCount("Sound/PanelExit"), entry + 1);
        harness.Advance(0.6);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        if (entry == 0) Open();
    }
}

TEST_F(PanelTimerGiftTest, PagesShowTheDisplayPricesAndContentsOfTheirPacks) {
    struct Expect {
        GiftType type;
        std::vector<std::string> prices;
        std::vector<std::string> contents;
    };
    const std::vector<Expect> pages = {
        {GiftType::StarterPack, {"$1.99"}, {"x3", "500"}},
        {GiftType::ProgressBooster, {"$4.99"}, {"1200", "x2", "x3", "x4", "x5"}},
        {GiftType::ExtraCoins, {"$1.99", "$4.99", "$9.99"}, {"300", "900", "2000"}},
        // A price list longer than the page's labels shows its first items.
        {GiftType::FireworkBlast, {"$2.99"}, {"x3", "600"}},
        {GiftType::LivesBundle, {"$2.99"}, {"x5", "500"}},
        {GiftType::SeasonGift,
         {"$3.99", "$7.99"},
         {"x800", "x1", "x3", "x2", "x1800", "x2", "x5", "x2", "x2"}},
        {GiftType::JokerPack, {"$1.99", "$4.99", "$9.99"}, {"3", "300", "8", "800", "20", "2000"}},
    };
    // No window is open here, so all seven pages are hidden; they are filled from their packs all
    // the same.
    Open();
    for (const Expect& e : pages) {
        SCOPED_TRACE(std::string(GiftTypeName(e.type)));
        PanelGiftBase* page = Page(e.type);
        ASSERT_NE(page, nullptr);
        // A page fits when the pack has at least as much as its labels need, so the firework
        // pack's spare second price does no harm.
        EXPECT_TRUE(page->Fits());
        EXPECT_EQ(Texts(page->priceText), e.prices);
        EXPECT_EQ(Texts(page->bonusText), e.contents);
    }
}

TEST_F(PanelTimerGiftTest, BuyControlsStartTheirStoreItemsAndThePurchaseGrantsThroughTheDelivery) {
    // Runs over the numeric values of the gift types, which start at one, so that each pack has an
    // open window.
    for (int type = 1; type <= kGiftTypeCount; ++type)
        TimerGiftIcon::SetTimerPackTime(static_cast<GiftType>(type), 10);
    Open();
    const std::map<GiftType, std::vector<int>> items = {
        {GiftType::StarterPack, {7}},         {GiftType::ProgressBooster, {20}},
        {GiftType::ExtraCoins, {21, 22, 23}}, {GiftType::FireworkBlast, {24}},
        {GiftType::LivesBundle, {25}},        {GiftType::SeasonGift, {26, 27}},
        {GiftType::JokerPack, {17, 18, 19}},
    };
    for (const auto& [type, expected] : items) {
        SCOPED_TRACE(std::string(GiftTypeName(type)));
        harness.android().Clear();
        const int taps = PlayedCount("Sound/button_taped");
        PanelGiftBase* page = Page(type);
        // The price label sits inside its buy control, so the button to press is found on the
        // label's parent. This also checks that each price stands on the control that sells it.
        for (const auto& price : page->priceText)
            price->gameObject()->parent()->GetComponent<engine::Button>()->Click();
        std::vector<int> codes;
        // A purchase is asked for with a code of 50 plus the store item: item 7 is sent as 57, and
        // the three joker packs as 67, 68 and 69.
        for (int item : expected) codes.push_back(50 + item);
        EXPECT_EQ(SaveParams(), codes);
        EXPECT_EQ(PlayedCount("Sound/button_taped"), taps + static_cast<int>(expected.size()));
    }
    // A buy index the pages do not have buys nothing.
    harness.android().Clear();
    // The page has three packs with indices 0 to 2, so 3 is just past the end, and -1 below is
    // just before the start.
    dynamic_cast<PanelExtraGold*>(Page(GiftType::ExtraCoins))->Buy(3);
    dynamic_cast<PanelJokerPack*>(Page(GiftType::JokerPack))->Buy(-1);
    EXPECT_TRUE(SaveParams().empty());

    // The pack panel stays under the purchase; the store's delivery brings the goods.
    EXPECT_TRUE(panels->IsOpen(Panel<PanelTimerGift>(PanelType::TimerGift1)));
    // Taken before the delivery, because the check is on the difference: the second extra-coins
    // pack holds 900.
    const int coins = DataManager::GetGoldCount();
    Deliver(StoreItem::kExtraCoinsPack + 1);
    EXPECT_EQ(TopName(), "BonusGet");
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 900);
}

// A page that cannot fill all its labels must not be sold half empty, so it hides itself and
// reports an error. The settings are shortened before Open because the pages are checked when the
// panel is set up.
TEST_F(PanelTimerGiftTest, APackWhoseSettingsAreTooShortForItsPageHidesItWithALogLine) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Two prices for a page with three, and in the next line one content number for a page with
    // two.
    Packs().jokerPack.price = "1.99,4.99";
    Packs().livesBundle.bonus = {5};
    for (GiftType type : {GiftType::StarterPack, GiftType::LivesBundle, GiftType::JokerPack})
        TimerGiftIcon::SetTimerPackTime(type, 10);
    PanelTimerGift* panel = Open();
    // Exactly one error for each short pack, in the order of the pages. The count is asserted
    // first because the next lines index into the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("LivesBundle"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("JokerPack"), std::string::npos) << errors[1];
    EXPECT_FALSE(Page(GiftType::JokerPack)->Fits());
    EXPECT_FALSE(Page(GiftType::LivesBundle)->Fits());
    // The labels the settings fill are filled, the rest stay empty.
    EXPECT_EQ(Texts(Page(GiftType::JokerPack)->priceText), (std::vector<std::string>{"$1.99", "$4.99", "$"}));
    EXPECT_EQ(Texts(Page(GiftType::LivesBundle)->bonusText), (std::vector<std::string>{"x5", ""}));
    // Hidden though their windows are open; the strip counts only what it shows.
    EXPECT_EQ(ShownPages(), std::vector<GiftType>{GiftType::StarterPack});
    EXPECT_EQ(panel->giftIndexMax, 1);
    EXPECT_FALSE(Shown(panel->next));
}

// The saved type moves its pack to the front; without it the starter pack would stand before the
// lives bundle. The positions follow the new order, so the saved pack is the page the panel opens
// on.
TEST_F(PanelTimerGiftTest, ThePackNamedInTheSavedStateComesFirst) {
    store().SetInt(TimerGiftIcon::kTimerGiftTypeKey, static_cast<int>(GiftType::LivesBundle));
    TimerGiftIcon::SetTimerPackTime(GiftType::StarterPack, 10);
    TimerGiftIcon::SetTimerPackTime(GiftType::LivesBundle, 10);
    Open();
    EXPECT_EQ(ShownPages(), (std::vector<GiftType>{GiftType::LivesBundle, GiftType::StarterPack}));
    EXPECT_EQ(X(Page(GiftType::LivesBundle)), 0);
    EXPECT_EQ(X(Page(GiftType::StarterPack)), PanelTimerGift::kPageWidth);
}

TEST_F(PanelTimerGiftTest, TheSeasonTitleIsTheSetUpMonthsAndItsCountdownRunsOnlyWhileEntered) {
    // Spring, summer, autumn, winter by the month, at the edges of each season.
    const std::pair<int, std::size_t> seasons[] = {{1, 3}, {2, 3}, {3, 0},  {5, 0}, {6, 1},
                                                   {8, 1}, {9, 2}, {11, 2}, {12, 3}};
    // Seasons are numbered from spring as 0 to winter as 3, and winter wraps around the year:
    // December, January and February all give 3.
    for (const auto& [month, season] : seasons) EXPECT_EQ(PanelSeasonGift::SeasonOf(month), season) << month;
    // One minute before the end of February, so that the clock moves later in the test carry it
    // into March.
    harness.SetNow(2027, 2, 28, 23, 59, 0);
    TimerGiftIcon::SetTimerPackTime(GiftType::SeasonGift, 10);
    PanelTimerGift* panel = Open();
    auto* season = dynamic_cast<PanelSeasonGift*>(Page(GiftType::SeasonGift));
    ASSERT_NE(season, nullptr);
    auto shownTitles = [season] {
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i)
            if (season->tittle[static_cast<std::size_t>(i)]->activeSelf()) shown.push_back(i);
        return shown;
    };
    EXPECT_EQ(shownTitles(), std::vector<int>{3});
    EXPECT_EQ(season->timeText->text(), "00:10:00");
    harness.MoveClock(1);
    harness.Advance(1.05);
    EXPECT_EQ(season->timeText->text(), "00:09:59");

    // Left: the countdown stands still; the title stays the set-up month's after the month changes.
    Close();
    // In all 121 seconds have now passed since the window opened and the month is March. The
    // closed page keeps its old text, and the next entry shows 10:00 less 2:01, which is 07:59.
    harness.MoveClock(120);
    harness.Advance(2);
    EXPECT_EQ(season->timeText->text(), "00:09:59");
    Open();
    EXPECT_EQ(shownTitles(), std::vector<int>{3});
    EXPECT_EQ(season->timeText->text(), "00:07:59");
    EXPECT_EQ(panel->giftIndexMax, 1);
}

// The counterpart to the test before: the same page set up on the first day of March takes title
// 0. No window is open, so a hidden page gets its title as well.
TEST_F(PanelTimerGiftTest, ASeasonPageSetUpInMarchShowsTheSpringTitle) {
    harness.SetNow(2027, 3, 1);
    Open();
    auto* season = dynamic_cast<PanelSeasonGift*>(Page(GiftType::SeasonGift));
    ASSERT_NE(season, nullptr);
    EXPECT_TRUE(season->tittle[0]->activeSelf());
    EXPECT_FALSE(season->tittle[3]->activeSelf());
}

}  // namespace
