// The stage tutorials on the shipped level files, played by taps through the camera: each step locks the
// board but for the cards it lifts, the moves it makes the player play are the ones the level tool
// designed the level around, and the end of each tutorial hands the whole board back.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/LevelLoader.h"
#include "board/LevelSolver.h"
#include "tests/boosters/TutorialFixture.h"

namespace boostertest {
namespace {

class StageTutorialTest : public TutorialFixture {
protected:
    static bool Contains(const std::vector<Card*>& cards, const Card* card) {
        return std::find(cards.begin(), cards.end(), card) != cards.end();
    }

    // Plays one forced move of the opening, checking first that the move's card takes taps and that only
    // lifted cards do.
    void PlayMove(const SolverMove& move) {
        const std::vector<Card*> tappable = TappableCards();
        for (Card* card : tappable)
            EXPECT_TRUE(OnLayer(card, TipManager::kTipLayer)) << "a card not lifted takes taps";
        Card* open = Open();
        Card* saved = board->savedCard.Get();
        switch (move.kind) {
            case SolverMove::Kind::TapTable: {
                Card* card = GameManager::tableCardIsPressedList.At(move.layer, move.row, move.column).Get();
                ASSERT_NE(card, nullptr);
                ASSERT_TRUE(Contains(tappable, card)) << "the card to play is locked";
                const bool bandaged = card->isbandage;
                Card* top = TopStock();
                TapCard(card);
                if (bandaged) {
                    // The bandage comes off; the card stays and a stock card is drawn.
                    EXPECT_FALSE(card->isbandage);
                    EXPECT_EQ(Open(), top);
                } else {
                    EXPECT_EQ(Open(), card);
                    EXPECT_EQ(std::count(board->tableCardList.begin(), board->tableCardList.end(),
                                         engine::Ref<Card>(card)),
                              0);
                }
                break;
            }
            case SolverMove::Kind::DrawStock: {
                Card* top = TopStock();
                ASSERT_EQ(tappable, std::vector<Card*>{top});
                const size_t stock = board->handCardList.size();
                TapCard(top);
                EXPECT_EQ(Open(), top);
                EXPECT_EQ(board->handCardList.size(), stock - 1);
                break;
            }
            case SolverMove::Kind::UseSaveSlot: {
                if (!saved) {
                    EXPECT_EQ(tappable, std::vector<Card*>{open});
                    TapSaveSlot();
                    EXPECT_EQ(board->savedCard.Get(), open) << "the open card was not parked";
                } else {
                    // The parked card is lit over the slot: the player taps it there.
                    ASSERT_TRUE(Contains(tappable, saved));
                    TapAt(saved->transform().position());
                    EXPECT_EQ(board->savedCard.Get(), nullptr) << "the parked card did not come back";
                    EXPECT_EQ(Open(), saved);
                }
                break;
            }
            case SolverMove::Kind::TapLeftJoker:
                FAIL() << "no tutorial plays the left joker";
        }
    }

