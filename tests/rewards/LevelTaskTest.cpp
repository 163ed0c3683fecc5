/*
 * Takes the quest widget through first creation, countdown, completion, collecting, time-out and
 * restart, and checks the quest list and text templates behind it. Tests usually store a quest
 * with SetQuest and then call Build, since the widget loads saved state when it appears; later
 * store changes show once it is switched off and on. Two clocks matter: harness.Advance plays
 * tweens and the once-a-second refresh, while harness.MoveClock shifts the device clock that
 * measures the quest's time. Collecting hands the reward to PanelTaskBonus through its static
 * fields.
 */
#include "rewards/LevelTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/BoosterType.h"
#include "economy/LivesModel.h"
#include "engine/store/Preferences.h"
#include "foundation/DataManager.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"
#include "rewards/PanelTaskBonus.h"
#include "rewards/TaskData.h"
#include "rewards/layouts/TaskLayouts.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

// The store key of the quest's start time, read through Utility to see when a quest was started or
// restarted.
constexpr const char* kStartKey = "quest_start_time";

class LevelTaskTest : public rewardstest::RewardPanelFixture {
protected:
    // The layouts are registered before any panel is needed, and the static bonus is emptied
    // because it would otherwise carry over from an earlier test.
    LevelTaskTest() {
        TaskLayouts::Register();
        PanelTaskBonus::bonus = {};
    }

    // Lets one frame pass before returning, so the widget has started and its texts can be read at
    // once.
    LevelTask* Build() {
        LevelTask* task = TaskLayouts::BuildLevelTask(scene(), canvas, {0, 0});
        harness.Frames(1);
        return task;
    }
    // A quest already set up: element n of the shipped list with this progress, started `ago` seconds ago.
    void SetQuest(int n, int progress, double ago = 0) {
        // Marks the first creation as done; without it Build would start quest 1 and overwrite the
        // quest stored here.
        store().SetInt(LevelTask::kFirstKey, 1);
        DataManager::SetTaskIndex(n);
        // The optional is dereferenced unchecked, so n must name a complete quest of the shipped
        // list.
        DataManager::SetTaskType(TaskData::Load().At(n)->taskType);
        // The count can only be changed by a difference here: with 1 stored and a progress of 4
        // wanted, 3 is added.
        DataManager::ChangetTaskCount(progress - DataManager::GetTaskCount());
        // The start time is saved while the clock stands `ago` seconds back. Moving it forward by
        // the same amount leaves the present unchanged and the quest that much older.
        harness.MoveClock(-ago);
        DataManager::SetTaskTime();
        harness.MoveClock(ago);
    }
    // Asks the whole hierarchy, so an object inside a hidden slot counts as hidden even if its own
    // flag is on.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o->activeInHierarchy(); }
};

TEST_F(LevelTaskTest, TheFirstCreationStartsQuestOneNow) {
    const std::int64_t now = Utility::GetTime(kStartKey);
    EXPECT_EQ(now, 0);
    LevelTask* task = Build();
    EXPECT_EQ(store().GetInt(LevelTask::kFirstKey), 1);
    EXPECT_EQ(DataManager::GetTaskIndex(), 1);
    EXPECT_EQ(DataManager::GetTaskType(), TaskType::PlayCount);
    EXPECT_EQ(DataManager::GetTaskCount(), 0);
    EXPECT_EQ(Utility::GetPassedTime(kStartKey), 0);
    // Compared with the 0 read before Build, this shows that a start time was really stored.
    EXPECT_NE(Utility::GetTime(kStartKey), 0);
    EXPECT_EQ(task->taskTextGo->text(), "Play 2 games");
    EXPECT_EQ(task->countTextGo->text(), "0/2");
    EXPECT_EQ(task->bonusTextGo->text(), "20 Coins");
    EXPECT_EQ(task->timeTextGo->text(), "00:30:00");
    EXPECT_TRUE(Shown(task->icon[static_cast<int>(LevelBonusType::Gold)]));
    EXPECT_FALSE(Shown(task->icon[static_cast<int>(LevelBonusType::Life)]));
    EXPECT_TRUE(Shown(task->collectSlot));
    EXPECT_FALSE(Shown(task->completedSlot));
    EXPECT_FALSE(Shown(task->timeOutSlot));
    // Once a second.
    harness.Advance(1.0);
    EXPECT_EQ(task->timeTextGo->text(), "00:30:00") << "the device clock stood still";
    // The remaining time comes from the device clock, but the text is rewritten only as game time
    // passes: 30:00 less 61 seconds reads 28:59 after the next one-second refresh.
    harness.MoveClock(61);
    harness.Advance(1.0);
    EXPECT_EQ(task->timeTextGo->text(), "00:28:59");
}

