// The blockers through their life on the board: what refuses a pick, what a pick does to its blocker
// and to the other cards of its group, the counters and rank steps that follow draws and picks, and the
// left joker pile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "tests/board/RulesFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

// Cell codes of the blocker kinds used here.
constexpr int kNormal = 1, kGold = 3, kBandage = 7;
constexpr int kKey0 = 11, kLock0 = 13, kLock1 = 19;
constexpr int kMoss0 = 41, kVine0 = 43, kMoss1 = 47, kVine1 = 49;
constexpr int kUpKing = 53, kDownAce = 55, kChain = 57, kKelp = 61, kLeaf = 65;
constexpr int kMossUp0 = 75, kVineUp0 = 83;

int FaceDown(int code) {
    return code + 1;
}

std::string FaceSprite(const Card& card) {
    return card.top ? card.top->sprite() : "";
}
std::string ExpectedFace(const Card& card) {
    return card.valueSpriteA[static_cast<size_t>(card.cardColor * 13 + card.cardValue)];
}

class BlockersTest : public RulesFixture {};

TEST_F(BlockersTest, AKeyOpensEveryLockOfItsColourAndTakesTheOtherKeysOfIt) {
    // Layer 0: key, lock, key (colour 0), a colour-1 lock, a face-down colour-0 lock under the gold card.
    Play(RowLevel(2, 6, {kKey0, kLock0, kKey0, kLock1, FaceDown(kLock0), 0, 0, 0, 0, 0, 0, kGold}, {5, 3, 9},
                  {6, 4, 5, 4, 8, 12}));
    Card* key = At(0, 0, 0);
    Card* lock = At(0, 0, 1);
    Card* otherKey = At(0, 0, 2);
    Card* otherColour = At(0, 0, 3);
    Card* buried = At(0, 0, 4);
    ASSERT_TRUE(buried->isPressed);
    ASSERT_TRUE(lock->isLock && buried->isLock && otherKey->isKey);

    Sounds();
    Pick(lock);  // a Four fits the Five, but the lock holds
    EXPECT_TRUE(Played(Sounds(), "CantPickCard"));
    EXPECT_FALSE(lock->isUsed);

    Pick(key);
    const std::vector<std::string> sounds = Sounds();
    EXPECT_TRUE(Played(sounds, "PickTableCard"));
    EXPECT_TRUE(Played(sounds, "BreakLock"));
    EXPECT_FALSE(key->isKey);
    EXPECT_FALSE(otherKey->isKey);
    EXPECT_FALSE(lock->isLock);
    EXPECT_FALSE(buried->isLock);  // covered and face down, opened all the same
    EXPECT_TRUE(otherColour->isLock);
    EXPECT_EQ(board->currentCombo, 1);

    Draw();  // a Three
    Pick(lock);
    EXPECT_TRUE(lock->isUsed);
    // The second key has lost its key: an ordinary pick.
    Pick(otherKey);
    EXPECT_TRUE(otherKey->isUsed);
    EXPECT_FALSE(Played(Sounds(), "PickTableCard"));
}

TEST_F(BlockersTest, TheLastMossOfAGroupFreesItsVinesAndItsUndoBindsThemAgain) {
    Play(RowLevel(1, 4, {kMoss0, kMoss0, kVine0, kGold}, {5, 6, 9}, {4, 3, 5, 12}));
    Card* first = At(0, 0, 0);
    Card* second = At(0, 0, 1);
    Card* vine = At(0, 0, 2);

    Pick(first);
    EXPECT_FALSE(first->isMoss);
    EXPECT_TRUE(vine->isVine);  // a moss card of its group is left
    Pick(vine);                 // a Five on the Four: refused by its vine
    EXPECT_FALSE(vine->isUsed);

    Pick(second);
    EXPECT_FALSE(vine->isVine);
    ASSERT_TRUE(board->UnDo());
    Settle();
    EXPECT_TRUE(vine->isVine);
    EXPECT_TRUE(second->isMoss);
    EXPECT_FALSE(second->isUsed);

    Pick(second);
    EXPECT_FALSE(vine->isVine);
    Draw();  // a Six
    Pick(vine);
    EXPECT_TRUE(vine->isUsed);
}

