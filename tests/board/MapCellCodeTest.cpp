/*
 * Two integer codings are checked in both directions. A map cell code is expanded into a card
 * set-up and then found again from that set-up, for every pair in the table. A card value code is
 * turned into a rank by a rotation, and a rank is turned back into a code. The calls take plain
 * values and share no state, so the tests do not depend on order.
 */
#include "board/MapCellCode.h"

#include <gtest/gtest.h>

#include <set>

#include "board/CardValueCode.h"

namespace {

// One row covers two codes that differ only in the side shown. Blue and the use of the kelp limit
// have no column; the test derives them from the code and the type.
struct CodeCase {
    int faceUp;  // the odd code of the pair; faceUp + 1 deals the same card face down
    CardType type;
    bool gold;
    // Its meaning depends on the type: the colour shared by a key and its locks (key 11 and lock
    // 15 both have 0, key 17 has 1), the group shared by moss and vine, or the streak a chain
    // needs, 4.
    int special;
    // Direction of a turning rank: 0 steps up with each draw, 1 steps down. It stays 0 for types
    // that do not turn.
    int upDown;
};

// The whole code table, pair by pair.
const CodeCase Cases[] = {
    {1, CardType::Normal, false, 0, 0},      {3, CardType::Normal, true, 0, 0},
    {5, CardType::Joker, false, 0, 0},       {7, CardType::Bandage, false, 0, 0},
    {9, CardType::Bandage, true, 0, 0},      {11, CardType::Key, false, 0, 0},
    {13, CardType::Lock, false, 0, 0},       {15, CardType::Lock, true, 0, 0},
    {17, CardType::Key, false, 1, 0},        {19, CardType::Lock, false, 1, 0},
    {21, CardType::Lock, true, 1, 0},        {23, CardType::Key, false, 2, 0},
    {25, CardType::Lock, false, 2, 0},       {27, CardType::Lock, true, 2, 0},
    {29, CardType::Key, false, 3, 0},        {31, CardType::Lock, false, 3, 0},
    {33, CardType::Lock, true, 3, 0},        {35, CardType::Key, false, 4, 0},
    {37, CardType::Lock, false, 4, 0},       {39, CardType::Lock, true, 4, 0},
    {41, CardType::Moss, false, 0, 0},       {43, CardType::Vine, false, 0, 0},
    {45, CardType::Vine, true, 0, 0},        {47, CardType::Moss, false, 1, 0},
    {49, CardType::Vine, false, 1, 0},       {51, CardType::Vine, true, 1, 0},
    {53, CardType::UpDown, false, 0, 0},     {55, CardType::UpDown, false, 0, 1},
    {57, CardType::Chain, false, 4, 0},      {59, CardType::Chain, true, 4, 0},
    {61, CardType::Kelp, false, 0, 0},       {63, CardType::Kelp, true, 0, 0},
    {65, CardType::Leaf, false, 0, 0},       {67, CardType::Leaf, true, 0, 0},
    {69, CardType::Normal, false, 0, 0},     {71, CardType::Moss, true, 0, 0},
    {73, CardType::Moss, true, 1, 0},        {75, CardType::MossUpDown, false, 0, 0},
    {77, CardType::MossUpDown, false, 0, 1}, {79, CardType::MossUpDown, false, 1, 0},
    {81, CardType::MossUpDown, false, 1, 1}, {83, CardType::VineUpDown, false, 0, 0},
    {85, CardType::VineUpDown, false, 0, 1}, {87, CardType::VineUpDown, false, 1, 0},
    {89, CardType::VineUpDown, false, 1, 1},
};

TEST(MapCellCodeTest, EveryCodeDealsItsKindFaceSideGoldBlueAndBlocker) {
    std::set<int> seen;
    for (const CodeCase& c : Cases) {
        for (int code : {c.faceUp, c.faceUp + 1}) {
            seen.insert(code);
            const auto setup = MapCellCode::Setup(code);
            ASSERT_TRUE(setup) << code;
            EXPECT_EQ(setup->cardType, c.type) << code;
            EXPECT_EQ(setup->isGold, c.gold) << code;
            EXPECT_EQ(MapCellCode::IsGold(code), c.gold) << code;
            // Blue belongs to the pair, so 69 and 70 both expect it. Codes 1 and 69 agree in all
            // the table's other columns, so this flag alone lets Find tell them apart.
            EXPECT_EQ(setup->isBlue, c.faceUp == 69) << code;
            EXPECT_EQ(MapCellCode::IsBlue(code), c.faceUp == 69) << code;
            EXPECT_EQ(setup->specialValue, c.special) << code;
            EXPECT_EQ(setup->upDownValue, c.upDown) << code;
            EXPECT_EQ(setup->usesKelpMax, c.type == CardType::Kelp) << code;
            EXPECT_EQ(MapCellCode::IsBack(code), code == c.faceUp + 1) << code;
            // The tool finds the same code again from the set-up.
            EXPECT_EQ(MapCellCode::Find(*setup, code != c.faceUp), code) << code;
        }
    }
    // The 45 rows give two codes each; a repeated row would leave fewer than 90 distinct ones.
    EXPECT_EQ(seen.size(), 90u);
}

TEST(MapCellCodeTest, StockEmptyAndUnknownCodes) {
    const auto stock = MapCellCode::Setup(-1);
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->cardType, CardType::Hand);
    EXPECT_FALSE(MapCellCode::IsBack(-1));
    EXPECT_FALSE(MapCellCode::IsGold(-1));
    // 0 is an empty cell and 91 lies just past the table. IsGold has to answer false for codes
    // that have no set-up.
    for (int code : {0, -2, 91, 1000}) {
        EXPECT_FALSE(MapCellCode::Setup(code)) << code;
        EXPECT_FALSE(MapCellCode::IsGold(code)) << code;
    }
    // No code deals a gold key or a gold card with a turning rank.
    EXPECT_FALSE(MapCellCode::Find({CardType::Key, true, false, 0, 0, false}, false));
    // The last argument asks for the face-down code. Rows 53 and 55 are both plain, so a gold
    // request finds nothing instead of the nearest match.
    EXPECT_FALSE(MapCellCode::Find({CardType::UpDown, true, false, 0, 1, false}, true));
}

