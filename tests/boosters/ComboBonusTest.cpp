// The streak bar on a small board: its slots fill with the colours of the picks in a row, it pays its
// reward at full and sets the next one, a stock draw empties it, and the card and joker rewards fly
// new cards onto the stock under the foresee rule, clearing the undo record.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/UI_HandCardCount.h"
#include "boosters/ComboBonus.h"
#include "boosters/layouts/StreakLayouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "foundation/DataManager.h"
#include "composition/GameScene.h"
#include "foundation/layouts/LayoutKit.h"
#include "tests/board/RulesFixture.h"

namespace boardtest {
namespace {

using engine::AndroidArg;
using engine::AndroidCall;
using engine::Vector3;

float TurnY(const Card& card) {
    return std::fmod(card.transform().eulerAngles().y + 360.0f, 360.0f);
}

// Nine table cards that can be taken in a row from the first stock card (a Six), then a gold King
// that keeps the level from being won; a stock of four.
LevelData RunLevel() {
    return RowLevel(1, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 3}, {5, 2, 9, 9}, {6, 7, 8, 9, 10, 11, 12, 0, 1, 12});
}

class ComboBonusTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        StreakLayouts::Register();
        canvas = scene().CreateObject("GameCanvas");
        canvas->transform().SetLocalScale({GameScene::kUiScale, GameScene::kUiScale, 1});
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta(
            engine::RectTransform::ReferenceResolution());
        // The display's stock counter, which the rewards update as their cards land.
        display = canvas->AddComponent<GameUIManager>();
        engine::GameObject* counter = LayoutKit::Node(scene(), canvas, "HandCardCount", {100, 40});
        auto* count = counter->AddComponent<UI_HandCardCount>();
        count->handCount = LayoutKit::Label(scene(), counter, "Text", "0", 30, {100, 40});
        display->handCardCount = count;
        bar = StreakLayouts::Build(scene(), canvas);
        game->Frames(1);
    }

    // Plays the level with `open` levels open and the reward index at `index`, and shows the board
    // side again, as a level start does.
    void Start(int index, int open = 3, const LevelData& level = RunLevel()) {
        game->store().SetInt(ComboBonus::kBonusIndexKey, index);
        Play(level, 7, open);
        Reshow();
        for (int i = 0; i < 10; ++i)
            if (Card* card = At(0, 0, i)) card->cardColor = i % 2;
    }
    void Reshow() {
        bar->gameObject()->SetActive(false);
        bar->gameObject()->SetActive(true);
        game->Frames(1);
    }

    // A tap on the i-th table card; the next tap may follow at once.
    void Take(int i) {
        Tap(At(0, 0, i));
        game->Frames(1);
    }
    void TakeRun(int count) {
        for (int i = 0; i < count; ++i) Take(i);
    }
    // The stock draw, once the 0.3 s lock after a pick has passed.
    void DrawNow() {
        game->Advance(0.35);
        Tap(board->handCardList.back().Get());
        game->Frames(1);
    }

    std::string Slot(int i) { return bar->itemAnimators[static_cast<size_t>(i)]->GetCurrentStateName(); }
    bool SlotShown(int i) { return bar->itemAnimators[static_cast<size_t>(i)]->gameObject()->activeSelf(); }
    std::vector<AndroidCall> ComboReports() {
        std::vector<AndroidCall> reports;
        for (const AndroidCall& call : game->android().CallsTo("onReward"))
            if (std::get<std::string>(call.args[0]).starts_with("combo_")) reports.push_back(call);
        return reports;
    }
    static AndroidCall Report(const std::string& item, int count) {
        return {"onReward", {AndroidArg(item), AndroidArg(count)}};
    }
    std::string StockCounter() { return display->handCardCount->handCount->text(); }

    engine::GameObject* canvas = nullptr;
    GameUIManager* display = nullptr;
    ComboBonus* bar = nullptr;
};

struct FixedCase {
    int index;
    int need;
    int amount;
    ComboBonusType type;
};