// Moss with a turning rank is moss of its group like plain moss: while either kind is left the group's
// vines hold, and undoing a pick that was not the group's last puts back only the picked card's moss.
TEST_F(BlockersTest, MossWithATurningRankCountsAsMossOfItsGroup) {
    struct Case {
        const char* what;
        int first, second;  // picked in this order: a Four, then a Three
    };
    const Case cases[] = {
        {"plain moss first, turning moss last", kMoss0, kMossUp0},
        {"turning moss first, plain moss last", kMossUp0, kMoss0},
    };
    auto mossed = [](const Card& card) { return card.isMoss || card.isMossUpDown; };
    // The up arrows step once with the board's first draw: their designed ranks are one lower.
    auto designed = [](int code, int rank) { return code == kMossUp0 || code == kVineUp0 ? rank - 1 : rank; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(RowLevel(1, 5, {c.first, c.second, kVine0, kVineUp0, kGold}, {5, 9},
                      {designed(c.first, 4), designed(c.second, 3), 9, designed(kVineUp0, 9), 12}));
        Card* first = At(0, 0, 0);
        Card* second = At(0, 0, 1);
        Card* vine = At(0, 0, 2);
        Card* turningVine = At(0, 0, 3);
        ASSERT_EQ(first->cardValue, 4);
        ASSERT_EQ(second->cardValue, 3);
        ASSERT_TRUE(mossed(*first) && mossed(*second) && vine->isVine && turningVine->isVineUpDown);

        Pick(first);
        ASSERT_TRUE(first->isUsed);
        EXPECT_FALSE(mossed(*first));
        EXPECT_TRUE(vine->isVine);
        EXPECT_TRUE(turningVine->isVineUpDown);
        ASSERT_TRUE(board->UnDo());
        Settle();
        EXPECT_FALSE(first->isUsed);
        EXPECT_EQ(first->isMoss, c.first == kMoss0);
        EXPECT_EQ(first->isMossUpDown, c.first == kMossUp0);
        EXPECT_TRUE(mossed(*second));
        EXPECT_TRUE(vine->isVine);
        EXPECT_TRUE(turningVine->isVineUpDown);

        Pick(first);
        Pick(second);
        ASSERT_TRUE(second->isUsed);
        EXPECT_FALSE(vine->isVine);
        EXPECT_FALSE(turningVine->isVineUpDown);
        ASSERT_TRUE(board->UnDo());
        Settle();
        EXPECT_EQ(second->isMoss, c.second == kMoss0);
        EXPECT_EQ(second->isMossUpDown, c.second == kMossUp0);
        EXPECT_TRUE(vine->isVine);
        EXPECT_TRUE(turningVine->isVineUpDown);
        board->ResetData();
    }
}

TEST_F(BlockersTest, AMossCardBuriedFaceDownStillHoldsItsGroupsVines) {
    Play(RowLevel(2, 4, {kVine1, kMoss1, FaceDown(kMoss1), 0, 0, 0, 0, kGold}, {5, 9}, {9, 6, 2, 12}));
    Card* vine = At(0, 0, 0);
    Card* buried = At(0, 0, 2);
    ASSERT_TRUE(buried->isPressed);
    Pick(At(0, 0, 1));
    EXPECT_TRUE(vine->isVine);
}

TEST_F(BlockersTest, ArrowCardsStepTheirRankWithEveryDrawAndBackWithItsUndo) {
    // After the board's first draw: an up-arrow King, a down-arrow Ace, an up moss card on a Six and a
    // face-down up vine card on an Eight.
    Play(RowLevel(1, 5, {kUpKing, kDownAce, kMossUp0, FaceDown(kVineUp0), kGold}, {9, 1, 9, 9, 9},
                  {11, 1, 5, 7, 10}));
    Card* king = At(0, 0, 0);
    Card* ace = At(0, 0, 1);
    Card* moss = At(0, 0, 2);
    Card* vine = At(0, 0, 3);
    ASSERT_EQ(king->cardValue, 12);
    ASSERT_EQ(ace->cardValue, 0);
    ASSERT_EQ(moss->cardValue, 6);
    ASSERT_EQ(vine->cardValue, 8);

    Draw();
    EXPECT_EQ(king->cardValue, 0);  // King to Ace
    EXPECT_EQ(ace->cardValue, 12);  // Ace to King
    EXPECT_EQ(moss->cardValue, 7);
    EXPECT_EQ(vine->cardValue, 9);
    EXPECT_EQ(FaceSprite(*king), ExpectedFace(*king));
    ASSERT_TRUE(board->UnDo());
    Settle();
    EXPECT_EQ(king->cardValue, 12);
    EXPECT_EQ(ace->cardValue, 0);
    EXPECT_EQ(moss->cardValue, 6);
    EXPECT_EQ(FaceSprite(*ace), ExpectedFace(*ace));

    // Two draws quicker than the face's fade (the second tap reaches the stock past the first card's
    // flight): both steps count, and both undos take them back.
    board->TouchCard(board->handCardList.back().Get());
    game->Frames(2);
    board->TouchCard(board->handCardList.back().Get());
    EXPECT_EQ(moss->cardValue, 8);
    Settle();
    EXPECT_EQ(FaceSprite(*moss), ExpectedFace(*moss));
    ASSERT_TRUE(board->UnDo());
    ASSERT_TRUE(board->UnDo());
    EXPECT_EQ(moss->cardValue, 6);
    Settle();
    EXPECT_EQ(FaceSprite(*moss), ExpectedFace(*moss));
    EXPECT_NEAR(moss->top->color().a, 1, 1e-5);

    // An arrow card picked loses its arrow and stops turning.
    Draw();  // a One, and the up-arrow card an Ace
    ASSERT_EQ(king->cardValue, 0);
    Pick(king);
    EXPECT_TRUE(king->isUsed);
    EXPECT_EQ(king->topEffect->sprite(), "");
    Draw();
    EXPECT_EQ(king->cardValue, 0);
}

