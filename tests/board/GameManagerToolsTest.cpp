// Adding cards to the stock: the new cards fly on top one after another, the last fixedCard of them
// one rank below the table cards at their positions, and the board's taps are off meanwhile.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"

#include "board/GameManager.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

// Runs the UseTool3 sequence on a small level and checks the stock it leaves behind: its size,
// ranks, places and turns. Each test starts from a freshly dealt board, passes the sequence to
// StartSequence and advances the game clock until it has run out. The new cards are then at the
// back of handCardList, which is the top of the stock. Ranks that matter to a test are written
// straight into tableCardList before the sequence starts, because the fixed cards take theirs from
// it.
class GameManagerToolsTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        WriteLevel(5, MakeLevel(1, 1, 3, {1, 1, 1}, 2, 0));
        StartLevel(5);
        game->Advance(3);
        // Taps are forced on here so that a false value seen during the flight can only come from
        // the sequence itself.
        board->canTouch = true;
    }
    std::vector<int> StockRanks() const {
        std::vector<int> ranks;
        for (const auto& card : board->handCardList) ranks.push_back(card->cardValue);
        return ranks;
    }
};

TEST_F(GameManagerToolsTest, FiveCardsLandOnTopWithTapsOffUntilTheEnd) {
    const size_t stock = board->handCardList.size();
    board->StartSequence(board->UseTool3(5, 0, 0));
    game->Advance(0.6);
    EXPECT_FALSE(board->canTouch);
    game->Advance(1.5);
    EXPECT_EQ(board->handCardList.size(), stock + 5);
    EXPECT_TRUE(board->canTouch);
    for (size_t i = stock; i < board->handCardList.size(); ++i) {
        const auto& card = board->handCardList[i];
        EXPECT_NEAR(card->transform().position().x, board->handPos.x, 1e-3);
        // Depth follows the place in the stock, 0.1 per card towards negative z. With two cards
        // already there, the five new ones lie at -0.3 to -0.7.
        EXPECT_NEAR(card->transform().position().z, -0.1f * static_cast<float>(i + 1), 1e-3);
    }
}

TEST_F(GameManagerToolsTest, TheLastFixedCardsTakeTheRankBelowTheirTableCards) {
    ASSERT_EQ(board->tableCardList.size(), 3u);
    board->tableCardList[1]->cardValue = 6;  // a Seven
    board->tableCardList[2]->cardValue = 0;  // an Ace
    board->StartSequence(board->UseTool3(5, 0, 2));
    game->Advance(2.5);
    const std::vector<int> ranks = StockRanks();
    ASSERT_GE(ranks.size(), 2u);
    // The Two, below the Ace, lies on top and is drawn first.
    EXPECT_EQ(ranks[ranks.size() - 2], 5);
    // Rank 0 has no rank beneath it, so the Ace gives 1 rather than -1 or the King's 12.
    EXPECT_EQ(ranks.back(), 1);
}

TEST_F(GameManagerToolsTest, FixedRanksFollowTheirOwnTablePositionsWhateverTheRankShift) {
    struct Case {
        const char* what;
        std::vector<int> table;  // ranks of tableCardList in order; 100 marks a joker
        int shift;
        int fourth;  // expected rank of the fourth new card, -1 for its random rank
        int fifth;   // of the fifth, on top
    };
    const std::vector<Case> cases = {
        {"a Seven and an Ace", {3, 6, 0}, 0, 5, 1},
        {"a Seven and an Ace in a shifted level", {3, 6, 0}, 7, 5, 1},
        {"a King and a Two", {3, 12, 1}, 4, 11, 0},
        {"one table card left: both positions resolve to it", {9}, 3, 8, 8},
        {"a joker last keeps that card random", {3, 6, 100}, 0, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a board of its own, as the one before added five cards to the stock and
        // may have shortened the table list.
        TearDown();
        SetUp();
        GameManager::cardValueAdd = c.shift;
        // The level deals three table cards, so this only ever shortens the list; the case with
        // one card drops the last two.
        board->tableCardList.resize(c.table.size());
        for (size_t i = 0; i < c.table.size(); ++i) {
            Card* card = board->tableCardList[i].Get();
            card->cardValue = c.table[i];
            card->cardType = c.table[i] == 100 ? CardType::Joker : CardType::Normal;
        }
        board->StartSequence(board->UseTool3(5, 0, 2));
        game->Advance(2.5);
        const std::vector<int> ranks = StockRanks();
        ASSERT_GE(ranks.size(), 5u);
        if (c.fourth >= 0) {
            EXPECT_EQ(ranks[ranks.size() - 2], c.fourth);
        }
        if (c.fifth >= 0) {
            EXPECT_EQ(ranks.back(), c.fifth);
        }
        // This also covers the randomly ranked cards, and shows that a joker's 100 does not leak
        // into the stock as 99.
        for (int rank : ranks) EXPECT_TRUE(rank >= 0 && rank <= 12) << rank;
    }
}

TEST_F(GameManagerToolsTest, WhileForeseeingTheOldTopTurnsDownAndTheNewTopShows) {
    board->canSeeNext = true;
    Card* oldTop = board->handCardList.back().Get();
    const engine::Quaternion oldTurn = oldTop->transform().localRotation();
    board->StartSequence(board->UseTool3(3, 0, 0));
    game->Advance(2.5);
    Card* newTop = board->handCardList.back().Get();
    Card* below = board->handCardList[board->handCardList.size() - 2].Get();
    EXPECT_NE(newTop, oldTop);
    EXPECT_FALSE(newTop->isBack);
    EXPECT_NEAR(engine::Quaternion::Angle(oldTurn, oldTop->transform().localRotation()), 180, 0.5);
    // The card just under the new top is a new one too, and it must have stayed face down.
    EXPECT_NEAR(
        engine::Quaternion::Angle(below->transform().localRotation(), newTop->transform().localRotation()),
        180, 0.5);
}

}  // namespace
}  // namespace boardtest
