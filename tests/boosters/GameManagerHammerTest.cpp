// The Hammer and the collection of a table card outside the match rule: what the armed Hammer strikes
// or refuses on a real tap, what each blocker does when its card is taken this way, and how the taken
// card is counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameManager.h"
#include "boosters/BoosterType.h"
#include "tests/board/RulesFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

constexpr int kNormal = 1, kGold = 3, kKey0 = 11, kLock0 = 13, kLock1 = 19;
constexpr int kMoss0 = 41, kVine0 = 43, kVine1 = 49, kLeaf = 65, kMossUp0 = 75, kVineDown0 = 85;

// From the valid tap: the swing, then the strike; a card with a blocker waits once more.
constexpr double kSwing = 0.5, kStrike = 0.4, kBlockerWait = 0.5, kFlight = 0.5;

class GameManagerHammerTest : public RulesFixture {
protected:
    void Arm() {
        board->UseTool(static_cast<int>(BoosterType::Hammer));
        game->Frames(1);
    }
    // A tap on the card; returns with the tap read (the frame after the press).
    void TapOnly(Card* card) { Tap(card); }
    bool OnWaste(const Card* card) const {
        for (const auto& ref : board->usedCardList)
            if (ref.Get() == card) return true;
        return false;
    }
    bool OnTable(const Card* card) const {
        for (const auto& ref : board->tableCardList)
            if (ref.Get() == card) return true;
        return false;
    }
};

TEST_F(GameManagerHammerTest, ArmedItRefusesCoveredAndStockCardsAndStrikesAnUncoveredOneWhateverItsRank) {
    // Layer 0: a gold Jack, a King and a Queen; over them a Ten covering the Jack and a Four covering
    // the Queen.
    Play(RowLevel(2, 6, {kGold, 0, 0, kNormal, 0, kNormal, 0, kNormal, 0, 0, 0, kNormal}, {5, 9, 9},
                  {10, 12, 11, 9, 3}));
    Card* covered = At(0, 0, 0);
    Card* king = At(0, 0, 3);
    Card* queen = At(0, 0, 5);
    Card* ten = At(1, 0, 1);
    Card* four = At(1, 0, 5);
    ASSERT_TRUE(covered->isPressed);
    ASSERT_TRUE(queen->isPressed);
    ASSERT_FALSE(king->isPressed);
    board->ClearUnDo();
    Draw();  // leaves an undo record for the booster to clear
    ASSERT_FALSE(board->unDoEventList.empty());

    Arm();
    EXPECT_TRUE(board->isUseTool2);
    EXPECT_FALSE(board->canTouch);
    EXPECT_TRUE(board->unDoEventList.empty());
    std::vector<Card*> targets;
    for (const auto& ref : board->tool2CardList) targets.push_back(ref.Get());
    EXPECT_EQ(targets, (std::vector<Card*>{king, ten, four}));

    struct Refused {
        const char* what;
        Card* card;
    };
    for (const Refused& r :
         {Refused{"covered", covered}, Refused{"stock top", board->handCardList.back().Get()}}) {
        SCOPED_TRACE(r.what);
        Sounds();
        TapOnly(r.card);
        Settle(0.6);
        EXPECT_TRUE(Played(Sounds(), "CantPickCard"));
        EXPECT_TRUE(board->isUseTool2);
        EXPECT_FALSE(r.card->isUsed);
    }
    // A tap on nothing is ignored.
    game->TapWorld({40, 40, 0});
    Settle(0.6);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(board->isUseTool2);

    const int comboBefore = board->currentCombo;
    TapOnly(four);  // a Four on a Ten: the rule does not apply
    EXPECT_FALSE(board->isUseTool2);
    EXPECT_TRUE(board->tool2CardList.empty());
    game->Advance(kSwing + kStrike - 0.05);
    EXPECT_TRUE(OnTable(four));
    EXPECT_TRUE(Played(Sounds(), "Tool2Bomb"));
    EXPECT_FALSE(board->canTouch);
    game->Advance(0.1);
    EXPECT_FALSE(OnTable(four));
    EXPECT_TRUE(OnWaste(four));
    EXPECT_TRUE(four->isUsed);
    EXPECT_TRUE(board->canTouch);
    EXPECT_EQ(board->currentCombo, comboBefore + 1);
    EXPECT_EQ(board->currentValue, 3);
    // The queen it covered is free.
    EXPECT_FALSE(queen->isPressed);
    game->Advance(kFlight);
    const Vector3 at = four->transform().position();
    EXPECT_NEAR(at.x, board->usedPos.x, 1e-3);
    EXPECT_NEAR(at.y, board->usedPos.y, 1e-3);
    EXPECT_NEAR(at.z, -0.1f * static_cast<float>(board->usedCardList.size()), 1e-3);
    // Nothing to take back.
    EXPECT_FALSE(board->UnDo());

    // One arming strikes one card: the next tap is an ordinary move again.
    Sounds();
    TapOnly(king);
    Settle();
    EXPECT_TRUE(Played(Sounds(), "CantPickCard"));  // a King on a Four does not fit
    EXPECT_FALSE(king->isUsed);
}