TEST_F(BlockersTest, ChainsOpenAtAStreakOfFourAndCloseAgainAtTheNextDraw) {
    Play(RowLevel(1, 7, {kNormal, kNormal, kNormal, kNormal, kChain, kChain, kGold}, {5, 1, 1},
                  {6, 7, 8, 9, 9, 10, 3}));
    Card* chainA = At(0, 0, 4);
    Card* chainB = At(0, 0, 5);
    EXPECT_EQ(chainA->specialValue, 4);
    for (int i = 0; i < 3; ++i) Pick(At(0, 0, i));
    EXPECT_EQ(chainA->specialValue, 1);
    EXPECT_TRUE(chainA->isChain);
    Pick(chainA);  // a Nine on the Eight at streak 3: refused
    EXPECT_FALSE(chainA->isUsed);

    Pick(At(0, 0, 3));
    EXPECT_EQ(chainA->specialValue, 0);
    EXPECT_FALSE(chainB->isChain);
    Pick(chainB);
    EXPECT_TRUE(chainB->isUsed);
    Draw();
    EXPECT_EQ(chainA->specialValue, 4);
    EXPECT_TRUE(chainA->isChain);
}

TEST_F(BlockersTest, KelpOpensAfterAsManyPicksAsItsCounterAndGrowsBackWithDrawsUpToItsLimit) {
    LevelData level = RowLevel(1, 6, {kNormal, kNormal, kNormal, kKelp, kKelp, kGold}, {5, 1, 1, 1, 1, 1},
                               {6, 7, 8, 9, 8, 3});
    level.kelpMax = 3;
    Play(level);
    Card* kelp = At(0, 0, 3);
    Card* early = At(0, 0, 4);
    EXPECT_EQ(board->currentKelp, 3);
    EXPECT_EQ(kelp->specialValue, 3);
    Pick(At(0, 0, 0));
    Pick(At(0, 0, 1));
    EXPECT_EQ(board->currentKelp, 1);
    Pick(early);  // an Eight on the Seven, with the counter at 1
    EXPECT_FALSE(early->isUsed);
    Pick(At(0, 0, 2));
    EXPECT_EQ(board->currentKelp, 0);
    EXPECT_FALSE(kelp->isKelp);
    Pick(kelp);
    EXPECT_TRUE(kelp->isUsed);
    EXPECT_EQ(board->currentKelp, 0);
    Draw();
    EXPECT_EQ(board->currentKelp, 1);
    EXPECT_EQ(early->specialValue, 1);
    for (int i = 0; i < 3; ++i) Draw();
    EXPECT_EQ(board->currentKelp, 3);
    EXPECT_EQ(early->specialValue, 3);
}

