// The bonus cards on a small board: the red and blue cards collecting uncovered table cards of their
// colours, the candy card's three stock cards, the leaf's five, the card-bonus meter's extra card with
// its shift of the stock's values, and the joker bought beside the empty left joker pile; the input
// switches around each, the undo history they clear and the foresee rule on the stock's top card.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/UI_BossCardCount.h"
#include "board/UI_CardBonus.h"
#include "board/UI_HandCardCount.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "foundation/DataManager.h"
#include "tests/board/RulesFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

constexpr int kNormal = 1;
constexpr int kGold = 3;
constexpr int kLeaf = 65;
constexpr int kRed = CardValueCode::RedBonus;
constexpr int kBlue = CardValueCode::BlueBonus;
constexpr int kCandy = CardValueCode::CandyBonus;
constexpr int kJoker = CardValueCode::Joker;

// 1 when the card shows its face to the camera, -1 when it shows its back.
float Facing(const Card& card) {
    return (card.transform().rotation() * Vector3{0, 0, 1}).z;
}

class BonusCardsTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // The two counters of the display the bonus cards talk to, and the buy-joker button.
        engine::GameObject* display = scene().CreateObject("Display");
        hud = display->AddComponent<GameUIManager>();
        engine::GameObject* count = scene().CreateObject("HandCardCount", display);
        auto* stockCounter = count->AddComponent<UI_HandCardCount>();
        stockCounter->handCount = count->AddComponent<engine::Text>();
        counterText = stockCounter->handCount.Get();
        hud->handCardCount = stockCounter;
        engine::GameObject* pile = scene().CreateObject("BossCardCount", display);
        jokerPile = pile->AddComponent<UI_BossCardCount>();
        buyButton = scene().CreateObject("AddJoker", pile);
        buyButton->transform().SetPosition(kButtonAt);
        jokerPile->addJoker = buyButton;
        hud->bossCardCount = jokerPile;
        game->Frames(1);
    }

    // The stock's values from the top (drawn next) down.
    std::vector<int> StockValues() const {
        std::vector<int> values;
        for (auto it = board->handCardList.rbegin(); it != board->handCardList.rend(); ++it)
            values.push_back((*it)->cardValue);
        return values;
    }
    std::vector<CardType> StockKinds() const {
        std::vector<CardType> kinds;
        for (auto it = board->handCardList.rbegin(); it != board->handCardList.rend(); ++it)
            kinds.push_back((*it)->cardType);
        return kinds;
    }
    Card* StockTop() const {
        return board->handCardList.empty() ? nullptr : board->handCardList.back().Get();
    }
    std::string Counter() const { return counterText->text(); }
    bool HudInput() { return loop().uiEvents().enabled(); }
    // The face a card shows for its value: the value picture of its own suit, or the joker face.
    static std::string ValuePicture(const Card& card) {
        const int index =
            card.cardValue == CardValueCode::JokerValue ? 26 : card.cardColor * 13 + card.cardValue;
        return card.valueSpriteA.at(static_cast<size_t>(index));
    }
    // Turns the foresee rule on as the booster leaves it: the stock's top card lies face up.
    void ForeseeOn() {
        board->canSeeNext = true;
        if (Card* top = StockTop()) top->transform().SetEulerAngles(Vector3::Zero());
    }
    void ExpectOnlyTheTopFaceUp(const std::string& label) {
        for (size_t i = 0; i < board->handCardList.size(); ++i) {
            const bool top = i + 1 == board->handCardList.size();
            EXPECT_NEAR(Facing(*board->handCardList[i]), top ? 1 : -1, 1e-3) << label << ", stock card " << i;
        }
    }

    static constexpr Vector3 kButtonAt{-4, -8, 0};
    GameUIManager* hud = nullptr;
    engine::Text* counterText = nullptr;
    UI_BossCardCount* jokerPile = nullptr;
    engine::GameObject* buyButton = nullptr;
};

// ---- Red and blue ----