TEST_F(ComboBonusTest, TheFirstEightRewardsFollowTheFixedListAndShowTheirNeed) {
    const std::vector<FixedCase> cases = {
        {0, 5, 20, ComboBonusType::Coins}, {1, 5, 13, ComboBonusType::Coins},
        {2, 6, 1, ComboBonusType::Joker},  {3, 4, 15, ComboBonusType::Coins},
        {4, 5, 3, ComboBonusType::Cards},  {5, 5, 2, ComboBonusType::Cards},
        {6, 4, 20, ComboBonusType::Coins}, {7, 5, 3, ComboBonusType::Cards},
    };
    game->store().SetInt("open_level_count", 3);
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.index);
        ComboBonus::SetBonusIndex(c.index);
        Reshow();
        EXPECT_EQ(bar->rewardNeedCount, c.need);
        EXPECT_EQ(bar->bonusCount, c.amount);
        EXPECT_EQ(bar->rewardType, c.type);
        EXPECT_EQ(bar->textCoinsCount->text(), "+" + std::to_string(c.amount));
        EXPECT_EQ(bar->textCardCount->text(), "+" + std::to_string(c.amount));
        const float width = c.need == 4 ? 170 : c.need == 5 ? 200 : 231;
        EXPECT_EQ(bar->imageBackground->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta(),
                  (engine::Vector2{width, 44}));
        EXPECT_EQ(bar->objBonusContent[0]->activeSelf(), c.type == ComboBonusType::Joker);
        EXPECT_EQ(bar->objBonusContent[1]->activeSelf(), c.type == ComboBonusType::Coins);
        EXPECT_EQ(bar->objBonusContent[2]->activeSelf(), c.type == ComboBonusType::Cards);
        // The last need-many of the six slots are shown.
        for (int i = 0; i < ComboBonus::kSlotCount; ++i) EXPECT_EQ(SlotShown(i), i >= 6 - c.need) << i;
        EXPECT_TRUE(bar->bonusAnimator->IsInState(ComboBonus::kShow));
    }
}

