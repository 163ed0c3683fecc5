// The daily booster wheel: the wait on the game clock and its day record, and the wheel panel's spin
// from the tap through the turn to the grant, the announcement and the note to come back later.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "boosters/BoosterType.h"
#include "engine/util/Random.h"
#include "foundation/DataManager.h"
#include "foundation/TickStamp.h"
#include "foundation/UIManager.h"
#include "foundation/UISuccessful.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"
#include "rewards/DailyBoosterWheelItem.h"
#include "rewards/DailyBoosterWheelModel.h"
#include "rewards/PowerUpsItem.h"
#include "rewards/UIDailyBoosterWheel.h"
#include "rewards/layouts/WheelLayouts.h"
#include "tests/rewards/GameClockFixture.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

const std::string& Row(int row) {
    return MultiLanguage::GetLanguageStringById(row);
}

DailyBoosterWheelModel& Model() {
    return DailyBoosterWheelModel::Instance();
}

constexpr const char* kKey = DailyBoosterWheelModel::kSpinTimeKey;

// ---- The model ----

class DailyBoosterWheelModelTest : public rewardstest::GameClockFixture {
protected:
    // 115 open levels is the lowest count at which the wheel is available, and noon leaves 43200 s
    // to midnight. The shared model's last seen wait goes back to -1 so that a first check finds a
    // change.
    DailyBoosterWheelModelTest() {
        Model().lastNextTime = -1;
        SetOpenLevels(115);
        SetGameNow(2024, 3, 5, 12);
    }
};

struct WaitCase {
    const char* what;
    int openLevels;
    bool serverTime;
    std::string saved;  // empty: no key
    int wait;
};

// The stamp is the midnight that began the spin's day, and the next spin is due one day after it.
// At noon today's stamp leaves 86400 - 43200 = 43200 s, while yesterday's ran out at 00:00 today.
// A stamp equal to the clock or ahead of it gives -1, as do too few levels or a missing server
// time.
TEST_F(DailyBoosterWheelModelTest, TheWaitFollowsTheSavedDayAndTheGameClock) {
    const std::int64_t midnight = At(2024, 3, 5, 0);
    const std::int64_t yesterday = At(2024, 3, 4, 0);
    const std::vector<WaitCase> cases = {
        {"never spun, 115 open levels", 115, true, "", 0},
        {"saved 0", 200, true, "0", 0},
        {"114 open levels", 114, true, "", -1},
        {"no server time yet", 115, false, "", -1},
        {"spun today, at noon", 115, true, TickStamp::ToText(midnight), 43200},
        {"spun yesterday", 115, true, TickStamp::ToText(yesterday), 0},
        {"spun today, below the level again", 114, true, TickStamp::ToText(midnight), -1},
        {"saved later than the clock", 115, true, TickStamp::ToText(At(2024, 3, 6, 0)), -1},
        {"saved exactly now", 115, true, TickStamp::ToText(At(2024, 3, 5, 12)), -1},
        {"saved negative", 115, true, "-5", -1},
        {"saved text that is no number", 115, true, "soon", 0},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetOpenLevels(c.openLevels);
        Clock().isNetworkTimeReady = c.serverTime;
        harness.store().DeleteKey(kKey);
        if (!c.saved.empty()) harness.store().SetString(kKey, c.saved);
        EXPECT_EQ(Model().GetNextSpinTime(), c.wait);
        // Validity depends on the level count and the server time alone: the rows with a future or
        // negative stamp still expect it to be true.
        EXPECT_EQ(Model().IsValid(), c.openLevels >= 115 && c.serverTime);
    }
}

// The spin comes one minute before midnight to show that the day counts, not the moment. Were
// 23:59 itself stored, the wait would be a whole day instead of 60 s.
TEST_F(DailyBoosterWheelModelTest, ASpinRecordsItsDayAndIsDueAgainAtTheNextMidnight) {
    SetGameNow(2024, 3, 5, 23, 59, 0);
    Model().SaveSpinTime();
    EXPECT_EQ(TickStamp::Read(harness.store(), kKey), At(2024, 3, 5, 0)) << "midnight of the spin's day";
    EXPECT_EQ(Model().GetNextSpinTime(), 60);
    MoveGameClock(59);
    EXPECT_EQ(Model().GetNextSpinTime(), 1);
    MoveGameClock(1);
    EXPECT_EQ(Model().GetNextSpinTime(), 0) << "due at 00:00";
}

