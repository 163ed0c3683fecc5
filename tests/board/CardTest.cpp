/*
 * Checks one card at a time: what a cell code or a designed value turns it into, how cards in
 * higher layers cover and free it, and how its overlays, shadow and bonus marks change over time.
 * Two tables drive the dealing tests, while the covering tests fill the two static grids in
 * GameManager by hand. A test deals a card, calls a setter, then advances the game clock to points
 * just before and after a change is due. The grids, kelpMax and cardValueAdd are static, so a test
 * that depends on one sets it before dealing.
 */
#include "board/Card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "board/CardArt.h"
#include "board/CardValueCode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {
namespace {

using engine::Vector3;

// The covering tests need a fixed order: Grid first, then Place for each card, then SetSelfPressed
// on the cards whose state matters. Place only records the card, so nothing is greyed or freed by
// placing alone.
class CardTest : public BoardFixture {
protected:
    Card* NewCard(int code) {
        Card* card = board->GetCard();
        card->SetCard(code);
        return card;
    }
    // A card dealt into cell (l, r, c) of the grid set up by the test.
    Card* Place(int l, int r, int c, int code) {
        Card* card = NewCard(code);
        // Here x, y and z are grid indices (layer, row, column), not a position in space. They
        // must match the cell written below, because the card is looked up by those same three
        // numbers.
        card->x = l;
        card->y = r;
        card->z = c;
        // Both grids need the entry: the map holds the code that marks the cell as occupied, and
        // the other grid holds the card standing there.
        GameManager::map.At(l, r, c) = code;
        GameManager::tableCardIsPressedList.At(l, r, c) = card;
        return card;
    }
    // Replaces both grids with new ones of equal size, dropping whatever they held. Call it before
    // Place, whose indices must lie inside these sizes.
    void Grid(int layers, int rows, int columns) {
        GameManager::map = LayeredGrid<int>(layers, rows, columns);
        GameManager::tableCardIsPressedList = LayeredGrid<engine::Ref<Card>>(layers, rows, columns);
    }
    // Reads the upper of the two blocker layers only. Tests that care about the lower one read
    // bottomEffect themselves.
    static std::string Overlay(const Card& card) { return card.topEffect->sprite(); }
};

// ---- Cell codes ----

struct CellCase {
    int code;  // the face-up code of the pair
    CardType type;
    bool gold;
    bool blue;
    const char* overlay;
    // Null for kinds with no flag of their own: Normal, Joker and UpDown.
    bool Card::*flag;
    // Compared only in rows that name a flag, so the 0 in a Normal, Joker or UpDown row is a
    // filler.
    int specialValue;
    // Compared only for UpDown, MossUpDown and VineUpDown. Code 81, for example, expects moss
    // number 1 in specialValue and direction 1 here, which together select blocker_moss_updown_3.
    int upDownValue;
};

// Written from the code table, kelp with the level's limit 3.
const CellCase kCells[] = {
    {1, CardType::Normal, false, false, "", nullptr, 0, 0},
    {3, CardType::Normal, true, false, "", nullptr, 0, 0},
    {5, CardType::Joker, false, false, "", nullptr, 0, 0},
    {7, CardType::Bandage, false, false, "blocker_bandage", &Card::isbandage, 0, 0},
    {9, CardType::Bandage, true, false, "blocker_bandage", &Card::isbandage, 0, 0},
    {11, CardType::Key, false, false, "blocker_key_0", &Card::isKey, 0, 0},
    {13, CardType::Lock, false, false, "blocker_lock_0", &Card::isLock, 0, 0},
    {15, CardType::Lock, true, false, "blocker_lock_0", &Card::isLock, 0, 0},
    {17, CardType::Key, false, false, "blocker_key_1", &Card::isKey, 1, 0},
    {19, CardType::Lock, false, false, "blocker_lock_1", &Card::isLock, 1, 0},
    {21, CardType::Lock, true, false, "blocker_lock_1", &Card::isLock, 1, 0},
    {23, CardType::Key, false, false, "blocker_key_2", &Card::isKey, 2, 0},
    {25, CardType::Lock, false, false, "blocker_lock_2", &Card::isLock, 2, 0},
    {27, CardType::Lock, true, false, "blocker_lock_2", &Card::isLock, 2, 0},
    {29, CardType::Key, false, false, "blocker_key_3", &Card::isKey, 3, 0},
    {31, CardType::Lock, false, false, "blocker_lock_3", &Card::isLock, 3, 0},
    {33, CardType::Lock, true, false, "blocker_lock_3", &Card::isLock, 3, 0},
    {35, CardType::Key, false, false, "blocker_key_4", &Card::isKey, 4, 0},
    {37, CardType::Lock, false, false, "blocker_lock_4", &Card::isLock, 4, 0},
    {39, CardType::Lock, true, false, "blocker_lock_4", &Card::isLock, 4, 0},
    {41, CardType::Moss, false, false, "blocker_moss_0", &Card::isMoss, 0, 0},
    {43, CardType::Vine, false, false, "blocker_vine_0", &Card::isVine, 0, 0},
    {45, CardType::Vine, true, false, "blocker_vine_0", &Card::isVine, 0, 0},
    {47, CardType::Moss, false, false, "blocker_moss_1", &Card::isMoss, 1, 0},
    {49, CardType::Vine, false, false, "blocker_vine_1", &Card::isVine, 1, 0},
    {51, CardType::Vine, true, false, "blocker_vine_1", &Card::isVine, 1, 0},
    {53, CardType::UpDown, false, false, "blocker_updown_0", nullptr, 0, 0},
    {55, CardType::UpDown, false, false, "blocker_updown_1", nullptr, 0, 1},
    {57, CardType::Chain, false, false, "blocker_chain_4", &Card::isChain, 4, 0},
    {59, CardType::Chain, true, false, "blocker_chain_4", &Card::isChain, 4, 0},
    {61, CardType::Kelp, false, false, "blocker_kelp_3", &Card::isKelp, 3, 0},
    {63, CardType::Kelp, true, false, "blocker_kelp_3", &Card::isKelp, 3, 0},
    {65, CardType::Leaf, false, false, "blocker_leaf", &Card::isLeaf, 0, 0},
    {67, CardType::Leaf, true, false, "blocker_leaf", &Card::isLeaf, 0, 0},
    {69, CardType::Normal, false, true, "", nullptr, 0, 0},
    {71, CardType::Moss, true, false, "blocker_moss_0", &Card::isMoss, 0, 0},
    {73, CardType::Moss, true, false, "blocker_moss_1", &Card::isMoss, 1, 0},
    {75, CardType::MossUpDown, false, false, "blocker_moss_updown_0", &Card::isMossUpDown, 0, 0},
    {77, CardType::MossUpDown, false, false, "blocker_moss_updown_1", &Card::isMossUpDown, 0, 1},
    {79, CardType::MossUpDown, false, false, "blocker_moss_updown_2", &Card::isMossUpDown, 1, 0},
    {81, CardType::MossUpDown, false, false, "blocker_moss_updown_3", &Card::isMossUpDown, 1, 1},
    {83, CardType::VineUpDown, false, false, "blocker_vine_updown_0", &Card::isVineUpDown, 0, 0},
    {85, CardType::VineUpDown, false, false, "blocker_vine_updown_1", &Card::isVineUpDown, 0, 1},
    {87, CardType::VineUpDown, false, false, "blocker_vine_updown_2", &Card::isVineUpDown, 1, 0},
    {89, CardType::VineUpDown, false, false, "blocker_vine_updown_3", &Card::isVineUpDown, 1, 1},
};

// Runs each table row twice, since codes come in pairs: the odd one is face up and the next even
// one is the same card face down. Row 57 thus checks 57 and 58, both a chain of 4, with isBack
// false and then true.
TEST_F(CardTest, EveryCellCodeDealsItsCard) {
    // The kelp counter starts from this limit rather than from the code, so the two kelp rows hold
    // only while it is 3.
    GameManager::kelpMax = 3;
    const std::vector<bool Card::*> flags = {
        &Card::isbandage, &Card::isKey,  &Card::isLock, &Card::isMoss,       &Card::isVine,
        &Card::isChain,   &Card::isKelp, &Card::isLeaf, &Card::isMossUpDown, &Card::isVineUpDown};
    for (const CellCase& row : kCells) {
        for (int code : {row.code, row.code + 1}) {
            SCOPED_TRACE("code " + std::to_string(code));
            Card* card = NewCard(code);
            EXPECT_EQ(card->cardType, row.type);
            EXPECT_EQ(card->isBack, code % 2 == 0);
            EXPECT_EQ(card->isGold, row.gold);
            EXPECT_EQ(card->isBlue, row.blue);
            EXPECT_EQ(card->bottomEffect->sprite(), row.overlay);
            EXPECT_EQ(card->topEffect->sprite(), row.overlay);
            // Compares pointers to members, so exactly the row's own flag must be true and the
            // other nine false. A null row flag equals none of them, which makes all ten expected
            // false.
            for (bool Card::*flag : flags) EXPECT_EQ(card->*flag, flag == row.flag);
            if (row.flag) {
                EXPECT_EQ(card->specialValue, row.specialValue);
            }
            if (row.type == CardType::UpDown || row.type == CardType::MossUpDown ||
                row.type == CardType::VineUpDown) {
                EXPECT_EQ(card->upDownValue, row.upDownValue);
            }
            // Counts the references that still point to a live object instead of using the size of
            // the vector, because a reference to a destroyed key converts to false.
            const auto liveKeys =
                std::count_if(card->keyGo.begin(), card->keyGo.end(),
                              [](const engine::Ref<engine::GameObject>& k) { return bool(k); });
            EXPECT_EQ(liveKeys, row.type == CardType::Key ? 4 : 0);

            // Gold is tested before blue, but no row sets both, so the order does not decide any
            // case.
            const std::string face = row.gold ? "card_face_gold" : row.blue ? "card_face_blue" : "card_face";
            const std::string back = row.gold ? "card_back_gold" : row.blue ? "card_back_blue" : "card_back";
            EXPECT_EQ(card->mid->sprite(), face);
            EXPECT_EQ(card->bottom->sprite(), back);
            // A joker's value of 100 lies outside the ranks 0 to 12, so it needs its own branch
            // and its own sprite.
            if (row.type == CardType::Joker) {
                EXPECT_EQ(card->cardValue, 100);
                EXPECT_EQ(card->top->sprite(), "card_value_joker");
            } else {
                // The rank is drawn at random, so only its range can be fixed here. These two are
                // ASSERTs because the sprite lookup below takes the rank as its input.
                ASSERT_GE(card->cardValue, 0);
                ASSERT_LE(card->cardValue, 12);
                EXPECT_EQ(card->top->sprite(), CardArt::ValueSprite(card->cardValue, card->cardColor));
            }
            // Gives the card back so that the next code does not start from this one's flags,
            // overlays or keys.
            board->RecycleCard(card);
            game->Frames(1);  // the keys go at the end of the frame
        }
    }
}

TEST_F(CardTest, StockCodeAndCodesOutsideTheTableKeepTheKind) {
    Card* stock = NewCard(-1);
    EXPECT_EQ(stock->cardType, CardType::Hand);
    EXPECT_FALSE(stock->isBack);  // a stock card looks face down by how it is turned, not by isBack
    EXPECT_EQ(Overlay(*stock), "");

    // Code 0 is what an empty cell holds, and 91 is the first code past the table, whose last pair
    // is 89 and 90.
    for (int code : {0, 91, 100, -2, -7}) {
        SCOPED_TRACE("code " + std::to_string(code));
        Card* card = board->GetCard();
        // Preset to a kind that a new card does not have, so that a kind left alone can be told
        // from one reset to a default. Only the field is set, which is why no lock overlay is
        // expected below.
        card->cardType = CardType::Lock;
        card->SetCard(code);
        EXPECT_EQ(card->cardType, CardType::Lock);
        EXPECT_FALSE(card->isGold);
        EXPECT_EQ(Overlay(*card), "");
        board->RecycleCard(card);
    }
}

TEST_F(CardTest, EveryCardDrawsSuitZeroOrOneAndEveryRank) {
    std::set<int> suits, ranks;
    // Enough draws to make a missed rank negligible: with even odds, a given rank stays away 300
    // times with a chance of about (12/13)^300, or 4 in 100 billion.
    for (int i = 0; i < 300; ++i) {
        Card* card = NewCard(1);
        suits.insert(card->cardColor);
        ranks.insert(card->cardValue);
        board->RecycleCard(card);
    }
    EXPECT_EQ(suits, (std::set<int>{0, 1}));
    // Thirteen different whole numbers with 0 as the smallest and 12 as the largest can only be
    // the full run 0 to 12.
    EXPECT_EQ(ranks.size(), 13u);
    EXPECT_EQ(*ranks.begin(), 0);
    EXPECT_EQ(*ranks.rbegin(), 12);
}

// ---- Designed values ----

struct ValueCase {
    const char* what;
    // Dealt first with SetCard; -1 makes a stock card. The designed value is then laid over the
    // result.
    int cell;
    // Goes into cardValueAdd and shifts the rank, wrapping after 12.
    int rotation;
    // Passed to SetValue: 0 to 12 for a plain rank, 21 to 23 for a bonus, 1000 for a joker.
    int code;
    CardType type;
    // Plain codes give (code + rotation) mod 13, so Jack 10 turned by 3 is 13, which wraps to 0.
    // Bonus codes start from code - 13, so 21 is 8 unturned and 8 + 5 = 13, again 0, when turned
    // by 5. A joker has 100 and ignores this sum.
    int rank;
    const char* face;
    const char* back;
    const char* overlay;
    int marks;  // children of the bonus overlay; -1 when there is none
};

// The cell decides the face, back and blocker, and the value decides the rank. The kind depends on
// both: a plain rank turns a joker cell into a Normal card but leaves a vine a vine. In the last
// row, the plain code that yields rank 0 under rotation 4 is 9, since 9 + 4 = 13.
const ValueCase kValues[] = {
    {"joker cell with a rank", 5, 0, 7, CardType::Normal, 7, "card_face", "card_back", "", -1},
    {"joker cell with 1000", 6, 0, 1000, CardType::Joker, 100, "card_face", "card_back", "", -1},
    {"stock card with 1000", -1, 0, 1000, CardType::Joker, 100, "card_face", "card_back", "", -1},
    {"vine keeps its blocker", 43, 0, 2, CardType::Vine, 2, "card_face", "card_back", "blocker_vine_0", -1},
    {"gold keeps its face and back", 3, 2, 4, CardType::Normal, 6, "card_face_gold", "card_back_gold", "",
     -1},
    {"blue keeps its face and back", 69, 0, 11, CardType::Normal, 11, "card_face_blue", "card_back_blue", "",
     -1},
    {"red bonus", -1, 0, 21, CardType::RedBonus, 8, "card_face", "card_back", "", 2},
    {"blue bonus", -1, 0, 22, CardType::BlueBonus, 9, "card_face", "card_back", "", 2},
    {"candy bonus", -1, 0, 23, CardType::CandyBonus, 10, "card_face", "card_back", "", 4},
    {"red bonus turned by 5", -1, 5, 21, CardType::RedBonus, 0, "card_face", "card_back", "", 2},
    {"blue bonus turned by 5", -1, 5, 22, CardType::BlueBonus, 1, "card_face", "card_back", "", 2},
    {"candy bonus turned by 5", -1, 5, 23, CardType::CandyBonus, 2, "card_face", "card_back", "", 4},
    {"bonus on the table", 1, 0, 21, CardType::RedBonus, 8, "card_face", "card_back", "", 2},
    {"Jack turned by 3", 1, 3, 10, CardType::Normal, 0, "card_face", "card_back", "", -1},
    {"Queen turned by 3", 1, 3, 11, CardType::Normal, 1, "card_face", "card_back", "", -1},
    {"King turned by 3", 1, 3, 12, CardType::Normal, 2, "card_face", "card_back", "", -1},
    // A King turned one step up under rotation 4 is given the code of an Ace.
    {"King up under rotation 4", 1, 4, CardValueCode::ForRank(0, 4), CardType::Normal, 0, "card_face",
     "card_back", "", -1},
};

TEST_F(CardTest, DesignedValuesGiveTheirRankAndKind) {
    for (const ValueCase& row : kValues) {
        SCOPED_TRACE(row.what);
        // Set for each row and before SetValue, which reads it; otherwise the rotation of the row
        // before would carry over.
        GameManager::cardValueAdd = row.rotation;
        Card* card = NewCard(row.cell);
        card->SetValue(row.code);
        EXPECT_EQ(card->cardType, row.type);
        EXPECT_EQ(card->cardValue, row.rank);
        EXPECT_EQ(card->mid->sprite(), row.face);
        EXPECT_EQ(card->bottom->sprite(), row.back);
        EXPECT_EQ(Overlay(*card), row.overlay);
        // The suit is not part of the table, so the expected sprite is built from the suit this
        // card drew.
        EXPECT_EQ(card->top->sprite(),
                  row.rank == 100 ? "card_value_joker" : CardArt::ValueSprite(row.rank, card->cardColor));
        if (row.marks < 0) {
            EXPECT_FALSE(card->specialCardGo);
        } else {
            // An ASSERT, because the next two lines reach through the reference.
            ASSERT_TRUE(card->specialCardGo);
            EXPECT_EQ(card->specialCardGo->transform().childCount(), row.marks);
            // As a child of the card, the bonus overlay moves and turns with it.
            EXPECT_EQ(card->specialCardGo->transform().parent(), &card->transform());
        }
        board->RecycleCard(card);
    }
}

// ---- Covering ----

TEST_F(CardTest, CoveredOnlyByTheNineCellsOverItInAHigherLayer) {
    Grid(3, 3, 5);
    // Its covering cells are rows 0 to 2 and columns 0 to 2 in layers 1 and 2. The card at column
    // 4 is therefore no cover although it lies higher, and that card itself has no layer above it.
    Card* low = Place(0, 1, 1, 2);
    Card* top = Place(2, 0, 4, 1);
    Place(1, 1, 3, 1);  // two columns away: no cover
    low->SetSelfPressed(0);
    top->SetSelfPressed(0);
    EXPECT_FALSE(low->isPressed);
    EXPECT_FALSE(top->isPressed);

    Place(2, 2, 0, 1);  // diagonal neighbour two layers up
    // Must be called again: placing the new card changed the grids but not the state already
    // stored in this one.
    low->SetSelfPressed(0);
    EXPECT_TRUE(low->isPressed);
    // Covering darkens the colour channels to 0.7 and leaves alpha at 1, so the card stays opaque.
    EXPECT_FLOAT_EQ(low->mid->color().r, 0.7f);
    EXPECT_FLOAT_EQ(low->top->color().g, 0.7f);
    EXPECT_FLOAT_EQ(low->mid->color().a, 1.0f);
    EXPECT_TRUE(low->isBack);  // covered: stays face down
}

TEST_F(CardTest, TakingACardTurnsTheFreedCardsOneAfterAnother) {
    // Layer 0 holds face-down cards in columns 1, 2 and 3. The card taken sits over all three; a second
    // card keeps column 1 covered, yet column 1 still takes the first place in the count.
    Grid(2, 1, 5);
    Card* stillCovered = Place(0, 0, 1, 2);
    Card* second = Place(0, 0, 2, 2);
    Card* third = Place(0, 0, 3, 2);
    Card* taken = Place(1, 0, 2, 1);
    Place(1, 0, 0, 1);
    // Gives the cards their covered state first, so that taking the upper card is a real change
    // from covered to free.
    for (Card* card : {stillCovered, second, third}) {
        card->SetSelfPressed(0);
        ASSERT_TRUE(card->isPressed);
    }

    // Passing true takes the card off the table: its cell becomes 0 and the cards below are worked
    // out again. The tint goes at once, while the turn to the face follows later.
    taken->SetOtherPressed(true);
    EXPECT_EQ(GameManager::map.At(1, 0, 2), 0);
    EXPECT_TRUE(stillCovered->isPressed);
    EXPECT_FALSE(second->isPressed);
    EXPECT_FALSE(third->isPressed);
    EXPECT_FLOAT_EQ(second->mid->color().r, 1.0f);

    // Turn n starts 0.1 x n + 0.15 s later and lasts 0.2 s.
    game->Advance(0.44);
    // The count starts at 0 with the covered column 1, so this card is turn 1: it starts at 0.25 s
    // and ends at 0.45 s. The next is turn 2 and ends at 0.55 s. isBack changes at the end of a
    // turn, hence the checks at 0.44, 0.46 and 0.56 s.
    EXPECT_TRUE(second->isBack);
    game->Advance(0.02);
    EXPECT_FALSE(second->isBack);
    EXPECT_TRUE(third->isBack);
    game->Advance(0.1);
    EXPECT_FALSE(third->isBack);
    EXPECT_TRUE(stillCovered->isBack);
    // Turned by -180 degrees about the vertical axis from the face-down pose.
    EXPECT_NEAR(std::remainder(second->transform().localEulerAngles().y, 360.0f), 0, 0.01);
}

TEST_F(CardTest, AFreedFaceUpCardOnlyLosesItsTint) {
    Grid(2, 1, 3);
    Card* low = Place(0, 0, 1, 1);
    Card* over = Place(1, 0, 1, 1);
    low->SetSelfPressed(0);
    ASSERT_TRUE(low->isPressed);
    const auto before = low->transform().localRotation();
    over->SetOtherPressed(true);
    EXPECT_FALSE(low->isPressed);
    EXPECT_FLOAT_EQ(low->mid->color().r, 1.0f);
    // Turn 0 would end at 0.15 + 0.2 = 0.35 s, so by now a turn would show up as a changed
    // rotation.
    game->Advance(0.6);
    EXPECT_LT(engine::Quaternion::Angle(low->transform().localRotation(), before), 0.01f);
}

TEST_F(CardTest, PuttingACardBackGreysTheCardsUnderItAgain) {
    Grid(2, 1, 3);
    Card* low = Place(0, 0, 1, 2);
    Card* over = Place(1, 0, 1, 1);
    over->SetOtherPressed(true);
    // Long enough for the freed card's turn, which ends after 0.35 s.
    game->Advance(0.5);
    ASSERT_FALSE(low->isBack);

    // Passing false puts the card back: its cell gets its code again and the cards below are
    // covered anew, without another call on them.
    over->SetOtherPressed(false);
    EXPECT_EQ(GameManager::map.At(1, 0, 1), 1);
    EXPECT_TRUE(low->isPressed);
    EXPECT_FLOAT_EQ(low->mid->color().r, 0.7f);
    // Leaves time for a turn to finish, so a card turning back would be seen.
    game->Advance(0.5);
    EXPECT_FALSE(low->isBack);  // a card once turned stays face up
}

// ---- Shadow ----

TEST_F(CardTest, ShadowRaisesTheOrderOnceAndFollowsTheCard) {
    Card* card = NewCard(1);
    card->transform().SetPosition({1, 2, -0.3f});
    card->ShowShadow(true);
    // The repeated call must change nothing: the order goes from 0 to 2, not to 4.
    card->ShowShadow(true);
    EXPECT_EQ(card->mid->sortingOrder(), 2);
    EXPECT_EQ(card->showEffect->sortingOrder(), 2);
    ASSERT_TRUE(card->shadow);
    EXPECT_TRUE(card->shadow->activeSelf());
    // While shown, the shadow is a root object, so moving the card does not carry it along by
    // itself.
    EXPECT_EQ(card->shadow->transform().parent(), nullptr);

    card->transform().SetPosition({3, 4, -0.5f});
    // A frame has to run before the shadow catches up. With the card at (3, 4) it lands at (3.5,
    // 3.5), half a unit right and half a unit down.
    game->Frames(1);
    const Vector3 at = card->shadow->transform().position();
    EXPECT_NEAR(at.x, 3.5f, 1e-5);
    EXPECT_NEAR(at.y, 3.5f, 1e-5);

    card->ShowShadow(false);
    // Hiding twice must not lower the order below its starting value of 0.
    card->ShowShadow(false);
    EXPECT_EQ(card->mid->sortingOrder(), 0);
    EXPECT_FALSE(card->shadow->activeSelf());
    // Once hidden, the shadow becomes a child of the card again.
    EXPECT_EQ(card->shadow->transform().parent(), &card->transform());
}

// The argument of SetShadow acts as a delay: 0.05 s after the call the layers are still
// unmirrored, and by 0.15 s the layout for a face-down card is in place. Its negative x scale
// mirrors the layers, and the two blocker layers sit 0.02 to either side of the card's plane.
TEST_F(CardTest, LayoutFollowsTheSideTheCardShows) {
    Card* card = NewCard(2);
    card->SetShadow(0.1f);
    game->Advance(0.05);
    EXPECT_GT(card->mid->transform().localScale().x, 0);
    game->Advance(0.1);
    EXPECT_FLOAT_EQ(card->mid->transform().localScale().x, -Card::kLayerScale);
    EXPECT_FLOAT_EQ(card->bottom->transform().localScale().x, -Card::kLayerScale);
    EXPECT_FLOAT_EQ(card->bottomEffect->transform().localPosition().z, 0.02f);
    EXPECT_FLOAT_EQ(card->topEffect->transform().localPosition().z, -0.02f);
}

// ---- Overlays and counters ----

TEST_F(CardTest, ChainCounterChangesOnlyWhenItDiffers) {
    Card* card = NewCard(57);
    // Lets the animations from dealing end, so that the IsTweening check below sees only what
    // SetChain starts.
    game->Advance(0.6);
    card->SetChain(3);
    game->Advance(0.6);
    card->SetChain(3);
    EXPECT_FALSE(engine::Tweens::IsTweening(card->topEffect.Get()));
    EXPECT_EQ(Overlay(*card), "blocker_chain_3");

    card->SetChain(1);
    game->Advance(0.6);
    // The flag drops at once, but the sprite of the last count stays until the fade ends. Code
    // that needs to know whether the chain still holds should read isChain, not the sprite.
    card->SetChain(0);
    EXPECT_FALSE(card->isChain);
    EXPECT_EQ(Overlay(*card), "blocker_chain_1");  // fading out
    game->Advance(0.3);
    EXPECT_EQ(Overlay(*card), "");
    EXPECT_EQ(card->bottomEffect->sprite(), "");
}

TEST_F(CardTest, KelpAtZeroOnAnEmptyCounterJustEmptiesTheLayers) {
    // With a limit of 0 the kelp code deals a counter that is already empty, so the card has no
    // kelp flag from the start.
    GameManager::kelpMax = 0;
    Card* card = NewCard(61);
    EXPECT_FALSE(card->isKelp);
    // A planted sprite shows that SetKelp(0) clears the layers even when the counter was 0 before.
    // With no count to remove there is no fade either, so they are empty at once.
    card->topEffect->SetSprite("leftover");
    card->SetKelp(0);
    EXPECT_EQ(Overlay(*card), "");
    EXPECT_FALSE(engine::Tweens::IsTweening(card->topEffect.Get()));
    // A count above zero brings the kelp back, flag and sprite together, on a card that had none.
    card->SetKelp(2);
    EXPECT_TRUE(card->isKelp);
    EXPECT_EQ(Overlay(*card), "blocker_kelp_2");
}

TEST_F(CardTest, HidingAKeyWithoutAnimationPlaysItsSoundAndDropsTheKeys) {
    Card* card = NewCard(23);
    ASSERT_EQ(card->keyGo.size(), 4u);
    // Copies the references so that the key objects can still be checked after the card has let go
    // of its own list.
    std::vector<engine::Ref<engine::GameObject>> keys = card->keyGo;
    EXPECT_EQ(keys[1]->transform().parent(), &card->transform());
    EXPECT_NEAR(keys[1]->transform().localPosition().x, -0.9f, 1e-6);
    EXPECT_NEAR(keys[2]->transform().localPosition().z, 0.025f, 1e-6);
    // Drops the sounds recorded so far, so that a match below can only come from hiding the key.
    game->audio().Clear();

    // The arguments are shown or hidden, animated or not, and the key's number. Even without
    // animation the sound plays, and the flag and sprite change right away.
    card->SetKey(false, false, 2);
    EXPECT_FALSE(card->isKey);
    EXPECT_EQ(Overlay(*card), "");
    bool played = false;
    for (const auto& call : game->audio().calls())
        played = played || call.name.find("PickKey") != std::string::npos;
    EXPECT_TRUE(played);
    // The key objects are destroyed at the end of the frame, so the copied references turn false
    // only after it has run.
    game->Frames(1);
    for (const auto& key : keys) EXPECT_FALSE(key);
}

TEST_F(CardTest, AnOverlayHiddenWithAnimationStaysInvisibleUntilShownWithAnimation) {
    Card* card = NewCard(41);
    card->SetMoss(false, true, 0);
    game->Advance(0.3);
    EXPECT_EQ(Overlay(*card), "");
    // The fade leaves the layer at alpha 0, and this outlives the cleared sprite.
    EXPECT_FLOAT_EQ(card->topEffect->color().a, 0);

    // Showing without animation sets the sprite but does not touch alpha. After an animated hide,
    // only an animated show makes the overlay visible again.
    card->SetMoss(true, false, 0);
    EXPECT_EQ(Overlay(*card), "blocker_moss_0");
    game->Advance(0.3);
    EXPECT_FLOAT_EQ(card->topEffect->color().a, 0);

    card->SetMoss(true, true, 0);
    game->Advance(0.3);
    EXPECT_FLOAT_EQ(card->topEffect->color().a, 1);
    EXPECT_FLOAT_EQ(card->bottomEffect->color().a, 1);
}

TEST_F(CardTest, AnOverlayShownWhileTheOldOneFadesOutStays) {
    Card* card = NewCard(41);
    card->SetMoss(false, true, 0);
    // Stops partway through the fade, before its last step has emptied the sprite.
    game->Advance(0.1);
    card->SetMoss(true, true, 0);  // an undo right after the pick
    // Runs well past the point where the first fade would have ended, so a leftover step of it
    // would have cleared the new overlay by now.
    game->Advance(0.5);
    EXPECT_EQ(Overlay(*card), "blocker_moss_0");
    EXPECT_FLOAT_EQ(card->topEffect->color().a, 1);
}

// ---- Bonus entrances ----

TEST_F(CardTest, RedBonusMarksGrowIntoPlace) {
    Card* card = NewCard(-1);
    card->SetValue(21);
    engine::Transform* mark = card->specialCardGo->transform().GetChild(0);
    // The marks are created switched off and appear only when the entrance runs.
    EXPECT_FALSE(mark->gameObject()->activeSelf());
    // ShowRedAni yields a sequence that moves on with the game clock only once it is started on
    // the card.
    card->StartSequence(card->ShowRedAni());
    game->Advance(0.25);
    EXPECT_TRUE(mark->gameObject()->activeSelf());
    EXPECT_LT(mark->localScale().x, 0.5f);
    game->Advance(0.44);
    EXPECT_NEAR(mark->localScale().x, 1, 0.01);
    EXPECT_NEAR(mark->localPosition().y, 0, 0.01);
    // About 1.19 s in, the mark must still be at full size, so nothing scales it again after it
    // has settled.
    game->Advance(0.5);
    EXPECT_NEAR(mark->localScale().x, 1, 1e-4);
}

// ---- Reset ----

TEST_F(CardTest, RecycleClearsTheCardAndStopsItsFlights) {
    GameManager::cardValueAdd = 0;
    // The face-down half of the gold chain pair 59 and 60, so gold, back and chain are all set and
    // have to be cleared.
    Card* card = NewCard(60);
    card->SetValue(22);
    card->transform().SetParent(&boardObject->transform(), false);
    card->endPos = {1, 2, 3};
    card->SetOrder(1);
    card->ShowShadow(true);
    // A turn of one second that is still running when the card is recycled. If it went on, the
    // card would be partly rotated at the check half a second later.
    engine::Tweens::LocalRotate(card->transform(), {0, 0, 90}, 1);
    // Kept aside because the card's own reference cannot be relied on after recycling, and the
    // test must see that the object itself is gone.
    engine::Ref<engine::GameObject> overlay = card->specialCardGo;

    board->RecycleCard(card);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->transform().parent(), nullptr);
    EXPECT_EQ(card->cardType, CardType::Hand);
    EXPECT_FALSE(card->isGold || card->isBack || card->isChain || card->isShowShadow);
    EXPECT_EQ(card->endPos, Vector3::Zero());
    EXPECT_EQ(card->mid->sprite(), "");
    EXPECT_EQ(card->mid->sortingOrder(), 0);
    // Serves both checks that follow: the overlay has time to be destroyed, and a surviving
    // rotation would have time to show.
    game->Advance(0.5);
    EXPECT_FALSE(overlay);
    // A recycled card is parked at height 1000 with no rotation.
    EXPECT_NEAR(card->transform().position().y, 1000, 1e-3);
    EXPECT_NEAR(card->transform().eulerAngles().z, 0, 1e-3);
}

}  // namespace
}  // namespace boardtest
