/*
 * Runs the daily level widget on a real canvas and checks its three looks: counting with the
 * slider, reward on offer, and collected with the check mark. The tests write the count to the
 * model, and the widget takes it over when it is shown, at its refresh each second, or when
 * RefreshContent is called. Until one of these happens it keeps its old text, so each test changes
 * the model first and then builds, advances or shows. A click on the collect button pays, stamps
 * the collection day and redraws in the same call.
 */
#include "rewards/QuestPassLevels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DataManager.h"
#include "foundation/UIManager.h"
#include "foundation/UISuccessful.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"
#include "rewards/PanelDailyTask.h"
#include "rewards/QuestPassLevelsModel.h"
#include "rewards/layouts/RewardLayouts.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

// Holds one widget at a time, and the pointer is null until Build runs. Tests that build inside a
// loop destroy the widget before the next round.
class QuestPassLevelsTest : public rewardstest::RewardPanelFixture {
protected:
    QuestPassLevelsTest() { SetGameNow(2024, 3, 5, 12); }

    static QuestPassLevelsModel& Model() { return QuestPassLevelsModel::Instance(); }

    // The widget is active as soon as it is built, so its first display happens in here with
    // whatever the store holds. A count or collection meant for that display has to be set before
    // this call.
    QuestPassLevels* Build() {
        engine::GameObject* root = RewardLayouts::BuildQuestPassLevels(scene(), canvas, {0, 200});
        widget = root->GetComponent<QuestPassLevels>();
        return widget;
    }
    // Today's count as the model's writers leave it, the day stamped first.
    static void SetCount(int count) {
        // Without this read the widget's own read could find an old stamp and reset the count
        // written below to 0.
        Model().IndexLevels();
        Model().SetIndexLevels(count);
    }
    void Hide() { widget->gameObject()->SetActive(false); }
    void ShowAgain() { widget->gameObject()->SetActive(true); }

    std::string Progress() const { return widget->textProgrees->text(); }
    float Fill() const { return widget->imageFill->fillAmount(); }
    // The collect object is on both for an offered and for a collected reward, so the button's
    // state, its label and the check mark are what tell the two apart.
    bool CollectOffered() const {
        return widget->objCollect->activeSelf() && !widget->objSlider->activeSelf() &&
               widget->buttonCollect->interactable() && widget->objTextCollect->activeSelf() &&
               !widget->objCheck->activeSelf();
    }
    // Once collected, the progress text no longer shows a count but the localized row that asks
    // the player to come back later.
    bool Collected() const {
        return widget->objCollect->activeSelf() && !widget->buttonCollect->interactable() &&
               !widget->objTextCollect->activeSelf() && widget->objCheck->activeSelf() &&
               Progress() == MultiLanguage::GetLanguageStringById(QuestPassLevels::kComeBackLaterRow);
    }
    bool Counting() const { return widget->objSlider->activeSelf() && !widget->objCollect->activeSelf(); }

    QuestPassLevels* widget = nullptr;
};

TEST_F(QuestPassLevelsTest, FirstUseShowsNoneOfTenAndStampsToday) {
    Build();
    EXPECT_EQ(Progress(), "0/10");
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_TRUE(Counting());
    EXPECT_EQ(store().GetString(QuestPassLevelsModel::kDayKey), std::to_string(At(2024, 3, 5, 0)));
    EXPECT_EQ(widget->textLeftTime->text(), Utility::GetFullTimeSting(12 * 3600));
}

TEST_F(QuestPassLevelsTest, ShowingTheWidgetFillsTheBarFromTheLastLevelToTheCount) {
    SetCount(4);
    Build();
    EXPECT_EQ(Progress(), "4/10");
    // The bar starts one level behind the count, at (4 - 1) / 10 = 0.3, and then moves to 4 / 10.
    // It is still on its way after 0.25 s and has arrived by 0.55 s.
    EXPECT_NEAR(Fill(), 0.3f, 1e-4);
    harness.Advance(0.25);
    EXPECT_GT(Fill(), 0.3f);
    EXPECT_LT(Fill(), 0.4f);
    harness.Advance(0.3);
    EXPECT_NEAR(Fill(), 0.4f, 1e-4);
}

TEST_F(QuestPassLevelsTest, TheWidgetRefreshesEachSecondWhileShown) {
    Build();
    SetCount(3);
    // The two steps of 0.9 and 0.2 s lie on either side of the refresh at one second.
    harness.Advance(0.9);
    EXPECT_EQ(Progress(), "0/10");
    harness.Advance(0.2);
    EXPECT_EQ(Progress(), "3/10");
    SetGameNow(2024, 3, 5, 13);
    harness.Advance(1);
    // The clock runs on from 13:00 during this step, so slightly less than 11 hours remain at the
    // refresh, which reads 10:59:59 in whole seconds.
    EXPECT_EQ(widget->textLeftTime->text(), Utility::GetFullTimeSting(11 * 3600 - 1));

    Hide();
    SetCount(10);
    harness.Advance(3);
    EXPECT_EQ(Progress(), "3/10") << "no refresh while hidden";
    ShowAgain();
    // No time passes between showing and this check, so showing alone has to refresh the widget.
    EXPECT_EQ(Progress(), "10/10");
    EXPECT_TRUE(CollectOffered());
}