TEST_F(DailyBoosterWheelModelTest, TheOneSecondCheckRaisesOnlyWhenTheWaitChanges) {
    // The check is called by hand here. The first call moves the last seen wait from -1 to 0 and
    // raises; the second finds 0 again and stays silent.
    int raised = 0;
    auto subscription = DailyBoosterWheelModel::actionStatusChanged.Subscribe([&] { ++raised; });
    Model().TimePassOneSeconds();
    Model().TimePassOneSeconds();
    EXPECT_EQ(raised, 1) << "due twice in a row";
    Model().SaveSpinTime();
    Model().TimePassOneSeconds();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Model().lastNextTime, 43200);
    // At 114 levels the wait reads -1, so the check raises nothing even though the clock has moved
    // on.
    SetOpenLevels(114);
    MoveGameClock(1);
    Model().TimePassOneSeconds();
    EXPECT_EQ(raised, 2) << "not valid";
    SetOpenLevels(115);
    harness.store().SetString(kKey, TickStamp::ToText(At(2024, 3, 7, 0)));
    Model().TimePassOneSeconds();
    EXPECT_EQ(raised, 2) << "a wait of -1 is not seen";
}

// ---- The wheel panel ----

class UIDailyBoosterWheelTest : public rewardstest::RewardPanelFixture {
protected:
    UIDailyBoosterWheelTest() {
        WheelLayouts::Register();
        SetOpenLevels(115);
        SetGameNow(2024, 3, 5, 12);
    }

    UIDailyBoosterWheel* Open() {
        UIManager::Instance().OpenPanel(UIPanelType::UIDailyBoosterWheel);
        // The cast is unchecked and relies on the panel type to yield this class; a null panel
        // stays null.
        return static_cast<UIDailyBoosterWheel*>(
            UIManager::Instance().GetPanel(UIPanelType::UIDailyBoosterWheel));
    }
    static bool PopupOpen() {
        return UIManager::Instance().IsOpen(UIManager::Instance().GetPanel(UIPanelType::UISuccessful));
    }
    static int Tools(BoosterType type) { return DataManager::GetToolCount(static_cast<int>(type)); }
    // Undos are counted apart from the tools, so a test has to pick the counter that fits the
    // booster.
    static int Undos() { return DataManager::GetUnDoCount(); }
    static bool SpinShown(UIDailyBoosterWheel* p) { return p->buttonSpin->gameObject()->activeSelf(); }
    static bool NoteShown(UIDailyBoosterWheel* p) { return p->objComeBackLater->activeSelf(); }
    static float WheelAngle(UIDailyBoosterWheel* p) {
        return p->rectTransformWheel->transform().localEulerAngles().z;
    }
    // Degrees from a to b the short way round.
    static float AngleApart(float a, float b) {
        // The remainder drops whole turns and the minimum takes the shorter side: for 359 and 2
        // the difference is 357, and 360 - 357 gives 3.
        const float d = std::fmod(std::fabs(a - b), 360.0f);
        return std::min(d, 360.0f - d);
    }
};

// Follows one spin through its stages: the tap draws the slot and locks both buttons, the stop
// grants, announces and records the day, and a later redraw swaps the button for the note.
TEST_F(UIDailyBoosterWheelTest, TheFirstSpinTurnsGrantsAnnouncesAndLeavesTheNoteUntilMidnight) {
    UIDailyBoosterWheel* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(SpinShown(p));
    EXPECT_TRUE(p->buttonSpin->interactable());
    EXPECT_FALSE(NoteShown(p));

    // The seed makes the draw repeatable. The slot is then read from the panel, so the
    // expectations hold whichever one comes up.
    engine::Random::Default().Seed(7);
    p->buttonSpin->Click();
    const int slot = p->rewardId;
    const BoosterType booster = p->rewardItems[static_cast<size_t>(slot)];
    // Read after the tap but before the stop, which still gives the old count because the grant
    // waits for the wheel to come to rest.
    const int toolsBefore = booster == BoosterType::Undo ? Undos() : Tools(booster);
    EXPECT_GT(p->endAngle, 0);
    EXPECT_FALSE(p->buttonSpin->interactable());
    EXPECT_FALSE(p->buttonClose->interactable());
    harness.Advance(1);
    EXPECT_GT(p->endAngle, 0) << "still turning";
    EXPECT_EQ(Model().GetNextSpinTime(), 0) << "the day is recorded only when the wheel stops";
    EXPECT_FALSE(PopupOpen());

    harness.Advance(6);
    EXPECT_EQ(p->endAngle, 0) << "stopped";
    // A draw may aim up to 20 degrees off its slot's angle, and the bound adds one degree for
    // where the wheel stops. Slot 3 sits at 135, so a rest between 114 and 156 passes.
    EXPECT_LE(AngleApart(WheelAngle(p), 45.0f * static_cast<float>(slot)), 21.0f)
        << "the slot under the pointer";
    EXPECT_EQ(booster == BoosterType::Undo ? Undos() : Tools(booster), toolsBefore + 1);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(UISuccessful::title, Row(22));
    EXPECT_EQ(UISuccessful::content, Row(23) + " 1 " + Row(24 + slot));
    EXPECT_EQ(TickStamp::Read(store(), kKey), At(2024, 3, 5, 0));
    EXPECT_TRUE(p->buttonClose->interactable());

    harness.Advance(2.1);
    EXPECT_FALSE(SpinShown(p));
    EXPECT_TRUE(NoteShown(p));
    // The clock ran on through 1 + 6 + 2.1 s from noon, hence about 9 s less than the twelve
    // hours.
    EXPECT_NEAR(Model().GetNextSpinTime(), 43200 - 9, 2) << "the wait runs to the next midnight";
}

