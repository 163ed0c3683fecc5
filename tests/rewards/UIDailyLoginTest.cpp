// The daily-login calendar: what each step shows for the wait, the claim of each step with its grant
// and popup, and the level screen opening it by itself.
#include "rewards/UIDailyLogin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/BoosterType.h"
#include "economy/LivesModel.h"
#include "engine/ui/Image.h"
#include "foundation/DataManager.h"
#include "foundation/TickStamp.h"
#include "foundation/UIManager.h"
#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"
#include "map/Menu.h"
#include "rewards/DailyLoginMode.h"
#include "rewards/layouts/PopupLayouts.h"
#include "tests/map/LevelScreenFixture.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

const std::string& Row(int row) {
    return MultiLanguage::GetLanguageStringById(row);
}

// Fixture for the calendar on its own. It starts at noon of a fixed day with eight levels open,
// which the cases below treat as enough for a claim and seven as too few. No claim is recorded, so
// a test that changes nothing opens on step 0 with its reward due.
class UIDailyLoginTest : public rewardstest::RewardPanelFixture {
protected:
    UIDailyLoginTest() {
        PopupLayouts::Register();
        SetOpenLevels(8);
        SetGameNow(2024, 3, 5, 12);
    }

    // The static_cast checks nothing: it holds as long as the layout registered for this type
    // yields a UIDailyLogin. A null panel passes through as null, which the table test asserts on
    // before using it.
    UIDailyLogin* Open() {
        UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
        return static_cast<UIDailyLogin*>(UIManager::Instance().GetPanel(UIPanelType::UIDailyLogin));
    }
    static bool IsOpen(UIDailyLogin* p) { return UIManager::Instance().IsOpen(p); }
    // Writes the stored step directly, without going through a claim, so a test can start on a
    // late day or plant a value outside the calendar, such as 9.
    void SetStep(int k) { store().SetInt(DailyLoginMode::kBonusIndexKey, k); }
    // Stamps the last claim at 00:00 of the given day. The next reward comes at the following
    // midnight, so the hour of the claim does not change the wait: claimed on the 5th, with the
    // clock at noon, leaves 12 hours.
    void ClaimedOn(int year, int month, int day) {
        TickStamp::Write(store(), DailyLoginMode::kBonusTimeKey, At(year, month, day, 0));
    }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o->activeSelf(); }
    static bool IconShown(UIDailyLogin* p, int i) {
        return p->gameItems[static_cast<size_t>(i)]->gameObject()->activeSelf();
    }
    static int Undos() { return DataManager::GetUnDoCount(); }
    static int Tools(BoosterType type) { return DataManager::GetToolCount(static_cast<int>(type)); }
};

// Due means nothing has been claimed since the last midnight, Waiting that today's reward was
// taken, Unavailable that too few levels are open.
enum class Wait { Due, Waiting, Unavailable };

struct StepCase {
    const char* what;
    int step;
    Wait wait;
};

