/*
 * Checks how the board controller turns a level file into a laid-out board and how it takes that
 * board apart again. Most cases write a level file, start that level, and then compare the card
 * lists, the static grids and the transforms with values worked out by hand. A level that was
 * built is reset before the next start, because the card pool, the static grids and the saved
 * attempt counts carry over from one start to the next. The last case needs no board and checks
 * the fit and wait calculations alone.
 */
#include "board/GameManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/Card.h"
#include "engine/scene/Transform.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two layers of a 5 x 4 grid; only rows 0 and 1 are used. Layer 0: a face-up, a face-down, a gold
// face-down and a blue card; layer 1: a gold card and a vine.
LevelData SmallLevel() {
    // Cells are listed by layer, then row, then column, 20 to a layer. The 43 is at index 27: 27 -
    // 20 leaves 7, which is row 1, column 3 of layer 1. The final 5 and 2 are the stock cards and
    // the left jokers.
    LevelData level = MakeLevel(2, 5, 4,
                                {
                                    1, 2, 0,  0,   //
                                    0, 4, 69, 0,   //
                                    0, 0, 0,  0,   //
                                    0, 0, 0,  0,   //
                                    0, 0, 0,  0,   //
                                    0, 3, 0,  0,   //
                                    0, 0, 0,  43,  //
                                    0, 0, 0,  0,   //
                                    0, 0, 0,  0,   //
                                    0, 0, 0,  0,   //
                                },
                                5, 2);
    level.targetCombo = 4;
    level.kelpMax = 2;
    // The first deal gives the table cards the values 0 to 5, equal to their creation order, so a
    // value on the wrong card shows at once. It names only three of the five stock cards. The
    // second deal is empty.
    level.fixedCard = {LevelDeal{{3, 4, 1000}, {0, 1, 2, 3, 4, 5}}, LevelDeal{}};
    return level;
}

// The cells of SmallLevel in creation order.
const std::vector<std::tuple<int, int, int>> kSmallCells = {{0, 0, 0}, {0, 0, 1}, {0, 1, 1},
                                                            {0, 1, 2}, {1, 0, 1}, {1, 1, 3}};

class GameManagerBuildTest : public BoardFixture {};

TEST_F(GameManagerBuildTest, PlacesEveryTableCardInItsCell) {
    WriteLevel(7, SmallLevel());
    // The count is -1 until a level has been built, whereas a reset leaves it at 0, so the two
    // states can be told apart.
    EXPECT_EQ(board->GetHandCardCount(), -1);
    StartLevel(7, 3);

    ASSERT_EQ(board->tableCardList.size(), kSmallCells.size());
    EXPECT_EQ(board->tableCardCount, 6);
    // Worked for the last cell, layer 1, row 1, column 3: x is (3 - 2 + 1) * 1.5 = 3, y is (2.5 -
    // 1 - 1) * 2.1 = 1.05 and z is -0.1.
    for (size_t n = 0; n < kSmallCells.size(); ++n) {
        const auto [l, r, c] = kSmallCells[n];
        SCOPED_TRACE("card " + std::to_string(n));
        Card* card = board->tableCardList[n].Get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->x, l);
        EXPECT_EQ(card->y, r);
        EXPECT_EQ(card->z, c);
        EXPECT_EQ(card->transform().parent(), &boardObject->transform());
        // The static grid must lead from a cell back to the same card, with the card's x, y and z
        // used as layer, row and column.
        EXPECT_EQ(GameManager::tableCardIsPressedList.At(l, r, c).Get(), card);
        // Cells 1.5 wide and 2.1 high about the grid's middle, each layer 0.1 nearer.
        ExpectNear(card->endPos, {(c - 4 * 0.5f + 1) * 1.5f, (5 * 0.5f - r - 1) * 2.1f, -l * 0.1f});
        ExpectNear(card->endAngle, Vector3::Zero());
        // Rotation 0 while at most 4 levels are open: the designed values as written.
        EXPECT_EQ(card->cardValue, static_cast<int>(n));
    }
    EXPECT_TRUE(board->tableCardList[1]->isBack);
    EXPECT_TRUE(board->tableCardList[2]->isGold);
    EXPECT_TRUE(board->tableCardList[3]->isBlue);
    EXPECT_EQ(board->tableCardList[5]->cardType, CardType::Vine);

    // Goals and level values from the file.
    EXPECT_EQ(board->targetCard, 2);
    EXPECT_EQ(board->blueCardCount, 1);
    EXPECT_EQ(board->targetCombo, 4);
    EXPECT_EQ(board->currentKelp, 2);
    EXPECT_EQ(GameManager::kelpMax, 2);
    EXPECT_EQ(GameManager::cardValueAdd, 0);
    EXPECT_EQ(Attempts(7), 1);

    // Occupied rows 0..1 of 5: fit scale capped at 1.2, board raised by (0 + 1 + 2 - 5) + 2.7.
    ExpectNear(boardObject->transform().localScale(), {1.2f, 1.2f, 1.2f});
    ExpectNear(boardObject->transform().localPosition(), {0, 0.7f, 0});
    // This list covers all three piles together: table, stock and left jokers.
    EXPECT_EQ(board->allCardList.size(), 6u + 5u + 2u);
}