struct SlotCase {
    int slot;
    BoosterType booster;
    UISuccessfullType picture;
    int nameRow;
    const char* englishName;
};

TEST_F(UIDailyBoosterWheelTest, EachSlotGrantsItsBoosterOrUndoWithItsPictureAndName) {
    const std::vector<SlotCase> cases = {
        {0, BoosterType::Joker, UISuccessfullType::Joker, 24, "Joker"},
        {1, BoosterType::Hammer, UISuccessfullType::Hammer, 25, "Magic wand"},
        {2, BoosterType::AllFaceUp, UISuccessfullType::AllFaceUp, 26, "All face up"},
        {3, BoosterType::ForeseeACard, UISuccessfullType::ForeseeACard, 27, "Foresee a card"},
        {4, BoosterType::RemoveBarrier, UISuccessfullType::RemoveBarrier, 28, "Remove barrier"},
        {5, BoosterType::Undo, UISuccessfullType::Undo, 29, "Undo"},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.slot);
        UIManager::Instance().CleanUp();
        harness.Frames(1);
        // A day recorded by the row before would leave no spin due, and the click below would
        // start no turn.
        store().DeleteKey(kKey);
        UIDailyBoosterWheel* p = Open();
        p->buttonSpin->Click();
        // The click has just drawn a slot and an angle at random. Both are replaced together,
        // before any time passes, so that the wheel rests where the reward says: slot 3 ends at
        // 5400 + 135 = 5535, fifteen full turns and 135 degrees.
        p->rewardId = c.slot;
        p->endAngle = 5400.0f + 45.0f * static_cast<float>(c.slot);
        const int tools = Tools(c.booster);
        const int undos = Undos();
        harness.Advance(7);
        ASSERT_EQ(p->endAngle, 0);
        EXPECT_EQ(UISuccessful::type, c.picture);
        EXPECT_EQ(UISuccessful::content, Row(23) + " 1 " + Row(c.nameRow));
        // The content check looks the name up on both sides and would pass with a wrong table row,
        // so the text itself is pinned here.
        EXPECT_EQ(Row(c.nameRow), c.englishName);
        if (c.booster == BoosterType::Undo) {
            EXPECT_EQ(Undos(), undos + 1);
        } else {
            EXPECT_EQ(Tools(c.booster), tools + 1);
            EXPECT_EQ(Undos(), undos);
        }
        // None of the rows grants Add5Cards, so the expected count is 0 throughout.
        EXPECT_EQ(Tools(BoosterType::Add5Cards), c.booster == BoosterType::Add5Cards ? tools + 1 : 0);
    }
}

TEST_F(UIDailyBoosterWheelTest, TheDrawNeverLandsOnTheLastSlotAndAimsNearItsSlot) {
    UIDailyBoosterWheel* p = Open();
    // With a fixed seed the 300 draws are the same on each run, so the check that all six slots
    // turn up cannot fail by chance.
    engine::Random::Default().Seed(11);
    std::vector<bool> seen(UIDailyBoosterWheel::kSlotCount, false);
    for (int i = 0; i < 300; ++i) {
        // A zero end angle marks a wheel at rest, which lets the handler draw again. No time
        // passes in the loop, so no turn finishes, no day is recorded and the spin stays due.
        p->endAngle = 0;
        p->OnButtonSpinTaped();
        ASSERT_GE(p->rewardId, 0);
        ASSERT_LT(p->rewardId, 6);
        seen[static_cast<size_t>(p->rewardId)] = true;
        // Slots lie 45 degrees apart after fifteen turns. Slot 2 aims at 5490, so its draws must
        // fall between 5470 and 5509.
        const float aim = 5400.0f + 45.0f * static_cast<float>(p->rewardId);
        ASSERT_GE(p->endAngle, aim - 20);
        ASSERT_LE(p->endAngle, aim + 19);
    }
    p->endAngle = 0;
    for (int slot = 0; slot < 6; ++slot) EXPECT_TRUE(seen[static_cast<size_t>(slot)]) << slot;
}