TEST_F(UIDailyLoginTest, EachStepShowsClaimedCurrentOrCoveredByTheWait) {
    const std::vector<StepCase> cases = {
        {"first day due", 0, Wait::Due},
        {"fourth day due", 3, Wait::Due},
        {"fourth day waiting", 3, Wait::Waiting},
        {"seventh day due", 6, Wait::Due},
        {"fourth day, seven open levels", 3, Wait::Unavailable},
    };
    // The cases share one fixture, so each must undo the last: the panels are cleaned up, a frame
    // runs and the claim time is deleted. Without the delete, the seventh-day case would inherit
    // today's claim from the waiting case before it and not be due.
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        UIManager::Instance().CleanUp();
        harness.Frames(1);
        store().DeleteKey(DailyLoginMode::kBonusTimeKey);
        SetStep(c.step);
        SetOpenLevels(c.wait == Wait::Unavailable ? 7 : 8);
        if (c.wait == Wait::Waiting) ClaimedOn(2024, 3, 5);
        UIDailyLogin* p = Open();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->gameItems.size(), 8u);

        switch (c.wait) {
            case Wait::Due:
                EXPECT_TRUE(p->textNext->gameObject()->activeSelf());
                EXPECT_EQ(p->textNext->text(), Row(144));
                break;
            case Wait::Waiting:
                EXPECT_EQ(p->textNext->text(), Row(10) + " 12:00:00");
                break;
            case Wait::Unavailable:
                EXPECT_FALSE(p->textNext->gameObject()->activeSelf());
                break;
        }
        EXPECT_EQ(p->buttonClaim->interactable(), c.wait == Wait::Due);
        EXPECT_EQ(p->buttonClaim->GetComponent<engine::Image>()->gray(), c.wait != Wait::Due)
            << "a claim that is not due looks it";
        // For step 3 when due, days 0 to 2 carry the claimed mark, day 3 the current mark and days
        // 4 to 6 the cover. When waiting, day 3 loses the current mark and is covered as well.
        // With too few levels it still shows as current, though the button is off.
        for (int i = 0; i < UIDailyLogin::kStepCount; ++i) {
            SCOPED_TRACE(i);
            const auto s = static_cast<size_t>(i);
            EXPECT_EQ(p->textDays[s]->text(), std::to_string(i + 1));
            EXPECT_EQ(Shown(p->objHaveClaim[s]), i < c.step);
            EXPECT_EQ(Shown(p->objCurrent[s]), i == c.step && c.wait != Wait::Waiting);
            EXPECT_EQ(Shown(p->objMasks[s]), i > c.step || (i == c.step && c.wait == Wait::Waiting));
            EXPECT_TRUE(IconShown(p, i)) << "every day shows its reward, covered or not";
            EXPECT_EQ(p->gameItems[s]->GetItem(), UIDailyLogin::kRewardItems[s]);
        }
        // The eighth icon has no day of its own, so the loop over the steps does not reach it.
        EXPECT_TRUE(IconShown(p, 7)) << "the seventh day's second item is always drawn";
    }
}

TEST_F(UIDailyLoginTest, TheWaitTextCountsDownEverySecondWhileOpen) {
    // Two seconds before midnight, with today's reward already taken, leaves a wait of 00:00:02.
    SetGameNow(2024, 3, 5, 23, 59, 58);
    ClaimedOn(2024, 3, 5);
    UIDailyLogin* p = Open();
    EXPECT_EQ(p->textNext->text(), Row(10) + " 00:00:02");
    // The clock is moved to midnight first; the 1.05 s of frames then gives the open panel time
    // for one refresh of its text. The panel is not reopened, so the text and the button have to
    // change by themselves.
    MoveGameClock(2);
    harness.Advance(1.05);
    EXPECT_EQ(p->textNext->text(), Row(144)) << "due at midnight";
    EXPECT_TRUE(p->buttonClaim->interactable());
}

TEST_F(UIDailyLoginTest, TheFirstClaimPaysUnlimitedLivesShowsThePopupAndClosesTheCalendar) {
    UIDailyLogin* p = Open();
    ASSERT_TRUE(p->buttonClaim->interactable());
    // Goes through the button itself, where other tests call the handler, so the link from button
    // to claim is covered too.
    p->buttonClaim->Click();

    // 15 minutes are 900 s; 899 leaves room for a second to pass between the grant and the check.
    EXPECT_GE(LivesModel::Instance().GetUnlimitedLeftTime(), 899);
    auto* popup = UIManager::Instance().TopPanel();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, UIManager::Instance().GetPanel(UIPanelType::UISuccessful));
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::UnlimitedLives);
    EXPECT_EQ(UISuccessful::title, Row(22));
    EXPECT_EQ(UISuccessful::content, Row(23) + " 15m " + Row(199));

    EXPECT_EQ(DailyLoginMode::Instance().BonusIndex(), 1);
    EXPECT_EQ(DailyLoginMode::Instance().GetNextBonusTime(), 43200) << "due at the next network midnight";
    // The claim redraws the open calendar: step 0 turns claimed, and step 1, now the stored one,
    // is covered because its day has not come.
    EXPECT_FALSE(p->buttonClaim->interactable());
    EXPECT_TRUE(Shown(p->objHaveClaim[0]));
    EXPECT_TRUE(Shown(p->objMasks[1]));

    // 2.4 s lies just before the delayed close. 2.9 s lies after it and leaves the closing
    // animation 0.4 s to finish. The closed panel is hidden, not destroyed, so p can still be
    // read.
    harness.Advance(2.4);
    EXPECT_TRUE(IsOpen(p));
    harness.Advance(0.5);
    EXPECT_FALSE(IsOpen(p)) << "closed 2.5 s after the claim, by its closing animation";
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

