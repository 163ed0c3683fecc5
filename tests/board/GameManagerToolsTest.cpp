// Adding cards to the stock: the new cards fly on top one after another, the last fixedCard of them
// one rank below the table cards at their positions, and the board's taps are off meanwhile.
#include <gtest/gtest.h>

#include <vector>

#include "board/GameManager.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

class GameManagerToolsTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        WriteLevel(5, MakeLevel(1, 1, 3, {1, 1, 1}, 2, 0));
        StartLevel(5);
        game->Advance(3);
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
    EXPECT_EQ(ranks.back(), 1);
}

}  // namespace
}  // namespace boardtest