TEST_F(GameManagerBuildTest, StockLiesWithItsFirstDesignedDrawOnTop) {
    WriteLevel(7, SmallLevel());
    StartLevel(7, 3);

    // The list runs from bottom to top, so the designed draws 3, 4 and 1000 land at indexes 4, 3
    // and 2, and the 1000 comes out as a joker. The two cards beneath have no designed value.
    ASSERT_EQ(board->handCardList.size(), 5u);
    EXPECT_EQ(board->GetHandCardCount(), 5);
    const auto& stock = board->handCardList;
    EXPECT_EQ(stock[4]->cardValue, 3);  // the top, drawn first
    EXPECT_EQ(stock[3]->cardValue, 4);
    EXPECT_EQ(stock[2]->cardType, CardType::Joker);
    EXPECT_EQ(stock[1]->cardType, CardType::Hand);
    for (size_t k = 0; k < stock.size(); ++k) {
        Card* card = stock[k].Get();
        // Without a parent the stock is not affected by the board's fit scale or its raise, so its
        // positions can be compared directly with handPos.
        EXPECT_EQ(card->transform().parent(), nullptr);
        // The flag stays false although the card is turned by 180 degrees below: isBack and the
        // current turn of the card are separate things.
        EXPECT_FALSE(card->isBack);
        // Depth grows with the index, from -0.1 for the bottom card to -0.5 for the top one, so
        // the card drawn first lies nearest.
        ExpectNear(card->endPos, board->handPos + Vector3{0, 0, -static_cast<float>(k + 1) * 0.1f});
        // Waiting off the screen to the left for its slide-in, turned face down.
        ExpectNear(card->transform().position(), card->endPos + Vector3{-15, 0, 0});
        EXPECT_NEAR(card->transform().eulerAngles().y, 180, 1e-3);
    }

    ASSERT_EQ(board->bossCardList.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        Card* joker = board->bossCardList[k].Get();
        EXPECT_EQ(joker->cardType, CardType::JokerLeft);
        EXPECT_EQ(joker->cardValue, 100);
        ExpectNear(joker->transform().position(),
                   board->bossPos + Vector3{0, 0, -static_cast<float>(k + 1) * 0.1f});
        // Unlike the stock, the left jokers already stand at their end position when the level is
        // built.
        ExpectNear(joker->endPos, joker->transform().position());
        ExpectNear(joker->transform().localScale(), {1.1f, 1.1f, 1.1f});
    }
}