TEST_F(BlockersTest, ABandageComesOffWithADrawThatKeepsTheStreakThenTheCardIsPicked) {
    LevelData level = RowLevel(1, 3, {kNormal, kBandage, kGold}, {5, 8, 2}, {6, 7, 12});
    level.targetCombo = 4;
    Play(level);
    Card* bandaged = At(0, 0, 1);
    Pick(At(0, 0, 0));
    ASSERT_EQ(board->currentCombo, 1);
    Sounds();
    Pick(bandaged);
    EXPECT_TRUE(Played(Sounds(), "BreakBandage"));
    EXPECT_FALSE(bandaged->isbandage);
    EXPECT_FALSE(bandaged->isUsed);
    EXPECT_EQ(board->currentValue, 8);
    EXPECT_EQ(board->handCardList.size(), 1u);
    EXPECT_EQ(board->currentCombo, 1);
    EXPECT_EQ(board->currentTargetCombo, 1);  // the streak goal goes on with the streak
    EXPECT_EQ(board->currentScore, 100);

    // Its undo puts the drawn card back and the bandage on again.
    ASSERT_TRUE(board->UnDo());
    Settle();
    EXPECT_TRUE(bandaged->isbandage);
    EXPECT_EQ(board->handCardList.size(), 2u);
    EXPECT_EQ(board->currentValue, 6);

    Pick(bandaged);
    Pick(bandaged);  // a Seven on the Eight
    EXPECT_TRUE(bandaged->isUsed);
    EXPECT_EQ(board->currentCombo, 2);
    EXPECT_EQ(board->currentTargetCombo, 2);
}

TEST_F(BlockersTest, ABandageStrippedOrPickedWithTheStockEmptyCannotBeUndone) {
    Play(RowLevel(1, 4, {kNormal, kBandage, kBandage, kGold}, {5}, {6, 7, 5, 12}));
    Pick(At(0, 0, 0));
    ASSERT_FALSE(board->unDoEventList.empty());
    Pick(At(0, 0, 1));  // stripped: there is no stock card to draw
    EXPECT_FALSE(At(0, 0, 1)->isbandage);
    EXPECT_EQ(board->currentValue, 6);
    EXPECT_TRUE(board->unDoEventList.empty());
    Pick(At(0, 0, 1));
    EXPECT_TRUE(At(0, 0, 1)->isUsed);
    EXPECT_TRUE(board->unDoEventList.empty());
}

TEST_F(BlockersTest, ALeafPickStartsTheLeafBonusAndCannotBeUndone) {
    Play(RowLevel(1, 3, {kNormal, kLeaf, kGold}, {5, 9}, {6, 7, 12}));
    std::vector<Vector3> bonuses;
    GameManager::onLeafBonus.Add([&](Vector3 at) { bonuses.push_back(at); });
    Card* leaf = At(0, 0, 1);
    const Vector3 at = leaf->transform().position();
    Pick(At(0, 0, 0));
    Pick(leaf);
    EXPECT_TRUE(leaf->isUsed);
    EXPECT_FALSE(leaf->isLeaf);
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_NEAR(bonuses[0].x, at.x, 1e-4);
    EXPECT_NEAR(bonuses[0].y, at.y, 1e-4);
    EXPECT_TRUE(board->unDoEventList.empty());
    EXPECT_FALSE(board->UnDo());
    EXPECT_EQ(board->currentCombo, 2);
}

TEST_F(BlockersTest, ALeftJokerOpensEverythingAndKeepsTheStreak) {
    LevelData level = RowLevel(1, 4, {kNormal, kNormal, kNormal, kGold}, {5, 9}, {6, 7, 1, 12});
    level.bossCardCount = 1;
    Play(level);
    Pick(At(0, 0, 0));
    Pick(At(0, 0, 1));
    ASSERT_EQ(board->bossCardList.size(), 1u);
    Card* joker = board->bossCardList.back().Get();
    Sounds();
    Pick(joker);
    EXPECT_TRUE(Played(Sounds(), "PickTableCard"));
    EXPECT_TRUE(board->bossCardList.empty());
    EXPECT_EQ(Open(), joker);
    EXPECT_TRUE(joker->isUsed);
    EXPECT_EQ(board->currentValue, CardValueCode::JokerValue);
    EXPECT_EQ(board->currentCombo, 2);
    EXPECT_EQ(board->currentScore, 250);
    EXPECT_NEAR(joker->transform().position().x, board->usedPos.x, 1e-4);
    EXPECT_NEAR(joker->transform().position().z, -0.1f * 4, 1e-4);

    Pick(At(0, 0, 2));  // a Two on the joker, the third of the streak
    EXPECT_EQ(board->currentCombo, 3);
    EXPECT_EQ(board->currentValue, 1);
}

}  // namespace
}  // namespace boardtest
