// The boosters of the in-level bar on a small board: the dispatch (daily count, undo record, the
// continue offer), the joker, all cards face up, the foreseen stock card, the removal of every
// blocker and the fireworks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "boosters/BoosterType.h"
#include "boosters/PanelToolUseTip.h"
#include "engine/math/Quaternion.h"
#include "map/PanelLevel.h"
#include "rewards/PanelDailyTask.h"
#include "tests/board/RulesFixture.h"
#include "tests/map/LevelEndFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

constexpr int kNormal = 1, kGold = 3, kBandage = 7, kKey0 = 11, kLock0 = 13;
constexpr int kMoss0 = 41, kVine0 = 43, kUpKing = 53, kChain = 57, kKelp = 61, kLeaf = 65;
constexpr int kMossUp0 = 75, kVineUp0 = 83;

// A cell's face-down form is the next code up: kNormal 1 becomes 2 and kGold 3 becomes 4.
int FaceDown(int code) {
    return code + 1;
}

class GameManagerBoostersTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // These flags are static and make the deal itself run boosters, so a value left by an
        // earlier test would turn cards and strip locks before the test begins. They are cleared
        // on both sides of each test.
        PanelLevel::isUseLevelTool = {false, false, false};
    }
    void TearDown() override {
        PanelLevel::isUseLevelTool = {false, false, false};
        RulesFixture::TearDown();
    }

    void Use(BoosterType type) { board->UseTool(static_cast<int>(type)); }
    bool OnTable(const Card* card) const {
        for (const auto& ref : board->tableCardList)
            if (ref.Get() == card) return true;
        return false;
    }
};

// Layer 0: a face-down gold Jack and a lock, both under a Two, then three free cards.
LevelData DispatchLevel() {
    // Two layers of six columns, layer 0 first. Ranks count from 0 for the Ace and go to the
    // filled cells in order, skipping the zeros: the gold card gets 10 (Jack), the lock 7 (Eight),
    // the free cards 2, 3 and 4, and the covering card in layer 1 gets 1 (Two).
    return RowLevel(2, 6, {FaceDown(kGold), 0, kLock0, kNormal, kNormal, kNormal, 0, kNormal, 0, 0, 0, 0},
                    {5, 9, 9, 9}, {10, 7, 2, 3, 4, 1});
}