struct CountCase {
    int count;
    const char* shown;
    float fill;
    bool offered;
};

TEST_F(QuestPassLevelsTest, TheCountShowsAtMostTenOfTen) {
    const std::vector<CountCase> cases = {
        {0, "0/10", 0, false},  {9, "9/10", 0.9f, false}, {10, "10/10", 1, true},
        {11, "10/10", 1, true}, {25, "10/10", 1, true},
    };
    Build();
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.count);
        // Counts above ten are real input, since levels passed on the map are counted beyond the
        // target. Only the display stops at ten; the model keeps the 11 or 25.
        SetCount(c.count);
        widget->RefreshContent();
        EXPECT_EQ(Progress(), c.shown);
        // RefreshContent sets the bar at once: a count of 9 gives 0.9 with no time advanced,
        // unlike the animated fill on showing.
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        EXPECT_EQ(CollectOffered(), c.offered);
        EXPECT_EQ(Counting(), !c.offered);
    }
}

TEST_F(QuestPassLevelsTest, TenWinsShownByTheLevelCompleteScreenOfferTheReward) {
    Build();
    for (int win = 0; win < 11; ++win) PanelDailyTask::CountLevelComplete();
    harness.Advance(1);
    EXPECT_EQ(Model().IndexLevels(), 10) << "the eleventh win does not count";
    EXPECT_TRUE(CollectOffered());
}

TEST_F(QuestPassLevelsTest, CollectingPaysThirtyCoinsAnnouncesThemAndShowsTheCheckMark) {
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        // The first round leaves today's collection stamp behind, and with it the second round
        // would start as collected.
        store().DeleteKey(QuestPassLevelsModel::kCollectDayKey);
        store().SetString(std::string(MultiLanguage::kLanguageKey), language);
        SetCount(10);
        Build();
        // Coins from the first round stay in the store, so payment is measured as a difference.
        const int gold = DataManager::GetGoldCount();
        ASSERT_TRUE(CollectOffered());
        widget->buttonCollect->Click();

        EXPECT_EQ(DataManager::GetGoldCount(), gold + 30);
        EXPECT_TRUE(Model().IsCollected());
        EXPECT_TRUE(Collected()) << "at once, before the next refresh";
        auto* popup = dynamic_cast<UISuccessful*>(UIManager::Instance().TopPanel());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(UISuccessful::type, UISuccessfullType::Coins);
        EXPECT_EQ(UISuccessful::title, MultiLanguage::GetLanguageStringById(22));
        // The expected text is joined from the same language rows the game uses, so the test fixes
        // the order of the parts and the amount, whatever the language.
        EXPECT_EQ(UISuccessful::content, MultiLanguage::GetLanguageStringById(23) + " 30 " +
                                             MultiLanguage::GetLanguageStringById(49));
        widget->buttonCollect->Click();
        EXPECT_EQ(DataManager::GetGoldCount(), gold + 30) << "the button is no longer interactable";

        // Several refreshes pass here, and none of them may bring the offer back.
        harness.Advance(3);
        EXPECT_TRUE(Collected());
        scene().DestroyImmediate(widget->gameObject());
    }
}

struct NewDayCase {
    const char* what;
    int year, month, day, hour, minute, second;
};

TEST_F(QuestPassLevelsTest, ANewDayOfTheGameClockStartsTheQuestAgainAtTheNextRefresh) {
    const std::vector<NewDayCase> cases = {
        {"just past midnight", 2024, 3, 6, 0, 0, 0},
        {"the server time moves the clock days ahead", 2024, 3, 9, 15, 0, 0},
    };
    for (const NewDayCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetGameNow(2024, 3, 5, 23, 59, 59);
        // In the second round the stored day is still 6 March, ahead of the clock just set back to
        // the 5th. A stamp ahead of the clock counts as today, so the 10 written here is kept.
        SetCount(10);
        Model().SetCollected();
        Build();
        EXPECT_TRUE(Collected());

        SetGameNow(c.year, c.month, c.day, c.hour, c.minute, c.second);
        // One refresh has to undo both the full count and the collection, however many days the
        // clock jumped.
        harness.Advance(1);
        EXPECT_EQ(Progress(), "0/10");
        EXPECT_TRUE(Counting());
        EXPECT_EQ(store().GetString(QuestPassLevelsModel::kDayKey),
                  std::to_string(At(c.year, c.month, c.day, 0)));
        scene().DestroyImmediate(widget->gameObject());
    }
}

}  // namespace
