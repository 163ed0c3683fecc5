// The decision after a move, as one table of board states and their outcomes: the win, the immediate
// loss, the continue offer or play going on; and the playable cards it searches for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "tests/board/RulesFixture.h"

namespace boardtest {
namespace {

enum class Outcome { PlayOn, Win, Loss, Continue };

const char* Name(Outcome o) {
    switch (o) {
        case Outcome::PlayOn:
            return "play on";
        case Outcome::Win:
            return "win";
        case Outcome::Loss:
            return "loss";
        case Outcome::Continue:
            return "continue offer";
    }
    return "?";
}

struct Case {
    const char* what;
    int targetCombo, comboProgress;
    int goldGoal, gold;
    int blueGoal, blue;
    bool stock, leftJoker;
    int open;
    // The value of a parked card; none when negative.
    int parked;
    // Table cards left (the first ones in table order); all when negative.
    int tableCards;
    Outcome expected;
};

// The table: a covered Six, an open Two, a locked Six, an open Nine and, on top, an open Ten. Over an
// open Five none of them can be played.
LevelData Table() {
    LevelData level = RowLevel(2, 5, {1, 0, 1, 13, 1, 1, 0, 0, 0, 0}, {5, 9, 9}, {6, 2, 6, 9, 10});
    level.bossCardCount = 1;
    return level;
}

class EndOfMoveTest : public RulesFixture {
protected:
    Outcome Decide(const Case& c) {
        board->targetCombo = c.targetCombo;
        board->currentTargetCombo = c.comboProgress;
        board->targetCard = c.goldGoal;
        board->currentTargetCard = c.gold;
        board->blueCardCount = c.blueGoal;
        board->currentBlueCard = c.blue;
        if (!c.stock) board->handCardList.clear();
        if (!c.leftJoker) board->bossCardList.clear();
        board->currentValue = c.open;
        if (c.parked >= 0) {
            Card* parked = board->GetCard();
            parked->SetCard(-1);
            parked->cardValue = c.parked;
            board->savedCard = parked;
        }
        if (c.tableCards >= 0) board->tableCardList.resize(static_cast<size_t>(c.tableCards));
        const std::string before = Pose();
        board->OnPickComplete();
        if (board->isGameOver) return Pose() == "smile4" ? Outcome::Win : Outcome::Loss;
        if (Pose() == "fear1") return Outcome::Continue;
        EXPECT_EQ(Pose(), before) << c.what;
        return Outcome::PlayOn;
    }
};

TEST_F(EndOfMoveTest, TheDecisionAfterAMove) {
    using O = Outcome;
    const Case cases[] = {
        // what                                           combo  gold   blue  stock  left  open park table
        {"every goal met", 0, 0, 2, 2, 1, 1, true, true, 5, -1, -1, O::Win},
        {"streak, gold and blue goals met", 5, 5, 1, 1, 1, 1, true, true, 5, -1, -1, O::Win},
        {"gold met with blue cards missing", 0, 0, 2, 2, 1, 0, true, true, 5, -1, -1, O::Loss},
        {"gold met, blue missing, even with a move left", 0, 0, 1, 1, 2, 1, true, true, 1, -1, -1, O::Loss},
        {"blue met, gold missing", 0, 0, 2, 1, 1, 1, true, true, 5, -1, -1, O::PlayOn},
        {"gold and blue met, streak goal missing", 6, 3, 1, 1, 0, 0, true, true, 5, -1, -1, O::PlayOn},
        {"no streak goal: gold and blue decide", 0, 0, 1, 1, 0, 0, false, false, 5, -1, -1, O::Win},
        {"stock left, no move", 0, 0, 1, 0, 0, 0, true, false, 5, -1, -1, O::PlayOn},
        {"a left joker left, no move", 0, 0, 1, 0, 0, 0, false, true, 5, -1, -1, O::PlayOn},
        {"nothing left, a Two fits the Three", 0, 0, 1, 0, 0, 0, false, false, 3, -1, -1, O::PlayOn},
        {"nothing left, a joker open", 0, 0, 1, 0, 0, 0, false, false, CardValueCode::JokerValue, -1, -1,
         O::PlayOn},
        {"nothing left, no move", 0, 0, 1, 0, 0, 0, false, false, 5, -1, -1, O::Continue},
        {"nothing left, only a covered and a locked card fit", 0, 0, 1, 0, 0, 0, false, false, 7, -1, -1,
         O::Continue},
        {"nothing left, the parked Three fits the Two", 0, 0, 1, 0, 0, 0, false, false, 5, 3, -1, O::PlayOn},
        {"streak 5 of 8 with 3 cards left: continue", 8, 5, 1, 0, 0, 0, false, false, 5, -1, 3, O::Continue},
        {"streak 5 of 8 with 2 cards left: lost", 8, 5, 1, 0, 0, 0, false, false, 5, -1, 2, O::Loss},
        {"streak 8 of 8 reached, 1 card left: continue", 8, 8, 1, 0, 0, 0, false, false, 5, -1, 1,
         O::Continue},
    };
    for (const Case& c : cases) {
        Play(Table());
        const Outcome outcome = Decide(c);
        EXPECT_EQ(outcome, c.expected)
            << c.what << ": " << Name(outcome) << " instead of " << Name(c.expected);
        board->ResetData();
        mascot->DoIdle();
    }
}

TEST_F(EndOfMoveTest, ALevelThatHasEndedTakesNoSecondEnding) {
    Play(Table());
    board->targetCard = 0;
    board->blueCardCount = 0;
    board->OnPickComplete();
    ASSERT_TRUE(board->isGameOver);
    ASSERT_EQ(Pose(), "smile4");
    // A widget's tap after the win would otherwise read a loss into the same level.
    board->blueCardCount = 1;
    board->OnPickComplete();
    EXPECT_EQ(Pose(), "smile4");
}

TEST_F(EndOfMoveTest, PlayableCardsAreTheUncoveredUnblockedOnesThatFitTheOpenOrTheParkedCard) {
    Play(Table());
    board->currentValue = 7;  // fits both Sixes, one covered and one locked
    bool isFail = true;
    EXPECT_TRUE(board->HaveCardToPick(isFail).empty());
    EXPECT_TRUE(isFail);

    board->currentValue = 1;  // the Two
    std::vector<Card*> playable = board->HaveCardToPick(isFail);
    EXPECT_FALSE(isFail);
    ASSERT_EQ(playable.size(), 1u);
    EXPECT_EQ(playable[0], At(0, 0, 2));

    // The same Two held by a vine (either kind), a chain or kelp cannot be played.
    Card* two = At(0, 0, 2);
    for (bool Card::*held : {&Card::isVine, &Card::isVineUpDown, &Card::isChain, &Card::isKelp}) {
        two->*held = true;
        bool failed = true;
        EXPECT_TRUE(board->HaveCardToPick(failed).empty());
        EXPECT_TRUE(failed);
        two->*held = false;
    }

    // A joker open: every uncovered card without a blocker, in table order.
    board->currentValue = CardValueCode::JokerValue;
    playable = board->HaveCardToPick(isFail);
    EXPECT_EQ(playable, (std::vector<Card*>{At(0, 0, 2), At(0, 0, 4), At(1, 0, 0)}));

    // A parked Eight adds the Nine to the Two of an open Three.
    board->currentValue = 3;
    Card* parked = board->GetCard();
    parked->SetCard(-1);
    parked->cardValue = 8;
    board->savedCard = parked;
    playable = board->HaveCardToPick(isFail);
    EXPECT_EQ(playable, (std::vector<Card*>{At(0, 0, 2), At(0, 0, 4)}));
}

}  // namespace
}  // namespace boardtest