TEST_F(GameManagerBoostersTest, EachIndexStartsItsEffectCountsForTheDailyTaskAndClearsTheUndoRecord) {
    struct Case {
        const char* what;
        int index;
        std::function<bool()> started;
    };
    // Each check is false before its booster is used. For the stock, four cards less the one
    // opened at the deal and the one drawn leave two, and five more make seven. For the fireworks,
    // six table cards less five leave one.
    const std::vector<Case> cases = {
        {"Joker", 0, [this] { return Open()->cardType == CardType::Joker; }},
        {"Hammer", 1, [this] { return board->isUseTool2; }},
        {"Add5Cards", 2, [this] { return board->handCardList.size() == 7u; }},
        {"AllFaceUp", 3, [this] { return !At(0, 0, 0)->isBack; }},
        {"ForeseeACard", 4, [this] { return board->canSeeNext; }},
        {"RemoveBarrier", 5, [this] { return !At(0, 0, 2)->isLock; }},
        {"Fireworks", 6, [this] { return board->tableCardList.size() == 1u; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each booster needs an untouched board, so the fixture is rebuilt inside the loop. The
        // calls stay paired: the first TearDown closes the framework's own SetUp, and the
        // framework's TearDown closes the last SetUp here.
        TearDown();
        SetUp();
        Play(DispatchLevel());
        // The draw leaves an undo record, without which the later check for an empty list would
        // prove nothing.
        Draw();
        ASSERT_FALSE(board->unDoEventList.empty());
        ASSERT_TRUE(At(0, 0, 0)->isBack);
        PanelDailyTask::SetBonus3Times(0);

        board->UseTool(c.index);
        // Both checks come before any time passes: the record is dropped and the use counted
        // within the call, while the effect may take seconds.
        EXPECT_TRUE(board->unDoEventList.empty());
        EXPECT_EQ(PanelDailyTask::Bonus3Times(), 1);
        Settle(3.5);
        EXPECT_TRUE(c.started());
    }
}

TEST_F(GameManagerBoostersTest, AnIndexPastTheBoostersOnlyClearsTheUndoRecord) {
    Play(DispatchLevel());
    Draw();
    const size_t stock = board->handCardList.size();
    const int value = board->currentValue;
    PanelDailyTask::SetBonus3Times(0);
    // Undo is a valid enum value but starts no effect here. The daily count stays at 0, unlike for
    // indices 0 to 6, and the stock, table, open value and both tool flags must be unchanged even
    // after the time the real boosters need.
    board->UseTool(static_cast<int>(BoosterType::Undo));
    EXPECT_TRUE(board->unDoEventList.empty());
    EXPECT_EQ(PanelDailyTask::Bonus3Times(), 0);
    Settle(3.5);
    EXPECT_EQ(board->handCardList.size(), stock);
    EXPECT_EQ(board->tableCardList.size(), 6u);
    EXPECT_EQ(board->currentValue, value);
    EXPECT_FALSE(board->isUseTool2);
    EXPECT_FALSE(board->canSeeNext);
}

TEST_F(GameManagerBoostersTest, TheJokerLandsOnTheWasteAndAnyUncoveredCardFitsAfterIt) {
    Play(RowLevel(1, 3, {kNormal, kNormal, kGold}, {5, 9}, {0, 11, 12}));
    const int combo = board->currentCombo;
    const size_t waste = board->usedCardList.size();
    Use(BoosterType::Joker);
    // The rules side is complete at once: value, waste entry and card flags are set before the
    // flight. Only the position and scale need the wait below.
    EXPECT_EQ(board->currentValue, CardValueCode::JokerValue);
    Card* joker = Open();
    ASSERT_NE(joker, nullptr);
    EXPECT_EQ(board->usedCardList.size(), waste + 1);
    EXPECT_EQ(joker->cardType, CardType::Joker);
    EXPECT_EQ(joker->cardValue, CardValueCode::JokerValue);
    EXPECT_TRUE(joker->isUsed);
    EXPECT_FALSE(joker->isBack);
    Settle(0.6);
    EXPECT_TRUE(board->canTouch);
    const Vector3 at = joker->transform().position();
    EXPECT_NEAR(at.x, board->usedPos.x, 1e-3);
    EXPECT_NEAR(at.y, board->usedPos.y, 1e-3);
    // Waste cards are stacked toward negative z by 0.1 for each place. With one card already
    // there, the joker is the second and lies at -0.2.
    EXPECT_NEAR(at.z, -0.1f * static_cast<float>(waste + 1), 1e-3);
    EXPECT_NEAR(joker->transform().localScale().x, 1.1f, 1e-3);
    EXPECT_EQ(board->currentCombo, combo);
    // The joker leaves no record of its own, so there is nothing to take back, neither the joker
    // nor a move before it.
    EXPECT_FALSE(board->UnDo());

    // A Queen on an open Six would not fit; on the joker it does. Taps on the joker itself do nothing.
    Pick(joker);
    EXPECT_EQ(Open(), joker);
    Pick(At(0, 0, 1));
    EXPECT_TRUE(At(0, 0, 1)->isUsed);
    EXPECT_EQ(board->currentValue, 11);
}

TEST_F(GameManagerBoostersTest, AllFaceUpTurnsTheFaceDownTableCardsAfterThePanelAndTheSweepOnly) {
    // Two face-down cards and a face-up one under a Ten; a free gold card.
    Play(RowLevel(2, 4, {FaceDown(kNormal), FaceDown(kNormal), kNormal, kGold, 0, kNormal, 0, 0}, {5, 9, 9},
                  {1, 2, 3, 12, 9}));
    Card* first = At(0, 0, 0);
    Card* second = At(0, 0, 1);
    ASSERT_TRUE(first->isBack && second->isBack && first->isPressed);
    Card* top = board->handCardList.back().Get();
    // The turn is measured as the angle between rotations before and after, which does not depend
    // on how a card was first laid. The stock card's rotation is kept too, to show that the sweep
    // passes it by.
    const engine::Quaternion stockTurn = top->transform().localRotation();
    const engine::Quaternion before = first->transform().localRotation();

    Use(BoosterType::AllFaceUp);
    // The flags change between 2.4 and 2.6 s after the use; the turning itself is given more time
    // before its angle is measured.
    game->Advance(2.4);
    EXPECT_TRUE(first->isBack);
    game->Advance(0.2);
    EXPECT_FALSE(first->isBack);
    EXPECT_FALSE(second->isBack);
    Settle();
    EXPECT_NEAR(engine::Quaternion::Angle(before, first->transform().localRotation()), 180, 0.5);
    // Still covered, and the stock is left as it was.
    EXPECT_TRUE(first->isPressed && second->isPressed);
    EXPECT_NEAR(engine::Quaternion::Angle(stockTurn, top->transform().localRotation()), 0, 0.5);
}

TEST_F(GameManagerBoostersTest, ForeseeTurnsTheTopStockCardUpOnceAndASecondUseShowsNothing) {
    Play(RowLevel(1, 2, {kNormal, kGold}, {5, 9, 9}, {1, 12}));
    Card* top = board->handCardList.back().Get();
    const engine::Quaternion before = top->transform().localRotation();
    // The value -1 is a marker that no booster index equals. The first use must overwrite it;
    // after the second use it must still be there, which shows that the tip panel was not opened
    // again.
    PanelToolUseTip::toolIndex = -1;
    Use(BoosterType::ForeseeACard);
    EXPECT_EQ(PanelToolUseTip::toolIndex, static_cast<int>(BoosterType::ForeseeACard));
    game->Advance(1.4);
    EXPECT_FALSE(board->canSeeNext);
    game->Advance(0.2);
    EXPECT_TRUE(board->canSeeNext);
    EXPECT_FALSE(top->isBack);
    Settle();
    EXPECT_NEAR(engine::Quaternion::Angle(before, top->transform().localRotation()), 180, 0.5);

    PanelToolUseTip::toolIndex = -1;
    Use(BoosterType::ForeseeACard);
    Settle(2);
    EXPECT_EQ(PanelToolUseTip::toolIndex, -1);
    // A second flip would bring the card back to its first rotation, an angle of 0, so 180 means
    // it was left alone.
    EXPECT_NEAR(engine::Quaternion::Angle(before, top->transform().localRotation()), 180, 0.5);
}

TEST_F(GameManagerBoostersTest, RemoveBarrierStripsEveryBlockerAndLeavesOnlyNormalCards) {
    // One row with a card for each kind of blocker, then a plain cell and a gold one. The plain
    // cell has the joker's code as its rank, which deals a joker.
    LevelData level = RowLevel(1, 13,
                               {kKey0, kLock0, kMoss0, kVine0, kChain, kKelp, kBandage, kLeaf, kUpKing,
                                kMossUp0, kVineUp0, kNormal, kGold},
                               {5, 9}, {1, 4, 2, 3, 6, 7, 8, 9, 11, 10, 0, CardValueCode::Joker, 12});
    level.kelpMax = 3;
    Play(level);
    Card* lock = At(0, 0, 1);
    Card* joker = At(0, 0, 11);
    ASSERT_EQ(joker->cardType, CardType::Joker);
    ASSERT_TRUE(lock->isLock && At(0, 0, 3)->isVine && At(0, 0, 4)->isChain && At(0, 0, 5)->isKelp);

    Use(BoosterType::RemoveBarrier);
    // The lock still holds at 1.4 s and every blocker is gone by 2.1 s.
    game->Advance(1.4);
    EXPECT_TRUE(lock->isLock);
    game->Advance(0.7);
    for (int column = 0; column < 13; ++column) {
        SCOPED_TRACE(column);
        const Card* card = At(0, 0, column);
        EXPECT_EQ(card->cardType, CardType::Normal);
        EXPECT_FALSE(card->isKey || card->isLock || card->isMoss || card->isVine || card->isChain ||
                     card->isKelp || card->isbandage || card->isMossUpDown || card->isVineUpDown);
    }
    // The joker's type has become Normal like the rest, but its value is kept, so it is still a
    // joker to the match rule.
    EXPECT_EQ(joker->cardValue, CardValueCode::JokerValue);
    // The lock's Five is simply a Five on the open Six now.
    Pick(lock);
    EXPECT_TRUE(lock->isUsed);
}

TEST_F(GameManagerBoostersTest, FireworksCollectTheLastFiveTableCardsCoveredOrNotAndThenEndTheMove) {
    // Layer 0: a gold Jack, then a Two and a Three and a Four, the last two under a Five; a free Eight.
    Play(RowLevel(2, 6, {kGold, kNormal, kNormal, kNormal, 0, 0, 0, 0, 0, kNormal, 0, kNormal}, {5, 9, 9},
                  {10, 1, 2, 3, 4, 7}));
    Card* gold = At(0, 0, 0);
    Card* three = At(0, 0, 2);
    Card* five = At(1, 0, 3);
    Card* eight = At(1, 0, 5);
    ASSERT_TRUE(three->isPressed);
    const int score = board->currentScore;
    const size_t waste = board->usedCardList.size();

    Use(BoosterType::Fireworks);
    EXPECT_FALSE(board->canTouch);
    game->Advance(0.65);
    EXPECT_TRUE(eight->isUsed);
    EXPECT_FALSE(five->isUsed);
    game->Advance(0.1);
    // The Five has left: the Three under it is tested again before its own rocket arrives.
    EXPECT_TRUE(five->isUsed);
    EXPECT_FALSE(three->isPressed);
    EXPECT_FALSE(three->isUsed);
    game->Advance(0.3);
    EXPECT_EQ(board->tableCardList.size(), 1u);
    EXPECT_TRUE(OnTable(gold));
    EXPECT_EQ(board->usedCardList.size(), waste + 5);
    // The order in the waste is the order of the hits, which shows that the list is taken from its
    // end.
    EXPECT_EQ(board->usedCardList[waste].Get(), eight);
    EXPECT_EQ(board->usedCardList[waste + 1].Get(), five);
    EXPECT_EQ(board->currentCombo, 5);
    // Each hit raises the combo and pays 50 more than the one before, from 100 for the first to
    // 300 for the fifth, 1000 in all.
    EXPECT_EQ(board->currentScore - score, 100 + 150 + 200 + 250 + 300);
    EXPECT_EQ(board->currentValue, 1);
    // The move ends 1 s after the last rocket left.
    game->Advance(0.4);
    EXPECT_FALSE(board->canTouch);
    game->Advance(0.1);
    EXPECT_TRUE(board->canTouch);
    // The gold Jack is still on the table and the stock has cards, so the end of this move neither
    // wins nor loses the level.
    EXPECT_FALSE(board->isGameOver);
}

TEST_F(GameManagerBoostersTest,
       FireworksOverThreeCardsTakeAllAndEndTheMoveOnePointThreeSecondsAfterTheFirst) {
    Play(RowLevel(1, 3, {kNormal, kNormal, kNormal}, {5, 9}, {1, 2, 3}));
    Use(BoosterType::Fireworks);
    // An empty table is not yet a win: the level is decided when the move ends, between 1.25 and
    // 1.35 s here against 1.45 and 1.55 s for five cards.
    game->Advance(1.25);
    EXPECT_TRUE(board->tableCardList.empty());
    EXPECT_FALSE(board->isGameOver);
    game->Advance(0.1);
    // Nothing is left and no goal is open: the end of the move wins the level.
    EXPECT_TRUE(board->isGameOver);
}

TEST_F(GameManagerBoostersTest, ThePreLevelBoostersRunAtTheDealBeforeTheGoalBanner) {
    // Set before Play because the deal reads them. The level has a target for each: a face-down
    // card, a stock to look into and a lock.
    PanelLevel::isUseLevelTool = {true, true, true};
    Play(RowLevel(2, 4, {FaceDown(kNormal), kLock0, kNormal, kGold, 0, kNormal, 0, 0}, {5, 9, 9},
                  {1, 2, 3, 12, 9}));
    EXPECT_FALSE(At(0, 0, 0)->isBack);
    EXPECT_TRUE(board->canSeeNext);
    EXPECT_FALSE(At(0, 0, 1)->isLock);
    EXPECT_EQ(At(0, 0, 1)->cardType, CardType::Normal);
}

}  // namespace
}  // namespace boardtest

