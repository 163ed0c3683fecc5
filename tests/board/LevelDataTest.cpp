/*
 * Checks how level files are read, written back and judged fit to play. Parse is the first gate:
 * it returns nothing and fills in a reason when the text cannot be turned into a level. Problem is
 * the second: it looks at a level that did parse and names what would keep it from making a board.
 * TinyLevel supplies a small valid file, and a test uses Set to replace one element or Drop to
 * remove it, so that a failure points at that element. The last test skips the XML and fills a
 * LevelData by hand.
 */
#include "board/LevelData.h"

#include <gtest/gtest.h>

#include <string>

#include "board/MapCellCode.h"
#include "tests/board/TinyLevel.h"

namespace {

using boardtest::TinyLevel;

TEST(LevelDataTest, ReadsEveryElementOfATinyLevel) {
    std::string reason;
    const auto level = LevelData::Parse(TinyLevel().Xml(), &reason);
    ASSERT_TRUE(level) << reason;
    EXPECT_EQ(level->handCardCount, 5);
    EXPECT_EQ(level->bossCardCount, 1);
    EXPECT_FALSE(level->UsesSave());
    EXPECT_EQ(level->targetScore, 1200);
    EXPECT_EQ(level->targetCombo, 0);
    EXPECT_EQ(level->mapSize, (std::array<int, 3>{2, 2, 4}));
    // Cell (l, r, c) is number l x R x C + r x C + c; the numbers may run over several lines.
    EXPECT_EQ(level->Cell(0, 0, 2), 1);
    // With rows of 4 and layers of 2 x 4, this is number 0 x 8 + 1 x 4 + 3 = 7, counted from zero.
    EXPECT_EQ(level->Cell(0, 1, 3), 1);
    // Number 1 x 8 + 0 x 4 + 1 = 9, the first check that steps over a whole layer.
    EXPECT_EQ(level->Cell(1, 0, 1), 3);
    EXPECT_EQ(level->Cell(1, 1, 3), 0);
    EXPECT_EQ(level->TableCardCount(), 4);
    // Only the cell with code 3 is gold; the other occupied cells count as table cards but not
    // towards this goal.
    EXPECT_EQ(level->TargetCard(), 1);
    EXPECT_TRUE(level->TableCardPos().empty());
    EXPECT_TRUE(level->TableCardAngle().empty());
    EXPECT_EQ(level->MapScale(), 0.0f);
    // The streamed message is evaluated only when the expectation fails, so the empty result is
    // not dereferenced on success.
    EXPECT_FALSE(level->Problem()) << *level->Problem();

    ASSERT_EQ(level->fixedCard.size(), 2u);
    EXPECT_EQ(level->fixedCard[0].hand, (std::vector<int>{4, 5, 6}));
    // The table list carries one value for each of the four table cards, while the stock list
    // before it may be shorter than the stock of five.
    EXPECT_EQ(level->fixedCard[0].table, (std::vector<int>{3, 5, 7, 2}));
    // A random entry keeps its place in the list, because the position of an entry decides which
    // attempt it belongs to.
    EXPECT_TRUE(level->fixedCard[1].IsRandom());
}

TEST(LevelDataTest, WritesXmlThatReadsBackTheSame) {
    auto level = LevelData::Parse(TinyLevel()
                                      .Set("cardPos", "1.5,-2|0.25,3|4,4|-1,0")
                                      .Set("cardAngle", "10,-5.5,0,90")
                                      .Set("isUseSave", "1")
                                      .Set("scale", "1.25")
                                      .Xml());
    ASSERT_TRUE(level);
    const auto again = LevelData::Parse(level->ToXml());
    ASSERT_TRUE(again);
    // Equal texts alone would not notice an element that ToXml leaves out both times, so the
    // fields are compared as well.
    EXPECT_EQ(again->ToXml(), level->ToXml());
    EXPECT_EQ(again->map, level->map);
    EXPECT_EQ(again->fixedCard, level->fixedCard);
    EXPECT_EQ(again->scale, 1.25f);
    ASSERT_EQ(again->TableCardPos().size(), 4u);
    EXPECT_EQ(again->TableCardPos()[1].x, 0.25f);
    // A position pair gives x and y only, and z stays zero.
    EXPECT_EQ(again->TableCardPos()[1].z, 0.0f);
    // Each card has a single rotation number, which becomes the turn about z. The chosen fractions
    // are exact in binary, so plain equality is enough.
    EXPECT_EQ(again->TableCardAngle()[1].z, -5.5f);
    EXPECT_TRUE(again->UsesSave());
}

TEST(LevelDataTest, OnlyTheValueOneUsesTheSaveSlotAndScaleZeroMeansComputed) {
    // The value 2 still parses, as judging the flag is left to Problem; here it simply does not
    // switch the save slot on.
    EXPECT_FALSE(LevelData::Parse(TinyLevel().Set("isUseSave", "2").Xml())->UsesSave());
    EXPECT_EQ(LevelData::Parse(TinyLevel().Set("scale", "0").Xml())->MapScale(), 0.0f);
    EXPECT_EQ(LevelData::Parse(TinyLevel().Set("scale", " 1.5 ").Xml())->MapScale(), 1.5f);
}

TEST(LevelDataTest, IgnoresWhatTheBoardDoesNotRead) {
    // Numbers past the grid, a single position pair (even a malformed one) and a single rotation.
    const auto level = LevelData::Parse(TinyLevel()
                                            .Set("map", "1,0,1,0,0,0,0,1,0,3,0,0,0,0,0,0,99,junk")
                                            .Set("cardPos", "what,ever")
                                            .Set("cardAngle", "45")
                                            .Xml());
    ASSERT_TRUE(level);
    // A grid of 2 x 2 x 4 needs 16 numbers. The 99 and the word after them are never converted,
    // whereas a malformed number among the first 16 makes Parse fail.
    EXPECT_EQ(level->map.size(), 16u);
    // A lone pair means that no positions were designed, so its text is not even checked; with two
    // or more pairs a malformed one is an error.
    EXPECT_TRUE(level->TableCardPos().empty());
    EXPECT_TRUE(level->TableCardAngle().empty());
    EXPECT_FALSE(level->Problem());
}

TEST(LevelDataTest, PicksTheDesignedDealOfEachAttempt) {
    // The percent signs split this into four entries: a deal, a padded "Random", an empty one and
    // a second deal. Blanks around an entry and the final line break must not matter.
    const auto level =
        LevelData::Parse(TinyLevel().Set("fixedCard", "1|1,2,3,4%  Random %%2,3|4,5,6,7\n").Xml());
    ASSERT_TRUE(level);
    ASSERT_NE(level->DealForAttempt(1), nullptr);
    EXPECT_EQ(level->DealForAttempt(1)->hand, (std::vector<int>{1}));
    EXPECT_EQ(level->DealForAttempt(2), nullptr);  // "Random"
    EXPECT_EQ(level->DealForAttempt(3), nullptr);  // empty entry
    ASSERT_NE(level->DealForAttempt(4), nullptr);
    EXPECT_EQ(level->DealForAttempt(4)->table, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(level->DealForAttempt(5), nullptr);  // after the last entry
    // Attempts count from 1, so 0 has to give no deal instead of reaching in front of the list.
    EXPECT_EQ(level->DealForAttempt(0), nullptr);
    EXPECT_EQ(LevelData::Parse(TinyLevel().Set("fixedCard", "").Xml())->DealForAttempt(1), nullptr);
}

TEST(LevelDataTest, RejectsEachKindOfBadFile) {
    // Each row breaks one thing, and the reason must name it. The 64 x 64 x 64 grid has sides that
    // pass on their own but 262144 cells together, so its reason speaks of cells. A stock of -1
    // fails here, while a stock of 0 parses and is left to Problem.
    const struct {
        const char* what;
        std::string xml;
        const char* reasonMentions;
    } cases[] = {
        {"not XML", "<LevelData><handCardCount>", "XML"},
        {"other root", "<Level><handCardCount>1</handCardCount></Level>", "LevelData"},
        {"no handCardCount", TinyLevel().Drop("handCardCount").Xml(), "handCardCount"},
        {"no bossCardCount", TinyLevel().Drop("bossCardCount").Xml(), "bossCardCount"},
        {"no isUseSave", TinyLevel().Drop("isUseSave").Xml(), "isUseSave"},
        {"no targetScore", TinyLevel().Drop("targetScore").Xml(), "targetScore"},
        {"no targetCombo", TinyLevel().Drop("targetCombo").Xml(), "targetCombo"},
        {"no kelpMax", TinyLevel().Drop("kelpMax").Xml(), "kelpMax"},
        {"no mapSize", TinyLevel().Drop("mapSize").Xml(), "mapSize"},
        {"no map", TinyLevel().Drop("map").Xml(), "map"},
        {"no cardPos", TinyLevel().Drop("cardPos").Xml(), "cardPos"},
        {"no cardAngle", TinyLevel().Drop("cardAngle").Xml(), "cardAngle"},
        {"no fixedCard", TinyLevel().Drop("fixedCard").Xml(), "fixedCard"},
        {"count not a number", TinyLevel().Set("handCardCount", "five").Xml(), "handCardCount"},
        {"negative stock", TinyLevel().Set("handCardCount", "-1").Xml(), "handCardCount"},
        {"huge stock", TinyLevel().Set("handCardCount", "100000").Xml(), "handCardCount"},
        {"huge left pile", TinyLevel().Set("bossCardCount", "5000").Xml(), "bossCardCount"},
        {"negative kelp limit", TinyLevel().Set("kelpMax", "-2").Xml(), "kelpMax"},
        {"two sides", TinyLevel().Set("mapSize", "2,4").Xml(), "mapSize"},
        {"zero side", TinyLevel().Set("mapSize", "0,2,4").Xml(), "mapSize"},
        {"side too long", TinyLevel().Set("mapSize", "2,2,1000").Xml(), "mapSize"},
        {"grid too large", TinyLevel().Set("mapSize", "64,64,64").Xml(), "cells"},
        {"grid short of numbers", TinyLevel().Set("map", "1,0,1,0,0,0,0,1,0,3,0,0,0,0,0").Xml(), "map"},
        {"grid number malformed", TinyLevel().Set("map", "1,0,1,0,0,0,0,1,0,x,0,0,0,0,0,0").Xml(), "map"},
        {"position malformed", TinyLevel().Set("cardPos", "1,2|3").Xml(), "cardPos"},
        {"rotation malformed", TinyLevel().Set("cardAngle", "1,2,north,4").Xml(), "cardAngle"},
        {"deal without table list", TinyLevel().Set("fixedCard", "1,2,3").Xml(), "fixedCard"},
        {"deal with empty list", TinyLevel().Set("fixedCard", "|1,2,3,4").Xml(), "fixedCard"},
        {"deal not numbers", TinyLevel().Set("fixedCard", "1,2|a,b,c,d").Xml(), "fixedCard"},
        {"scale malformed", TinyLevel().Set("scale", "big").Xml(), "scale"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case keeps the reason of an earlier row from satisfying this
        // one.
        std::string reason;
        EXPECT_FALSE(LevelData::Parse(c.xml, &reason)) << c.what;
        EXPECT_NE(reason.find(c.reasonMentions), std::string::npos) << c.what << ": " << reason;
    }
}

TEST(LevelDataTest, FindsWhatKeepsAParsedLevelFromMakingABoard) {
    // All of these rows parse. Entries are counted from 1 in the messages: "entry 2" is the deal
    // after "Random", whose three table values fall short of four cards, and "cardPos pair 4" is
    // the last of four pairs.
    const struct {
        const char* what;
        TinyLevel level;
        const char* reasonMentions;
    } cases[] = {
        {"no table card", TinyLevel().Set("map", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0").Set("fixedCard", ""),
         "no table card"},
        {"empty stock", TinyLevel().Set("handCardCount", "0"), "stock"},
        {"unknown cell code", TinyLevel().Set("map", "1,0,1,0,0,0,0,91,0,3,0,0,0,0,0,0"), "91"},
        {"negative cell code", TinyLevel().Set("map", "1,0,-2,0,0,0,0,1,0,3,0,0,0,0,0,0"), "-2"},
        {"too few positions", TinyLevel().Set("cardPos", "0,0|1,1|2,2"), "cardPos"},
        {"too few rotations", TinyLevel().Set("cardAngle", "0,1,2"), "cardAngle"},
        {"too few table values", TinyLevel().Set("fixedCard", "Random%1|1,2,3"), "entry 2"},
        {"unknown value code", TinyLevel().Set("fixedCard", "1|1,2,30,4"), "30"},
        {"unknown stock value", TinyLevel().Set("fixedCard", "-1|1,2,3,4"), "-1"},
        // A stock card's code on the table made a card that drew from the stock and never cleared.
        {"stock code on the table", TinyLevel().Set("map", "1,0,-1,0,0,0,0,1,0,3,0,0,0,0,0,0"), "-1"},
        // Geometry that left the board invisible, mirrored or one giant card.
        {"negative scale", TinyLevel().Set("scale", "-1"), "scale"},
        {"tiny scale", TinyLevel().Set("scale", "0.0001"), "scale"},
        {"huge scale", TinyLevel().Set("scale", "100"), "scale"},
        {"absurd scale", TinyLevel().Set("scale", "1e30"), "scale"},
        {"position far off", TinyLevel().Set("cardPos", "0,0|1,1|2,2|1000000000,0"), "cardPos pair 4"},
        {"rotation absurd", TinyLevel().Set("cardAngle", "0,1,2,1e9"), "cardAngle number 4"},
        {"negative score target", TinyLevel().Set("targetScore", "-5"), "targetScore"},
        {"huge score target", TinyLevel().Set("targetScore", "2000000000"), "targetScore"},
        {"streak longer than the level", TinyLevel().Set("targetCombo", "10"), "targetCombo"},
        {"save flag not a flag", TinyLevel().Set("isUseSave", "7"), "isUseSave"},
        // Thousands of cards played at a few frames a second.
        {"too many table cards",
         TinyLevel().Set("mapSize", "1,9,10").Set("map", [] {
             // Builds 90 occupied cells for a 1 x 9 x 10 grid, ten above the limit. The deal is
             // set to "Random" in this row because the tiny level's list of four table values
             // would be too short for so many cards.
             std::string cells = "1";
             for (int i = 1; i < 90; ++i) cells += ",1";
             return cells;
         }()).Set("fixedCard", "Random"),
         "more than 80"},
    };
    for (const auto& c : cases) {
        const auto level = LevelData::Parse(c.level.Xml());
        // A row that failed to parse would be testing the wrong gate, and the result is
        // dereferenced just below.
        ASSERT_TRUE(level) << c.what;
        const auto problem = level->Problem();
        ASSERT_TRUE(problem) << c.what;
        EXPECT_NE(problem->find(c.reasonMentions), std::string::npos) << c.what << ": " << *problem;
    }
    // Longer lists than cards are fine: the board uses what it needs.
    const auto longer =
        LevelData::Parse(TinyLevel().Set("fixedCard", "1,2,3,4,5,6,7|1,2,3,4,5,1000,21").Xml());
    // The 1000 is the sixth table value and the level has four table cards, so a code that no card
    // uses is not held against the level.
    EXPECT_FALSE(longer->Problem());
}

// The gold goal counts the gold cells, the blue goal the blue ones, cut so both ask for at most 5.
TEST(LevelDataTest, CountsTheGoldAndBlueGoals) {
    // Puts the codes in one layer and one row with as many columns as there are codes, so that the
    // grid size always matches the list.
    auto level = [](const std::vector<int>& codes) {
        LevelData data;
        data.handCardCount = 1;
        data.mapSize = {1, 1, static_cast<int>(codes.size())};
        data.map = codes;
        return data;
    };
    // Blue is the smaller of the blue cells and 5 minus the gold goal. In the first row 4 gold
    // leave room for 1 of the 3 blue cells. Gold itself is not cut, so 6 gold cells give 5 - 6 =
    // -1 for blue, a negative value callers must expect.
    const struct {
        std::vector<int> codes;
        int gold;
        int blue;
    } cases[] = {
        {{3, 4, 15, 60, 69, 70, 69}, 4, 1},  {{3, 72, 69, 70, 69, 1}, 2, 3},         {{69, 70, 1, 2}, 0, 2},
        {{3, 9, 10, 45, 67, 63, 70}, 6, -1}, {{1, 5, 11, 13, 43, 57, 61, 65}, 0, 0},
    };
    for (const auto& c : cases) {
        const LevelData data = level(c.codes);
        EXPECT_EQ(data.TargetCard(), c.gold) << ::testing::PrintToString(c.codes);
        EXPECT_EQ(data.BlueCardCount(), c.blue) << ::testing::PrintToString(c.codes);
    }
    // Every gold code counts once.
    int gold = 0;
    // A level of one cell gives 1 for a gold code and 0 for others, so the sum is the number of
    // gold codes. A newly added gold code changes the total expected below.
    for (int code = MapCellCode::MinCode; code <= MapCellCode::MaxCode; ++code)
        gold += level({code}).TargetCard();
    EXPECT_EQ(gold, 28);
}

}  // namespace
