/*
 * Exercises the board's card and dust pools through the calls the game itself makes. A card taken
 * with GetCard is out of the pool until RecycleCard puts it back, at once or after a delay, and
 * the last one in is the next one out. Delays run on the harness's clock, so each test moves time
 * with Advance before it looks at the pool. The counts assume a pool that starts empty, which a
 * fresh board per test gives.
 */
#include "board/CardPool.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "board/Card.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

class CardPoolTest : public BoardFixture {
protected:
    std::vector<Card*> Take(int n) {
        std::vector<Card*> cards;
        for (int i = 0; i < n; ++i) cards.push_back(board->GetCard());
        return cards;
    }
    // Counts only active scene roots named "Dust"; a puff parented under another object would be
    // missed.
    size_t ActiveDust() {
        size_t n = 0;
        for (engine::Transform* root : scene().roots())
            if (root->gameObject()->name() == "Dust" && root->gameObject()->activeSelf()) ++n;
        return n;
    }
};

TEST_F(CardPoolTest, AnEmptyPoolCopiesTheTemplateAndAFullOneGivesTheLastReturned) {
    Card* made = board->GetCard();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->gameObject()->activeSelf());
    EXPECT_NE(made->gameObject(), board->cardPrefab.Get());
    EXPECT_EQ(board->cardPool.Count(), 0u);

    std::vector<Card*> cards = Take(4);
    // Added last so that it is also returned last, which makes it the card the next GetCard must
    // give.
    cards.push_back(made);
    for (Card* card : cards) board->RecycleCard(card);
    ASSERT_EQ(board->cardPool.Count(), 5u);
    EXPECT_EQ(board->GetCard(), made);
    EXPECT_EQ(board->cardPool.Count(), 4u);
}

TEST_F(CardPoolTest, ReturningACardTwiceKeepsItOnce) {
    Card* card = board->GetCard();
    board->RecycleCard(card);
    board->RecycleCard(card);
    EXPECT_EQ(board->cardPool.Count(), 1u);
    Card* first = board->GetCard();
    // The pool held the card once, so this second take finds it empty and must yield another
    // object.
    Card* second = board->GetCard();
    EXPECT_EQ(first, card);
    EXPECT_NE(second, card);
}

TEST_F(CardPoolTest, ADelayedReturnNeverDealsACardTwice) {
    // Returned now and again later: held once.
    Card* card = board->GetCard();
    board->RecycleCard(card, 0.5f);
    board->RecycleCard(card);
    // Runs past the 0.5 s delay, so the late return meets a card that is already in the pool.
    game->Advance(0.6);
    EXPECT_EQ(board->cardPool.Count(), 1u);

    // Returned later twice over: held once.
    Card* other = board->GetCard();  // the same object, dealt again
    ASSERT_EQ(other, card);
    board->RecycleCard(other, 0.2f);
    board->RecycleCard(other, 0.3f);
    game->Advance(0.4);
    EXPECT_EQ(board->cardPool.Count(), 1u);

    // A delayed return meant for the card's last use leaves it alone once it has been dealt again.
    Card* again = board->GetCard();
    board->RecycleCard(again, 0.5f);
    board->RecycleCard(again);
    // Dealt again before the 0.5 s are up, so the pending return is now out of date.
    Card* inPlay = board->GetCard();
    ASSERT_EQ(inPlay, again);
    game->Advance(0.6);
    EXPECT_TRUE(inPlay->gameObject()->activeSelf());
    EXPECT_FALSE(board->cardPool.Contains(inPlay));
    std::set<Card*> dealt;
    // insert reports false for a card already in the set, so this fails if one object is dealt
    // twice.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(dealt.insert(board->GetCard()).second);
    EXPECT_FALSE(dealt.contains(inPlay));
}

TEST_F(CardPoolTest, ADelayedReturnRunsWhileTheBoardIsSwitchedOff) {
    Card* card = board->GetCard();
    board->RecycleCard(card, 0.5f);
    boardObject->SetActive(false);
    game->Advance(0.6);
    EXPECT_TRUE(board->cardPool.Contains(card));
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(CardPoolTest, RecycleAllReturnsEveryCardOfTheLevelOnce) {
    std::vector<Card*> cards = Take(9);
    board->tableCardList = {cards[0], cards[1]};
    board->bossCardList = {cards[2]};
    board->handCardList = {cards[3], cards[4], cards[5]};
    board->usedCardList = {cards[6], cards[7]};
    board->savedCard = cards[8];
    // This card is now both in the pool and in tableCardList, yet the total below must be 9, not
    // 10.
    board->RecycleCard(cards[1]);  // already returned by the end of the level

    board->RecycleAllCard();
    EXPECT_EQ(board->cardPool.Count(), 9u);
    for (Card* card : cards) EXPECT_TRUE(board->cardPool.Contains(card));
    EXPECT_TRUE(board->handCardList.empty());
    EXPECT_TRUE(board->usedCardList.empty());
    EXPECT_EQ(board->tableCardList.size(), 2u);  // emptied by the reset, not here
    EXPECT_EQ(board->savedCard.Get(), cards[8]);
}

TEST_F(CardPoolTest, EachDustPuffGoesBackOneSecondAfterItShowed) {
    board->ShowDust({1, 2, 0});
    game->Advance(0.3);
    board->ShowDust({3, 4, 0});
    EXPECT_EQ(ActiveDust(), 2u);
    EXPECT_EQ(board->dustPool.Count(), 0u);
    // At 1.05 s the first puff is past its second, while the other is only 0.75 s old.
    game->Advance(0.75);
    EXPECT_EQ(ActiveDust(), 1u);
    EXPECT_EQ(board->dustPool.Count(), 1u);
    game->Advance(0.3);
    EXPECT_EQ(ActiveDust(), 0u);
    EXPECT_EQ(board->dustPool.Count(), 2u);

    board->ShowDust({5, 6, 0});  // reused, not made anew
    EXPECT_EQ(board->dustPool.Count(), 1u);
}

}  // namespace
}  // namespace boardtest