    void ExpectHandedBack(int level) {
        EXPECT_FALSE(board->isTiping);
        EXPECT_EQ(board->currentTipStep, board->tipStep[static_cast<size_t>(level - 1)] + 1);
        EXPECT_EQ(TappableCards().size(), CardCount()) << "a card stays locked after the tutorial";
        EXPECT_FALSE(MaskShown());
        EXPECT_TRUE(board->canSave);
        for (const engine::Ref<Card>& card : tips()->tipCards) {
            if (!card) continue;
            EXPECT_TRUE(OnLayer(card.Get(), TipManager::kCardLayer));
        }
    }
};

struct Script {
    int level;
    size_t forcedMoves;
};

class ShippedScriptTest : public StageTutorialTest, public ::testing::WithParamInterface<Script> {};

TEST_P(ShippedScriptTest, PlaysTheDesignedOpeningByTapsAndHandsTheBoardBack) {
    const Script script = GetParam();
    UseShipped(script.level);
    Boot(script.level);
    const std::optional<LevelData> data = LevelLoader::Load(script.level);
    ASSERT_TRUE(data);
    const std::vector<SolverMove> opening = LevelSolver::TutorialOpening(script.level, *data);
    ASSERT_EQ(opening.size(), script.forcedMoves);

    Enter(script.level);
    ASSERT_TRUE(board->isTiping);
    for (size_t i = 0; i < opening.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i + 1) + ": " + opening[i].ToString());
        ASSERT_TRUE(board->isTiping);
        ASSERT_EQ(board->currentTipStep, static_cast<int>(i) + 1);
        PlayMove(opening[i]);
        if (HasFatalFailure()) return;
        // Nothing before a tutorial step can be undone.
        EXPECT_TRUE(board->unDoEventList.empty());
    }
    if (script.level == 34) {
        // The streak-goal explanation: every card locked until a tap anywhere closes it.
        ASSERT_TRUE(board->isTiping);
        EXPECT_TRUE(tips()->isComboTip);
        EXPECT_TRUE(tips()->comboTip->activeSelf());
        EXPECT_TRUE(TappableCards().empty());
        TapAt({0, 20, 0}, 0.05);
        EXPECT_FALSE(tips()->comboTip->activeSelf());
        EXPECT_TRUE(TappableCards().empty()) << "the cards open with the fade, not at the tap";
        game->Advance(0.3);
        EXPECT_EQ(TappableCards().size(), CardCount());
        EXPECT_TRUE(board->isTiping) << "the tutorial ends with a move, not with the tap";
        bool isFail = true;
        const std::vector<Card*> playable = board->HaveCardToPick(isFail);
        if (playable.empty())
            TapCard(TopStock());
        else
            TapCard(playable.front());
    }
    ExpectHandedBack(script.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedScriptTest,
                         ::testing::Values(Script{1, 6}, Script{2, 3}, Script{10, 1}, Script{17, 4},
                                           Script{34, 0}),
                         [](const ::testing::TestParamInfo<Script>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST_F(StageTutorialTest, LockedCardsTheStockAndTheLitOpenCardTakeNoMove) {
    UseShipped(1);
    Boot(1);
    Enter(1);
    Card* lifted = LastTable();
    // Another uncovered card of the top row, one that fits the open card too.
    Card* locked = LastTable(3);
    ASSERT_NE(locked, nullptr);
    ASSERT_FALSE(locked->isPressed);
    ASSERT_TRUE(GameManager::IsMatch(locked->cardValue, board->currentValue));
    const size_t table = board->tableCardList.size();
    const size_t stock = board->handCardList.size();

    TapCard(locked);
    TapCard(TopStock());
    TapCard(Open());
    EXPECT_EQ(board->tableCardList.size(), table);
    EXPECT_EQ(board->handCardList.size(), stock);
    EXPECT_EQ(board->currentTipStep, 1);
    EXPECT_TRUE(OnLayer(lifted, TipManager::kTipLayer));
    EXPECT_TRUE(OnLayer(locked, TipManager::kCardLayer));
    // The stage steps do not dim the board: the dimming stands with its picture switched off.
    EXPECT_TRUE(MaskShown());
    EXPECT_FALSE(mask()->enabled());
}

TEST_F(StageTutorialTest, LevelOneRunsOnEveryPlayAndLeavingMidStepLocksNoCardOfTheNextLevel) {
    UseShipped(1);
    WriteLevel(5);
    Boot(5);
    Enter(1);
    TapCard(LastTable());
    ASSERT_EQ(board->currentTipStep, 2);
    Leave();
    EXPECT_FALSE(board->isTiping);
    EXPECT_EQ(board->currentTipStep, 0);

    Enter(1);
    EXPECT_TRUE(board->isTiping);
    EXPECT_EQ(board->currentTipStep, 1);
    EXPECT_EQ(TappableCards().size(), 2u);
    Leave();

    // The cards locked by the step went back to the pool; the next level deals them tappable.
    Enter(5);
    EXPECT_FALSE(board->isTiping);
    EXPECT_EQ(TappableCards().size(), CardCount());
    for (const engine::Ref<Card>& card : board->tableCardList)
        EXPECT_TRUE(OnLayer(card.Get(), TipManager::kCardLayer));
}

TEST_F(StageTutorialTest, LevelTenTeachesOnItsFirstPlayOnly) {
    UseShipped(10);
    Boot(10);
    Enter(10);
    EXPECT_TRUE(board->isTiping);
    Leave();
    Enter(10);
    EXPECT_FALSE(board->isTiping);
    EXPECT_EQ(board->currentTipStep, 0);
    EXPECT_EQ(TappableCards().size(), CardCount());
    EXPECT_FALSE(MaskShown());
}

TEST_F(StageTutorialTest, LevelSeventeenKeepsTheSaveSlotShutWhileItsSecondStepRuns) {
    UseShipped(17);
    Boot(17);
    Enter(17);
    EXPECT_TRUE(tips()->isSaveAreaTip);
    TapSaveSlot();
    ASSERT_EQ(board->currentTipStep, 2);
    Card* parked = board->savedCard.Get();
    ASSERT_NE(parked, nullptr);
    EXPECT_FALSE(board->canSave);
    TapSaveSlot();
    EXPECT_EQ(board->savedCard.Get(), parked);
    EXPECT_EQ(board->currentTipStep, 2);
    // Step 3 opens the slot again 0.2 s after its highlight (0.8 s after the move).
    TapCard(LastTable(), 0.9);
    ASSERT_EQ(board->currentTipStep, 3);
    EXPECT_FALSE(board->canSave);
    game->Advance(0.2);
    EXPECT_TRUE(board->canSave);
}

TEST_F(StageTutorialTest, AStepWhoseCardTheLevelLacksHandsTheBoardBack) {
    // Level 2 written with a single stock card: its third step names a stock card that is gone by then.
    boardtest::TinyLevel level;
    level.Set("handCardCount", "1")
        .Set("bossCardCount", "0")
        .Set("mapSize", "2,1,10")
        .Set("map", "0,0,0,0,0,0,0,0,3,0,\n\n 1,0,1,0,0,0,0,0,0,0")
        .Set("fixedCard", "4|11,6,5");
    WriteLevel(2, level);
    Boot(2);
    Enter(2);
    TapCard(LastTable());
    TapCard(LastTable());
    ASSERT_EQ(board->currentTipStep, 3);
    ASSERT_TRUE(board->handCardList.empty());
    EXPECT_FALSE(board->isTiping);
    EXPECT_TRUE(tips()->tipLightList.empty());
    EXPECT_EQ(TappableCards().size(), CardCount());
    EXPECT_FALSE(MaskShown());
}

}  // namespace
}  // namespace boostertest