namespace maptest {
namespace {

class BoosterContinueOfferTest : public LevelEndFixture {};

TEST_F(BoosterContinueOfferTest, TheBoostersThatMakeAMoveCloseTheOpenContinueOfferAndTheOthersLeaveIt) {
    const std::string path = "/PopupCanvas/UIPanelViews/UIAddMovesAndBoosters";
    struct Case {
        BoosterType type;
        bool closes;
    };
    // Joker, Hammer and Fireworks close the offer; the other four change what can be seen or drawn
    // and leave it open.
    for (const Case& c : {Case{BoosterType::Joker, true}, Case{BoosterType::Hammer, true},
                          Case{BoosterType::Add5Cards, false}, Case{BoosterType::AllFaceUp, false},
                          Case{BoosterType::ForeseeACard, false}, Case{BoosterType::RemoveBarrier, false},
                          Case{BoosterType::Fireworks, true}}) {
        SCOPED_TRACE(std::string(BoosterTypeName(c.type)));
        TearDown();
        SetUp();
        StartLevel(6, 6);
        // The offer is opened directly through its sequence, so the level need not be played until
        // the stock runs out.
        board->StartSequence(board->AddMove());
        game->Advance(0.6);
        ASSERT_TRUE(IsShown(path));
        board->UseTool(static_cast<int>(c.type));
        // No time passes between the use and this check, so the offer has to close within the call
        // itself.
        EXPECT_EQ(IsShown(path), !c.closes);
    }
}

}  // namespace
}  // namespace maptest