// Except for the joker, a rank is the code plus the rotation, modulo 13: 10 + 3 gives 0, and the
// bonus code 21 with rotation 5 makes 26, also 0. The joker must be singled out first, since 1000
// + 7 would otherwise come out as 6.
TEST(CardValueCodeTest, RanksTurnWithTheRotationAndJokersStay) {
    const struct {
        int code;
        int rotation;
        int rank;
    } cases[] = {
        {0, 0, 0},
        {12, 0, 12},
        {10, 3, 0},
        {11, 3, 1},
        {12, 3, 2},
        {5, 9, 1},
        {21, 0, 8},
        {22, 0, 9},
        {23, 0, 10},
        {21, 5, 0},
        {22, 5, 1},
        {23, 5, 2},
        {1000, 7, CardValueCode::JokerValue},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardValueCode::Rank(c.code, c.rotation), c.rank) << c.code << "+" << c.rotation;
    // The code for an exact rank is never turned twice: a King turned up with rotation 4 is an Ace.
    EXPECT_EQ(CardValueCode::Rank(CardValueCode::ForRank(0, 4), 4), 0);
    // Going back from a rank subtracts the rotation and has to wrap: rank 0 with rotation 4 needs
    // code 9, because 9 + 4 is 13. The range checks catch a negative result whenever the rotation
    // exceeds the rank.
    for (int rotation = 0; rotation <= 9; ++rotation)
        for (int rank = 0; rank < 13; ++rank) {
            const int code = CardValueCode::ForRank(rank, rotation);
            EXPECT_GE(code, 0);
            EXPECT_LE(code, 12);
            EXPECT_EQ(CardValueCode::Rank(code, rotation), rank);
        }
    EXPECT_EQ(CardValueCode::TypeOf(21), CardType::RedBonus);
    EXPECT_EQ(CardValueCode::TypeOf(22), CardType::BlueBonus);
    EXPECT_EQ(CardValueCode::TypeOf(23), CardType::CandyBonus);
    EXPECT_EQ(CardValueCode::TypeOf(1000), CardType::Joker);
    // An ordinary rank code carries no type of its own, so the result is empty.
    EXPECT_FALSE(CardValueCode::TypeOf(7));
    // These values border the known codes 0 to 12, 21 to 23 and 1000. The -1 that marks a stock
    // cell in a map is not a card value.
    for (int code : {-1, 13, 20, 24, 999}) EXPECT_FALSE(CardValueCode::IsKnown(code)) << code;
}

}  // namespace
