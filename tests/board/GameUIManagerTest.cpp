// The hub of the in-level display in the game scene: the board's build feeds the counters, and scripted
// board states reach the score, the goal counters and the left-pile button through the hub's operations.
#include "board/GameUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/UI_BossCardCount.h"
#include "board/UI_CardBonus.h"
#include "board/UI_CardTarget.h"
#include "board/UI_Combo.h"
#include "board/UI_CurrentScore.h"
#include "board/UI_HandCardCount.h"
#include "board/UI_SaveArea.h"
#include "board/UI_ScoreTarget.h"
#include "board/UI_SeedCount.h"
#include "board/UI_StarSlider.h"
#include "engine/ui/UiEvents.h"
#include "foundation/PanelManager.h"
#include "tests/board/GameUIManagerFixture.h"

namespace boardtest {
namespace {

// Drives the in-level display from the board's side and reads the result back from the scene as
// texts, active flags and scales. A test starts a level, writes the board's fields or passes a
// value to an operation of the hub, and then looks the widget up by its path under the canvas.
// Most hub operations are checked without advancing the clock, so they must act within the call;
// animations and layout need time or frames first. Coins, booster locks and the current score live
// in shared managers, so tests set them before relying on them.
constexpr const char* kTop = "PlayScene/Top/";
constexpr const char* kBottom = "PlayScene/Bottom/";

class GameUIManagerTest : public GameUIManagerFixture {
protected:
    // Six face-up cards in one row, a stock of 6 and two left jokers.
    static LevelData Row(int handCards = 6, int bossCards = 2) {
        LevelData level = MakeLevel(1, 1, 6, {1, 1, 1, 1, 1, 1}, handCards, bossCards);
        // The score tests work around this limit: 2999 must leave the target mark hidden and 3000
        // must show it.
        level.targetScore = 3000;
        return level;
    }

    std::string Score() { return TextAt(std::string(kTop) + "CurrentScore"); }
    std::string Goal(const char* slot) {
        return TextAt(std::string(kTop) + "CardTarget/Grid/" + slot + "/Text");
    }
    // Reads the object's own flag, whatever its parents' state, and needs a path that exists
    // because the result of the lookup is used unchecked.
    bool Shown(const std::string& path) { return Ui(path)->activeSelf(); }
};

TEST_F(GameUIManagerTest, TheSceneWiresEveryWidgetTheHubAndTheWidgetsUse) {
    GameUIManager* ui = hub();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->eventSystem.Get(), Find("/Manager/Event"));
    ASSERT_TRUE(ui->cardTarget && ui->scoreTarget && ui->currentScore && ui->starSlider &&
                ui->bossCardCount && ui->handCardCount && ui->saveArea && ui->combo && ui->seedCount &&
                ui->cardBonus);
    // The goals and the stars both come in threes, so one index serves the two widgets, and the
    // streamed index tells which entry is unwired.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(ui->cardTarget->slot[i] && ui->cardTarget->targetText[i] && ui->cardTarget->mark[i]) << i;
        EXPECT_TRUE(ui->starSlider->star[i] && ui->starSlider->effect[i] && ui->starSlider->trial[i]) << i;
    }
    EXPECT_TRUE(ui->cardTarget->transformBackground && ui->cardTarget->transformGrid);
    EXPECT_TRUE(ui->scoreTarget->socreText && ui->scoreTarget->mark);
    EXPECT_TRUE(ui->currentScore->textScore);
    EXPECT_TRUE(ui->starSlider->slider && ui->starSlider->sliderLight && ui->starSlider->startPos &&
                ui->starSlider->endPos);
    EXPECT_TRUE(ui->bossCardCount->bossCount && ui->bossCardCount->addJoker);
    EXPECT_TRUE(ui->handCardCount->handCount);
    EXPECT_TRUE(ui->saveArea->addMark && ui->saveArea->boxCollider);
    EXPECT_EQ(ui->saveArea->boxCollider->gameObject()->name(), "ImageSaveFrame");
    EXPECT_TRUE(ui->combo->comboGo && ui->combo->sgWords && ui->combo->numImage[0] && ui->combo->numImage[1]);
    EXPECT_FALSE(ui->combo->fireGo.empty());
    EXPECT_FALSE(ui->combo->effect.empty());
    EXPECT_TRUE(ui->seedCount->seedCountText);
    EXPECT_TRUE(ui->cardBonus->animator && ui->cardBonus->slider && ui->cardBonus->ani);
    EXPECT_NE(Find("/Game/EffectManager"), nullptr);
    // The streak panel starts hidden.
    EXPECT_FALSE(ui->combo->comboGo->activeSelf());
}