// Between the stop and the redraw the button can be pressed again. The day recorded at the stop is
// what makes this second tap do nothing, so recording it must not wait for the redraw.
TEST_F(UIDailyBoosterWheelTest, ATapAfterTheStopBeforeTheRedrawGrantsNothingMore) {
    UIDailyBoosterWheel* p = Open();
    p->buttonSpin->Click();
    p->rewardId = 0;
    p->endAngle = 5400;
    harness.Advance(7);
    ASSERT_EQ(Tools(BoosterType::Joker), 1);
    ASSERT_TRUE(p->buttonSpin->interactable()) << "the button wakes at the stop, the redraw hides it later";
    p->buttonSpin->Click();
    EXPECT_EQ(p->endAngle, 0) << "no second turn";
    harness.Advance(7);
    EXPECT_EQ(Tools(BoosterType::Joker), 1);
}

// Grant and day record both happen at the stop. Interrupting the turn after one second therefore
// loses both together: the player gets no booster but keeps the spin.
TEST_F(UIDailyBoosterWheelTest, ATurnCutShortGrantsNothingAndLeavesTheSpinDue) {
    UIDailyBoosterWheel* p = Open();
    p->buttonSpin->Click();
    // Fixing the slot tells the test which booster count has to stay at zero.
    p->rewardId = 3;
    harness.Advance(1);
    // The app goes away mid-turn: nothing of the spin was kept.
    p->gameObject()->SetActive(false);
    UIManager::Instance().CleanUp();
    // Frames run after the clean-up so that a late grant from the abandoned turn would show.
    harness.Frames(2);
    EXPECT_EQ(Tools(BoosterType::ForeseeACard), 0);
    EXPECT_EQ(Model().GetNextSpinTime(), 0);
}

struct ClosedCase {
    const char* what;
    std::int64_t saved;
};

TEST_F(UIDailyBoosterWheelTest, WithoutADueSpinTheWheelShowsTheNoteAndNoSpinButton) {
    const std::vector<ClosedCase> cases = {
        {"spun today", At(2024, 3, 5, 0)},
        {"the clock moved back before the saved day", At(2024, 3, 9, 0)},
    };
    for (const ClosedCase& c : cases) {
        SCOPED_TRACE(c.what);
        UIManager::Instance().CleanUp();
        harness.Frames(1);
        // Written before the panel opens, so its first drawing already finds no spin due. The
        // second row's stamp lies four days ahead and gives a wait of -1, which must close the
        // wheel just as a running wait does.
        TickStamp::Write(store(), kKey, c.saved);
        UIDailyBoosterWheel* p = Open();
        EXPECT_FALSE(SpinShown(p));
        EXPECT_FALSE(p->buttonSpin->interactable());
        EXPECT_TRUE(NoteShown(p));
        EXPECT_TRUE(p->buttonClose->interactable());
        // Calls the handler directly, past the disabled button, to show that the handler itself
        // refuses when no spin is due.
        p->OnButtonSpinTaped();
        EXPECT_EQ(p->endAngle, 0);
    }
}

// ---- The entries: the level screen's button and the wheel's entry in the power-ups panel ----

enum class Wheel { Due, Waiting, Unavailable };

struct EntryCase {
    const char* what;
    Wheel wheel;
};

class WheelEntriesTest : public UIDailyBoosterWheelTest {
protected:
    // The level screen's button is built straight into the scene, while the other entry comes with
    // the power-ups panel. The base fixture has already set 115 levels and noon, so the button
    // starts out with a spin due.
    WheelEntriesTest() {
        button = WheelLayouts::BuildPowerUpsItem(scene(), canvas, {0, 0});
        harness.Frames(1);
    }