TEST_F(GameManagerHammerTest, AStruckKeyTakesItsColoursKeysAtOnceAndOpensItsLocksHalfASecondLater) {
    Play(RowLevel(1, 6, {kKey0, kLock0, kKey0, kLock0, kLock1, kGold}, {5, 9}, {1, 2, 3, 4, 8, 12}));
    Card* key = At(0, 0, 0);
    Card* lock = At(0, 0, 1);
    Card* otherKey = At(0, 0, 2);
    Card* otherLock = At(0, 0, 3);
    Card* otherColour = At(0, 0, 4);
    Arm();
    TapOnly(key);
    game->Advance(kSwing + kStrike + 0.05);
    EXPECT_FALSE(key->isKey);
    EXPECT_FALSE(otherKey->isKey);
    EXPECT_TRUE(lock->isLock);
    game->Advance(kBlockerWait - 0.1);
    EXPECT_TRUE(lock->isLock && otherLock->isLock);
    EXPECT_FALSE(board->canTouch);
    game->Advance(0.1);
    EXPECT_FALSE(lock->isLock);
    EXPECT_FALSE(otherLock->isLock);
    EXPECT_TRUE(otherColour->isLock);
    // On the waste after the blocker's wait and the flight.
    game->Advance(kFlight + 0.05);
    EXPECT_NEAR(key->transform().position().x, board->usedPos.x, 1e-3);
    EXPECT_TRUE(board->canTouch);
}

TEST_F(GameManagerHammerTest, TheLastMossOfAGroupOpensBothKindsOfItsVinesAndOnlyThen) {
    struct Case {
        const char* what;
        std::vector<int> cells;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"a moss card with an arrow of the group is left",
         {kMoss0, kMossUp0, kVine0, kVineDown0, kVine1, kGold},
         false},
        {"no moss of the group is left", {kMoss0, kNormal, kVine0, kVineDown0, kVine1, kGold}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Play(RowLevel(1, 6, c.cells, {5, 9}, {1, 2, 3, 4, 8, 12}));
        Card* moss = At(0, 0, 0);
        Card* vine = At(0, 0, 2);
        Card* arrowVine = At(0, 0, 3);
        Card* otherGroup = At(0, 0, 4);
        Arm();
        TapOnly(moss);
        game->Advance(kSwing + kStrike + kBlockerWait + 0.1);
        EXPECT_FALSE(moss->isMoss);
        EXPECT_EQ(vine->isVine, !c.opens);
        EXPECT_EQ(arrowVine->isVineUpDown, !c.opens);
        EXPECT_EQ(arrowVine->upDownValue, 1);  // keeps its own arrow
        EXPECT_TRUE(otherGroup->isVine);
        Settle();
    }
}