TEST_F(ComboBonusTest, PastTheFixedListEachShowingDrawsAJokerCardsOrCoinsWithinTheirBounds) {
    game->store().SetInt("open_level_count", 3);
    ComboBonus::SetBonusIndex(8);
    engine::Random::Default().Seed(7);
    std::set<int> cards, coins;
    int jokers = 0;
    for (int i = 0; i < 400; ++i) {
        bar->SetRewardContent();
        switch (bar->rewardType) {
            case ComboBonusType::Joker:
                ++jokers;
                EXPECT_EQ(bar->rewardNeedCount, 6);
                EXPECT_EQ(bar->bonusCount, 1);
                break;
            case ComboBonusType::Cards:
                EXPECT_EQ(bar->rewardNeedCount, 5);
                cards.insert(bar->bonusCount);
                break;
            case ComboBonusType::Coins:
                EXPECT_EQ(bar->rewardNeedCount, 5);
                coins.insert(bar->bonusCount);
                break;
        }
    }
    EXPECT_GT(jokers, 0);
    EXPECT_EQ(cards, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(coins, (std::set<int>{5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(ComboBonusTest, WithTwoOpenLevelsTheBarIsHiddenAndCountsNothing) {
    Start(0, 2);
    EXPECT_FALSE(bar->objContent->activeSelf());
    TakeRun(5);
    game->Advance(4);
    EXPECT_EQ(bar->currentCombo, 0);
    EXPECT_EQ(ComboBonus::BonusIndex(), 0);
    EXPECT_TRUE(ComboReports().empty());
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
}

TEST_F(ComboBonusTest, FromThreeOpenLevelsTheBarWorksAlsoOnAnOlderLevel) {
    game->store().SetInt(ComboBonus::kBonusIndexKey, 3);
    // Level 4 replayed with four levels open.
    Play(RunLevel(), 4, 4);
    Reshow();
    EXPECT_TRUE(bar->objContent->activeSelf());
    TakeRun(2);
    EXPECT_EQ(bar->currentCombo, 2);
}

TEST_F(ComboBonusTest, EachPickLightsTheNextShownSlotInItsColourHalfASecondLater) {
    Start(0);  // need 5: slots 1 to 5 are shown
    const int gold = DataManager::GetGoldCount();
    Sounds();
    TakeRun(4);
    EXPECT_EQ(bar->currentCombo, 4);
    game->Advance(0.3);
    EXPECT_EQ(Slot(1), ComboBonus::kInit);
    game->Advance(0.4);
    // Card i has suit i % 2: suit 0 is red.
    EXPECT_EQ(Slot(1), ComboBonus::kRedShow);
    EXPECT_EQ(Slot(2), ComboBonus::kBlackShow);
    EXPECT_EQ(Slot(3), ComboBonus::kRedShow);
    EXPECT_EQ(Slot(4), ComboBonus::kBlackShow);
    EXPECT_EQ(Slot(5), ComboBonus::kInit);
    EXPECT_FALSE(SlotShown(0));
    EXPECT_FALSE(Played(Sounds(), "strike_complete")) << "only the need-th pick completes the bar";
    game->Advance(3);
    EXPECT_EQ(DataManager::GetGoldCount(), gold);
    EXPECT_EQ(ComboBonus::BonusIndex(), 0);
}

TEST_F(ComboBonusTest, TheFullBarPaysItsCoinsAndShowsTheNextRewardThreeAndAHalfSecondsLater) {
    Start(0);  // 20 coins for 5 in a row
    const int gold = DataManager::GetGoldCount();
    TakeRun(4);
    Take(4);
    game->audio().Clear();
    game->Advance(0.55);
    EXPECT_TRUE(Played(Sounds(), "strike_complete"));
    EXPECT_EQ(Slot(5), ComboBonus::kRedShow);
    // The payout at 1.17 s flies five coins; they are counted once the last has landed.
    game->Advance(2.4);
    EXPECT_EQ(DataManager::GetGoldCount(), gold);
    game->Advance(0.25);
    EXPECT_EQ(DataManager::GetGoldCount(), gold + 20);
    EXPECT_EQ(ComboReports(), (std::vector<AndroidCall>{Report("combo_coins", 20)}));
    EXPECT_EQ(ComboBonus::BonusIndex(), 0);
    game->Advance(0.4);
    EXPECT_EQ(ComboBonus::BonusIndex(), 1);
    EXPECT_EQ(bar->bonusCount, 13);
    EXPECT_EQ(bar->currentCombo, 0);
    game->Frames(1);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(Slot(i), ComboBonus::kInit) << i;
}

TEST_F(ComboBonusTest, AStockDrawEmptiesTheBarAndTheRewardStaysTheSame) {
    // Four picks toward a need of 5, then a draw (a Three).
    Start(0, 3, RowLevel(1, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 3}, {5, 2, 9}, {6, 7, 8, 9, 3, 4, 5, 6, 7, 12}));
    TakeRun(4);
    game->Advance(0.6);
    ASSERT_EQ(Slot(4), ComboBonus::kBlackShow);
    DrawNow();
    EXPECT_EQ(bar->currentCombo, 0);
    game->Frames(1);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(Slot(i), ComboBonus::kHide) << i;
    EXPECT_EQ(Slot(5), ComboBonus::kInit);
    game->Advance(0.7);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(Slot(i), ComboBonus::kInit) << i;
    EXPECT_EQ(bar->rewardType, ComboBonusType::Coins);
    EXPECT_EQ(bar->bonusCount, 20);

    // Five more in a row pay the same reward.
    for (int i = 4; i < 9; ++i) Take(i);
    game->Advance(3.6);
    EXPECT_EQ(ComboReports(), (std::vector<AndroidCall>{Report("combo_coins", 20)}));
    EXPECT_EQ(ComboBonus::BonusIndex(), 1);
}

TEST_F(ComboBonusTest, AStockDrawRightAfterTheNeededPickDoesNotStopThePayout) {
    Start(3);  // 15 coins for 4 in a row
    const int gold = DataManager::GetGoldCount();
    TakeRun(4);
    DrawNow();
    game->Advance(3.5);
    EXPECT_EQ(DataManager::GetGoldCount(), gold + 15);
    EXPECT_EQ(ComboBonus::BonusIndex(), 4);
}

TEST_F(ComboBonusTest, PicksPastTheNeedCountForNothingTowardTheNextReward) {
    Start(3);  // need 4
    TakeRun(6);
    // Sparks fly only for the picks up to the need.
    int sparks = 0;
    for (engine::Transform* child : bar->bonusAnimator->transform().children())
        if (child->gameObject()->name().starts_with("AddEffect") && child->gameObject()->activeSelf())
            ++sparks;
    EXPECT_EQ(sparks, 4);
    game->Advance(0.6);
    // The fifth and sixth picks light nothing: the four shown slots hold the first four.
    EXPECT_EQ(Slot(2), ComboBonus::kRedShow);
    EXPECT_EQ(Slot(5), ComboBonus::kBlackShow);
    game->Advance(3.2);
    EXPECT_EQ(ComboReports(), (std::vector<AndroidCall>{Report("combo_coins", 15)}));
    EXPECT_EQ(ComboBonus::BonusIndex(), 4);
    EXPECT_EQ(bar->currentCombo, 0);
}

// Cards taken outside the match rule, by the Hammer or a collection, count on the bar like picks.
TEST_F(ComboBonusTest, ACollectedCardFeedsTheBar) {
    Start(0);
    TakeRun(2);
    board->StartSequence(board->CollectCard(At(0, 0, 5), false));
    EXPECT_EQ(bar->currentCombo, 3);
    game->Advance(0.6);
    EXPECT_EQ(Slot(3), ComboBonus::kBlackShow);  // the collected card is of suit 1
}

TEST_F(ComboBonusTest, UndoDoesNotTakeBackTheBarsCount) {
    Start(0);
    TakeRun(3);
    game->Advance(0.6);
    ASSERT_TRUE(board->UnDo());
    EXPECT_EQ(board->currentCombo, 2);
    EXPECT_EQ(bar->currentCombo, 3);
}

TEST_F(ComboBonusTest, ARewardPaidBeforeTheNextIsShownIsOfferedAgainAtTheNextStart) {
    Start(0);
    TakeRun(5);
    game->Advance(3.3);
    ASSERT_EQ(ComboReports().size(), 1u);
    // The board side is put away (the level left) before the next reward was set.
    Reshow();
    EXPECT_EQ(ComboBonus::BonusIndex(), 0);
    EXPECT_EQ(bar->bonusCount, 20);
}

TEST_F(ComboBonusTest, TheCardsRewardFitsTheLastTableCardsAndClearsTheUndoRecord) {
    Start(4);  // 3 cards for 5 in a row
    TakeRun(5);
    const size_t stock = board->handCardList.size();
    ASSERT_FALSE(board->unDoEventList.empty());
    game->Advance(1.2);
    // The payout has started the flight: the moves before it can no longer be undone.
    EXPECT_TRUE(board->unDoEventList.empty());
    EXPECT_FALSE(board->canTouch);
    EXPECT_EQ(ComboReports(), (std::vector<AndroidCall>{Report("combo_cards", 3)}));
    game->Advance(3.2);
    EXPECT_TRUE(board->canTouch);
    ASSERT_EQ(board->handCardList.size(), stock + 3);
    EXPECT_EQ(StockCounter(), std::to_string(stock + 3));
    // The table keeps Queen, King, Ace, Two and the gold King: the new cards fit the last three in
    // table order, so the stock top (drawn first) fits the last table card.
    const std::vector<int> ranks = {1, 0, 11};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Card* card = board->handCardList[stock + i].Get();
        EXPECT_EQ(card->cardValue, ranks[i]);
        EXPECT_EQ(card->cardType, CardType::Hand);
        EXPECT_NEAR(TurnY(*card), 180, 0.1);
        const Vector3 at = card->transform().position();
        EXPECT_NEAR(at.x, board->handPos.x, 1e-3);
        EXPECT_NEAR(at.y, board->handPos.y, 1e-3);
        EXPECT_NEAR(at.z, -0.1f * static_cast<float>(stock + i + 1), 1e-3);
    }
}

TEST_F(ComboBonusTest, TheJokerRewardPutsAJokerOnTheStockDrawnLikeAStockCard) {
    Start(2);  // a joker for 6 in a row
    TakeRun(6);
    const size_t stock = board->handCardList.size();
    game->Advance(1.2);
    EXPECT_EQ(ComboReports(), (std::vector<AndroidCall>{Report("combo_joker", 1)}));
    game->Advance(2.5);
    ASSERT_EQ(board->handCardList.size(), stock + 1);
    Card* joker = board->handCardList.back().Get();
    EXPECT_EQ(joker->cardValue, CardValueCode::JokerValue);
    EXPECT_EQ(joker->cardType, CardType::Hand);
    EXPECT_NEAR(TurnY(*joker), 180, 0.1);
    EXPECT_EQ(StockCounter(), std::to_string(stock + 1));
    EXPECT_TRUE(board->canTouch);
    // Drawn, it lets any table card follow.
    Draw();
    EXPECT_EQ(Open(), joker);
    EXPECT_EQ(board->currentValue, CardValueCode::JokerValue);
}

TEST_F(ComboBonusTest, ARewardEarnedAsTheLevelEndsAddsNoCardButIsReported) {
    Start(4);
    TakeRun(5);
    const size_t stock = board->handCardList.size();
    board->isGameOver = true;
    game->Advance(4);
    EXPECT_EQ(board->handCardList.size(), stock);
    EXPECT_EQ(ComboReports(), (std::vector<AndroidCall>{Report("combo_cards", 3)}));
}

TEST_F(ComboBonusTest, ACoinRewardEarnedAsTheLevelEndsIsPaid) {
    Start(0);
    const int gold = DataManager::GetGoldCount();
    TakeRun(5);
    board->isGameOver = true;
    game->Advance(3.4);
    EXPECT_EQ(DataManager::GetGoldCount(), gold + 20);
}

struct FitCase {
    const char* name;
    std::vector<int> cells;  // one row; 3 is a gold card, 5 a joker
    std::vector<int> table;  // designed ranks in table order
    int cardCount;
    int fixedCard;
    std::vector<int> fitted;  // the new cards' ranks in the order they are put on, -1 for any
    int rotation = 0;         // the level's rank rotation when the reward is paid
};

TEST_F(ComboBonusTest, TheNewCardsFitTheirTargetsOrKeepARandomRank) {
    const std::vector<FitCase> cases = {
        {"more new cards than table cards", {1, 3}, {6, 12}, 3, 3, {5, 5, 11}},
        {"an Ace is fitted by a Two", {1, 3}, {0, 12}, 2, 2, {0 + 1, 11}},
        {"a joker target is skipped and not counted",
         {1, 5, 3},
         {6, CardValueCode::Joker, 12},
         2,
         1,
         {-1, 11}},
        {"only fixedCard of them fit", {1, 1, 3}, {6, 8, 12}, 3, 1, {5, -1, -1}},
        // The fitted rank is exact: the level's rotation is not added to it a second time.
        {"under a rank rotation of 7", {1, 1, 3}, {6, 8, 12}, 3, 3, {5, 7, 11}, 7},
        {"an Ace under a rank rotation of 9", {1, 3}, {0, 12}, 2, 2, {1, 11}, 9},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> stock = {5, 9};
        Play(RowLevel(1, static_cast<int>(c.cells.size()), c.cells, stock, c.table));
        const size_t before = board->handCardList.size();
        // Dealt as designed, then the rotation a level dealt with more open levels would have.
        GameManager::cardValueAdd = c.rotation;
        board->StartSequence(board->DoBonusCards(c.cardCount, c.fixedCard, {0, 5, 0}));
        game->Advance(3);
        ASSERT_EQ(board->handCardList.size(), before + static_cast<size_t>(c.cardCount));
        for (size_t i = 0; i < c.fitted.size(); ++i) {
            const int rank = board->handCardList[before + i]->cardValue;
            if (c.fitted[i] >= 0)
                EXPECT_EQ(rank, c.fitted[i]) << i;
            else
                EXPECT_TRUE(rank >= 0 && rank <= 12) << i;
        }
        GameManager::cardValueAdd = 0;
        board->ResetData();
    }
}

struct ForeseeCase {
    const char* name;
    bool joker;
    int count;
};

TEST_F(ComboBonusTest, WithForeseeOnTheNewTopLiesFaceUpAndTheOldTopFaceDown) {
    for (const ForeseeCase& c : {ForeseeCase{"cards", false, 3}, ForeseeCase{"joker", true, 1}}) {
        SCOPED_TRACE(c.name);
        Play(RowLevel(1, 2, {1, 3}, {5, 9, 2}, {6, 12}));
        board->canSeeNext = true;
        Card* oldTop = board->handCardList.back().Get();
        oldTop->transform().SetEulerAngles({0, 0, 0});
        const size_t before = board->handCardList.size();
        if (c.joker)
            board->StartSequence(board->DoBonusJoker(c.count, {0, 5, 0}));
        else
            board->StartSequence(board->DoBonusCards(c.count, c.count, {0, 5, 0}));
        game->Advance(3.5);
        ASSERT_EQ(board->handCardList.size(), before + static_cast<size_t>(c.count));
        Card* newTop = board->handCardList.back().Get();
        EXPECT_NEAR(TurnY(*newTop), 0, 0.1);
        EXPECT_NEAR(TurnY(*oldTop), 180, 0.1);
        EXPECT_EQ(StockCounter(), std::to_string(before + static_cast<size_t>(c.count)));
        EXPECT_TRUE(board->canTouch);
        // The face-up top is the card drawn next.
        Draw();
        EXPECT_EQ(Open(), newTop);
        board->ResetData();
    }
}

TEST_F(ComboBonusTest, APickCountedTowardAnEarlierNeedLightsNoSlotPastTheSixth) {
    Start(2);  // need 6
    for (int i = 0; i < 5; ++i) bar->AddCombo(true, {0, 0, 0});
    // Those five picks have run their course.
    game->Advance(1.2);
    bar->AddCombo(false, {0, 0, 0});
    // The next reward (need 4) is set before that pick's slot lights.
    ComboBonus::SetBonusIndex(3);
    bar->SetRewardContent();
    game->Advance(0.6);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(Slot(i), ComboBonus::kInit) << i;
    game->Advance(3);
    EXPECT_TRUE(ComboReports().empty());
    EXPECT_EQ(ComboBonus::BonusIndex(), 3);
}

}  // namespace
}  // namespace boardtest