TEST_F(GameManagerBuildTest, EachStartTakesTheNextDesignedDeal) {
    WriteLevel(18, SmallLevel());
    StartLevel(18, 3);
    // The first start uses the first entry, and the second start of this level moves on to the
    // second entry.
    EXPECT_EQ(board->fixedTableCrad, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    board->ResetData();
    StartLevel(18, 3);
    EXPECT_EQ(Attempts(18), 2);
    EXPECT_TRUE(board->fixedHandCrad.empty());  // entry 2 is a random deal
    EXPECT_TRUE(board->fixedTableCrad.empty());
    board->ResetData();

    // Level 17 has the same two deals, but all three starts use the first one, even though the
    // attempts are still counted up to 3.
    WriteLevel(17, SmallLevel());
    for (int start = 0; start < 3; ++start) {
        StartLevel(17, 3);
        EXPECT_EQ(board->fixedHandCrad, (std::vector<int>{3, 4, 1000}));
        board->ResetData();
    }
    EXPECT_EQ(Attempts(17), 3);
}

TEST_F(GameManagerBuildTest, FreePositionsRotationsAndTheFileScale) {
    LevelData level = SmallLevel();
    // One position and one angle per table card, in creation order, so both lists need six entries
    // to match the six occupied cells.
    level.cardPos = {{-3, 1}, {-1, 1}, {1, 1}, {3, 1}, {0, 2}, {2, 0.5f}};
    level.cardAngle = {0, 10, -10, 20, 0, 350};
    level.scale = 1.5f;
    WriteLevel(7, level);
    StartLevel(7, 3);

    // The scale in the file replaces the computed fit and may go past its cap of 1.2. The raise is
    // then 2.7 alone, without the row term that brings the grid layout down to 0.7.
    ExpectNear(boardObject->transform().localScale(), {1.5f, 1.5f, 1.5f});
    ExpectNear(boardObject->transform().localPosition(), {0, 2.7f, 0});
    for (size_t n = 0; n < kSmallCells.size(); ++n) {
        Card* card = board->tableCardList[n].Get();
        const int layer = std::get<0>(kSmallCells[n]);
        // Only x and y come from the file; the depth still follows the layer.
        ExpectNear(card->endPos, {level.cardPos[n].x, level.cardPos[n].y, -layer * 0.1f});
        // The angle is kept as written, so 350 must stay 350 and not turn into -10.
        ExpectNear(card->endAngle, {0, 0, level.cardAngle[n]});
    }
}

TEST_F(GameManagerBuildTest, TheSaucerBringsOneMoreJokerFromLevelTen) {
    game->store().SetInt(GameManager::kUfoKey, 1);
    WriteLevel(9, SmallLevel());
    StartLevel(9);
    // The saved key is already set here, so it is the level number that keeps the extra joker
    // away.
    EXPECT_EQ(board->bossCardList.size(), 2u);
    board->ResetData();

    WriteLevel(10, SmallLevel());
    StartLevel(10);
    ASSERT_EQ(board->bossCardList.size(), 3u);
    EXPECT_EQ(board->bossCardCount, 1);
    Card* extra = board->bossCardList.back().Get();
    EXPECT_EQ(extra->cardType, CardType::JokerLeft);
    // The extra joker starts at scale zero and so cannot be seen yet, while its end position is
    // already the third place in the pile, 3 * 0.1 deep.
    ExpectNear(extra->transform().localScale(), Vector3::Zero());
    ExpectNear(extra->endPos, board->bossPos + Vector3{0, 0, -0.3f});
    EXPECT_EQ(board->allCardList.size(), 6u + 5u + 3u);
}

TEST_F(GameManagerBuildTest, RankRotationOnlyOnceFiveLevelsAreOpen) {
    WriteLevel(7, SmallLevel());
    // The set keeps distinct rotations only. Twelve starts must give at least two different ones,
    // all from 0 to 9, so the check does not depend on any particular draw.
    std::set<int> rotations;
    for (int i = 0; i < 12; ++i) {
        StartLevel(7, 4);
        // The rotation is static and survives a reset. Alternating the two open counts shows that
        // a start with four open levels sets it back to 0 after a start with five may have changed
        // it.
        EXPECT_EQ(GameManager::cardValueAdd, 0);
        board->ResetData();
        StartLevel(7, 5);
        rotations.insert(GameManager::cardValueAdd);
        board->ResetData();
    }
    EXPECT_GT(rotations.size(), 1u);
    EXPECT_GE(*rotations.begin(), 0);
    EXPECT_LE(*rotations.rbegin(), 9);
}

TEST_F(GameManagerBuildTest, ALevelThatFailsToLoadIsNotStartedAndTouchesNothingSaved) {
    std::vector<std::pair<int, std::string>> failures;
    GameManager::onLevelLoadFailed.Add(
        [&](int level, std::string why) { failures.emplace_back(level, why); });
    // This level has a file that cannot be read as a level, while level 11 has none, so both ways
    // to fail are covered.
    std::ofstream(LevelLoader::BuiltInPath(12)) << "12-34-zz";

    StartLevel(11);  // no file at all
    StartLevel(12);  // not a level file
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].first, 11);
    EXPECT_EQ(failures[1].first, 12);
    EXPECT_FALSE(failures[1].second.empty());
    // A failed load must not count as an attempt, because the attempts decide which designed deal
    // comes next.
    EXPECT_EQ(Attempts(11), 0);
    EXPECT_EQ(Attempts(12), 0);
    EXPECT_EQ(game->store().GetInt("level_play_times11", 0), 0);
    EXPECT_TRUE(board->tableCardList.empty());
    EXPECT_EQ(board->GetHandCardCount(), -1);
    // An empty pool shows that no card was made and handed back along the way.
    EXPECT_EQ(board->cardPool.Count(), 0u);
}