TEST_F(LevelTaskTest, TheCountdownShowsHoursMinutesAndSecondsAndATimedOutQuestItsOwnState) {
    // Quest 6 runs 120 minutes; 54 min 51 s gone leaves 1 h 5 min 9 s.
    SetQuest(6, 0, 54 * 60 + 51);
    LevelTask* task = Build();
    EXPECT_EQ(task->timeTextGo->text(), "01:05:09");
    // The old widget must be gone before another quest is stored, so that a new one loads it
    // afresh; the frame lets the destruction finish.
    scene().Destroy(task->gameObject());
    harness.Frames(1);

    // Quest 1 allows 30 minutes and needs 2 games. At 31 minutes with 1 game played it is over and
    // unfinished, and its countdown stops at zero instead of going negative.
    SetQuest(1, 1, 31 * 60);
    task = Build();
    EXPECT_TRUE(Shown(task->timeOutSlot));
    EXPECT_FALSE(Shown(task->collectSlot));
    EXPECT_FALSE(Shown(task->bonusIcon));
    EXPECT_FALSE(Shown(task->completedSlot));
    EXPECT_EQ(task->timeTextGo->text(), "00:00:00");
}

TEST_F(LevelTaskTest, ProgressAboveTheTargetFillsTheBarAndTheFirstCompletionLiftsTheWidgetOnce) {
    SetQuest(2, 4);  // "Clear 5 King cards"
    LevelTask* task = Build();
    EXPECT_EQ(task->taskTextGo->text(), "Clear 5 King cards");
    EXPECT_FLOAT_EQ(task->slider->fillAmount(), 0.8f) << "set at once on creation";
    // Three more Kings while the widget was away; it is shown again.
    DataManager::ChangetTaskCount(3);
    // Showing the widget again makes it load the saved count: 4 + 3 = 7. The text changes at once,
    // while the bar runs from 0.8 to its end over time.
    task->gameObject()->SetActive(false);
    task->gameObject()->SetActive(true);
    EXPECT_EQ(task->countTextGo->text(), "7/5");
    // Running until the bar's tween ends, then the completion animation.
    EXPECT_TRUE(Shown(task->collectSlot));
    harness.Advance(0.6);
    // 7 of 5 would be 1.4; the fill is capped at 1.
    EXPECT_FLOAT_EQ(task->slider->fillAmount(), 1);
    EXPECT_TRUE(Shown(task->completedSlot));
    EXPECT_FALSE(Shown(task->collectSlot));
    harness.Advance(2);
    EXPECT_TRUE(Shown(task->completedMark));
    // This saved flag goes with the one-time lift: the widget is drawn on the UIFront layer above
    // the mask. Once it is set, a later completion leaves the widget on its normal layer.
    EXPECT_EQ(store().GetInt(LevelTask::kTipKey), 1);
    EXPECT_EQ(task->taskCanvas->sortingLayerName(), "UIFront");
    EXPECT_EQ(task->taskCanvas->sortingOrder(), 5);
    EXPECT_TRUE(Shown(task->tipMask));

    // Collecting puts it back, and a later completion lifts nothing.
    task->ButtonCollect();
    // Checked with no time advanced, so the layer and order must be restored by the tap itself and
    // not by the end of an animation.
    EXPECT_EQ(task->taskCanvas->sortingLayerName(), "Default");
    EXPECT_EQ(task->taskCanvas->sortingOrder(), 4);
    harness.Advance(3);
    // Quest 3 is now running and asks for 2 wins, so 50 is well past its target and completes it.
    DataManager::ChangetTaskCount(50);
    task->gameObject()->SetActive(false);
    task->gameObject()->SetActive(true);
    harness.Advance(3);
    EXPECT_TRUE(Shown(task->completedSlot));
    EXPECT_EQ(task->taskCanvas->sortingLayerName(), "Default");
}