// One booster day. The picture also tells which count to watch: its value less one is the
// BoosterType, except for Undo, which has a counter of its own.
struct ClaimCase {
    int step;
    UISuccessfullType picture;
    int nameRow;
};

TEST_F(UIDailyLoginTest, EachBoosterDayPaysOneBoosterAndNamesIt) {
    const std::vector<ClaimCase> cases = {
        {1, UISuccessfullType::Undo, 177},
        {2, UISuccessfullType::RemoveBarrier, 175},
        {3, UISuccessfullType::Fireworks, 176},
        {4, UISuccessfullType::Hammer, 171},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.step);
        UIManager::Instance().CleanUp();
        harness.Frames(1);
        store().DeleteKey(DailyLoginMode::kBonusTimeKey);
        SetStep(c.step);
        const int undos = Undos();
        const int before = c.picture == UISuccessfullType::Undo
                               ? undos
                               : Tools(static_cast<BoosterType>(static_cast<int>(c.picture) - 1));
        Open()->OnButtonClaimTaped();
        const int after = c.picture == UISuccessfullType::Undo
                              ? Undos()
                              : Tools(static_cast<BoosterType>(static_cast<int>(c.picture) - 1));
        EXPECT_EQ(after, before + 1);
        // These fields are static, so the last case's values are still in them. The four pictures
        // differ, so a claim that failed to set its own would be caught.
        EXPECT_EQ(UISuccessful::type, c.picture);
        EXPECT_EQ(UISuccessful::content, Row(23) + " 1 " + Row(c.nameRow));
        EXPECT_EQ(DailyLoginMode::Instance().BonusIndex(), c.step + 1);
    }
}

TEST_F(UIDailyLoginTest, TheSeventhDayPaysAnUndoAndAddFiveCardsWithoutAPopupAndStartsOver) {
    SetStep(6);
    const int undos = Undos();
    const int add5 = Tools(BoosterType::Add5Cards);
    Open()->OnButtonClaimTaped();
    EXPECT_EQ(Undos(), undos + 1);
    EXPECT_EQ(Tools(BoosterType::Add5Cards), add5 + 1);
    EXPECT_EQ(UIManager::Instance().GetPanel(UIPanelType::UISuccessful), nullptr);
    // Step 6 is the last, so the index wraps to 0 instead of going on to 7.
    EXPECT_EQ(DailyLoginMode::Instance().BonusIndex(), 0);
}

TEST_F(UIDailyLoginTest, AfterDaysAwayTheClaimPaysTheStepAfterTheLastClaimed) {
    SetStep(4);
    // Last claimed on the 2nd, and now it is the 5th. The missed days neither skip steps nor
    // restart the run: the stored step 4 is paid, a Hammer, and 5 is stored.
    ClaimedOn(2024, 3, 2);
    const int hammers = Tools(BoosterType::Hammer);
    Open()->OnButtonClaimTaped();
    EXPECT_EQ(Tools(BoosterType::Hammer), hammers + 1);
    EXPECT_EQ(DailyLoginMode::Instance().BonusIndex(), 5);
}

TEST_F(UIDailyLoginTest, AClaimWhileNothingIsDueRecordsNothing) {
    UIDailyLogin* p = Open();
    // This claim is a real one: it pays step 0 and records the time. The next step would pay an
    // undo, so a repeat that got through would show in the undo count as well as in the index.
    p->OnButtonClaimTaped();
    const std::string claimed = store().GetString(DailyLoginMode::kBonusTimeKey);
    const int undos = Undos();
    // A second claim before the calendar is redrawn, and one after the server time was lost.
    p->OnButtonClaimTaped();
    // Losing the network time must not turn the running wait into a due claim.
    Clock().isNetworkTimeReady = false;
    p->OnButtonClaimTaped();
    EXPECT_EQ(DailyLoginMode::Instance().BonusIndex(), 1);
    EXPECT_EQ(store().GetString(DailyLoginMode::kBonusTimeKey), claimed);
    EXPECT_EQ(Undos(), undos);
}

