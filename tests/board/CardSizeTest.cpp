// Cards at their true size on the board: a card covers two by two grid cells less a thin gap, so
// neighbours in a row nearly touch and a card of the layer above covers half of each of the two below;
// a tap lands on the card drawn on top.
#include <gtest/gtest.h>

#include "board/CardTemplate.h"
#include "engine/camera/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/board/RulesFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

class CardSizeTest : public RulesFixture {
protected:
    // Two neighbours in layer 0 (columns 0 and 2, the right one a gold card, the level's goal) and one
    // card over both in layer 1 (column 1).
    void SetUp() override {
        RulesFixture::SetUp();
        LevelData level = RowLevel(2, 4, {1, 0, 3, 0, /**/ 0, 1, 0, 0}, {4, 0, 0}, {6, 9, 5});
        Play(level);
        left = At(0, 0, 0);
        right = At(0, 0, 2);
        top = At(1, 0, 1);
        ASSERT_TRUE(left && right && top);
        scale = boardObject->transform().localScale().x;
        row = top->transform().position();
    }
    // A tap at a world x on the row's height, then the move settles.
    void TapX(float x) {
        game->TapWorld({x, row.y, row.z});
        Settle();
    }

    Card* left = nullptr;
    Card* right = nullptr;
    Card* top = nullptr;
    float scale = 1;
    Vector3 row;  // the top card's place before it is taken
};

TEST_F(CardSizeTest, EveryLayerAndTheColliderAreTheCardsSize) {
    const float cellPair = 2 * GameManager::kCellWidth;
    EXPECT_GT(CardTemplate::kCardSize.x, cellPair * 0.95f);
    EXPECT_LT(CardTemplate::kCardSize.x, cellPair);
    EXPECT_GT(CardTemplate::kCardSize.y, 2 * GameManager::kCellHeight * 0.95f);
    EXPECT_LT(CardTemplate::kCardSize.y, 2 * GameManager::kCellHeight);
    const auto* collider = top->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->size().x, CardTemplate::kCardSize.x);
    EXPECT_FLOAT_EQ(collider->size().y, CardTemplate::kCardSize.y);
    for (engine::SpriteRenderer* layer : {top->bottom.Get(), top->mid.Get(), top->top.Get()}) {
        ASSERT_NE(layer, nullptr);
        EXPECT_NEAR(layer->size().x * Card::kLayerScale, CardTemplate::kCardSize.x, 1e-4);
        EXPECT_NEAR(layer->size().y * Card::kLayerScale, CardTemplate::kCardSize.y, 1e-4);
    }
    // Neighbours in a row leave a gap of less than a tenth of a card.
    const float gap = right->transform().position().x - left->transform().position().x -
                      CardTemplate::kCardSize.x * scale;
    EXPECT_GT(gap, 0);
    EXPECT_LT(gap, CardTemplate::kCardSize.x * scale * 0.1f);
}

TEST_F(CardSizeTest, ATapWhereCardsOverlapTakesTheCardOnTop) {
    const float leftX = left->transform().position().x;
    const float half = CardTemplate::kCardSize.x * scale / 2;
    // The covered card's outer edge, outside the card above: hit, but covered, so nothing moves.
    TapX(leftX - half * 0.85f);
    EXPECT_FALSE(left->isUsed);
    EXPECT_EQ(board->currentValue, 4);
    // Where the top card lies over the left one: the top card (a 6 on the open 5) is taken.
    const float overlap = leftX + half * 0.6f;
    TapX(overlap);
    EXPECT_TRUE(top->isUsed);
    EXPECT_FALSE(left->isUsed);
    EXPECT_EQ(board->currentValue, 5);
    // The same spot again now reaches the freed card below (a 7 on the open 6).
    EXPECT_FALSE(left->isPressed);
    TapX(overlap);
    EXPECT_TRUE(left->isUsed);
    EXPECT_EQ(board->currentValue, 6);
}

}  // namespace
}  // namespace boardtest