TEST_F(GameUIManagerTest, TheBuildFillsTheCountersAndTheLevelStartsWithoutAPoint) {
    // Without this leftover value the zero expected at the end would prove nothing, since the
    // score might never have been touched.
    LevelDataManager::Instance().SetCurrentScore(4321);  // left over from the level before
    StartLevel(8, Row(6, 2));
    EXPECT_EQ(TextAt(std::string(kBottom) + "BossCardCount/Text"), "2");
    EXPECT_EQ(TextAt(std::string(kTop) + "ScoreTarget/Text"), "3000");
    EXPECT_FALSE(Shown(std::string(kTop) + "ScoreTarget/Mark"));
    EXPECT_EQ(Score(), "00000");

    // The stock counter counts the cards of the slide-in as they set off, 0.05 s apart.
    game->Advance(6 * 0.05 + 0.05);
    // Six cards at 0.05 s each take 0.3 s to set off, and the spare 0.05 s makes sure the last one
    // has been counted.
    EXPECT_EQ(TextAt(std::string(kBottom) + "HandCardCount/Text"), "6");
    EXPECT_EQ(LevelDataManager::Instance().CurrentScore(), 0);
}

TEST_F(GameUIManagerTest, AScoreChangeShowsFiveDigitsTheTargetMarkAndTheLevelsScore) {
    StartLevel(8, Row());
    struct Case {
        int score;
        const char* text;
        bool mark;
    };
    // The order matters. The mark comes on at exactly 3000, stays on for a six-digit score that
    // outgrows the padding, and must go off again when the last row falls back to 2500.
    for (const Case& c : std::vector<Case>{{1250, "01250", false},
                                           {2999, "02999", false},
                                           {3000, "03000", true},
                                           {123456, "123456", true},
                                           {2500, "02500", false}}) {
        // The board's own field is set along with the hub call so that the two never disagree
        // about the score.
        board()->currentScore = c.score;
        hub()->ChangeScore(c.score);
        EXPECT_EQ(Score(), c.text) << c.score;
        EXPECT_EQ(Shown(std::string(kTop) + "ScoreTarget/Mark"), c.mark) << c.score;
        EXPECT_EQ(LevelDataManager::Instance().CurrentScore(), c.score);
    }
}

TEST_F(GameUIManagerTest, TheTargetMarkPopsInFromThreeTimesItsSizeOnlyOnce) {
    StartLevel(8, Row());
    engine::GameObject* mark = Ui(std::string(kTop) + "ScoreTarget/Mark");
    hub()->ChangeScore(3000);
    // No time has passed since the call, so the enlarged size must be set at once and not on the
    // animation's first frame.
    EXPECT_EQ(mark->transform().localScale().x, 3);
    game->Advance(0.3 + 0.5 + 0.05);
    EXPECT_NEAR(mark->transform().localScale().x, 1, 1e-4);
    // The clock stands still between this call and the next check, so a restarted pop would be
    // caught at scale 3.
    hub()->ChangeScore(3500);  // already shown: no second pop
    EXPECT_NEAR(mark->transform().localScale().x, 1, 1e-4);
}