TEST_F(UIDailyLoginTest, ADamagedStepReadsAsTheFirstDay) {
    // 9 lies beyond the last step, 6. It is read as 0, so the claim pays the first day and stores
    // 1, not 10.
    SetStep(9);
    UIDailyLogin* p = Open();
    EXPECT_TRUE(Shown(p->objCurrent[0]));
    p->OnButtonClaimTaped();
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::UnlimitedLives);
    EXPECT_EQ(DailyLoginMode::Instance().BonusIndex(), 1);
}

TEST_F(UIDailyLoginTest, ClosingByHandDropsThePendingCloseOfTheClaim) {
    UIDailyLogin* p = Open();
    p->OnButtonClaimTaped();
    harness.Advance(2.1);  // the granted-item popup has closed itself
    p->OnCloseButtonTaped();
    harness.Advance(0.5);
    // Counted from the claim, the panel is closed by hand at 2.1 s, reopened at 2.6 s and looked
    // at again at 3.6 s. This assert shows that the first opening has ended, so the last check is
    // about the second one.
    ASSERT_FALSE(IsOpen(p));
    Open();
    harness.Advance(1);
    EXPECT_TRUE(IsOpen(p)) << "the claim's close, 2.5 s after it, must not close the next opening";
}

// ---- On the level screen ----

class DailyLoginSceneTest : public maptest::LevelScreenFixture {
protected:
    // The layouts are registered before the base set-up, so they are there whatever it opens. The
    // flags are written after it, so it cannot overwrite them.
    void SetUp() override {
        PopupLayouts::Register();
        LevelScreenFixture::SetUp();
        // The earlier popups of the pass are behind us.
        store().SetInt(Menu::kChickenHasOpenKey, 1);
        store().SetInt("new_piggy0", 1);
    }
    // A null panel goes through dynamic_cast as null, so a calendar that was never opened can be
    // tested for with a plain comparison.
    static UIDailyLogin* Calendar() {
        return dynamic_cast<UIDailyLogin*>(UIManager::Instance().GetPanel(UIPanelType::UIDailyLogin));
    }
};

TEST_F(DailyLoginSceneTest, TheLevelScreenOpensTheCalendarOnceInTwelveHoursAndAClaimKeepsThatMoment) {
    SetOpenLevels(8);
    Arrive();
    game->Advance(1);
    UIDailyLogin* p = Calendar();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(UIManager::Instance().TopPanel(), p);
    // The opening has stored its moment. Both "0" and an empty string are ruled out, so the
    // comparison after the claim cannot pass on two unset values.
    const std::string popped = store().GetString(DailyLoginMode::kPopUpTimeKey);
    EXPECT_NE(popped, "0");
    EXPECT_FALSE(popped.empty());

    game->Advance(1);
    p->buttonClaim->Click();
    EXPECT_EQ(store().GetString(DailyLoginMode::kPopUpTimeKey), popped);
    EXPECT_EQ(DailyLoginMode::Instance().BonusIndex(), 1);
    // Long enough for the 2.5 s delay after the claim and the closing animation.
    game->Advance(3.5);
    EXPECT_FALSE(UIManager::Instance().IsOpen(p));

    // A second arrival right after the claim: the next reward waits for midnight, so the level
    // screen must leave the calendar shut.
    Arrive();
    game->Advance(1);
    EXPECT_FALSE(UIManager::Instance().IsOpen(p)) << "nothing due";
}

TEST_F(DailyLoginSceneTest, SevenOpenLevelsNeitherOpenTheCalendarNorLetItClaim) {
    SetOpenLevels(7);
    Arrive();
    game->Advance(1);
    EXPECT_EQ(Calendar(), nullptr);
    // Opened by hand to get past the level screen's own check. The panel has to refuse by itself
    // too, with no wait text and a dead button.
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
    UIDailyLogin* p = Calendar();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->textNext->gameObject()->activeSelf());
    EXPECT_FALSE(p->buttonClaim->interactable());
}

}  // namespace