TEST_F(GameManagerBuildTest, ResetReturnsEveryCardAndClearsTheLevel) {
    game->store().SetInt(GameManager::kUfoKey, 1);
    WriteLevel(10, SmallLevel());
    StartLevel(10);
    game->Advance(1.0);
    // The total and the card references are taken before the reset, because the reset empties the
    // lists they come from.
    const size_t dealt =
        board->tableCardList.size() + board->handCardList.size() + board->bossCardList.size();
    std::vector<engine::Ref<Card>> cards(board->tableCardList.begin(), board->tableCardList.end());
    cards.insert(cards.end(), board->handCardList.begin(), board->handCardList.end());
    cards.insert(cards.end(), board->bossCardList.begin(), board->bossCardList.end());
    // Moving one stock card to the waste leaves the total unchanged but makes the reset collect
    // from all four piles.
    board->usedCardList.push_back(board->handCardList.back());  // a drawn card on the waste
    board->handCardList.pop_back();
    board->currentValue = 4;
    board->canTouch = true;

    board->ResetData();
    EXPECT_EQ(board->cardPool.Count(), dealt);
    for (const auto& card : cards) {
        EXPECT_TRUE(board->cardPool.Contains(card.Get()));
        EXPECT_FALSE(card->gameObject()->activeSelf());
    }
    EXPECT_TRUE(board->tableCardList.empty() && board->handCardList.empty() && board->bossCardList.empty() &&
                board->usedCardList.empty() && board->allCardList.empty());
    EXPECT_TRUE(GameManager::map.Empty());
    EXPECT_TRUE(GameManager::tableCardIsPressedList.Empty());
    EXPECT_EQ(board->GetHandCardCount(), 0);
    EXPECT_EQ(board->targetCard, 0);
    EXPECT_EQ(GameManager::kelpMax, 0);
    EXPECT_EQ(board->currentValue, -100);
    EXPECT_FALSE(board->canTouch);
    EXPECT_TRUE(board->isFirstPick && board->canPick && board->canSave);

    // Nothing of the reset level acts on the cards once they are dealt again.
    std::vector<int> starts;
    // The handler is added after the reset and must stay silent for five seconds, which shows that
    // nothing of the old level still runs. After the new start exactly one call is expected; a
    // leftover from the first start would make it two.
    GameManager::onShowStartTip.Add([&](int goal) { starts.push_back(goal); });
    game->Advance(5);
    EXPECT_TRUE(starts.empty());
    StartLevel(10);
    // The same level needs its 6 + 5 + 3 cards again, so the new start must use up all 14 that the
    // reset put into the pool.
    EXPECT_EQ(board->cardPool.Count(), 0u);
    game->Advance(5);
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(GameManagerBuildTest, EveryShippedLevelBuildsItsWholeBoard) {
    // Restores the folder kept in previousResources, so that the loop reads those levels and not
    // the small ones the other cases write.
    LevelLoader::SetResourceFolder(previousResources);
    int built = 0;
    for (int number = 1; number <= DataManager::stageMax; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        // The level is loaded separately here so that its own counts can serve as the expected
        // values for the board.
        const auto level = LevelLoader::Load(number);
        ASSERT_TRUE(level);
        LevelDataManager::Instance().SetCurrentLevel(number);
        // GetMap works on the current level set just before and has to succeed before SetMap lays
        // out the cards. Calling the two directly skips the rest of a level start.
        ASSERT_TRUE(board->GetMap());
        board->SetMap();
        ASSERT_EQ(static_cast<int>(board->tableCardList.size()), level->TableCardCount());
        EXPECT_EQ(static_cast<int>(board->handCardList.size()), level->handCardCount);
        EXPECT_EQ(static_cast<int>(board->bossCardList.size()), level->bossCardCount);
        for (const auto& card : board->tableCardList) {
            ASSERT_TRUE(card);
            EXPECT_EQ(GameManager::tableCardIsPressedList.At(card->x, card->y, card->z).Get(), card.Get());
            EXPECT_NE(card->top->sprite(), "");
        }
        const float scale = boardObject->transform().localScale().x;
        EXPECT_GT(scale, 0.3f);
        // A nonzero scale in the file is the upper limit; otherwise the limit is the fit cap of
        // 1.2.
        EXPECT_LE(scale, level->MapScale() != 0 ? level->MapScale() : 1.2f);
        board->StopAllSequences();
        board->ResetData();
        game->Frames(1, 0);  // the tweens of the cards taken back are cleared away
        ++built;
    }
    EXPECT_EQ(built, DataManager::stageMax);
}

// ---- Fit of the board ----

LayeredGrid<int> Span(int rowSpan, int colSpan) {
    // A card in the first and last occupied row and column, one spare row and column around them.
    LayeredGrid<int> grid(1, rowSpan + 1, colSpan + 1);
    // A span is the distance between the outer cards plus 2. A row span of 8 gives cards in rows 1
    // and 7 of 9 rows, and a span of 2 puts both cards in the same row or column.
    grid.At(0, 1, 1) = 1;
    grid.At(0, rowSpan - 1, colSpan - 1) = 1;
    return grid;
}

TEST_F(GameManagerBuildTest, FitScaleOfTheOccupiedPart) {
    struct Case {
        int rowSpan, colSpan;
        float scale;
    };
    // The last three rows expect the smaller of two ratios: for 4 x 12 the rows give 477 / 341,
    // about 1.40, and the columns 630 / 653.4, about 0.96, so the columns decide. The first five
    // expect set values instead: 14 columns give 0.88, where the ratio 630 / 762.3 would give
    // about 0.83.
    const Case cases[] = {
        {8, 2, 0.8f},              // row span 8
        {2, 14, 0.88f},            // column span 14
        {2, 15, 0.8f},             //
        {2, 16, 0.77f},            //
        {2, 18, 0.69f},            //
        {6, 10, 477.0f / 511.5f},  // rows 477 / (3 x 170.5) below columns 630 / (5 x 108.9)
        {7, 10, 477.0f / 511.5f},  // a row span of 7 counts as 3 pairs, like 6
        {4, 12, 630.0f / 653.4f},  // columns 630 / (6 x 108.9) below rows 477 / (2 x 170.5)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rowSpan) + " x " + std::to_string(c.colSpan));
        EXPECT_NEAR(GameManager::FitScale(Span(c.rowSpan, c.colSpan)), c.scale, 1e-4);
    }
    EXPECT_NEAR(GameManager::StartWait(10, 30), 2.25f, 1e-5);
    EXPECT_NEAR(GameManager::StartWait(10, 5), 1.3f, 1e-5);
}

}  // namespace
}  // namespace boardtest