TEST_F(GameUIManagerTest, GoalCountersFollowTheBoardsGoalsAndProgress) {
    StartLevel(8, Row());
    struct Case {
        int blue, blueDone, combo, comboDone, gold, goldDone;
        const char *blueText, *comboText, *goldText;
        bool blueMark, comboMark, goldMark;
    };
    // Blue and gold show what is left, as in 3 - 1 giving "X2", while the streak shows progress
    // over goal. A goal of zero counts as met. Gold progress runs 1, 3, 0, 0 down the rows, which
    // is why the tally checked after the loop must still be 3.
    const std::vector<Case> cases = {
        {2, 0, 8, 3, 3, 1, "X2", "3/8", "X2", false, false, false},
        {2, 2, 8, 8, 3, 3, "X0", "8/8", "X0", true, true, true},
        {0, 0, 0, 0, 0, 0, "X0", "0/0", "X0", true, true, true},
        {1, 1, 5, 4, 2, 0, "X0", "4/5", "X2", true, false, false},
    };
    for (const Case& c : cases) {
        board()->blueCardCount = c.blue;
        board()->currentBlueCard = c.blueDone;
        board()->targetCombo = c.combo;
        board()->currentTargetCombo = c.comboDone;
        board()->targetCard = c.gold;
        board()->currentTargetCard = c.goldDone;
        // One call refreshes all three slots from the six board fields, so the fields have to be
        // written before it.
        hub()->ShowTargetCount();
        const std::string at =
            std::to_string(c.blue) + "/" + std::to_string(c.combo) + "/" + std::to_string(c.gold);
        EXPECT_EQ(Goal("SlotBlue"), c.blueText) << at;
        EXPECT_EQ(Goal("SlotCombo"), c.comboText) << at;
        EXPECT_EQ(Goal("SlotGold"), c.goldText) << at;
        const std::string grid = std::string(kTop) + "CardTarget/Grid/";
        EXPECT_EQ(Shown(grid + "SlotBlue/Mark"), c.blueMark) << at;
        EXPECT_EQ(Shown(grid + "SlotCombo/Mark"), c.comboMark) << at;
        EXPECT_EQ(Shown(grid + "SlotGold/Mark"), c.goldMark) << at;
        // A met count gives way to its mark; the streak's "n/m" always stays.
        EXPECT_EQ(Shown(grid + "SlotBlue/Text"), !c.blueMark) << at;
        EXPECT_TRUE(Shown(grid + "SlotCombo/Text")) << at;
        EXPECT_EQ(Shown(grid + "SlotGold/Text"), !c.goldMark) << at;
    }
    // The level's gold tally only ever rises.
    EXPECT_EQ(CardGold::collectCardCount, 3);
}

TEST_F(GameUIManagerTest, TheStartShowsOnlyTheGoalSlotsTheLevelHas) {
    LevelData level = Row();
    level.targetCombo = 0;  // no streak goal and no blue card; the gold slot stays as placed
    StartLevel(8, level);
    const std::string grid = std::string(kTop) + "CardTarget/Grid/";
    EXPECT_FALSE(Shown(grid + "SlotBlue"));
    EXPECT_FALSE(Shown(grid + "SlotCombo"));
    EXPECT_TRUE(Shown(grid + "SlotGold"));
    // Without gold cards the gold goal counts as met: its mark shows and its count is hidden.
    EXPECT_TRUE(Shown(grid + "SlotGold/Mark"));
    EXPECT_FALSE(Shown(grid + "SlotGold/Text"));
    EXPECT_EQ(CardGold::collectCardCount, 0);

    // The panel behind the slots follows the row's width.
    game->Frames(2);
    // The widget outlives the level, so the same pointer is used again after the second start
    // below.
    auto* target = Ui(std::string(kTop) + "CardTarget")->GetComponent<UI_CardTarget>();
    EXPECT_FLOAT_EQ(target->transformBackground->rect().width,
                    target->transformGrid->rect().width + UI_CardTarget::kPanelMargin);

    // The streak slot was hidden by the first level, so the second start has to show it again and
    // not merely leave it alone.
    level.targetCombo = 6;
    SceneMngr::Instance()->GotoSceneLevel();
    // This runs past the end of the fade, so that the next switch to the board does not begin in
    // the middle of this one.
    game->Advance(1.1);
    StartLevel(9, level);
    // The grid's width changes with the number of visible slots, and the background is compared
    // only after two frames have let the layout settle.
    game->Frames(2);
    EXPECT_TRUE(Shown(grid + "SlotCombo"));
    EXPECT_EQ(Goal("SlotCombo"), "0/6");
    EXPECT_FLOAT_EQ(target->transformBackground->rect().width,
                    target->transformGrid->rect().width + UI_CardTarget::kPanelMargin);
}