TEST_F(GameManagerHammerTest, AStruckCardScoresByTheStreakAloneAndAGoldOneCountsForTheGoal) {
    struct Case {
        const char* what;
        int column;
        int points;
        int goldCounted;
    };
    for (const Case& c : {Case{"plain card", 0, 250, 0}, Case{"gold card", 1, 2000, 1}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Two gold cards, so taking one does not win the level.
        Play(RowLevel(1, 3, {kNormal, kGold, kGold}, {5, 9}, {1, 3, 12}));
        board->currentCombo = 3;
        // Gold cards collected before do not raise a struck card's points.
        board->currentTargetCard = 0;
        const int score = board->currentScore;
        Arm();
        TapOnly(At(0, 0, c.column));
        Settle(2);
        EXPECT_EQ(board->currentCombo, 4);
        EXPECT_EQ(board->currentScore - score, c.points);
        EXPECT_EQ(board->currentTargetCard, c.goldCounted);
        EXPECT_FALSE(board->isGameOver);
    }
}

TEST_F(GameManagerHammerTest, AStruckLeafCardGoesToTheWasteWithoutItsReward) {
    Play(RowLevel(1, 3, {kLeaf, kNormal, kGold}, {5, 9}, {1, 2, 12}));
    bool leafBonus = false;
    GameManager::onLeafBonus.Add([&leafBonus](Vector3) { leafBonus = true; });
    const size_t stock = board->handCardList.size();
    Card* leaf = At(0, 0, 0);
    Arm();
    TapOnly(leaf);
    // No blocker: it leaves the table right after the strike.
    game->Advance(kSwing + kStrike + 0.05);
    EXPECT_TRUE(OnWaste(leaf));
    Settle(2);
    EXPECT_FALSE(leafBonus);
    EXPECT_EQ(board->handCardList.size(), stock);
}

TEST_F(GameManagerHammerTest, ACollectionTakesItsCardAtOnceWithItsBlockerAndNoRule) {
    // A colour-0 lock holding an Eight on a Six, and its key elsewhere.
    Play(RowLevel(1, 4, {kLock0, kKey0, kNormal, kGold}, {5, 9}, {7, 1, 2, 12}));
    Card* lock = At(0, 0, 0);
    const int score = board->currentScore;
    board->StartSequence(board->CollectCard(lock, false));
    EXPECT_TRUE(OnWaste(lock));
    EXPECT_FALSE(OnTable(lock));
    EXPECT_FALSE(lock->isLock);
    EXPECT_TRUE(lock->isUsed);
    EXPECT_EQ(board->currentValue, 7);
    EXPECT_EQ(board->currentScore - score, 100);
    EXPECT_TRUE(At(0, 0, 1)->isKey);  // only its own blocker
    // Taken once: a second collection of it changes nothing.
    const size_t waste = board->usedCardList.size();
    board->StartSequence(board->CollectCard(lock, false));
    EXPECT_EQ(board->usedCardList.size(), waste);
    Settle();
    EXPECT_NEAR(lock->transform().position().x, board->usedPos.x, 1e-3);
}

// A card taken outside the match rule still counts as a card in a row: the streak goal follows the
// streak, the chains loosen with it, and a blue card counts for its goal.
TEST_F(GameManagerHammerTest, ACollectedCardCountsForTheStreakGoalTheChainsAndTheBlueGoal) {
    constexpr int kBlue = 69, kChain = 57;
    LevelData level = RowLevel(1, 4, {kBlue, kChain, kNormal, kGold}, {5, 9}, {1, 4, 2, 12});
    level.targetCombo = 6;
    Play(level);
    Card* blue = At(0, 0, 0);
    Card* chain = At(0, 0, 1);
    board->currentCombo = 3;
    board->StartSequence(board->CollectCard(blue, false));
    EXPECT_EQ(board->currentCombo, 4);
    EXPECT_EQ(board->currentTargetCombo, 4);
    EXPECT_EQ(chain->specialValue, 0);
    EXPECT_FALSE(chain->isChain);
    EXPECT_EQ(board->currentBlueCard, 1);
}

}  // namespace
}  // namespace boardtest