    // Changes the stored state alone and redraws nothing, so a caller has to refresh whatever is
    // already on screen. Waiting means today's midnight as the stamp, which leaves 43200 s at
    // noon.
    void Set(Wheel wheel) {
        store().DeleteKey(kKey);
        SetOpenLevels(wheel == Wheel::Unavailable ? 114 : 115);
        if (wheel == Wheel::Waiting) TickStamp::Write(store(), kKey, At(2024, 3, 5, 0));
    }
    DailyBoosterWheelItem* OpenPowerUps() {
        UIManager::Instance().OpenPanel(UIPanelType::UIPowerUps);
        UIBasePanel* panel = UIManager::Instance().GetPanel(UIPanelType::UIPowerUps);
        // Gives null when there is no panel, so callers assert on the result before using it.
        return panel ? panel->gameObject()->GetComponentInChildren<DailyBoosterWheelItem>(true) : nullptr;
    }

    PowerUpsItem* button = nullptr;
};

TEST_F(WheelEntriesTest, TheEntriesShowTheWaitOrTheCallToSpinAndHideWhileUnavailable) {
    const std::vector<EntryCase> cases = {
        {"due", Wheel::Due},
        {"waiting", Wheel::Waiting},
        {"114 open levels", Wheel::Unavailable},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        UIManager::Instance().CleanUp();
        harness.Frames(1);
        Set(c.wheel);
        // The button outlives the rows and needs an explicit refresh; the entry is fetched anew
        // from a panel opened after the state was set.
        button->RefreshContent();
        EXPECT_EQ(button->objContent->activeSelf(), c.wheel != Wheel::Unavailable);
        EXPECT_EQ(button->objTips->activeSelf(), c.wheel == Wheel::Due);

        DailyBoosterWheelItem* entry = OpenPowerUps();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->objContent->activeSelf(), c.wheel != Wheel::Unavailable);
        // With its content hidden, the entry's texts and buttons no longer matter and are not
        // compared.
        if (c.wheel == Wheel::Unavailable) continue;
        const bool due = c.wheel == Wheel::Due;
        EXPECT_EQ(entry->textButton->text(), Row(due ? 33 : 7));
        EXPECT_EQ(entry->textDescription->text(), Row(due ? 34 : 32));
        EXPECT_EQ(entry->buttonOpen->interactable(), due);
        EXPECT_EQ(entry->objTips->activeSelf(), due);
        EXPECT_EQ(entry->objLeftTime->activeSelf(), !due);
        if (!due) {
            // Single frames are all that has run since noon, so the text still shows the full
            // twelve hours.
            EXPECT_EQ(entry->textLeftTime->text(), Utility::GetWatchString(43200));
        }
    }
}

// Walks the whole way to the wheel by clicks alone: the level screen's button opens the power-ups
// panel, and the entry inside it opens the wheel.
TEST_F(WheelEntriesTest, TheButtonOpensPowerUpsWhoseEntryOpensTheWheel) {
    button->objContent->GetComponent<engine::Button>()->Click();
    UIBasePanel* powerUps = UIManager::Instance().GetPanel(UIPanelType::UIPowerUps);
    ASSERT_NE(powerUps, nullptr);
    EXPECT_TRUE(UIManager::Instance().IsOpen(powerUps));
    DailyBoosterWheelItem* entry =
        powerUps->gameObject()->GetComponentInChildren<DailyBoosterWheelItem>(true);
    ASSERT_NE(entry, nullptr);
    entry->buttonOpen->Click();
    UIBasePanel* wheel = UIManager::Instance().GetPanel(UIPanelType::UIDailyBoosterWheel);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(UIManager::Instance().IsOpen(wheel));
}

TEST_F(WheelEntriesTest, TheEntriesRedrawWhenTheWheelSaysItChanged) {
    // The panel opens while the spin is still due, so both entries show the old state and have
    // something to change.
    DailyBoosterWheelItem* entry = OpenPowerUps();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(button->objTips->activeSelf());
    DailyBoosterWheelModel::Instance().SaveSpinTime();
    // Forgetting the last seen wait guarantees that the next check finds a change and raises the
    // event, whatever checks ran before.
    DailyBoosterWheelModel::Instance().lastNextTime = -1;
    DailyBoosterWheelModel::Instance().TimePassOneSeconds();
    // No frame runs between the check and these lines, so both entries must redraw within the
    // event call itself.
    EXPECT_FALSE(button->objTips->activeSelf());
    EXPECT_FALSE(entry->buttonOpen->interactable());
    EXPECT_EQ(entry->textButton->text(), Row(7));
}

}  // namespace