TEST_F(GameUIManagerTest, TheBuyJokerButtonShowsOnAnEmptyPileWhileTheJokerIsUnlocked) {
    StartLevel(8, Row());
    engine::GameObject* buy = Ui(std::string(kBottom) + "BossCardCount/AddJoker");
    struct Case {
        int count;
        bool unlocked;
        bool shown;
    };
    // The button needs both conditions: a count of zero or less, and an unlocked joker. The count
    // of -1 is still printed as it is.
    for (const Case& c :
         std::vector<Case>{{0, true, true}, {-1, true, true}, {1, true, false}, {0, false, false}}) {
        // The stored status means locked, hence the negation; passing true hides the button even
        // on an empty pile.
        DataManager::SetToolStatus(0, !c.unlocked);
        hub()->ShowBossCardCount(c.count);
        EXPECT_EQ(TextAt(std::string(kBottom) + "BossCardCount/Text"), std::to_string(c.count));
        EXPECT_EQ(buy->activeSelf(), c.shown) << c.count << " " << c.unlocked;
    }
}

TEST_F(GameUIManagerTest, BuyingAJokerWithoutEnoughCoinsOpensTheCoinShop) {
    StartLevel(8, Row());
    auto* pile = Ui(std::string(kBottom) + "BossCardCount")->GetComponent<UI_BossCardCount>();
    auto coinShopOpen = [] { return PanelInFront("GoldShop"); };
    // ChangeGoldCount adds its argument to the balance, so the difference brings it to exactly 98
    // whatever it was, one coin short of the price.
    DataManager::ChangeGoldCount(98 - DataManager::GetGoldCount());
    pile->AddJoker();
    EXPECT_TRUE(coinShopOpen());
    EXPECT_EQ(DataManager::GetGoldCount(), 98);
    EXPECT_EQ(Played("button_taped"), 1);

    // The shop has to leave the front of the stack here, or the check after the second purchase
    // would still find the one opened by the first.
    PanelManager::instance->OnLoadScene();
    DataManager::ChangeGoldCount(1);
    pile->AddJoker();
    EXPECT_FALSE(coinShopOpen());
    // With 99 coins the joker is bought: the coins go and the joker comes from the left pile.
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
}

TEST_F(GameUIManagerTest, DisplayTapsAreOffFromTheBuildUntilTheBannerEnds) {
    StartLevel(8, Row());
    // The switch read here belongs to the scene's whole UI event system, so it covers every
    // display button and not a single widget.
    EXPECT_FALSE(game->loop().uiEvents().enabled());
    hub()->CanTouchUI(true);
    EXPECT_TRUE(game->loop().uiEvents().enabled());
    hub()->CanTouchUI(false);
    EXPECT_FALSE(game->loop().uiEvents().enabled());
}

TEST_F(GameUIManagerTest, TheResetPutsTheWidgetsBackAndClearsTheLevelsScore) {
    LevelData level = Row();
    // The save slot takes part only in levels with this value at 1, and the test needs it visible
    // before the reset.
    level.isUseSave = 1;
    StartLevel(16, level);
    hub()->ChangeScore(9000);
    hub()->ShowBossCardCount(1);
    hub()->saveArea->PlayAni();
    game->Advance(4);
    // If the save area had never appeared, finding it hidden after the reset would say nothing, so
    // the test stops here in that case.
    ASSERT_TRUE(Ui(std::string(kBottom) + "SaveArea")->activeSelf());

    // The clock is not advanced after this call, so every check below requires the reset to finish
    // inside it, before the fade starts.
    SceneMngr::Instance()->GotoSceneLevel();
    EXPECT_EQ(Score(), "00000");
    EXPECT_EQ(TextAt(std::string(kTop) + "ScoreTarget/Text"), "0");
    EXPECT_FALSE(Shown(std::string(kTop) + "ScoreTarget/Mark"));
    EXPECT_EQ(TextAt(std::string(kBottom) + "BossCardCount/Text"), "0");
    EXPECT_EQ(TextAt(std::string(kBottom) + "HandCardCount/Text"), "0");
    EXPECT_FALSE(Ui(std::string(kBottom) + "SaveArea")->activeSelf());
    for (const char* star : {"Star1", "Star2", "Star3"})
        EXPECT_FALSE(Shown(std::string(kTop) + "StarSlider/" + star)) << star;
    EXPECT_EQ(LevelDataManager::Instance().CurrentScore(), 0);
}

}  // namespace
}  // namespace boardtest