TEST_F(BonusCardsTest, ARedCardCollectsEveryUncoveredCardFromTheLastTableCardBackwards) {
    // Layer 0: nine cards, the last two under the one card of layer 1, the gold card among them.
    Play(RowLevel(2, 9,
                  {kNormal, kNormal, kNormal, kNormal, kNormal, kNormal, kNormal, kNormal, kGold, 0, 0, 0, 0,
                   0, 0, 0, 0, kNormal},
                  {5, kRed, 9}, {0, 1, 2, 3, 4, 6, 7, 8, 10, 11}));
    const std::vector<engine::Ref<Card>> table = board->tableCardList;
    ASSERT_EQ(table.size(), 10u);
    Card* below = Open();
    Card* red = StockTop();
    ASSERT_EQ(red->cardType, CardType::RedBonus);
    Pick(At(0, 0, 4));  // a recorded move, which the bonus card's draw clears
    ASSERT_FALSE(board->unDoEventList.empty());
    below = Open();

    board->TouchCard(red);
    EXPECT_EQ(Open(), red);
    EXPECT_FALSE(board->canTouch);
    EXPECT_FALSE(HudInput());
    EXPECT_TRUE(board->unDoEventList.empty());
    EXPECT_EQ(board->bonusCardsRunning, 1);
    game->Advance(1.49);
    EXPECT_EQ(board->tableCardList.size(), 9u);
    EXPECT_EQ(Open(), red);

    game->Advance(0.02);
    // The red card has left; the table's last card (the one on top) went first.
    ASSERT_EQ(board->usedCardList.size(), 3u);
    EXPECT_EQ(board->usedCardList[1].Get(), below);
    EXPECT_EQ(Open(), table[9].Get());
    game->Advance(0.5);  // 2.01: six collected, 0.1 s apart
    EXPECT_EQ(board->usedCardList.size(), 2u + 6u);
    game->Advance(0.1);
    const std::vector<Card*> expected{table[9].Get(), table[6].Get(), table[5].Get(), table[3].Get(),
                                      table[2].Get(), table[1].Get(), table[0].Get()};
    ASSERT_EQ(board->usedCardList.size(), 2u + expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(board->usedCardList[2 + i].Get(), expected[i]) << i;
    EXPECT_EQ(board->currentCombo, 7);
    EXPECT_EQ(board->currentValue, 0);
    // The two cards the first collection freed stay where they are.
    ASSERT_EQ(board->tableCardList.size(), 2u);
    EXPECT_EQ(board->tableCardList[0], table[7]);
    EXPECT_EQ(board->tableCardList[1], table[8]);
    EXPECT_FALSE(table[7]->isPressed);

    // The last collection is followed by its 0.1 s and then the half second before the move ends.
    game->Advance(0.5);
    EXPECT_FALSE(board->canTouch);
    game->Advance(0.1);
    EXPECT_TRUE(board->canTouch);
    EXPECT_TRUE(HudInput());
    EXPECT_EQ(board->bonusCardsRunning, 0);
    EXPECT_TRUE(board->unDoEventList.empty());
    EXPECT_FALSE(board->UnDo());
}

TEST_F(BonusCardsTest, TheMoveEndsHalfASecondAfterTheLastCollectionNotWithTheCollections) {
    // The red card takes every table card, the gold one first: the win waits for the end of the move.
    Play(RowLevel(1, 3, {kNormal, kNormal, kGold}, {5, kRed, 9}, {0, 2, 11}));
    board->TouchCard(StockTop());
    game->Advance(1.51);
    EXPECT_EQ(board->currentTargetCard, 1);
    EXPECT_FALSE(board->isGameOver);
    game->Advance(0.2);
    EXPECT_TRUE(board->tableCardList.empty());
    game->Advance(0.58);  // 2.29: 1.5 s, three collections 0.1 s apart, then half a second
    EXPECT_FALSE(board->isGameOver);
    game->Advance(0.02);
    EXPECT_TRUE(board->isGameOver);
    EXPECT_EQ(Pose(), "smile4");
}

TEST_F(BonusCardsTest, RedTakesColoursUpToOneAndBlueColoursFromTwo) {
    // Cards 0, 1 and 4 are uncovered (4 lies over 2 and the gold card 3); their colours are set per case,
    // as no deal gives a card a colour above 1.
    const LevelData level =
        RowLevel(2, 4, {kNormal, kNormal, kNormal, kGold, 0, 0, 0, kNormal}, {5, kRed, 9}, {0, 2, 6, 11, 7});
    struct Case {
        const char* name;
        int bonus;
        std::array<int, 3> colours;  // of table cards 0, 1 and 4
        std::vector<size_t> collected;
    };
    const std::vector<Case> cases{
        {"red over the dealt colours", kRed, {0, 1, 0}, {4, 1, 0}},
        {"red over colours 2 and 3", kRed, {1, 2, 3}, {0}},
        {"blue over the dealt colours", kBlue, {0, 1, 1}, {}},
        {"blue over colours 2 and 3", kBlue, {2, 0, 3}, {4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelData dealt = level;
        dealt.fixedCard[0].hand = {5, c.bonus, 9};
        Play(dealt);
        const std::vector<engine::Ref<Card>> table = board->tableCardList;
        ASSERT_EQ(table.size(), 5u);
        table[0]->cardColor = c.colours[0];
        table[1]->cardColor = c.colours[1];
        table[4]->cardColor = c.colours[2];
        Card* bonus = StockTop();
        board->TouchCard(bonus);
        game->Advance(2.5);

        ASSERT_EQ(board->usedCardList.size(), 1 + c.collected.size());
        for (size_t i = 0; i < c.collected.size(); ++i)
            EXPECT_EQ(board->usedCardList[1 + i], table[c.collected[i]]) << i;
        EXPECT_EQ(board->tableCardList.size(), 5 - c.collected.size());
        // With nothing collected the bonus card's rank stays open.
        EXPECT_EQ(board->currentValue, c.collected.empty() ? CardValueCode::Rank(c.bonus, 0)
                                                           : table[c.collected.back()]->cardValue);
        EXPECT_TRUE(board->canTouch);
        board->ResetData();
    }
}

TEST_F(BonusCardsTest, ABlueCardOnlyFliesAwayAndTheNextPickMustFitItsRank) {
    // The blue card is a Ten (code 22); the card below it a Six; the table a Five and a Jack.
    Play(RowLevel(1, 3, {kNormal, kNormal, kGold}, {5, kBlue, 9}, {4, 10, 11}));
    Card* below = Open();
    Card* blue = StockTop();
    board->TouchCard(blue);
    game->Advance(1.49);
    EXPECT_EQ(Open(), blue);
    game->Advance(0.02);
    EXPECT_EQ(Open(), below);
    EXPECT_EQ(board->currentValue, 9);
    EXPECT_EQ(board->tableCardList.size(), 3u);
    game->Advance(0.47);  // 1.98: the move has not ended yet
    EXPECT_FALSE(board->canTouch);
    game->Advance(0.03);
    EXPECT_TRUE(board->canTouch);
    // It leaves tilted, dropping off the bottom of the screen.
    EXPECT_NEAR(blue->transform().eulerAngles().z, 30, 1e-2);
    EXPECT_LT(blue->transform().position().y, board->usedPos.y - 5);
    game->Advance(0.3);  // out of sight: reset and kept for a later deal
    EXPECT_FALSE(blue->gameObject()->activeSelf());
    EXPECT_TRUE(board->cardPool.Contains(blue));
    EXPECT_EQ(blue->cardType, CardType::Hand);

    Card* five = At(0, 0, 0);
    Card* jack = At(0, 0, 1);
    Pick(five);  // fits the Six that shows, not the Ten that is open
    EXPECT_FALSE(five->isUsed);
    Pick(jack);
    EXPECT_TRUE(jack->isUsed);
}

TEST_F(BonusCardsTest, ALevelLeftWhileARedCardWaitsLeavesTheNextLevelAlone) {
    const LevelData level = RowLevel(1, 3, {kNormal, kNormal, kGold}, {5, kRed, 9}, {0, 2, 11});
    Play(level);
    board->TouchCard(StockTop());
    game->Advance(1.0);
    board->ResetData();
    EXPECT_EQ(board->bonusCardsRunning, 1);
    Play(level);  // longer than the card's 1.5 s
    EXPECT_EQ(board->bonusCardsRunning, 0);
    EXPECT_EQ(board->tableCardList.size(), 3u);
    EXPECT_EQ(board->usedCardList.size(), 1u);
    EXPECT_TRUE(board->canTouch);
}

// ---- Candy ----

TEST_F(BonusCardsTest, ACandyCardDrawnAsTheLastStockCardBringsThreeCardsAndEndsNothing) {
    // The candy card is a Jack (code 23) and no table card fits it; the left pile is empty.
    Play(RowLevel(1, 3, {kNormal, kNormal, kGold}, {5, kCandy}, {0, 2, 5}));
    Card* below = Open();
    Card* candy = StockTop();
    ASSERT_EQ(candy->cardType, CardType::CandyBonus);
    board->PickHandCard();
    EXPECT_TRUE(board->handCardList.empty());
    EXPECT_FALSE(board->canTouch);
    game->Advance(1.99);
    EXPECT_EQ(Open(), below);
    EXPECT_TRUE(board->handCardList.empty());
    game->Advance(0.02);  // the first new card is on the stock when the move is decided
    EXPECT_EQ(board->handCardList.size(), 1u);
    EXPECT_FALSE(board->isGameOver);
    EXPECT_NE(Pose(), "fear1");
    game->Advance(1.5);
    EXPECT_EQ(board->handCardList.size(), 3u);
    EXPECT_FALSE(board->isGameOver);
    EXPECT_NE(Pose(), "fear1");
    EXPECT_TRUE(board->canTouch);
    EXPECT_EQ(board->currentValue, 10);
    EXPECT_EQ(board->bonusCardsRunning, 0);
}

// Drawn by a tap as the last stock card, with the left pile empty and no table card fitting it, a bonus
// card still has cards to bring: the tap's own end-of-move check decides nothing, the card's does.
TEST_F(BonusCardsTest, ABonusCardStillBringingCardsHoldsTheDecisionUntilItsOwnCheck) {
    enum class Outcome { PlayOn, Win, Continue };
    struct Case {
        const char* what;
        int bonus;
        double decidedAt;  // seconds after the tap
        Outcome outcome;
    };
    const Case cases[] = {
        {"a red card collects the three cards, the gold one among them", kRed, 2.3, Outcome::Win},
        {"a blue card collects nothing", kBlue, 2.0, Outcome::Continue},
        {"a candy card brings three stock cards", kCandy, 2.0, Outcome::PlayOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An Ace, a Three and a gold Six: none fits the Nine, Ten or Jack of the bonus cards.
        Play(RowLevel(1, 3, {kNormal, kNormal, kGold}, {5, c.bonus}, {0, 2, 5}));
        ASSERT_TRUE(board->bossCardList.empty());
        Card* bonus = StockTop();
        board->TouchCard(bonus);
        ASSERT_EQ(Open(), bonus);
        ASSERT_TRUE(board->handCardList.empty());
        game->Frames(1);
        EXPECT_NE(Pose(), "fear1");
        EXPECT_FALSE(board->isGameOver);
        game->Advance(c.decidedAt - 0.05);
        EXPECT_NE(Pose(), "fear1");
        EXPECT_FALSE(board->isGameOver);
        game->Advance(0.1);
        switch (c.outcome) {
            case Outcome::Win:
                EXPECT_TRUE(board->isGameOver);
                EXPECT_EQ(Pose(), "smile4");
                break;
            case Outcome::Continue:
                EXPECT_FALSE(board->isGameOver);
                EXPECT_EQ(Pose(), "fear1");
                break;
            case Outcome::PlayOn:
                EXPECT_FALSE(board->isGameOver);
                EXPECT_NE(Pose(), "fear1");
                EXPECT_FALSE(board->handCardList.empty());
                break;
        }
        game->Advance(2);
        board->ResetData();
        mascot->DoIdle();
    }
}

// ---- Leaf ----

TEST_F(BonusCardsTest, ALeafPickBringsFiveFaceDownCardsOntoTheStockOneAfterAnother) {
    Play(RowLevel(1, 3, {kNormal, kLeaf, kGold}, {5, 9}, {6, 4, 11}));
    const size_t before = board->handCardList.size();
    ASSERT_EQ(Counter(), std::to_string(before));
    Card* leaf = At(0, 0, 1);
    board->TouchCard(leaf);
    ASSERT_TRUE(leaf->isUsed);
    EXPECT_EQ(board->handCardList.size(), before + 1);
    EXPECT_FALSE(board->canTouch);
    EXPECT_FALSE(HudInput());
    EXPECT_TRUE(board->unDoEventList.empty());

    // The counter follows the landings, 0.8 s after each card set off, 0.1 s apart.
    struct Moment {
        double at;
        size_t shown;
    };
    double now = 0;
    for (const Moment m : {Moment{0.75, 0}, {0.85, 1}, {0.95, 2}, {1.15, 4}, {1.25, 5}}) {
        game->Advance(m.at - now);
        now = m.at;
        EXPECT_EQ(Counter(), std::to_string(before + m.shown)) << m.at;
    }
    EXPECT_EQ(board->handCardList.size(), before + 5);
    game->Advance(1.65 - now);
    EXPECT_FALSE(board->canTouch);
    game->Advance(0.1);
    EXPECT_TRUE(board->canTouch);
    EXPECT_TRUE(HudInput());

    for (size_t i = before; i < board->handCardList.size(); ++i) {
        const Card& card = *board->handCardList[i];
        EXPECT_EQ(card.cardType, CardType::Hand);
        EXPECT_GE(card.cardValue, 0);
        EXPECT_LE(card.cardValue, 12);
        EXPECT_NEAR(Facing(card), -1, 1e-3) << i;
        EXPECT_NEAR(card.transform().localScale().x, 1.1f, 1e-4);
        const Vector3 at = card.transform().position();
        EXPECT_NEAR(at.x, board->handPos.x, 1e-3);
        EXPECT_NEAR(at.y, board->handPos.y, 1e-3);
        EXPECT_NEAR(at.z, -0.1f * static_cast<float>(i + 1), 1e-3);
    }
    EXPECT_FALSE(board->UnDo());
}

TEST_F(BonusCardsTest, TheLeafsCardsJumpTenAboveTheLeafsHeight) {
    Play(RowLevel(1, 2, {kNormal, kGold}, {5, 9}, {6, 11}));
    struct Case {
        Vector3 leaf;
        float height;
    };
    for (const Case c : {Case{{3, 2, -0.2f}, 12}, Case{{-2, -3, -0.2f}, 7}}) {
        const size_t index = board->handCardList.size();
        board->StartSequence(board->LeafBonus(c.leaf));
        Card* card = board->handCardList.at(index).Get();
        const Vector3 end = card->endPos;
        float highest = -1000;
        for (int frame = 0; frame < 90; ++frame) {
            game->Frames(1);
            const Vector3 at = card->transform().position();
            // How far along the jump the card is, from its sideways travel, and its height over the line.
            const float along = (at.x - c.leaf.x) / (end.x - c.leaf.x);
            highest = std::max(highest, at.y - (c.leaf.y + (end.y - c.leaf.y) * along));
        }
        EXPECT_NEAR(highest, c.height, 0.05f) << c.leaf.y;
        game->Advance(2);
    }
}

// ---- The card-bonus meter's card ----

TEST_F(BonusCardsTest, TheMetersCardTakesTheBottomValueAndTheStockKeepsItsOrder) {
    struct Case {
        const char* name;
        int rotation;
        // The designed stock, first drawn first; the board draws the first card itself.
        std::vector<int> stock;
        std::vector<int> values;  // from the top down, afterwards
        std::vector<CardType> kinds;
    };
    using T = CardType;
    const std::vector<Case> cases{
        // With rotation 7 the codes deal a Five, a Nine and a Jack; the new card gets the first drawn
        // card's designed code, a Two under that rotation.
        {"ranks under a rotation", 7, {7, 10, 1, 3}, {4, 8, 10, 1}, {T::Hand, T::Hand, T::Hand, T::Hand}},
        {"a bonus card is drawn one draw later",
         0,
         {4, kRed, 3, 6},
         {8, 3, 6, 4},
         {T::Hand, T::RedBonus, T::Hand, T::Hand}},
        {"a joker value moves as a joker",
         0,
         {4, 3, kJoker, 6},
         {3, 100, 6, 4},
         {T::Hand, T::Hand, T::Joker, T::Hand}},
        {"an empty stock", 0, {4}, {4}, {T::Hand}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(RowLevel(1, 2, {kNormal, kGold}, c.stock, {0, 11}));
        if (c.rotation != 0) {
            // The deal under the case's rotation: every stock card takes its designed code again.
            GameManager::cardValueAdd = c.rotation;
            for (size_t i = 0; i < board->handCardList.size(); ++i)
                board->handCardList[i]->SetValue(c.stock[c.stock.size() - 1 - i]);
        }
        std::vector<int> suits;
        for (auto it = board->handCardList.rbegin(); it != board->handCardList.rend(); ++it)
            suits.push_back((*it)->cardColor);
        Card* redOverlayCard = nullptr;
        for (const auto& card : board->handCardList)
            if (card->cardType == CardType::RedBonus) redOverlayCard = card.Get();

        board->StartSequence(board->AddBonusCard(Vector3::Zero()));
        game->Advance(1);
        EXPECT_EQ(StockValues(), c.values);
        EXPECT_EQ(StockKinds(), c.kinds);
        // Each card below the new one keeps its suit and shows its new value in it.
        for (size_t i = 1; i < board->handCardList.size(); ++i) {
            const Card& card = *board->handCardList[board->handCardList.size() - 1 - i];
            EXPECT_EQ(card.cardColor, suits[i - 1]) << i;
        }
        for (const auto& card : board->handCardList) EXPECT_EQ(card->top->sprite(), ValuePicture(*card));
        if (redOverlayCard) {
            EXPECT_NE(redOverlayCard->specialCardGo.Get(), nullptr);
        }
        board->ResetData();
        GameManager::cardValueAdd = 0;
    }
}

TEST_F(BonusCardsTest, TheMetersCardAppearsOnTheStockAfterItsEffectWithTheInputOff) {
    Play(RowLevel(1, 3, {kNormal, kNormal, kGold}, {5, 9, 2}, {4, 7, 11}));
    engine::GameObject* effect = scene().CreateObject("CardBonusEffect");
    effect->SetActive(false);
    board->cardBonusAniPrefab = effect;
    Pick(At(0, 0, 0));
    ASSERT_FALSE(board->unDoEventList.empty());
    const size_t before = board->handCardList.size();
    Sounds();

    board->StartSequence(board->AddBonusCard({1, 1, 0}));
    EXPECT_EQ(Pose(), "smile2");
    EXPECT_TRUE(Played(Sounds(), "UseCardBonus"));
    EXPECT_FALSE(board->canTouch);
    EXPECT_FALSE(HudInput());
    engine::GameObject* shown = nullptr;
    for (engine::Transform* root : scene().roots())
        if (root->gameObject() != effect && root->gameObject()->name().starts_with("CardBonusEffect"))
            shown = root->gameObject();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->activeSelf());
    const Vector3 at = shown->transform().position();
    EXPECT_NEAR(at.x, board->handPos.x, 1e-4);
    EXPECT_NEAR(at.y, board->handPos.y, 1e-4);
    EXPECT_NEAR(at.z, -0.1f * static_cast<float>(before), 1e-4);
    engine::Ref<engine::GameObject> shownRef = shown;

    game->Advance(0.79);
    EXPECT_EQ(board->handCardList.size(), before);
    game->Advance(0.02);
    ASSERT_EQ(board->handCardList.size(), before + 1);
    const Card& added = *StockTop();
    EXPECT_NEAR(added.transform().position().x, board->handPos.x, 1e-4);
    EXPECT_NEAR(added.transform().position().z, -0.1f * static_cast<float>(before + 1), 1e-4);
    EXPECT_NEAR(added.transform().localScale().x, 1.1f, 1e-4);
    EXPECT_NEAR(Facing(added), -1, 1e-3);
    EXPECT_EQ(Counter(), std::to_string(before + 1));
    EXPECT_TRUE(board->canTouch);
    EXPECT_TRUE(HudInput());
    EXPECT_TRUE(board->unDoEventList.empty());
    game->Advance(0.3);
    EXPECT_FALSE(shownRef);
}

TEST_F(BonusCardsTest, AFullMeterTappedPaysOneCardAndReportsEveryClaimButTheFirst) {
    Play(RowLevel(1, 3, {kNormal, kNormal, kGold}, {5, 9, 2}, {4, 7, 11}));
    engine::GameObject* meterObject = scene().CreateObject("CardBonus");
    UI_CardBonus* meter = meterObject->AddComponent<UI_CardBonus>();
    meter->maxValue = 4;
    auto claims = [this] {
        int n = 0;
        for (const auto& call : game->android().CallsTo("saveParam"))
            if (call.args.size() == 1 && call.args[0] == engine::AndroidArg{9}) ++n;
        return n;
    };
    for (int claim = 1; claim <= 2; ++claim) {
        const size_t before = board->handCardList.size();
        meter->currentValue = 4;
        Sounds();
        meter->Bonus();
        EXPECT_EQ(meter->currentValue, 0);
        EXPECT_FALSE(meter->isFull);
        EXPECT_EQ(game->store().GetFloat(UI_CardBonus::kFillKey, -1), 0);
        EXPECT_EQ(game->store().GetInt(UI_CardBonus::kCountKey, 0), claim);
        EXPECT_TRUE(Played(Sounds(), "button_taped"));
        EXPECT_EQ(claims(), claim - 1);
        game->Advance(1);
        EXPECT_EQ(board->handCardList.size(), before + 1);
    }
}

// ---- The bought joker ----

TEST_F(BonusCardsTest, ABoughtJokerFliesFromItsButtonOntoTheWasteAndCannotBeUndone) {
    Play(RowLevel(1, 3, {kNormal, kNormal, kGold}, {5, 9}, {4, 7, 11}));
    DataManager::SetToolStatus(0, false);
    DataManager::ChangeGoldCount(250 - DataManager::GetGoldCount());
    Pick(At(0, 0, 0));
    ASSERT_FALSE(board->unDoEventList.empty());
    const size_t stock = board->handCardList.size();
    game->android().Clear();

    jokerPile->AddJoker();
    EXPECT_EQ(DataManager::GetGoldCount(), 151);
    ASSERT_EQ(game->android().CallsTo("sendStatistics").size(), 1u);
    EXPECT_EQ(game->android().CallsTo("sendStatistics")[0].args[0], engine::AndroidArg{"BuyTool1_1_UFO"});
    EXPECT_EQ(board->currentValue, CardValueCode::JokerValue);
    EXPECT_TRUE(board->unDoEventList.empty());
    EXPECT_FALSE(HudInput());
    Card* joker = Open();
    ASSERT_NE(joker, nullptr);
    EXPECT_EQ(joker->cardType, CardType::Joker);
    EXPECT_EQ(joker->cardValue, CardValueCode::JokerValue);
    EXPECT_TRUE(joker->isUsed);
    EXPECT_NEAR(Facing(*joker), 1, 1e-3);
    const Vector3 from = joker->transform().position();
    EXPECT_NEAR(from.x, kButtonAt.x, 1e-4);
    EXPECT_NEAR(from.y, kButtonAt.y, 1e-4);
    EXPECT_NEAR(from.z, -0.1f * static_cast<float>(stock) - 1, 1e-4);
    const int raised = joker->mid->sortingOrder();

    game->Advance(0.11);
    EXPECT_TRUE(board->canTouch);
    EXPECT_TRUE(HudInput());
    game->Advance(0.45);
    const Vector3 rest = joker->transform().position();
    EXPECT_NEAR(rest.x, board->usedPos.x, 1e-4);
    EXPECT_NEAR(rest.y, board->usedPos.y, 1e-4);
    EXPECT_NEAR(rest.z, -0.1f * static_cast<float>(board->usedCardList.size()), 1e-4);
    EXPECT_EQ(raised - joker->mid->sortingOrder(), GameManager::kJokerOrderLift);
    EXPECT_NEAR(Facing(*joker), 1, 1e-3);
    EXPECT_FALSE(board->UnDo());
    EXPECT_EQ(Open(), joker);

    // The left pile is untouched: the button stays offered and each joker costs 99 coins again.
    EXPECT_TRUE(board->bossCardList.empty());
    hud->ShowBossCardCount(0);
    EXPECT_TRUE(buyButton->activeSelf());
    jokerPile->AddJoker();
    EXPECT_EQ(DataManager::GetGoldCount(), 52);
    EXPECT_NE(Open(), joker);
    EXPECT_EQ(Open()->cardType, CardType::Joker);
}

// ---- Foresee ----

TEST_F(BonusCardsTest, WithForeseeOnTheStocksVisibleTopIsTheCardDrawnNext) {
    struct Case {
        const char* name;
        double wait;
        void (*start)(GameManager&);
    };
    const std::vector<Case> cases{
        {"leaf", 2.5,
         [](GameManager& b) {
             b.StartSequence(b.LeafBonus({2, 2, -0.2f}));
         }},
        {"card-bonus meter", 1.5, [](GameManager& b) { b.StartSequence(b.AddBonusCard(Vector3::Zero())); }},
        {"candy card", 3.8, [](GameManager& b) { b.PickHandCard(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(RowLevel(1, 3, {kNormal, kNormal, kGold}, {5, kCandy, 7, 8}, {0, 2, 4}));
        ForeseeOn();
        const int next = StockTop()->cardValue;
        c.start(*board);
        game->Advance(c.wait);
        EXPECT_TRUE(board->canTouch);
        ExpectOnlyTheTopFaceUp(c.name);
        // The meter's new card lies on top but its value is drawn last: the top still shows the old next.
        if (std::string(c.name) == "card-bonus meter") {
            EXPECT_EQ(StockTop()->cardValue, next);
        }
        board->ResetData();
    }
}

}  // namespace
}  // namespace boardtest