TEST_F(LevelTaskTest, CollectingGrantsTheRewardThroughThePopupAndStartsTheNextQuest) {
    SetQuest(1, 2, 60);  // "Play 2 games" for 20 coins, done
    LevelTask* task = Build();
    harness.Advance(0.6);
    ASSERT_TRUE(Shown(task->completedSlot));
    const int coins = DataManager::GetGoldCount();
    // Taken before the tap, since the popup's start position is compared with where the coin icon
    // stood at that moment.
    const engine::Vector3 from = task->icon[0]->transform().position();
    // Moves the device clock away from the old start, so that the passed time of 0 further down
    // can only mean a newly stored start.
    harness.MoveClock(5);
    task->ButtonCollect();
    harness.Frames(1);
    // Granted as the popup opens.
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 20);
    EXPECT_NE(TopAs<PanelTaskBonus>(), nullptr);
    // Entry 0 of the reward holds the coins; all other entries must stay 0 so that nothing else is
    // granted.
    EXPECT_EQ(PanelTaskBonus::bonus, (BonusVector{20, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(PanelTaskBonus::pos, from);
    // The next quest once the first half of the replacement has played.
    harness.Advance(0.3);
    EXPECT_EQ(DataManager::GetTaskIndex(), 2);
    EXPECT_EQ(DataManager::GetTaskType(), TaskType::CardK);
    EXPECT_EQ(DataManager::GetTaskCount(), 0);
    EXPECT_EQ(Utility::GetPassedTime(kStartKey), 0);
    EXPECT_EQ(task->countTextGo->text(), "0/5");
    EXPECT_FLOAT_EQ(task->slider->fillAmount(), 0);
    // The popup closes by itself; the coins were paid once.
    harness.Advance(2.5);
    EXPECT_EQ(Top(), nullptr);
    // The same total as right after the tap, so neither the popup's animation nor its closing pays
    // a second time.
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 20);
}

TEST_F(LevelTaskTest, ResettingATimedOutQuestStartsTheNextWithoutRewardAndTheListStartsAgainAfterItsLast) {
    const int last = TaskData::Load().count;
    ASSERT_GT(last, 2);
    // A day is past the last quest's time limit, which the timeOutSlot assertion confirms before
    // the reset is tried.
    SetQuest(last, 3, 24 * 3600);
    LevelTask* task = Build();
    ASSERT_TRUE(Shown(task->timeOutSlot));
    const int coins = DataManager::GetGoldCount();
    task->ButtonReset(TaskLayouts::kResetSeconds);
    harness.Advance(1);
    // The index goes from the last number back to 1, as quests are numbered from 1 and not from 0.
    EXPECT_EQ(DataManager::GetTaskIndex(), 1);
    EXPECT_EQ(DataManager::GetTaskType(), TaskType::PlayCount);
    EXPECT_EQ(DataManager::GetTaskCount(), 0);
    EXPECT_TRUE(Shown(task->collectSlot));
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(LevelTaskTest, ARunThatRestartsMidQuestKeepsItsProgressAndItsClock) {
    SetQuest(3, 1, 10 * 60);  // "Win 2 games", an hour
    LevelTask* task = Build();
    EXPECT_EQ(task->countTextGo->text(), "1/2");
    EXPECT_EQ(task->timeTextGo->text(), "00:50:00");
    scene().Destroy(task->gameObject());
    harness.Frames(1);
    harness.ReopenStore();
    // Ten minutes had passed before the store was reopened and five more pass here, so an hour's
    // quest has 45 minutes left. A start time rewritten on loading would show 01:00:00.
    harness.MoveClock(5 * 60);
    task = Build();
    EXPECT_EQ(DataManager::GetTaskIndex(), 3);
    EXPECT_EQ(DataManager::GetTaskType(), TaskType::WinCount);
    EXPECT_EQ(task->countTextGo->text(), "1/2");
    EXPECT_EQ(task->timeTextGo->text(), "00:45:00");
}

TEST_F(LevelTaskTest, AStoredIndexNamingNoQuestReadsAsTheFirstAndTheNextResetStartsQuestOne) {
    SetQuest(1, 0);
    DataManager::SetTaskIndex(99);
    LevelTask* task = Build();
    EXPECT_EQ(task->countTextGo->text(), "0/2");
    EXPECT_EQ(task->bonusTextGo->text(), "20 Coins");
    EXPECT_EQ(DataManager::GetTaskIndex(), 99) << "loading alone changes nothing saved";
    // The next index after 99 is not 100 but 1, and after -4 it is likewise 1: an index outside
    // the list is not counted on from.
    task->ResetTaskData();
    EXPECT_EQ(DataManager::GetTaskIndex(), 1);
    DataManager::SetTaskIndex(-4);
    task->ResetTaskData();
    EXPECT_EQ(DataManager::GetTaskIndex(), 1);
}

TEST(TaskDataTest, TheListEndsAtTheFirstMissingNumberAndABrokenQuestReadsAsTheFirst) {
    const TaskData::List list = TaskData::Parse(R"(<TaskData>
        <Task1><TaskType>CardJ</TaskType><Time>10</Time><Count>3</Count><BonusValue>5</BonusValue><BonusType>Gold</BonusType></Task1>
        <Task2><Count>4</Count><TaskType>WinCount</TaskType><BonusType>Undo</BonusType><BonusValue>1</BonusValue></Task2>
        <Task3><TaskType>Nothing</TaskType><Time>10</Time><Count>3</Count><BonusValue>5</BonusValue><BonusType>Gold</BonusType></Task3>
        <Task4><TaskType>PlayCount</TaskType><Time>20</Time><Count>2</Count><BonusValue>1</BonusValue><BonusType>Life</BonusType></Task4>
        <Task6><TaskType>PlayCount</TaskType><Time>20</Time><Count>2</Count><BonusValue>1</BonusValue><BonusType>Life</BonusType></Task6>
    </TaskData>)");
    // Task5 is missing, so counting stops at 4 and Task6 is never reached. Task2, which has no
    // Time, and Task3, whose type is unknown, still count, so the numbers of the quests after them
    // do not shift.
    EXPECT_EQ(list.count, 4);
    ASSERT_TRUE(list.At(4).has_value());
    EXPECT_EQ(list.At(4)->bonusType, LevelBonusType::Life);
    // Two broken quests, the gap, a quest beyond the gap, and two numbers below the first: At
    // gives nothing for each, and AtOrFirst falls back to Task1.
    for (int broken : {2, 3, 5, 6, 0, -1}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(list.At(broken).has_value());
        ASSERT_TRUE(list.AtOrFirst(broken).has_value());
        EXPECT_EQ(list.AtOrFirst(broken)->taskType, TaskType::CardJ);
        EXPECT_EQ(list.AtOrFirst(broken)->count, 3);
    }
    // Unfinished XML and a foreign root both give an empty list instead of an error.
    EXPECT_EQ(TaskData::Parse("<TaskData><Task1>").count, 0);
    EXPECT_EQ(TaskData::Parse("<Other/>").count, 0);
}

TEST(TaskDataTest, TheShippedListHasOnlyCompleteQuestsOfKindsTheGameCounts) {
    const TaskData::List list = TaskData::Load();
    ASSERT_GE(list.count, 8);
    // Every counted number needs an entry of its own, because the loop below asks for each from 1
    // to count.
    ASSERT_EQ(static_cast<int>(list.quests.size()), list.count);
    for (int n = 1; n <= list.count; ++n) {
        SCOPED_TRACE(n);
        const auto quest = list.At(n);
        ASSERT_TRUE(quest.has_value());
        // Cards are dealt in two suits only, and no event counts seeds.
        EXPECT_NE(quest->taskType, TaskType::CardHeart);
        EXPECT_NE(quest->taskType, TaskType::CardDiamond);
        EXPECT_NE(quest->taskType, TaskType::SeedCount);
        EXPECT_GT(quest->time, 0);
        EXPECT_GT(quest->count, 0);
        EXPECT_GT(quest->bonusValue, 0);
    }
}

TEST(LevelTaskTemplatesTest, EveryTemplateOfBothGridsHoldsTheNumberOnce) {
    // The second search starts one past the first hit. A template without the placeholder would
    // lose the number, and the test also rejects one that holds it twice.
    auto once = [](std::string_view t) {
        const auto at = t.find("{0}");
        return at != std::string_view::npos && t.find("{0}", at + 1) == std::string_view::npos;
    };
    for (int row = 0; row < LevelTaskTemplates::kLanguageCount; ++row) {
        for (std::string_view t : LevelTaskTemplates::kTask[static_cast<std::size_t>(row)])
            EXPECT_TRUE(once(t)) << "row " << row << ": " << t;
        for (std::string_view t : LevelTaskTemplates::kBonus[static_cast<std::size_t>(row)])
            EXPECT_TRUE(once(t)) << "row " << row << ": " << t;
    }
    // French keeps the English coins and lives rewards.
    EXPECT_EQ(LevelTaskTemplates::kBonus[4][0], "{0} Coins");
    EXPECT_EQ(LevelTaskTemplates::kBonus[4][1], "{0} Hearts");
    EXPECT_EQ(LevelTask::Fill("Win {0} games", 12), "Win 12 games");
}

// Every kind of quest, stored by its member name, shows its own English task text with the quest's count.
TEST_F(LevelTaskTest, EveryKindOfQuestShowsItsOwnTaskText) {
    struct Case {
        const char* stored;
        const char* text;
    };
    const Case cases[] = {
        {"CardJ", "Clear 2 Jack cards"},      {"CardQ", "Clear 2 Queen cards"},
        {"CardK", "Clear 2 King cards"},      {"CardA", "Clear 2 Ace cards"},
        {"CardSpade", "Clear 2 Spade cards"}, {"CardHeart", "Clear 2 Heart cards"},
        {"CardClub", "Clear 2 Club cards"},   {"CardDiamond", "Clear 2 Diamond cards"},
        {"PlayCount", "Play 2 games"},        {"WinCount", "Win 2 games"},
        {"SeedCount", "Win 2 seeds"},
    };
    SetQuest(1, 0);  // a target of 2
    LevelTask* task = Build();
    for (const Case& c : cases) {
        // Only the stored type is replaced; the index still names quest 1, which is why the target
        // stays 2 in every case.
        store().SetString("LevelTaskType", c.stored);
        task->gameObject()->SetActive(false);
        task->gameObject()->SetActive(true);
        EXPECT_EQ(task->taskTextGo->text(), c.text) << c.stored;
        EXPECT_EQ(task->countTextGo->text(), "0/2") << c.stored;
    }
}

TEST_F(LevelTaskTest, ChangingTheLanguageRewritesTheTextsAtOnce) {
    SetQuest(2, 1);
    LevelTask* task = Build();
    store().SetString(std::string(MultiLanguage::kLanguageKey), "German");
    // The new language is only stored by the line before; raising the event makes the living
    // widget rewrite its texts without being shown again.
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(task->taskTextGo->text(), "Räume 5 Könige ab");
    EXPECT_EQ(task->bonusTextGo->text(), "1 Rückgängig");
    // A language name the game does not know falls back to the English texts.
    store().SetString(std::string(MultiLanguage::kLanguageKey), "Klingon");
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(task->taskTextGo->text(), "Clear 5 King cards");
}

// One reward kind with its English text and its entry in the BonusVector: 0 is coins, 1 lives, 2
// to 8 the tools 0 to 6, and 9 undos.
struct RewardCase {
    LevelBonusType type;
    int value;
    const char* text;
    int entry;
};

TEST_F(LevelTaskTest, EachRewardKindFillsItsEntryOfTheRewardAndIsGrantedWithIt) {
    const std::vector<RewardCase> cases = {
        {LevelBonusType::Rocket, 2, "2 Firework", 8},
        {LevelBonusType::Add5Card, 3, "3 Harmer", 3},
        {LevelBonusType::Hammer, 1, "1 Add 5 Cards", 4},
        {LevelBonusType::Joker, 2, "2 Joker", 2},
        {LevelBonusType::CardsFaceup, 1, "1 cards faceup", 5},
        {LevelBonusType::SeeNextCard, 1, "1 see next card", 6},
        {LevelBonusType::RemoveAllBlockers, 1, "1 remove all blockers", 7},
        {LevelBonusType::Undo, 2, "2 Undo", 9},
        {LevelBonusType::Life, 2, "2 Hearts", 1},
        {LevelBonusType::Gold, 30, "30 Coins", 0},
    };
    SetQuest(1, 0);
    LevelTask* task = Build();
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LevelTask::Fill(LevelTaskTemplates::kBonus[0][static_cast<std::size_t>(c.type)], c.value),
                  c.text);
        // The reward is set directly on the widget, so one quest serves all ten kinds and GetBonus
        // can be tried without completing anything.
        task->bonusType = c.type;
        task->bonusValue = c.value;
        BonusVector tools{};
        // Tool k is kept at entry k + 2, the place it has in the reward, so the later comparison
        // can use one index for both. Counts are taken anew in each round because grants add up
        // over the loop.
        for (int k = 0; k < 7; ++k) tools[static_cast<std::size_t>(k) + 2] = DataManager::GetToolCount(k);
        const int undos = store().GetInt("UnDo");
        const int coins = DataManager::GetGoldCount();
        task->GetBonus();
        harness.Frames(1);
        BonusVector expected{};
        expected[static_cast<std::size_t>(c.entry)] = c.value;
        EXPECT_EQ(PanelTaskBonus::bonus, expected);
        // All seven tools are compared, not just the rewarded one, so a grant that also reached a
        // wrong tool would fail.
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(DataManager::GetToolCount(k) - tools[static_cast<std::size_t>(k) + 2],
                      expected[static_cast<std::size_t>(k) + 2])
                << k;
        EXPECT_EQ(store().GetInt("UnDo") - undos, expected[9]);
        EXPECT_EQ(DataManager::GetGoldCount() - coins, expected[0]);
        auto* popup = TopAs<PanelTaskBonus>();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->bonusSlot[static_cast<std::size_t>(c.entry)]->activeSelf());
        // Coins are shown as a bare number, the other rewards with an x in front: 30 for coins, x2
        // for two lives.
        EXPECT_EQ(popup->bonusSlotText[static_cast<std::size_t>(c.entry)]->text(),
                  (c.entry == 0 ? "" : "x") + std::to_string(c.value));
        // Waits until the popup has closed itself; otherwise the next round could find this one
        // still on top.
        harness.Advance(2.5);
        ASSERT_EQ(Top(), nullptr);
    }
}

TEST_F(LevelTaskTest, ALivesRewardOfNoneAddsNoLives) {
    LivesModel& lives = LivesModel::Instance();
    // One life is spent first, so there is room for the life that the second half of the test
    // adds.
    lives.SubtracALife();
    const int before = lives.CurrentLives();
    SetQuest(1, 0);
    LevelTask* task = Build();
    task->bonusType = LevelBonusType::Life;
    task->bonusValue = 0;
    task->GetBonus();
    harness.Frames(1);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), before);
    task->bonusValue = 1;
    // Lets the first popup close before the second reward is granted.
    harness.Advance(2.5);
    task->GetBonus();
    harness.Frames(1);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), before + 1);
}

}  // namespace
